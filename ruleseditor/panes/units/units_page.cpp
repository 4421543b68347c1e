/*
 * Keeps the unit type records whole: it reads and writes their section, guards the upgrade chains
 * and class changes, and answers the other pages. Load folds the section's records into one entry
 * per unit type and Save spreads them out again, so a place in the file need not be a place in the
 * list. Records refer to techs, goods, races and one another by index, with -1 as no upgrade. When
 * another page removes a record or a class changes, a sibling message reaches OnPageQuery, which
 * mends those references.
 */
#include "ruleseditor/panes/units/units_page.h"

#include <vector>

#include "framework/core/afx_string.h"
#include "framework/core/diagnostics.h"
#include "framework/core/section_framing.h"
#include "framework/core/string_table.h"
#include "framework/core/trace.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/list_box.h"
#include "ruleseditor/panes/units/unit_plans.h"
#include "ruleseditor/sheet/record_chain.h"
#include "ruleseditor/sheet/rules_version.h"

namespace
{
constexpr UINT IDS_CANNOT_UPGRADE_TO = 443;
constexpr UINT IDS_CANNOT_UPGRADE_TO_ITSELF = 444;
constexpr UINT IDS_UNIT_IN_USE = 446;
}  // namespace

BOOL CPropPageUnits::OnNewDocument()
{
    CRulesEditListPage<Proto>::OnNewDocument();
    m_icons.LoadOnce(ICON_FILE, ICON_SIZE, ICONS_PER_ROW);
    return TRUE;
}

bool CPropPageUnits::IsIconInSheet(int nIcon) const
{
    return m_icons.Contains(nIcon);
}

// The sprite is reset before the index is checked, so a caller who gets FALSE is not left with the
// picture of an earlier unit type.
BOOL CPropPageUnits::ExtractIcon(int i, CSprite& sprIcon) const
{
    sprIcon.Reset(false);
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    return m_icons.Extract(m_records.GetAt(i).getIconIndex(), sprIcon);
}

BOOL CPropPageUnits::Save(CStdioFile& file)
{
    FILE* pfiFile = file.m_pStream;
    if (!AFX_CHECK(pfiFile != nullptr))
        return FALSE;
    // Holds pointers into m_records, so the list must not be resized until UnitSectionRecords has
    // used them.
    std::vector<const Proto*> units;
    for (int i = 0; i < m_records.GetSize(); ++i)
        units.push_back(&m_records.GetAt(i));
    const std::vector<Proto> records = UnitSectionRecords(units);
    // The header counts the records to be written, which may be more than the unit types. Once a
    // write fails the loop stops and FALSE is returned; what was already written stays in the
    // file.
    bool bWritten = SectionWriteHeader(file, FOURCC_PRTO, static_cast<int32_t>(records.size()));
    for (size_t k = 0; bWritten && k < records.size(); ++k)
        bWritten = records[k].save(pfiFile) == 0;
    return bWritten;
}

// Reads the section into a local list and fills m_records only when every record has been read, so
// a bad record never leaves a half-read list there. The order is header, count check, records,
// merging, then the fix-ups for old versions. Without version information the fix-ups are skipped.
BOOL CPropPageUnits::Load(CStdioFile& file, const ScenarioVersionInfo* pVersion)
{
    FILE* pfiFile = file.m_pStream;
    if (!AFX_CHECK(pfiFile != nullptr))
        return FALSE;
    OnNewDocument();
    m_nDroppedCopies = 0;
    uint32_t dwTag = 0;
    int32_t nCount = 0;
    if (const ESectionFault eFault = SectionReadHeader(file, dwTag, nCount))
        return RefuseLoad(eFault);
    ASSERT(dwTag == FOURCC_PRTO);
    // The count comes from the file and drives the loop below, so it is checked before any record
    // is read.
    if (const ESectionFault eFault = SectionCheckCount(file, nCount))
        return RefuseLoad(eFault);
    std::vector<Proto> records;
    for (int32_t k = 0; k < nCount; ++k)
    {
        // Every record starts from the defaults: a short one inherits nothing of the one before
        // it, its mirrored index above all.
        Proto record;
        if (record.load(pfiFile) != 0)
            return RefuseLoad(SECTIONFAULT_BAD_RECORD);
        records.push_back(record);
    }
    // Some records are copies that carry a further plan of an earlier unit type. Merging folds
    // them in, so m_records can be shorter than nCount. Copies with no unit type before them are
    // counted in m_nDroppedCopies and only traced; the load still succeeds.
    const std::vector<Proto> units = MergeUnitSectionRecords(records, &m_nDroppedCopies);
    if (m_nDroppedCopies > 0)
        AfxTrace("[CPropPageUnits::Load()]: %d plan copies name no unit type before them and are dropped\n",
                 m_nDroppedCopies);
    // Sized once: added one by one, a long list would be moved again and again.
    m_records.SetSize(int(units.size()));
    for (size_t k = 0; k < units.size(); ++k)
    {
        Proto copy(units[k]);
        m_records.ElementAt(int(k)) = copy;
    }
    if (pVersion != nullptr)
        ApplyVersionFixUps(*pVersion);
    return TRUE;
}

