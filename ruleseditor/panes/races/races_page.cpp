/*
 * Keeps the race records consistent while lists change, and answers other pages' requests for
 * races. Adding or deleting a race leads to UpdateIDs, which renumbers the races around the
 * barbarian race. OnPageQuery is the way in for messages: it fills a caller's combo or list box,
 * or passes a deletion on to OnRecordDeletedOf, which corrects the references races hold to
 * advances, governments and eras. The playable filter needs the document, so SetDocument has to
 * come before such a fill.
 */
#include "ruleseditor/panes/races/races_page.h"

#include "editor/document/orv3edit_doc.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/list_box.h"
#include "gamedata/gameinfo.h"
#include "ruleseditor/panes/races/race_name_lists.h"

void CPropPageRaces::UpdateIDs()
{
    // Counts apart from the list index, because a skipped race uses up no number: IDs 0, 5, 5
    // become 0, 1, 2.
    int nCounter = 0;
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Race& race = m_records.ElementAt(i);
        if (race.getID() == 0)
            continue;
        race.setID(++nCounter);
    }
}

int CPropPageRaces::FindBarbarianRace() const
{
    for (int i = 0; i < m_records.GetSize(); ++i)
        if (m_records.GetAt(i).getID() == 0)
            return i;
    return -1;
}

uint32_t CPropPageRaces::StoreFlagBits(uint32_t dwStored, uint32_t dwBoxes, uint32_t dwOwned)
{
    // With 0xC1 stored, boxes 0x02 and owned bits 0x3F, the stored part gives 0xC0 and the result
    // is 0xC2.
    return (dwStored & ~dwOwned) | (dwBoxes & dwOwned);
}

void CPropPageRaces::KeepNeverAndOftenApart(uint32_t& dwNever, uint32_t& dwOften, bool bNeverChanged)
{
    // The word just changed wins. With never 0x5, often 0x6 and never changed, often becomes 0x2;
    // bits outside BUILD_BITS are left alone.
    if (bNeverChanged)
        dwOften &= ~(dwNever & BUILD_BITS);
    else
        dwNever &= ~(dwOften & BUILD_BITS);
}

void CPropPageRaces::OnRecordAppended(int nIndex)
{
    // Never 0: a new race is never the barbarian race.
    m_records.ElementAt(nIndex).setID(nIndex + 1);
    // Gives the final number; the ID set above just has to differ from 0, or the new race would be
    // skipped. Behind a barbarian race, index 3 gets 4 first and then 3.
    UpdateIDs();
}

void CPropPageRaces::OnRecordRemoved(int nIndex)
{
    // The barbarian race is the first race: when it goes, the race that takes its place takes
    // its part.
    if (nIndex == 0 && m_records.GetSize() > 0)
    {
        // Must precede the renumbering: IDs 1, 2, 3 become 0, 2, 3 and then 0, 1, 2.
        m_records.ElementAt(0).setID(0);
        UpdateIDs();
    }
}

const GameInfo* CPropPageRaces::FetchGameInfo() const
{
    if (m_pDocument == nullptr)
        return nullptr;
    GameInfo* pGameInfo = nullptr;
    CMessageData data;
    // The answer is written through the pointer's address, so it stays null when nobody replies.
    data.SetData(FOURCC_GAME, &pGameInfo, -1);
    // From no part of the document, so that every part is asked.
    m_pDocument->QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&data), CScenarioChunk::MAX_CHUNK_TYPES);
    return pGameInfo;
}

LRESULT CPropPageRaces::FillRaces(UINT nMessage, CMessageData& data) const
{
    CComboBox* pCombo = nMessage == SIBMSG_FILLRACECOMBO ? data.GetDataPtr<CComboBox>() : nullptr;
    CListBox* pList = nMessage == SIBMSG_FILLRACELIST ? data.GetDataPtr<CListBox>() : nullptr;
    if (!AFX_CHECK(pCombo != nullptr || pList != nullptr))
        return 0;
    // Without game settings every non-barbarian race is listed.
    const GameInfo* pGameInfo = data.GetIndex() != 0 ? FetchGameInfo() : nullptr;
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        const Race& race = m_records.GetAt(i);
        if (race.getID() == 0)
            continue;
        // Playability is asked by ID, not by list index.
        if (pGameInfo != nullptr && !pGameInfo->isRacePlayable(race.getID()))
            continue;
        if (pCombo != nullptr)
        {
            pCombo->AddString(race.getFormalName());
            // Skipped races make entry and index differ, so the index travels as item data: behind
            // a barbarian race, the first entry can carry 1.
            pCombo->SetItemData(pCombo->GetCount() - 1, static_cast<DWORD>(i));
        }
        else
        {
            pList->AddString(race.getFormalName());
            pList->SetItemData(pList->GetCount() - 1, static_cast<DWORD>(i));
        }
    }
    return 1;
}

LRESULT CPropPageRaces::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    switch (nMessage)
    {
    case SIBMSG_FILLBARBARIANCOMBO:
    {
        CComboBox* pCombo = data.GetDataPtr<CComboBox>();
        const int nBarbarians = FindBarbarianRace();
        if (dwFourCC != FOURCC_RACE || nBarbarians < 0 || !AFX_CHECK(pCombo != nullptr))
            return 0;
        for (const std::string& strName : RaceCityNames(m_records.GetAt(nBarbarians)))
            pCombo->AddString(strName.c_str());
        return 1;
    }
    case SIBMSG_FILLRACECOMBO:
    case SIBMSG_FILLRACELIST:
        return dwFourCC == FOURCC_RACE ? FillRaces(nMessage, data) : 0;
    case SIBMSG_RECORDDELETED:
        OnRecordDeletedOf(dwFourCC, data.GetIndex());
        return 0;
    default:
        return 0;
    }
}

void CPropPageRaces::OnRecordDeletedOf(DWORD dwFourCC, int nDeleted)
{
    if (nDeleted < 0)
        return;
    if (dwFourCC == FOURCC_RACE)
    {
        // The loop below is for references to other lists; a deleted race just needs the IDs
        // closed up.
        UpdateIDs();
        return;
    }
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Race& race = m_records.ElementAt(i);
        if (dwFourCC == FOURCC_TECH)
            for (int j = 0; j < RACE_FREE_TECHS_NUM; ++j)
                RenumberStored([&] { return race.getFreeTech(j); }, [&](int n) { race.setFreeTech(j, n); }, nDeleted);
        else if (dwFourCC == FOURCC_GOVT)
        {
            RenumberStored([&] { return race.getFavoriteGovernment(); }, [&](int n) { race.setFavoriteGovernment(n); },
                           nDeleted);
            RenumberStored([&] { return race.getShunnedGovernment(); }, [&](int n) { race.setShunnedGovernment(n); },
                           nDeleted);
        }
        else if (dwFourCC == FOURCC_ERAS)
            ShiftRaceLeaderAnimations(race, nDeleted);
    }
}
