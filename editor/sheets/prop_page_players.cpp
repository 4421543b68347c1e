/*
 * Edits a private copy of the scenario's players, one player at a time, and writes the whole copy
 * back to the document on OK if something was modified. UpdatePlayerData carries the controls
 * through the member fields into the copy, and UpdateDialogData carries a player the other way.
 * Records are fetched and stored, and pop-ups and lists filled, through sibling messages. A
 * current player of -1 means that the controls stand for nobody, so choosing a player then writes
 * nothing back. The questions about a taken race or a second human player change the other player
 * directly in the copy.
 */
#include "editor/sheets/prop_page_players.h"

#include <algorithm>
#include <cstdio>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/sheets/attached_control.h"
#include "editor/sheets/sheet_labels.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/button.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "framework/ui/list_box.h"
#include "framework/ui/property_sheet.h"
#include "framework/ui/spin_button.h"
#include "gamedata/gameinfo.h"
#include "gamedata/race.h"

IMPLEMENT_DYNAMIC(CPropPagePlayers, CSheetPage)

namespace
{
constexpr int kRaceAnyEntry = 0;  // "Any", then "Random", then the playable races
constexpr int kRaceFreeTechs = 4;

// The labels beside the fields of each group (outlets of the window), greyed with their group.
constexpr const char* kPlayerLabels[] = {"play_playerNumLabel", "play_TreasuryLabel", "play_GovernmentLabel",
                                         "play_InitialEraLabel", "play_DifficultyLabel", "play_OrvantiaLabel"};
constexpr const char* kUnitLabels[] = {"play_Units_tableLabel", "play_UnitLabel", "play_UnitCountLabel"};
constexpr const char* kLeaderLabels[] = {"play_TeamColorLabel", "play_LeaderNameLabel", "play_GenderLabel",
                                         "play_FreeTechs_tableLabel"};
}  // namespace

CPropPagePlayers::CPropPagePlayers() = default;
CPropPagePlayers::~CPropPagePlayers() = default;

// One call moves all the bound fields in one direction. Reading therefore overwrites members a
// handler may still need, which is why the handlers below keep the old value first and put it back
// when the exchange fails.
void CPropPagePlayers::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_PLAY_NUMBER, m_nCurrentPlayer);
    DDX_Text(pDX, IDC_PLAY_TREASURY, m_nTreasury);
    DDV_MinMaxInt(pDX, m_nTreasury, 0, LEADER_TREASURY_MAX);
    DDX_CBIndex(pDX, IDC_PLAY_GOVERNMENT, m_nGovernment);
    DDX_CBIndex(pDX, IDC_PLAY_ERA, m_nEra);
    DDX_CBIndex(pDX, IDC_PLAY_DIFFICULTY, m_nDifficulty);
    DDX_CBIndex(pDX, IDC_PLAY_UNIT, m_nUnit);
    DDX_Text(pDX, IDC_PLAY_UNIT_COUNT, m_nUnitCount);
    // Zero is accepted here although a stored entry has a minimum count: it stands for a unit the
    // player does not have, and typing it removes the entry.
    DDV_MinMaxInt(pDX, m_nUnitCount, 0, kMaxUnitCount);
    DDX_CBIndex(pDX, IDC_PLAY_RACE, m_nRace);
    DDX_Check(pDX, IDC_PLAY_HUMAN, m_nHumanState);
    DDX_Check(pDX, IDC_PLAY_DEFAULTS, m_bDefaults);
    DDX_CBIndex(pDX, IDC_PLAY_TEAM_COLOR, m_nTeamColor);
    DDX_Text(pDX, IDC_PLAY_LEADER_NAME, m_strLeaderName);
    DDX_Radio(pDX, IDC_PLAY_GENDER, m_nGender);
    // The exchange yields the numbers of the selected rows, and they are stored as techs without
    // translation. The list therefore has to hold the techs in record order, with none left out.
    DDX_LBSelItems(pDX, IDC_PLAY_FREE_TECHS_LIST, m_FreeTechs);
}

// The message block lives on the stack for this one call. Results come back through the address in
// lData, so callers preset the variable behind it to a value that shows when nobody filled it in.
LRESULT CPropPagePlayers::Query(UINT nMessage, DWORD dwFourCC, LPARAM lData, int nIndex)
{
    CMessageData data;
    data.SetData(dwFourCC, lData, nIndex);
    return QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data));
}

BOOL CPropPagePlayers::IsShown() const
{
    const CPropertySheet* pSheet = GetSheet();
    return pSheet != nullptr && pSheet->GetActivePage() == this;
}

void CPropPagePlayers::SetModified(BOOL bModified)
{
    // The page keeps a flag of its own beside the base class's, and OnOK decides by it whether the
    // copy is stored.
    m_bModified = bModified;
    CPropertyPage::SetModified(bModified);
}

void CPropPagePlayers::OnModified()
{
    if (IsShown())
        SetModified(TRUE);
}

// --- the copy of the players

BOOL CPropPagePlayers::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    TakePlayers();
    return TRUE;
}

// Whichever comes first makes the copy: OnInitDialog, or a sibling message about the players or
// the playable races.
void CPropPagePlayers::TakePlayers()
{
    // Once a showing: what the scenario page changed in the copy before this page was first
    // shown (the number of players typed, the playable races) must not be taken again.
    if (m_bPlayersTaken)
        return;
    m_bPlayersTaken = TRUE;
    InitPlayerData();
}

