/*
 * Finds, guards and repairs the index references that improvement records hold to advances,
 * governments, goods, spaceship parts and other improvements. Edits are tested by walking one
 * improvement chain from the chosen record, and a loop is refused with an alert. Loading an older
 * file adds flags its version lacked, and page queries arrive when another list changes, so that
 * stored indexes can be cleared or renumbered. All of these paths work on the same m_records list,
 * and the fix-ups and queries change it in place.
 */
#include "ruleseditor/panes/improvements/improvements_page.h"

#include "framework/core/afx_string.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "framework/core/trace.h"
#include "ruleseditor/sheet/record_chain.h"
#include "ruleseditor/sheet/rules_version.h"

namespace
{
// The two ITSELF strings are formatted with one name, the other two with four, so each text's
// placeholders must match its call in IsChainValid.
constexpr UINT IDS_CANNOT_REQUIRE = 323;
constexpr UINT IDS_CANNOT_REQUIRE_ITSELF = 324;
constexpr UINT IDS_CANNOT_ACT_AS = 325;
constexpr UINT IDS_CANNOT_ACT_AS_ITSELF = 326;

// Small-wonder bits that files before 2.08 carried without their later companions.
constexpr uint32_t SMWOND_INC_LEADER = 0x1;
constexpr uint32_t SMWOND_BUILD_ARMIES = 0x2;
constexpr uint32_t SMWOND_BUILD_LARGE_ARMY = 0x4;
constexpr uint32_t SMWOND_REQ_VICTORIOUS_ARMY = 0x400;

constexpr uint32_t CHARACTERISTIC_WONDER = 0x4;
constexpr uint32_t CHARACTERISTIC_SMALL_WONDER = 0x8;
}  // namespace

int CPropPageBuildings::GetChainLink(const Building& building, EChain eChain)
{
    switch (eChain)
    {
    case CHAIN_REQUIRED:
        return building.m_nBuildingPreq;
    case CHAIN_ACTS_AS:
        return building.m_nGivesToAllCities;
    case CHAIN_ACTS_AS_CONTINENTAL:
        return building.m_nGivesToAllCitiesOnContinent;
    }
    return BUILDING_NONE;
}

// The wonder bit is tested first and wins: 0xC gives CATEGORY_WONDER, 0x8 gives
// CATEGORY_SMALL_WONDER, and 0x3 gives CATEGORY_IMPROVEMENT.
CPropPageBuildings::ECategory CPropPageBuildings::GetCategory(const Building& building)
{
    if (building.m_dwCharacteristics & CHARACTERISTIC_WONDER)
        return CATEGORY_WONDER;
    if (building.m_dwCharacteristics & CHARACTERISTIC_SMALL_WONDER)
        return CATEGORY_SMALL_WONDER;
    return CATEGORY_IMPROVEMENT;
}

// Example: improvement 2 is to take 5, while 5 links to 7 and 7 links to 2. The walk comes back to
// 2 through 7, so the choice is refused and the message names 2, 5, 7 and 2 again.
bool CPropPageBuildings::IsChainValid(EChain eChain, int nCurrent, int nChosen) const
{
    const int nCount = m_records.GetSize();
    if (!AFX_CHECK(nCurrent >= 0 && nCurrent < nCount))
        return false;
    // Starting at nCurrent lets the test below tell a record that chose itself from a longer loop,
    // where the last record before the return is named.
    int nPrevious = nCurrent;
    if (!ChainReturnsTo(nCurrent, nChosen, nCount, [&](int i) { return GetChainLink(m_records.GetAt(i), eChain); },
                        nPrevious))
        return true;
    const char* pszCurrent = m_records.GetAt(nCurrent).getName();
    const bool bRequired = eChain == CHAIN_REQUIRED;
    CString strMessage;
    if (nPrevious == nCurrent)
        strMessage.Format(MFC_GetString(bRequired ? IDS_CANNOT_REQUIRE_ITSELF : IDS_CANNOT_ACT_AS_ITSELF), pszCurrent);
    else
        strMessage.Format(MFC_GetString(bRequired ? IDS_CANNOT_REQUIRE : IDS_CANNOT_ACT_AS), pszCurrent,
                          m_records.GetAt(nChosen).getName(), m_records.GetAt(nPrevious).getName(), pszCurrent);
    AfxMessageBox(strMessage, MB_OK);
    return false;
}

