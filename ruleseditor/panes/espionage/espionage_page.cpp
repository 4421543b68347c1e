/*
 * Moves espionage missions between the record list and the pane's edit members. ShowRecord splits
 * a mission's performer bits into two flags and copies its texts and cost, and StoreRecord
 * reverses this and applies the cost limits. Loading defaults and the version fix-up work on the
 * records alone and do not refresh the members.
 */
#include "ruleseditor/panes/espionage/espionage_page.h"

#include <algorithm>

#include "framework/core/trace.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/sheet/rules_version.h"

namespace {
constexpr UINT IDS_DEFAULT_ESPIONAGE_MISSIONS = 11025;
}

void CPropPageEspionage::LoadDefaultEspionageMissions()
{
    // The list is emptied first because the defaults are appended to it.
    m_records.RemoveAll();
    AppendDefaultRecords(IDS_DEFAULT_ESPIONAGE_MISSIONS);
}

void CPropPageEspionage::ResetMirrors()
{
    m_bDiplomats = FALSE;
    m_bSpies = FALSE;
    m_strDescription.Empty();
    m_strLexKey.Empty();
    m_nBaseCost = 0;
}

void CPropPageEspionage::ApplyVersionFixUps(const ScenarioVersionInfo& version)
{
    if (!RulesVersionBefore(version, 2, 10))
        return;
    TRACE("[CPropPageEspionage::Load()]: Setting up data added in v2.10\n");
    // A shorter section gets the costs of the missions it has, and no more missions.
    const int nMissions = std::min(m_records.GetSize(), MAX_ESPIONAGE_MISSIONS);
    // Costs go by position, not by name: mission 4 gets 60 even if it was renamed. The limit also
    // keeps the index inside kBaseCostsOf210 when a section has more missions than the table.
    for (int i = 0; i < nMissions; ++i)
        m_records.ElementAt(i).m_nBaseCost = kBaseCostsOf210[i];
}

BOOL CPropPageEspionage::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    EspionageMission& mission = m_records.ElementAt(i);
    // The mask is rebuilt from the two flags and not merged with the old one, so clearing a box
    // removes its bit. With both boxes clear the mission has no performers.
    mission.m_dwPerformers = (m_bDiplomats ? ESPN_PERFORMER_DIPLOMATS : 0u) | (m_bSpies ? ESPN_PERFORMER_SPIES : 0u);
    mission.setLexKey(m_strLexKey);
    mission.m_nBaseCost = range(m_nBaseCost, kMinBaseCost, kMaxBaseCost);
    mission.setDescription(m_strDescription);
    return TRUE;
}

BOOL CPropPageEspionage::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const EspionageMission& mission = m_records.GetAt(i);
    // The masked bit is turned into TRUE or FALSE because the member feeds DDX_Check, which
    // expects 0 or 1 and not the bit's own value.
    m_bDiplomats = (mission.m_dwPerformers & ESPN_PERFORMER_DIPLOMATS) ? TRUE : FALSE;
    m_bSpies = (mission.m_dwPerformers & ESPN_PERFORMER_SPIES) ? TRUE : FALSE;
    m_strLexKey = mission.getLexKey();
    m_nBaseCost = mission.m_nBaseCost;
    m_strDescription = mission.getDescription();
    return TRUE;
}