BOOL CPropPagePlayers::InitPlayerData()
{
    // -1 tells a query nobody answered from a scenario without players. In both cases the copy
    // stays empty, and OnSetActive then refuses to show the page.
    int nCount = -1;
    Query(SIBMSG_GETCOUNT, FOURCC_LEAD, reinterpret_cast<LPARAM>(&nCount));
    m_Players.RemoveAll();
    if (!AFX_CHECK(nCount >= 0))
        return TRUE;
    m_Players.SetSize(nCount, -1);
    for (int i = 0; i < nCount; ++i)
    {
        LeaderInfo* pPlayer = nullptr;
        Query(SIBMSG_GETDATA, FOURCC_LEAD, reinterpret_cast<LPARAM>(&pPlayer), i);
        if (AFX_CHECK(pPlayer != nullptr))
            m_Players[i] = *pPlayer;
    }
    return TRUE;
}

void CPropPagePlayers::StorePlayerData()
{
    // The document's list is brought to the copy's length before any record is written. With 4
    // players there and 6 here, the message carries 6 in its index, and then records 0 to 5 are
    // overwritten. The record pointers are asked for only after the resize, so none is held across
    // it.
    int nCount = -1;
    Query(SIBMSG_GETCOUNT, FOURCC_LEAD, reinterpret_cast<LPARAM>(&nCount));
    if (nCount != m_Players.GetSize())
        Query(SIBMSG_SETNUMPLAYERS, FOURCC_WMAP, 0, m_Players.GetSize());
    for (int i = 0; i < m_Players.GetSize(); ++i)
    {
        LeaderInfo* pPlayer = nullptr;
        Query(SIBMSG_GETDATA, FOURCC_LEAD, reinterpret_cast<LPARAM>(&pPlayer), i);
        if (AFX_CHECK(pPlayer != nullptr))
            *pPlayer = m_Players[i];
    }
}

// --- activation and filling

BOOL CPropPagePlayers::OnSetActive()
{
    CPropertySheet* pSheet = GetSheet();
    if (!AFX_CHECK(pSheet != nullptr))
        return FALSE;
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    SendToSheet(SHEETMSG_PREPAREUNDO, FOURCC_LEAD, 0);
    m_bActivated = TRUE;
    UpdateData(FALSE);
    InitSpinControls();
    BOOL bResult = InitListBoxes();
    // The call stands before bResult so that the pop-ups are filled even when a list box was not.
    bResult = InitComboBoxes() && bResult;
    if (m_Players.GetSize() == 0)
    {
        SetGroupState(GROUP_PLAYER, FALSE);
        return FALSE;
    }
    // The boxes have to be filled by now: with a player already current, SelectItem first reads
    // the controls back into that player, and empty pop-ups would be read as no choice.
    SelectItem(m_nCurrentPlayer >= 0 ? m_nCurrentPlayer : 0);
    // This comes after SelectItem, which enables the leader fields by the defaults box alone.
    // Without custom player data the whole page has to end up greyed.
    SetGroupState(GROUP_PLAYER, SendToSheet(SHEETMSG_HASCUSTOMPLAYERDATA, FOURCC_NULL, 0) != 0);
    return bResult;
}

void CPropPagePlayers::InitSpinControls()
{
    {
        CAttachedControl<CSpinButtonCtrl> spin(this, IDC_PLAY_TREASURY_SPIN);
        // The treasury takes the 32-bit call because SetRange holds only 16-bit limits.
        spin->SetRange32(0, LEADER_TREASURY_MAX);
    }
    CAttachedControl<CSpinButtonCtrl> spin(this, IDC_PLAY_UNIT_COUNT_SPIN);
    spin->SetRange(0, kMaxUnitCount);
}

