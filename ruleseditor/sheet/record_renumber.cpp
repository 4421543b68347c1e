/*
 * One subtraction rule serves both record indexes and pop-up entries.
 */
#include "ruleseditor/sheet/record_renumber.h"

int RenumberReference(int nReference, int nDeleted)
{
    if (nDeleted < 0 || nReference < nDeleted)
        return nReference;
    if (nReference == nDeleted)
        return -1;
    return nReference - 1;
}

int RenumberNoneEntry(int nEntry, int nDeleted)
{
    // With record 2 deleted, entry 3 becomes 0 and entry 5 becomes 4.
    return RenumberReference(nEntry - 1, nDeleted) + 1;
}