// The flags are added to those already set: 0x2 becomes 0x402, and 0x5 becomes 0x405 with three
// required armies. Files of 2.08 or later keep what they stored.
void CPropPageBuildings::ApplyVersionFixUps(const ScenarioVersionInfo& version)
{
    if (!RulesVersionBefore(version, 2, 8))
        return;
    AfxTrace("[CPropPageBuildings::Load()]: Setting up data added in v.2.08\n");
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Building& building = m_records.ElementAt(i);
        if (building.m_dwSmallWonderFlags & (SMWOND_INC_LEADER | SMWOND_BUILD_ARMIES))
            building.m_dwSmallWonderFlags |= SMWOND_REQ_VICTORIOUS_ARMY;
        if (building.m_dwSmallWonderFlags & SMWOND_BUILD_LARGE_ARMY)
            building.m_nRequiredArmies = 3;
    }
}

LRESULT CPropPageBuildings::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    const int nIndex = data.GetIndex();
    switch (nMessage)
    {
    case SIBMSG_FINDRESOURCEUSER:
        // The type is compared first, so a query about another kind of record ends here without
        // reaching the index check.
        if (dwFourCC != FOURCC_GOOD || !AFX_CHECK(nIndex >= 0))
            return 0;
        for (int i = 0; i < m_records.GetSize(); ++i)
            if (m_records.GetAt(i).requiresResource(nIndex))
            {
                // The name is optional: a caller that passes no string still gets 1 for the first
                // improvement that needs the good.
                if (CString* pName = data.GetDataPtr<CString>())
                    *pName = m_records.GetAt(i).getName();
                return 1;
            }
        return 0;

    // Only slots equal to nIndex are emptied: removing good 3 turns the pair 3, 5 into GOOD_NONE,
    // 5.
    case SIBMSG_RESOURCEREMOVED:
        // The good still exists, so later goods keep their indexes.
        if (dwFourCC == FOURCC_GOOD && nIndex >= 0)
            for (int i = 0; i < m_records.GetSize(); ++i)
                for (int32_t& nGood : m_records.ElementAt(i).m_anRequiredResources)
                    if (nGood == nIndex)
                        nGood = GOOD_NONE;
        return 0;

    case SIBMSG_SETNUMPARTTYPES:
        if (dwFourCC == FOURCC_RULE)
        {
            // Valid parts run from 0 to nParts - 1, so with three types left a record holding part
            // 3 drops to -1 while part 2 stays.
            const LPARAM nParts = data.GetDataParm();
            for (int i = 0; i < m_records.GetSize(); ++i)
                if (m_records.GetAt(i).m_nSpaceshipPart >= nParts)
                    m_records.ElementAt(i).m_nSpaceshipPart = -1;
        }
        return 0;

    case SIBMSG_RECORDDELETED:
        OnRecordDeletedOf(dwFourCC, nIndex);
        return 0;

    default:
        return 0;
    }
}

// Each field that holds an index into the shortened list must pass through RenumberField here; a
// new reference field needs its own call in the matching branch.
void CPropPageBuildings::OnRecordDeletedOf(DWORD dwFourCC, int nDeleted)
{
    if (nDeleted < 0)
        return;
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Building& building = m_records.ElementAt(i);
        if (dwFourCC == FOURCC_TECH)
        {
            RenumberField(building.m_nTechPreq, nDeleted);
            RenumberField(building.m_nTechObsolete, nDeleted);
        }
        else if (dwFourCC == FOURCC_BLDG)
        {
            // Improvements refer to their own list, so the three chain links and the happiness
            // link are all renumbered when one of them is deleted.
            RenumberField(building.m_nBuildingPreq, nDeleted);
            RenumberField(building.m_nDoublesHappiness, nDeleted);
            RenumberField(building.m_nGivesToAllCities, nDeleted);
            RenumberField(building.m_nGivesToAllCitiesOnContinent, nDeleted);
        }
        else if (dwFourCC == FOURCC_GOOD)
        {
            for (int32_t& nGood : building.m_anRequiredResources)
                RenumberField(nGood, nDeleted);
        }
        else if (dwFourCC == FOURCC_GOVT)
            RenumberField(building.m_nRequiredGovernment, nDeleted);
    }
}