BOOL CPropPagePlayers::InitComboBoxes()
{
    // The race shown has to be looked up before the race pop-up is emptied, since the lookup reads
    // the item data of the old entries.
    BOOL bResult = TRUE;
    // The race entry is kept by race, not by position: the playable races may have changed.
    const int nShownRace = GetRaceIDFromCBIndex(m_nRace);
    {
        CAttachedControl<CComboBox> numbers(this, IDC_PLAY_NUMBER);
        numbers->ResetContent();
        for (int i = 0; i < m_Players.GetSize(); ++i)
        {
            CString strEntry;
            strEntry.Format(IDS_PLAYER_N, i + 1);
            numbers->AddString(strEntry);
        }
        numbers->SetCurSel(m_nCurrentPlayer);
    }
    // Fills one pop-up: leading entries, then the records from the query, then trailing entries or
    // changes, and the selection last, because emptying the box loses it. The query stands before
    // bResult in the condition, so one failure does not keep the later boxes from being filled.
    auto fill = [&](int nIDC, UINT nMessage, DWORD dwFourCC, int nIndex, int nSelect, auto before, auto after) {
        CAttachedControl<CComboBox> box(this, nIDC);
        box->ResetContent();
        before(*box);
        bResult = Query(nMessage, dwFourCC, reinterpret_cast<LPARAM>(box.get()), nIndex) != 0 && bResult;
        after(*box);
        box->SetCurSel(nSelect);
    };
    auto nothing = [](CComboBox&) {};
    CString strAny, strRandom;
    strAny.LoadString(IDS_ANY);
    strRandom.LoadString(IDS_RANDOM);

    fill(IDC_PLAY_GOVERNMENT, SIBMSG_FILLCOMBO, FOURCC_GOVT, -1, m_nGovernment, nothing, nothing);
    // "Future" follows the last era, so its entry number equals the number of eras, and it is
    // stored as the era without translation.
    fill(IDC_PLAY_ERA, SIBMSG_FILLCOMBO, FOURCC_ERAS, -1, m_nEra, nothing, [](CComboBox& box) {
        CString strFuture;
        strFuture.LoadString(IDS_FUTURE_ERA);
        box.AddString(strFuture);
    });
    // "Any" in front moves each difficulty down one row; UpdatePlayerData and UpdateDialogData
    // undo and redo this shift.
    fill(IDC_PLAY_DIFFICULTY, SIBMSG_FILLCOMBO, FOURCC_DIFF, -1, m_nDifficulty,
         [&](CComboBox& box) { box.AddString(strAny); }, nothing);
    // Nothing is selected yet: the right entry can be found only once the new entries carry their
    // races as item data.
    fill(IDC_PLAY_RACE, SIBMSG_FILLRACECOMBO, FOURCC_RACE, 1, -1,
         [&](CComboBox& box) {
             box.AddString(strAny);
             box.SetItemData(0, DWORD(LEADER_RACE_ANY));
             box.AddString(strRandom);
             box.SetItemData(1, DWORD(LEADER_RACE_RANDOM));
         },
         [&](CComboBox& box) {
             // Races another player has carry that player's label.
             for (int e = 2; e < box.GetCount(); ++e)
             {
                 const int nHolder = OtherPlayerWithRace(int(box.GetItemData(e)));
                 if (nHolder < 0)
                     continue;
                 CString strText, strPlayer;
                 box.GetLBText(e, strText);
                 strPlayer.Format(IDS_PLAYER_N, nHolder + 1);
                 // The text of an entry cannot be changed in place, so the entry is deleted and
                 // inserted again. Its item data goes with it and has to be saved first; lost, the
                 // entry could no longer be matched to its race. The number of entries stays the
                 // same, so the loop goes on correctly.
                 const DWORD dwData = box.GetItemData(e);
                 box.DeleteString(UINT(e));
                 CString strLabelled;
                 strLabelled.Format("%s (%s)", static_cast<const char*>(strText), static_cast<const char*>(strPlayer));
                 box.InsertString(e, strLabelled);
                 box.SetItemData(e, dwData);
             }
         });
    // With races 2, 5 and 7 playable, race 7 is entry 4; once race 5 is no longer playable it is
    // entry 3. A race that left the list gives -1, and UpdatePlayerData then keeps the player's
    // stored race.
    m_nRace = GetCBIndexFromRaceID(nShownRace);
    {
        CAttachedControl<CComboBox> races(this, IDC_PLAY_RACE);
        races->SetCurSel(m_nRace);
    }
    fill(IDC_PLAY_UNIT, SIBMSG_FILLUNITCLASSCOMBO, FOURCC_PRTO, TRIAD_LAND, m_nUnit, nothing, nothing);
    {
        CAttachedControl<CComboBoxEx> colors(this, IDC_PLAY_TEAM_COLOR);
        colors->ResetContent();
        bResult = Query(SIBMSG_FILLTEAMCOLORCOMBO, FOURCC_LEAD, reinterpret_cast<LPARAM>(colors.get())) != 0 && bResult;
        colors->SetCurSel(m_nTeamColor);
    }
    return bResult;
}

BOOL CPropPagePlayers::InitListBoxes()
{
    BOOL bResult = TRUE;
    {
        CAttachedControl<CListBox> units(this, IDC_PLAY_UNITS_LIST);
        units->ResetContent();
        bResult = Query(SIBMSG_FILLUNITCLASSLIST, FOURCC_PRTO, reinterpret_cast<LPARAM>(units.get()), TRIAD_LAND) != 0;
    }
    {
        CAttachedControl<CListBox> techs(this, IDC_PLAY_FREE_TECHS_LIST);
        techs->ResetContent();
        bResult = Query(SIBMSG_FILLLIST, FOURCC_TECH, reinterpret_cast<LPARAM>(techs.get())) != 0 && bResult;
        for (int i = 0; i < techs->GetCount(); ++i)
            techs->SetSel(i, FALSE);
        for (int i = 0; i < m_FreeTechs.GetSize(); ++i)
            techs->SetSel(m_FreeTechs[i], TRUE);
    }
    // The unit list was just refilled and has lost its selection, which the data exchange does not
    // restore.
    ShowFreeUnitsInList();
    return bResult;
}

void CPropPagePlayers::ShowFreeUnitsInList()
{
    // Rows are matched by the unit in their item data, because a list of land units alone need not
    // have the row equal to the unit. If units 0, 3 and 4 fill the rows, a player with unit 3 gets
    // row 1 selected.
    CAttachedControl<CListBox> units(this, IDC_PLAY_UNITS_LIST);
    for (int row = 0; row < units->GetCount(); ++row)
        units->SetSel(row, FindFreeUnit(int(units->GetItemData(row))) >= 0);
}

// --- player and controls