// Applies only to versions before 2.11. Air mission bits are worked out from the orders in the
// same way as StoreRecord does it, so loaded and edited records agree.
void CPropPageUnits::ApplyVersionFixUps(const ScenarioVersionInfo& version)
{
    if (!RulesVersionBefore(version, 2, 11))
        return;
    AfxTrace("[CPropPageUnits::Load()]: Setting up data added in v2.11\n");
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Proto& unit = m_records.ElementAt(i);
        unit.setAirMissions(DeriveAirMissionBits(unit.getOrders(), unit.getAirMissions()));
    }
}

// Follows the stored upgrades from nChosen and refuses if they lead back to nCurrent. With 2
// upgrading to 5 and 5 to 7, choosing 2 for unit 7 closes the loop 7, 2, 5, 7; the message names
// the chosen unit 2 and also 5, the last step before the return. The record need not hold the new
// choice yet.
bool CPropPageUnits::IsUpgradeValid(int nCurrent, int nChosen) const
{
    const int nCount = m_records.GetSize();
    if (!AFX_CHECK(nCurrent >= 0 && nCurrent < nCount))
        return false;
    int nPrevious = nCurrent;
    if (!ChainReturnsTo(nCurrent, nChosen, nCount, [&](int i) { return m_records.GetAt(i).getUpgradeTo(); }, nPrevious))
        return true;
    const char* pszCurrent = m_records.GetAt(nCurrent).getName();
    CString strMessage;
    // nPrevious starts as nCurrent and is still that when the unit type was chosen as its own
    // target, so there is no step in between to name.
    if (nPrevious == nCurrent)
        strMessage.Format(MFC_GetString(IDS_CANNOT_UPGRADE_TO_ITSELF), pszCurrent);
    else
        strMessage.Format(MFC_GetString(IDS_CANNOT_UPGRADE_TO), pszCurrent, m_records.GetAt(nChosen).getName(),
                          m_records.GetAt(nPrevious).getName(), pszCurrent);
    AfxMessageBox(strMessage, MB_OK);
    return false;
}

// Moves unit type u to another class after asking, if some page reports that it is in use. A "no"
// returns before anything has changed. After consent the other pages are told, then the record
// takes the class, loses an upgrade target of another class and keeps only the plans it may still
// have.
BOOL CPropPageUnits::ChangeClass(int u, TriadType eNew)
{
    if (!AFX_CHECK(u >= 0 && u < m_records.GetSize()) || !AFX_CHECK(eNew >= TRIAD_LAND && eNew < NUM_TRIAD))
        return FALSE;
    if (m_records.GetAt(u).getTriad() == eNew)
        return TRUE;
    CString strUser;
    CMessageData find;
    find.SetData(FOURCC_PRTO, &strUser, u);
    if (QuerySiblingsOfSheet(SIBMSG_FINDUNITUSER, find))
    {
        CString strQuestion;
        AfxFormatString1(strQuestion, IDS_UNIT_IN_USE, m_records.GetAt(u).getName());
        if (AfxMessageBox(strQuestion, MB_YESNO) != IDYES)
            return FALSE;
    }
    OnModified();
    SendToSiblings(SIBMSG_UNITCLASSCHANGED, u, static_cast<LPARAM>(eNew));
    Proto& unit = m_records.ElementAt(u);
    unit.setTriad(eNew);
    const int nTarget = unit.getUpgradeTo();
    if (nTarget >= 0 && nTarget < m_records.GetSize() && m_records.GetAt(nTarget).getTriad() != eNew)
        unit.setUpgradeTo(-1);
    // Must come after setTriad, because the allowed plans are worked out from the unit's class.
    unit.setPlans(unit.getPlans() & AllowedUnitPlans(unit));
    return TRUE;
}

// Removes bit d and moves the higher bits down one, as the races above a deleted one are
// renumbered. For 1011 in binary and d = 1, the low part is 1, the high part 100, and the result
// 101: race 3 is now race 2. An index outside the word changes nothing.
uint32_t CPropPageUnits::RemoveRaceBit(uint32_t dwRaces, int d)
{
    if (d < 0 || d >= 32)
        return dwRaces;
    const uint32_t dwBelow = d == 0 ? 0 : dwRaces & ((1u << d) - 1);
    // For d = 31 the shift would be by 32, which is undefined; no bits lie above it anyway.
    const uint32_t dwAbove = d == 31 ? 0 : (dwRaces >> (d + 1)) << d;
    return dwBelow | dwAbove;
}

// Finds the first unit type that upgrades to the index, or requires it as a resource when bUpgrade
// is false. The name is written only if the caller supplied a string, so the message can also be a
// plain yes-or-no question.
LRESULT CPropPageUnits::FindUser(CMessageData& data, bool bUpgrade) const
{
    const int nIndex = data.GetIndex();
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        const Proto& unit = m_records.GetAt(i);
        if (bUpgrade ? unit.getUpgradeTo() == nIndex : unit.requiresResource(nIndex))
        {
            if (CString* pName = data.GetDataPtr<CString>())
                *pName = unit.getName();
            return 1;
        }
    }
    return 0;
}

