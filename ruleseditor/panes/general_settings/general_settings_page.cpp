/*
 * Holds the one rules record, reads and writes its section, and answers other pages' messages
 * about it. Loading starts from defaults, takes the first record and may then replace some values
 * for old versions. Later messages keep the record consistent: a deleted record, a unit's new
 * class or a new number of part types changes the references or the selected part, which is -1
 * when there is none.
 */
#include "ruleseditor/panes/general_settings/general_settings_page.h"

#include "editor/document/sibling_messages.h"
#include "framework/core/section_framing.h"
#include "framework/core/string_table.h"
#include "framework/core/trace.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/list_box.h"
#include "ruleseditor/sheet/record_renumber.h"
#include "ruleseditor/sheet/rules_version.h"

namespace {

constexpr int IDS_PART_N = 467;
constexpr int IDS_RULES = 282;
constexpr int kLandUnits = 0;
constexpr int kSeaUnits = 1;

// Every unit reference of the record: the captured and army units and the class-filtered slots.
constexpr RulesValue kUnitReferences[] = {
    RULES_CAPTURED_UNIT,  RULES_ARMY_UNIT,           RULES_START_UNIT_1,    RULES_START_UNIT_2,
    RULES_SCOUT_UNIT,     RULES_BATTLE_CREATED_UNIT, RULES_BASIC_BARBARIAN, RULES_ADVANCED_BARBARIAN,
    RULES_SEA_BARBARIAN,
};

void RenumberValue(Rules& rules, RulesValue eValue, int nDeleted)
{
    rules.setValue(eValue, RenumberReference(rules.getValue(eValue), nDeleted));
}

}  // namespace

BOOL CPropPageBasicRules::OnNewDocument()
{
    m_Rules.init();
    // The index belonged to the old record; -1 keeps its shown number from being stored into the
    // new one.
    m_nSelectedPart = -1;
    return TRUE;
}

BOOL CPropPageBasicRules::Save(CStdioFile& file)
{
    FILE* pfiFile = file.m_pStream;
    if (!AFX_CHECK(pfiFile != nullptr))
        return FALSE;
    // The header announces one record; if it cannot be written, the record is not written either.
    // The record's own save returns 0 for success.
    return SectionWriteHeader(file, FOURCC_RULE, 1) && m_Rules.save(pfiFile) == 0;
}

BOOL CPropPageBasicRules::Load(CStdioFile& file, const ScenarioVersionInfo* pVersion)
{
    FILE* pfiFile = file.m_pStream;
    if (!AFX_CHECK(pfiFile != nullptr))
        return FALSE;
    // Comes first, so a section with no record leaves the defaults in place.
    OnNewDocument();
    uint32_t dwTag = 0;
    int32_t nCount = 0;
    if (const ESectionFault eFault = SectionReadHeader(file, dwTag, nCount))
        return RefuseLoad(eFault);
    ASSERT(dwTag == FOURCC_RULE);
    if (const ESectionFault eFault = SectionCheckCount(file, nCount))
        return RefuseLoad(eFault);
    if (nCount != 1)
        TRACE("[CPropPageBasicRules::Load()]: The section holds %d records instead of one.\n", nCount);
    if (nCount >= 1 && m_Rules.load(pfiFile) != 0)
        return RefuseLoad(SECTIONFAULT_BAD_RECORD);
    // The records after the first would otherwise be taken for the next section's tag.
    if (const ESectionFault eFault = SectionSkipRecords(file, nCount - 1))
        return RefuseLoad(eFault);
    if (pVersion != nullptr)
        ApplyVersionFixUps(*pVersion);
    return TRUE;
}

void CPropPageBasicRules::ApplyVersionFixUps(const ScenarioVersionInfo& version)
{
    // Versions from 2.09 on keep what was loaded; for earlier ones these five values replace
    // whatever the load left, so this must run after it.
    if (!RulesVersionBefore(version, 2, 9))
        return;
    TRACE("[CPropPageBasicRules::Load()]: Setting up data added in v.2.09\n");
    m_Rules.setBorderFactor(10);
    m_Rules.setTechCost(400);
    m_Rules.setGoldenAgeDuration(20);
    m_Rules.setMaxResearchTime(40);
    m_Rules.setMinResearchTime(4);
}