void CPropPagePlayers::SelectItem(int nPlayer)
{
    if (!AFX_CHECK(nPlayer >= 0 && nPlayer < m_Players.GetSize()))
        return;
    // The player shown so far is written back before another one replaces it. The number is passed
    // by value, which matters: the exchange inside reads the pop-up's new choice into
    // m_nCurrentPlayer.
    if (m_nCurrentPlayer >= 0 && !UpdatePlayerData(m_nCurrentPlayer))
    {
        CAttachedControl<CComboBox> numbers(this, IDC_PLAY_NUMBER);
        numbers->SetCurSel(m_nCurrentPlayer);
        return;
    }
    // The order matters. This call sets the current player and its free units, which the unit
    // count and the race defaults then build on. The pop-ups come last because the race labels
    // leave out the current player: a race of player 2 is marked while player 1 is shown, but not
    // while player 2 is.
    UpdateDialogData(nPlayer);
    UpdateSelectedUnit();
    UpdateBasedOnRaceChange();
    InitComboBoxes();
}

// Copies the controls into one player of the copy. When they cannot be read the player is left
// untouched and FALSE comes back, so the caller must not go on as if the values were kept.
BOOL CPropPagePlayers::UpdatePlayerData(int nPlayer)
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (!AFX_CHECK(nPlayer >= 0 && nPlayer < m_Players.GetSize()))
        return FALSE;
    LeaderInfo& player = m_Players[nPlayer];
    player.m_nTreasury = std::clamp(m_nTreasury, 0, LEADER_TREASURY_MAX);
    player.m_nGovernment = m_nGovernment;
    player.m_nEra = m_nEra;
    // Entry 0 is "Any" and entry 3 is difficulty 2. With no choice (-1) the player keeps its
    // difficulty.
    if (m_nDifficulty == 0)
        player.m_nDifficulty = LEADER_DIFFICULTY_ANY;
    else if (m_nDifficulty > 0)
        player.m_nDifficulty = m_nDifficulty - 1;
    // A pop-up without a choice (the race is not listed) keeps the player's race.
    if (m_nRace >= 0)
        player.m_nRace = GetRaceIDFromCBIndex(m_nRace);

    // The count field belongs to the unit in the pop-up, so it is put into the working list before
    // that list replaces the player's. A zero is passed over here: entries are removed by the
    // handlers for the count and the list.
    const int nShown = GetPrtoIDFromIndex(m_nUnit);
    const int nEntry = FindFreeUnit(nShown);
    if (m_nUnitCount != 0 && nEntry >= 0)
        m_FreeUnits[nEntry].nCount = std::clamp(m_nUnitCount, LEADER_FREE_UNIT_COUNT_MIN, LEADER_FREE_UNIT_COUNT_MAX);
    player.setNumFreeUnits(m_FreeUnits.GetSize());
    for (int i = 0; i < m_FreeUnits.GetSize(); ++i)
        player.setFreeUnit(i, m_FreeUnits[i].nCount, m_FreeUnits[i].nUnit);

    player.m_bHuman = m_nHumanState == 1;
    player.m_bCustomLeader = !m_bDefaults;
    // With the defaults on, the leader fields show the race's values. They are not stored, and the
    // player's own colour, name, gender and techs stay as they were.
    if (m_bDefaults)
        return TRUE;
    // A pop-up without a choice gives -1, which becomes colour 0.
    player.m_nTeamColor = std::clamp(m_nTeamColor, 0, MAX_TEAM_COLORS - 1);
    player.setLeaderName(m_strLeaderName.Mid(0, kLeaderNameChars));
    player.setLeaderGender(m_nGender == 1 ? GENDER_FEMALE : GENDER_MALE);
    player.setNumFreeTechs(m_FreeTechs.GetSize());
    for (int i = 0; i < m_FreeTechs.GetSize(); ++i)
        player.setFreeTech(i, m_FreeTechs[i]);
    return TRUE;
}

void CPropPagePlayers::UpdateDialogData(int nPlayer)
{
    if (!AFX_CHECK(nPlayer >= 0 && nPlayer < m_Players.GetSize()))
        return;
    m_nCurrentPlayer = nPlayer;
    {
        CAttachedControl<CComboBox> numbers(this, IDC_PLAY_NUMBER);
        CString strEntry;
        numbers->GetLBText(nPlayer, strEntry);
        if (strEntry.IsEmpty())
            strEntry.Format(IDS_PLAYER_N, nPlayer + 1);
        SetSheetBoxTitle(this, IDC_PLAY_NUMBER_BOX, strEntry);
    }
    // From here the members are filled first and shown together by the one exchange below.
    const LeaderInfo& player = m_Players[nPlayer];
    m_nTreasury = player.m_nTreasury;
    m_nGovernment = player.m_nGovernment;
    m_nEra = player.m_nEra;
    m_nDifficulty = player.m_nDifficulty == LEADER_DIFFICULTY_ANY ? 0 : player.m_nDifficulty + 1;
    m_nRace = GetCBIndexFromRaceID(player.m_nRace);
    m_FreeUnits.SetSize(player.getNumFreeUnits(), -1);
    for (int i = 0; i < player.getNumFreeUnits(); ++i)
        m_FreeUnits[i].nUnit = player.getFreeUnit(i, &m_FreeUnits[i].nCount);
    // The count is looked up in m_FreeUnits, so the new player's units have to be in place
    // already.
    m_nUnitCount = ShownUnitCount();
    m_nHumanState = player.m_bHuman ? 1 : (OtherHumanPlayer() >= 0 ? 2 : 0);
    m_bDefaults = !player.m_bCustomLeader;
    // Without a custom leader these members still hold the previous player's values. SelectItem
    // therefore calls UpdateBasedOnRaceChange afterwards to fill them from the race.
    if (player.m_bCustomLeader)
    {
        m_nTeamColor = player.m_nTeamColor;
        m_strLeaderName = player.getLeaderName();
        m_nGender = player.getLeaderGender();
        m_FreeTechs.SetSize(player.getNumFreeTechs(), -1);
        for (int i = 0; i < player.getNumFreeTechs(); ++i)
            m_FreeTechs[i] = player.getFreeTech(i);
    }
    UpdateData(FALSE);
    // The unit list is not part of the exchange and has to be brought into line separately.
    ShowFreeUnitsInList();
    UpdateBasedOnRaceCheck();
}

