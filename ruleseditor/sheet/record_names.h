#pragma once
// The name by which the pop-ups and lists of the rules show a record of each type.
#include "gamedata/culturalopinion.h"
#include "gamedata/race.h"

template <class Record>
const char* RulesRecordName(const Record& record)
{
    return record.getName();
}
inline const char* RulesRecordName(const CulturalOpinion& record)
{
    return record.getAttitude();
}
inline const char* RulesRecordName(const Race& record)
{
    return record.getFormalName();
}