// Answers the other pages' messages and some this page asks of itself. The index has two meanings:
// for the two class lists it is the class to list, for the others a record's index. Unknown
// messages and wrong record types give 0, and the notices also give 0 after doing their work.
LRESULT CPropPageUnits::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    const int nIndex = data.GetIndex();
    switch (nMessage)
    {
    case SIBMSG_FILLUNITCLASSCOMBO:
    case SIBMSG_FILLUNITCLASSLIST:
    {
        if (dwFourCC != FOURCC_PRTO)
            return 0;
        CComboBox* pCombo = nMessage == SIBMSG_FILLUNITCLASSCOMBO ? data.GetDataPtr<CComboBox>() : nullptr;
        CListBox* pList = nMessage == SIBMSG_FILLUNITCLASSLIST ? data.GetDataPtr<CListBox>() : nullptr;
        if (!AFX_CHECK(pCombo != nullptr || pList != nullptr))
            return 0;
        for (int i = 0; i < m_records.GetSize(); ++i)
        {
            if (m_records.GetAt(i).getTriad() != nIndex)
                continue;
            if (pCombo != nullptr)
            {
                pCombo->AddString(m_records.GetAt(i).getName());
                // The list shows only one class, so a row is not a record index and the index goes
                // along as item data: unit types 0, 3 and 7 after a "none" row are entries 1, 2
                // and 3. Taking the last row as the new one requires a list that does not sort.
                pCombo->SetItemData(pCombo->GetCount() - 1, static_cast<DWORD>(i));
            }
            else
            {
                pList->AddString(m_records.GetAt(i).getName());
                pList->SetItemData(pList->GetCount() - 1, static_cast<DWORD>(i));
            }
        }
        return 1;
    }
    case SIBMSG_GETICONS:
    {
        CSprite** ppSprite = data.GetDataPtr<CSprite*>();
        if (dwFourCC != FOURCC_PRTO || !AFX_CHECK(ppSprite != nullptr) || !AFX_CHECK(nIndex == 0))
            return 0;
        *ppSprite = &m_icons.Sprite();
        return 1;
    }
    case SIBMSG_FINDUNITUSER:
        return dwFourCC == FOURCC_PRTO && nIndex >= 0 ? FindUser(data, true) : 0;
    case SIBMSG_FINDRESOURCEUSER:
        return dwFourCC == FOURCC_GOOD && nIndex >= 0 ? FindUser(data, false) : 0;
    case SIBMSG_RESOURCEREMOVED:
        // Only clears the matching resource slots. The indexes of other goods stay as they are
        // here; renumbering belongs to SIBMSG_RECORDDELETED.
        if (dwFourCC == FOURCC_GOOD && nIndex >= 0)
            for (int i = 0; i < m_records.GetSize(); ++i)
                for (int j = 0; j < PRTO_RESOURCE_PREQS_NUM; ++j)
                    if (m_records.GetAt(i).getResource(j) == nIndex)
                        m_records.ElementAt(i).setResource(j, GOOD_NONE);
        return 0;
    case SIBMSG_UNITCLASSCHANGED:
        // Upgrades to the unit type that no longer fit its class.
        if (dwFourCC == FOURCC_PRTO && nIndex >= 0)
            for (int i = 0; i < m_records.GetSize(); ++i)
            {
                Proto& unit = m_records.ElementAt(i);
                if (unit.getUpgradeTo() == nIndex && unit.getTriad() != data.GetDataParm())
                    unit.setUpgradeTo(-1);
            }
        return 0;
    case SIBMSG_RECORDDELETED:
        OnRecordDeletedOf(dwFourCC, nIndex);
        return 0;
    default:
        return 0;
    }
}

// Mends the indexes each unit type stores after a record of another list, or of this one, is
// deleted. Techs, goods and upgrade targets are single indexes and go through RenumberStored,
// while races are bits of one word and need RemoveRaceBit. Other record types leave the units
// unchanged.
void CPropPageUnits::OnRecordDeletedOf(DWORD dwFourCC, int nDeleted)
{
    if (nDeleted < 0)
        return;
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Proto& unit = m_records.ElementAt(i);
        if (dwFourCC == FOURCC_TECH)
            RenumberStored([&] { return unit.getTechPreq(); }, [&](int n) { unit.setTechPreq(n); }, nDeleted);
        else if (dwFourCC == FOURCC_GOOD)
            for (int j = 0; j < PRTO_RESOURCE_PREQS_NUM; ++j)
                RenumberStored([&] { return unit.getResource(j); }, [&](int n) { unit.setResource(j, n); }, nDeleted);
        else if (dwFourCC == FOURCC_PRTO)
            RenumberStored([&] { return unit.getUpgradeTo(); }, [&](int n) { unit.setUpgradeTo(n); }, nDeleted);
        else if (dwFourCC == FOURCC_RACE)
            unit.setRaces(RemoveRaceBit(unit.getRaces(), nDeleted));
    }
}