void CPropPagePlayers::SetGroupState(int nGroup, BOOL bEnable)
{
    switch (nGroup)
    {
    case GROUP_PLAYER:
        for (int nIDC : {IDC_PLAY_NUMBER, IDC_PLAY_TREASURY, IDC_PLAY_TREASURY_SPIN, IDC_PLAY_GOVERNMENT,
                         IDC_PLAY_ERA, IDC_PLAY_DIFFICULTY, IDC_PLAY_RACE, IDC_PLAY_HUMAN, IDC_PLAY_DEFAULTS})
            GetDlgItem(nIDC)->EnableWindow(bEnable);
        for (const char* pszLabel : kPlayerLabels)
            EnableSheetLabel(this, pszLabel, bEnable);
        GetDlgItem(IDC_PLAY_NUMBER_BOX)->EnableWindow(bEnable);
        if (!bEnable)
            SetSheetBoxTitle(this, IDC_PLAY_NUMBER_BOX, "");
        // The player group takes the other two along. The leader fields are enabled only when the
        // player does not use the race's defaults, since editing a default would have no effect on
        // what is stored.
        SetGroupState(GROUP_UNITS, bEnable);
        SetGroupState(GROUP_LEADER, bEnable && !m_bDefaults);
        break;
    case GROUP_UNITS:
        for (int nIDC : {IDC_PLAY_UNITS_LIST, IDC_PLAY_UNIT, IDC_PLAY_UNIT_COUNT, IDC_PLAY_UNIT_COUNT_SPIN})
            GetDlgItem(nIDC)->EnableWindow(bEnable);
        for (const char* pszLabel : kUnitLabels)
            EnableSheetLabel(this, pszLabel, bEnable);
        break;
    case GROUP_LEADER:
        for (int nIDC : {IDC_PLAY_TEAM_COLOR, IDC_PLAY_LEADER_NAME, IDC_PLAY_GENDER, IDC_PLAY_FREE_TECHS_LIST})
            GetDlgItem(nIDC)->EnableWindow(bEnable);
        for (const char* pszLabel : kLeaderLabels)
            EnableSheetLabel(this, pszLabel, bEnable);
        break;
    default:
        TRACE("[CPropPagePlayers::SetGroupState()]: Unknown group ID: %d.\n", nGroup);
        break;
    }
}

// --- races

const Race* CPropPagePlayers::GetRace(int nRace)
{
    Race* pRace = nullptr;
    Query(SIBMSG_GETDATA, FOURCC_RACE, reinterpret_cast<LPARAM>(&pRace), nRace);
    AFX_CHECK(pRace != nullptr);
    return pRace;
}

int CPropPagePlayers::OtherPlayerWithRace(int nRace) const
{
    // A negative value names no race of the list, so several players may carry it without a
    // conflict.
    if (nRace < 0)
        return -1;
    for (int i = 0; i < m_Players.GetSize(); ++i)
        if (i != m_nCurrentPlayer && m_Players[i].m_nRace == nRace)
            return i;
    return -1;
}

int CPropPagePlayers::OtherHumanPlayer() const
{
    for (int i = 0; i < m_Players.GetSize(); ++i)
        if (i != m_nCurrentPlayer && m_Players[i].m_bHuman)
            return i;
    return -1;
}

// This lookup and its reverse below depend on the item data of the entries now in the box. An
// index is therefore good only until the box is refilled, while a race can be kept across it.
int CPropPagePlayers::GetCBIndexFromRaceID(int nRace)
{
    CAttachedControl<CComboBox> races(this, IDC_PLAY_RACE);
    for (int i = 0; i < races->GetCount(); ++i)
        if (int(races->GetItemData(i)) == nRace)
            return i;
    return -1;
}

int CPropPagePlayers::GetRaceIDFromCBIndex(int nIndex)
{
    if (nIndex < 0)
        return -1;
    CAttachedControl<CComboBox> races(this, IDC_PLAY_RACE);
    if (nIndex >= races->GetCount())
        return -1;
    return int(races->GetItemData(nIndex));
}

