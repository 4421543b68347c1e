#pragma once
// Keeping references right after a record of a list was deleted. A reference is a record index,
// -1 meaning none; a "None" pop-up mirror is an entry index, the reference plus one.

// The reference after record nDeleted went: it becomes -1, a greater one drops by one.
int RenumberReference(int nReference, int nDeleted);
// The entry of a pop-up that starts with "None" after record nDeleted went: its entry becomes
// 0 ("None"), a greater entry drops by one.
int RenumberNoneEntry(int nEntry, int nDeleted);
