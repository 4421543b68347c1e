#pragma once
// The governments' modifier tables: each government holds one {bribe, resistance} entry per
// government of the list, entry j being government j. The list's additions and deletions keep
// that; a table read from a file may be shorter or longer, so every access is guarded.
#include "gamedata/governmenttype.h"

// Entry j's modifier of a table, 0 where the table has no entry j.
int GovernmentModifierBribe(const GovernmentType& government, int j);
int GovernmentModifierResistance(const GovernmentType& government, int j);
// Stores a modifier (clamped to -100..100) into entry j; FALSE, storing nothing, where the table
// has no entry j.
bool StoreGovernmentModifierBribe(GovernmentType& government, int j, int nValue);
bool StoreGovernmentModifierResistance(GovernmentType& government, int j, int nValue);

// A table shorter than the list gains 0/0 entries up to nCount, so that entry j stays government
// j through later additions and deletions; a longer one keeps its extra entries.
void PadGovernmentModifiers(GovernmentType& government, int nCount);
// Government nDeleted went: its entry leaves the table (where the table has it).
void RemoveGovernmentModifier(GovernmentType& government, int nDeleted);