void CPropPagePlayers::OnSelchangePlyrPropsRaceCombo()
{
    // Kept because the exchange overwrites m_nRace, and both a failed read and the answer "No"
    // have to bring the old choice back.
    const int nOld = m_nRace;
    if (!UpdateData(TRUE))
    {
        m_nRace = nOld;
        UpdateData(FALSE);
        return;
    }
    const int nRace = GetRaceIDFromCBIndex(m_nRace);
    const int nHolder = OtherPlayerWithRace(nRace);
    if (nHolder >= 0)
    {
        const Race* pRace = GetRace(nRace);
        const char* pszName = pRace != nullptr ? pRace->getFormalName() : "";
        CString strQuestion;
        strQuestion.Format(IDS_RACE_CONFLICT, pszName, nHolder + 1, pszName, m_nCurrentPlayer + 1);
        if (AfxMessageBox(strQuestion, MB_YESNO) != IDYES)
        {
            m_nRace = nOld;
            UpdateData(FALSE);
            return;
        }
        // The race is taken from the other player before the pop-ups are refilled, so its entry no
        // longer carries that player's label. The current player's own choice stays in m_nRace
        // until UpdatePlayerData stores it.
        m_Players[nHolder].m_nRace = LEADER_RACE_ANY;
    }
    OnModified();
    UpdateBasedOnRaceChange();
    InitComboBoxes();
}

void CPropPagePlayers::UpdateBasedOnRaceChange()
{
    const int nRace = GetRaceIDFromCBIndex(m_nRace);
    const Race* pRace = nRace >= 0 ? GetRace(nRace) : nullptr;
    // Only the shown leader values are replaced here; with a custom leader, a change of race
    // leaves them alone.
    if (m_bDefaults)
    {
        if (pRace != nullptr)
        {
            m_nTeamColor = pRace->getPaletteIDDefault();
            m_strLeaderName = pRace->getLeaderName();
            m_nGender = pRace->getLeaderGender();
            m_FreeTechs.RemoveAll();
            // A tech slot of -1 is empty and skipped: slots 4, -1, 9, -1 give the two techs 4 and
            // 9.
            for (int i = 0; i < kRaceFreeTechs; ++i)
                if (int nTech = pRace->getFreeTech(i); nTech != -1)
                    m_FreeTechs.Add(nTech);
        }
        else
        {
            // "Any" and "Random" have no race to take a leader from, so the fields are cleared
            // instead of keeping the last race's values.
            m_nTeamColor = 0;
            m_strLeaderName.Empty();
            m_nGender = 0;
            m_FreeTechs.RemoveAll();
        }
        UpdateData(FALSE);
    }
    CString strTitle;
    // The race's own name is used because its entry in the pop-up may carry another player's
    // label.
    if (pRace != nullptr)
        strTitle = pRace->getFormalName();
    else
    {
        CAttachedControl<CComboBox> races(this, IDC_PLAY_RACE);
        races->GetLBText(m_nRace, strTitle);
    }
    SetSheetBoxTitle(this, IDC_PLAY_RACE_BOX, strTitle);
}

void CPropPagePlayers::UpdateBasedOnRaceCheck()
{
    SetGroupState(GROUP_LEADER, !m_bDefaults);
}

void CPropPagePlayers::OnPlyrPropsDefaultsCheck()
{
    const BOOL bOld = m_bDefaults;
    if (!UpdateData(TRUE))
    {
        m_bDefaults = bOld;
        UpdateData(FALSE);
        return;
    }
    OnModified();
    // Switching the defaults on replaces the shown leader with the race's. Switching them off
    // leaves these values in the fields as a start for the custom leader.
    if (m_bDefaults)
        UpdateBasedOnRaceChange();
    UpdateBasedOnRaceCheck();
}

// --- the human player

void CPropPagePlayers::OnPlyrPropsHumanCheck()
{
    // The controller has put the box back as it was before the click: the state says what the
    // click is to do.
    const int nOld = m_nHumanState;
    if (!UpdateData(TRUE))
    {
        m_nHumanState = nOld;
        UpdateData(FALSE);
        return;
    }
    if (!AFX_CHECK(m_nCurrentPlayer >= 0 && m_nCurrentPlayer < m_Players.GetSize()))
        return;
    LeaderInfo& current = m_Players[m_nCurrentPlayer];
    // State 1 means this player is human and the click clears it. State 2 means another player is,
    // and the user is asked before the role moves. State 0 means nobody is, and the click simply
    // sets it.
    if (m_nHumanState == 1)
    {
        current.m_bHuman = FALSE;
        OnModified();
    }
    else if (const int nHuman = OtherHumanPlayer(); nHuman >= 0)
    {
        CString strQuestion;
        strQuestion.Format(IDS_HUMAN_CONFLICT, nHuman + 1, m_nCurrentPlayer + 1);
        if (AfxMessageBox(strQuestion, MB_YESNO) == IDYES)
        {
            m_Players[nHuman].m_bHuman = FALSE;
            current.m_bHuman = TRUE;
            OnModified();
        }
    }
    else
    {
        current.m_bHuman = TRUE;
        OnModified();
    }
    // This has to run after the flags change: UpdatePlayerData derives the player's flag from
    // m_nHumanState, and a stale state would undo the change at the next write-back. After a "No"
    // it shows the unchanged state again.
    UpdateHumanCheckState();
}

void CPropPagePlayers::UpdateHumanCheckState()
{
    if (m_nCurrentPlayer < 0 || m_nCurrentPlayer >= m_Players.GetSize())
        return;
    // 1 is this player, 2 another player, 0 nobody. With player 0 shown and player 2 human, the
    // box gets state 2.
    m_nHumanState = m_Players[m_nCurrentPlayer].m_bHuman ? 1 : (OtherHumanPlayer() >= 0 ? 2 : 0);
    CAttachedControl<CButton> human(this, IDC_PLAY_HUMAN);
    human->SetCheck(m_nHumanState);
}

