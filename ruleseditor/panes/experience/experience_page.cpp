/*
 * Builds the default level list and moves one level's numbers between the record list and the
 * page's mirror members. ShowRecord also moves the current index; StoreRecord leaves it alone.
 */
#include "ruleseditor/panes/experience/experience_page.h"

#include "ruleseditor/pages/rules_range.h"

namespace {
constexpr UINT IDS_DEFAULT_EXPERIENCE_LEVELS = 11026;
}

void CPropPageExperience::LoadDefaultExperienceLevels()
{
    m_records.RemoveAll();
    AppendDefaultRecords(IDS_DEFAULT_EXPERIENCE_LEVELS);
}

void CPropPageExperience::ResetMirrors()
{
    m_nHitPoints = 1;
    m_nRetreatBonus = 0;
}

BOOL CPropPageExperience::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    ExperienceLevel& level = m_records.ElementAt(i);
    // The bounds apply on the way in only: a mirror of 25 hit points is stored as 20, while
    // ShowRecord copies the record unchanged.
    level.m_nHitPoints = range(m_nHitPoints, kMinHitPoints, kMaxHitPoints);
    level.m_nRetreatBonus = range(m_nRetreatBonus, kMinRetreatBonus, kMaxRetreatBonus);
    return TRUE;
}

BOOL CPropPageExperience::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const ExperienceLevel& level = m_records.GetAt(i);
    m_nHitPoints = level.m_nHitPoints;
    m_nRetreatBonus = level.m_nRetreatBonus;
    return TRUE;
}