LRESULT CPropPageBasicRules::FillParts(CMessageData& data, bool bList)
{
    CComboBox* pCombo = bList ? nullptr : data.GetDataPtr<CComboBox>();
    CListBox* pList = bList ? data.GetDataPtr<CListBox>() : nullptr;
    if (pCombo == nullptr && pList == nullptr)
        return 0;
    for (int i = 0; i < m_Rules.getNumSpaceshipPartTypes(); ++i)
    {
        CString strPart;
        // Numbered from 1 for the user: part index 0 is shown as 1.
        strPart.Format(MFC_GetString(IDS_PART_N), i + 1);
        if (pCombo != nullptr)
            pCombo->AddString(strPart);
        else
            pList->AddString(strPart);
    }
    return 1;
}

// In an MFC sheet a nonzero result ends the query and 0 passes it to the next page. Questions
// therefore return 1 once answered, while notices such as SIBMSG_RECORDDELETED return 0 so that
// other pages get them too.
LRESULT CPropPageBasicRules::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    CMessageData* pData = reinterpret_cast<CMessageData*>(lParam);
    if (pData == nullptr)
        return 0;
    const DWORD dwFourCC = pData->GetFourCC();
    const int nIndex = pData->GetIndex();
    switch (nMessage)
    {
    case SIBMSG_FILLPARTCOMBO:
    case SIBMSG_FILLPARTLIST:
        return dwFourCC == FOURCC_RULE ? FillParts(*pData, nMessage == SIBMSG_FILLPARTLIST) : 0;
    case SIBMSG_GETCOUNT:
        if (dwFourCC != FOURCC_RULE || pData->GetDataPtr<int>() == nullptr)
            return 0;
        *pData->GetDataPtr<int>() = 1;
        return 1;
    // The caller gets a pointer to the page's own record, so changes made through it take effect
    // here at once.
    case SIBMSG_GETDATA:
        // The one record, whatever the index.
        if (dwFourCC != FOURCC_RULE || pData->GetDataPtr<Rules*>() == nullptr)
            return 0;
        *pData->GetDataPtr<Rules*>() = &m_Rules;
        return 1;
    case SIBMSG_FINDUNITUSER:
        if (dwFourCC != FOURCC_PRTO || nIndex < 0 || pData->GetDataPtr<CString>() == nullptr)
            return 0;
        for (RulesValue eSlot : kClassFilteredUnits)
            if (m_Rules.getValue(eSlot) == nIndex)
            {
                *pData->GetDataPtr<CString>() = MFC_GetString(IDS_RULES);
                return 1;
            }
        return 0;
    case SIBMSG_UNITCLASSCHANGED:
    {
        const LPARAM nClass = pData->GetDataParm();
        if (dwFourCC != FOURCC_PRTO || nIndex < 0)
            return 0;
        for (RulesValue eSlot : kClassFilteredUnits)
        {
            // A unit 12 that becomes a sea unit leaves the scout slot, which turns to -1 (None),
            // but may stay in the sea barbarian's.
            const int nWanted = eSlot == RULES_SEA_BARBARIAN ? kSeaUnits : kLandUnits;
            if (m_Rules.getValue(eSlot) == nIndex && nClass != nWanted)
                m_Rules.setValue(eSlot, -1);
        }
        return 0;
    }
    case SIBMSG_SETNUMPARTTYPES:
    {
        const LPARAM nParts = pData->GetDataParm();
        // With part 7 selected, a cut to 4 types selects part 3, and a cut to 0 gives -1.
        if (dwFourCC == FOURCC_RULE && m_nSelectedPart >= nParts)
            m_nSelectedPart = static_cast<int>(nParts) - 1;
        return 0;
    }
    case SIBMSG_RECORDDELETED:
        if (nIndex < 0)
            return 0;
        // dwFourCC tells which list lost a record, so only references into that list are
        // renumbered. For units these include the captured and army slots, whatever the unit's
        // class.
        if (dwFourCC == FOURCC_DIFF)
            RenumberValue(m_Rules, RULES_DEFAULT_DIFFICULTY, nIndex);
        else if (dwFourCC == FOURCC_GOOD)
            RenumberValue(m_Rules, RULES_DEFAULT_MONEY_RESOURCE, nIndex);
        else if (dwFourCC == FOURCC_PRTO)
            for (RulesValue eUnit : kUnitReferences)
                RenumberValue(m_Rules, eUnit, nIndex);
        return 0;
    default:
        return 0;
    }
}