// --- free units

int CPropPagePlayers::FindFreeUnit(int nUnit) const
{
    if (nUnit < 0)
        return -1;
    for (int i = 0; i < m_FreeUnits.GetSize(); ++i)
        if (m_FreeUnits[i].nUnit == nUnit)
            return i;
    return -1;
}

int CPropPagePlayers::GetIndexFromPrtoID(int nUnit)
{
    CAttachedControl<CComboBox> units(this, IDC_PLAY_UNIT);
    for (int i = 0; i < units->GetCount(); ++i)
        if (int(units->GetItemData(i)) == nUnit)
            return i;
    return -1;
}

int CPropPagePlayers::GetPrtoIDFromIndex(int nIndex)
{
    if (nIndex < 0)
        return -1;
    CAttachedControl<CComboBox> units(this, IDC_PLAY_UNIT);
    if (nIndex >= units->GetCount())
        return -1;
    return int(units->GetItemData(nIndex));
}

int CPropPagePlayers::ShownUnitCount() const
{
    // The cast is needed only because the lookup attaches a wrapper to the pop-up; no member of
    // the page changes. A unit the player does not have counts 0.
    const int nEntry = FindFreeUnit(const_cast<CPropPagePlayers*>(this)->GetPrtoIDFromIndex(m_nUnit));
    return nEntry >= 0 ? m_FreeUnits[nEntry].nCount : 0;
}

void CPropPagePlayers::OnSelchangePlyrPropsUnitsList()
{
    // Pending edits are read first, because the exchange at the end writes all the fields back to
    // the controls.
    UpdateData(TRUE);
    {
        CAttachedControl<CListBox> units(this, IDC_PLAY_UNITS_LIST);
        for (int row = 0; row < units->GetCount(); ++row)
        {
            // Each row's selection is compared with the working list, so units that stay selected
            // keep their counts. With three of unit 5 held, also selecting unit 8 leaves the three
            // and adds unit 8 with the minimum count.
            const int nUnit = int(units->GetItemData(row));
            const int nEntry = FindFreeUnit(nUnit);
            const bool bSelected = units->GetSel(row) > 0;
            if (bSelected && nEntry < 0)
            {
                LeaderInfo::FreeUnit unit{LEADER_FREE_UNIT_COUNT_MIN, nUnit};
                m_FreeUnits.Add(unit);
                OnModified();
            }
            else if (!bSelected && nEntry >= 0)
            {
                m_FreeUnits.RemoveAt(nEntry);
                OnModified();
            }
        }
    }
    // The unit in the pop-up may be the one just added or removed, so its count is looked up
    // again.
    m_nUnitCount = ShownUnitCount();
    UpdateData(FALSE);
}

void CPropPagePlayers::OnSelchangePlyrPropsUnitsCombo()
{
    const int nOld = m_nUnit;
    int nNew = -1;
    {
        // The choice is read from the box alone. A full exchange would overwrite m_nUnit, which
        // SelectUnit needs to know whose count is in the edit field.
        CAttachedControl<CComboBox> units(this, IDC_PLAY_UNIT);
        nNew = units->GetCurSel();
    }
    if (!SelectUnit(nNew))
    {
        CAttachedControl<CComboBox> units(this, IDC_PLAY_UNIT);
        units->SetCurSel(nOld);
    }
}

BOOL CPropPagePlayers::SelectUnit(int nIndex)
{
    CAttachedControl<CListBox> list(this, IDC_PLAY_UNITS_LIST);
    // The list's scroll position is kept, so that it does not jump when the fields are written
    // back.
    const int nTop = list->GetTopIndex();
    if (m_nUnit >= 0)
    {
        const int nShown = m_nUnit;
        if (!UpdateData(TRUE))
            return FALSE;
        // The exchange read the pop-up's new choice: the count belongs to the unit shown before.
        m_nUnit = nShown;
        const int nEntry = FindFreeUnit(GetPrtoIDFromIndex(nShown));
        if (m_nUnitCount != 0 && nEntry >= 0)
            m_FreeUnits[nEntry].nCount = std::clamp(m_nUnitCount, LEADER_FREE_UNIT_COUNT_MIN, LEADER_FREE_UNIT_COUNT_MAX);
    }
    m_nUnit = nIndex;
    m_nUnitCount = ShownUnitCount();
    UpdateData(FALSE);
    list->SetTopIndex(nTop);
    return TRUE;
}

void CPropPagePlayers::UpdateSelectedUnit()
{
    int nCount = 0;
    {
        CAttachedControl<CComboBox> units(this, IDC_PLAY_UNIT);
        nCount = units->GetCount();
    }
    if (nCount == 0)
    {
        m_nUnit = -1;
        m_nUnitCount = 0;
        UpdateData(FALSE);
        return;
    }
    // An entry number beyond the present list falls back to the first unit: with 5 entries, a
    // remembered 7 becomes 0.
    const int nShown = m_nUnit >= 0 && m_nUnit < nCount ? m_nUnit : 0;
    m_nUnit = -1;  // forgotten, so that its count is not written back over the new player's
    SelectUnit(nShown);
}

void CPropPagePlayers::OnChangePlyrPropsUnitCountEdit()
{
    // Without the page on show and a player chosen, a changed count has no free unit list to go
    // to.
    if (!IsShown() || m_nCurrentPlayer < 0)
        return;
    const int nOld = m_nUnitCount;
    if (!UpdateData(TRUE))
    {
        m_nUnitCount = nOld;
        UpdateData(FALSE);
        return;
    }
    m_nUnitCount = std::clamp(m_nUnitCount, 0, kMaxUnitCount);
    const int nUnit = GetPrtoIDFromIndex(m_nUnit);
    // Without a unit in the pop-up a count stands for no unit: nothing is added.
    if (m_nUnitCount != nOld && nUnit >= 0)
    {
        OnModified();
        const int nEntry = FindFreeUnit(nUnit);
        // A count of 0 means the unit is not in the list. So 0 to 3 adds an entry, 3 to 5 changes
        // it, and 5 to 0 removes it; the checks confirm that list and field agreed beforehand.
        if (nOld == 0)
        {
            if (AFX_CHECK(nEntry < 0))
            {
                LeaderInfo::FreeUnit unit{m_nUnitCount, nUnit};
                m_FreeUnits.Add(unit);
            }
        }
        else if (m_nUnitCount != 0)
        {
            if (AFX_CHECK(nEntry >= 0))
                m_FreeUnits[nEntry].nCount = m_nUnitCount;
        }
        else if (AFX_CHECK(nEntry >= 0))
            m_FreeUnits.RemoveAt(nEntry);
    }
    // The player is stored and then shown again, which also brings the selected rows of the unit
    // list into line with an added or removed unit.
    UpdatePlayerData(m_nCurrentPlayer);
    UpdateDialogData(m_nCurrentPlayer);
}

// --- player pop-up, closing and queries

void CPropPagePlayers::OnSelchangePlyrPropsNumberCombo()
{
    int nNew = -1;
    {
        // Read from the box alone, so that m_nCurrentPlayer still names the player whose values
        // SelectItem has to write back.
        CAttachedControl<CComboBox> numbers(this, IDC_PLAY_NUMBER);
        nNew = numbers->GetCurSel();
    }
    if (nNew >= 0 && nNew < m_Players.GetSize())
        SelectItem(nNew);
}

void CPropPagePlayers::OnOK()
{
    if (!AFX_CHECK(GetSheet() != nullptr))
        return;
    CPropertyPage::OnOK();
    if (m_bModified)
    {
        // A player whose controls cannot be read is not written back, and nothing is kept.
        if (m_nCurrentPlayer >= 0 && !UpdatePlayerData(m_nCurrentPlayer))
            return;
        // Only now does the copy hold the last edits of the player on show. With no current player
        // it is stored as the messages and questions left it.
        StorePlayerData();
        m_bModified = FALSE;
        ReportClosing(FOURCC_LEAD, TRUE, m_bActivated);
    }
    else
        ReportClosing(FOURCC_LEAD, FALSE, m_bActivated);
}

void CPropPagePlayers::OnCancel()
{
    CPropertyPage::OnCancel();
    // The copy is simply not stored; edits reach the document's players only through
    // StorePlayerData.
    m_bModified = FALSE;
    ReportClosing(FOURCC_LEAD, FALSE, m_bActivated);
}

LRESULT CPropPagePlayers::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    auto* pData = reinterpret_cast<CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr))
        return 0;
    switch (nMessage)
    {
    case SIBMSG_RESETPLAYERS:
        if (pData->GetFourCC() != FOURCC_LEAD)
            return 0;
        // The index is the new number of players. Going from 6 to 4 with player 5 current forgets
        // that player, so its controls are not written into a record that is gone; player 3 stays
        // current.
        if (m_nCurrentPlayer >= pData->GetIndex())
            m_nCurrentPlayer = -1;
        // The copy has to exist before its address is handed out. Taken later, it would be fetched
        // from the document again and the resize would be lost.
        TakePlayers();
        // The players part, asked next, resizes this copy.
        pData->SetData(pData->GetFourCC(), &m_Players, pData->GetIndex());
        return 0;
    case SIBMSG_PLAYABLERACESCHANGED:
    {
        if (pData->GetFourCC() != FOURCC_GAME)
            return 0;
        const auto* pGame = pData->GetDataPtr<GameInfo>();
        if (!AFX_CHECK(pGame != nullptr))
            return 1;
        TakePlayers();
        const int nShown = GetRaceIDFromCBIndex(m_nRace);
        // The pop-up is corrected as well as the copy, because the next UpdatePlayerData takes the
        // current player's race from the pop-up and would bring the unplayable one back.
        if (nShown >= 0 && !pGame->isRacePlayable(nShown))
        {
            m_nRace = kRaceAnyEntry;
            CAttachedControl<CComboBox> races(this, IDC_PLAY_RACE);
            races->SetCurSel(m_nRace);
        }
        // Players with "Any" or "Random" have no race to lose and are passed over. The pop-up
        // keeps its old entries until InitComboBoxes fills it again.
        for (int i = 0; i < m_Players.GetSize(); ++i)
            if (m_Players[i].m_nRace >= 0 && !pGame->isRacePlayable(m_Players[i].m_nRace))
                m_Players[i].m_nRace = LEADER_RACE_ANY;
        return 1;
    }
    default:
        return 0;
    }
}
