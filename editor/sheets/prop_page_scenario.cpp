/*
 * Edits a scenario's title, description, player count, barbarian setting, playable races, victory
 * conditions and game rules through dialog members that stand between the controls and the
 * document's records. The first activation fills the lists, then reads the records into the
 * members; change handlers pull the controls back in and mark the page modified, and OK writes
 * only what differs. Records are reached by asking sibling pages for a pointer, so nothing here
 * owns them. Race choices are the exception to waiting for OK: they go into the live game record
 * at once, and a saved copy of that record serves both for undoing them on Cancel and for
 * detecting changes on OK.
 */
#include "editor/sheets/prop_page_scenario.h"

#include <algorithm>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/sheets/attached_control.h"
#include "editor/sheets/sheet_labels.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "framework/ui/edit.h"
#include "framework/ui/list_box.h"
#include "framework/ui/property_sheet.h"
#include "framework/ui/spin_button.h"
#include "gamedata/scenarioversioninfo.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nstextfield.h"

IMPLEMENT_DYNAMIC(CPropPageScenario, CSheetPage)

namespace
{
constexpr DWORD FOURCC_QSX = makeFourCC("QSX ");
// Victory rows use bits 0 to 4 of the option mask, directly below the game rules' bits, so a sixth
// row would collide with the first game rule.
constexpr int kVictoryRows = 5;
constexpr int kGameRuleRows = 4;
constexpr int kGameRuleBit = 5;  // row i of the game rules is bit i + 5 of the option mask
constexpr int kTitleChars = 63;
constexpr int kDescriptionChars = 639;

int ClampPlayers(int n)
{
    return std::clamp(n, CPropPageScenario::kMinPlayers, CPropPageScenario::kMaxPlayers);
}

// Fills the selection with every row index in order: 4 rows give 0, 1, 2, 3. The -1 leaves the
// array's growth step as it is.
void SelectAll(CArray<int, int&>& selection, int nRows)
{
    selection.SetSize(nRows, -1);
    for (int i = 0; i < nRows; ++i)
        selection[i] = i;
}
}  // namespace

CPropPageScenario::CPropPageScenario() = default;
CPropPageScenario::~CPropPageScenario() = default;

// Runs in both directions, so each UpdateData(TRUE) refreshes all of these members, not just the
// one whose control changed. The three list selections travel as row indexes, which is why races
// must be translated to IDs through the list's item data.
void CPropPageScenario::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SCEN_TITLE, m_strTitle);
    DDV_MaxChars(pDX, m_strTitle, kTitleChars);
    DDX_Text(pDX, IDC_SCEN_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, kDescriptionChars);
    DDX_Text(pDX, IDC_SCEN_NUM_PLAYERS, m_nPlayers);
    DDV_MinMaxInt(pDX, m_nPlayers, kMinPlayers, kMaxPlayers);
    DDX_CBIndex(pDX, IDC_SCEN_BARBARIANS, m_nBarbarianEntry);
    DDX_Check(pDX, IDC_SCEN_DEFAULT_VICTORY, m_bDefaultVictory);
    DDX_Check(pDX, IDC_SCEN_DEFAULT_RULES, m_bDefaultRules);
    DDX_LBSelItems(pDX, IDC_SCEN_PLAYABLE_RACES, m_PlayableSelection);
    DDX_LBSelItems(pDX, IDC_SCEN_VICTORY_LIST, m_VictorySelection);
    DDX_LBSelItems(pDX, IDC_SCEN_RULES_LIST, m_GameRulesSelection);
}

// The message data lives on this stack frame, so a sibling must finish with it before the call
// returns and must not keep its address.
LRESULT CPropPageScenario::Query(UINT nMessage, DWORD dwFourCC, LPARAM lData, int nIndex)
{
    CMessageData data;
    data.SetData(dwFourCC, lData, nIndex);
    return QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data));
}

// The sibling that answers writes the record's address into the local pointer. When none does, the
// result is null after the check, so callers test it before use. The caller must cast to the type
// that belongs to the code it passed.
void* CPropPageScenario::GetRecord(DWORD dwFourCC)
{
    void* pRecord = nullptr;
    Query(SIBMSG_GETDATA, dwFourCC, reinterpret_cast<LPARAM>(&pRecord));
    AFX_CHECK(pRecord != nullptr);
    return pRecord;
}

// The undo request goes out at every activation, but the controls are filled just once: a second
// load from the records would discard edits that are still waiting in the members. The list boxes
// must be filled before UpdateDialogData, which walks the rows of the race list to find the
// playable ones.
BOOL CPropPageScenario::OnSetActive()
{
    if (!AFX_CHECK(GetSheet() != nullptr))
        return FALSE;
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    SendToSheet(SHEETMSG_PREPAREUNDO, FOURCC_QSX, 0);
    if (!m_bActivated)
    {
        InitSpinControls();
        InitListBoxes();
        InitComboBoxes();
        UpdateDialogData();
        SetControlStates();
        m_bActivated = TRUE;
    }
    return TRUE;
}

void CPropPageScenario::InitSpinControls()
{
    CAttachedControl<CSpinButtonCtrl> spin(this, IDC_SCEN_NUM_PLAYERS_SPIN);
    spin->SetRange(kMinPlayers, kMaxPlayers);
    // What the version record holds is all that may be typed.
    if (auto* pTitle = nsCast<NSTextField>(static_cast<NSObject*>(GetDlgItem(IDC_SCEN_TITLE)->GetSafeHwnd())))
        pTitle->setMaxLength(kTitleChars);
    if (auto* pDescription = nsCast<NSTextField>(static_cast<NSObject*>(GetDlgItem(IDC_SCEN_DESCRIPTION)->GetSafeHwnd())))
        pDescription->setMaxLength(kDescriptionChars);
}

void CPropPageScenario::LoadComboBoxItems(int nIDC, UINT nIDS)
{
    CStringArrayEx lines;
    lines.FillFromResource(nIDS);
    CAttachedControl<CComboBox> box(this, nIDC);
    box->ResetContent();
    for (int i = 0; i < lines.GetSize(); ++i)
        box->AddString(lines[i]);
    box->SetCurSel(0);
}

void CPropPageScenario::LoadListBoxItems(int nIDC, UINT nIDS)
{
    CStringArrayEx lines;
    lines.FillFromResource(nIDS);
    CAttachedControl<CListBox> list(this, nIDC);
    list->ResetContent();
    for (int i = 0; i < lines.GetSize(); ++i)
        list->AddString(lines[i]);
    for (int i = 0; i < list->GetCount(); ++i)
        list->SetSel(i, FALSE);
}

void CPropPageScenario::InitComboBoxes()
{
    LoadComboBoxItems(IDC_SCEN_BARBARIANS, IDS_BARBARIAN_ACTIVITIES);
}

// Refills the three lists and reapplies the selections held in the members, since resetting a list
// drops its selection. The result speaks only for the race list, whose rows come from a sibling
// rather than from string resources.
BOOL CPropPageScenario::InitListBoxes()
{
    BOOL bFilled = FALSE;
    {
        CAttachedControl<CListBox> races(this, IDC_SCEN_PLAYABLE_RACES);
        races->ResetContent();
        bFilled = Query(SIBMSG_FILLRACELIST, FOURCC_RACE, reinterpret_cast<LPARAM>(races.get()), 0) != 0;
        for (int i = 0; i < races->GetCount(); ++i)
            races->SetSel(i, FALSE);
        for (int i = 0; i < m_PlayableSelection.GetSize(); ++i)
            races->SetSel(m_PlayableSelection[i], TRUE);
    }
    LoadListBoxItems(IDC_SCEN_VICTORY_LIST, IDS_VICTORY_CONDITIONS);
    {
        CAttachedControl<CListBox> list(this, IDC_SCEN_VICTORY_LIST);
        for (int i = 0; i < m_VictorySelection.GetSize(); ++i)
            list->SetSel(m_VictorySelection[i], TRUE);
    }
    LoadListBoxItems(IDC_SCEN_RULES_LIST, IDS_GAME_RULES);
    {
        CAttachedControl<CListBox> list(this, IDC_SCEN_RULES_LIST);
        for (int i = 0; i < m_GameRulesSelection.GetSize(); ++i)
            list->SetSel(m_GameRulesSelection[i], TRUE);
    }
    return bFilled;
}

// Loads the members from the records, then pushes them to the controls before the two default
// checks are applied, because those may replace a selection and set the enabled states. A record
// that cannot be had leaves its members as they were.
void CPropPageScenario::UpdateDialogData()
{
    if (auto* pVersion = static_cast<ScenarioVersionInfo*>(GetRecord(FOURCC_VERS)))
    {
        m_strTitle = pVersion->getTitle();
        m_strDescription = pVersion->getDescription();
    }
    if (auto* pMap = static_cast<WorldMap*>(GetRecord(FOURCC_WMAP)))
    {
        m_nPlayers = pMap->getNumPlayers();
        // Recorded before the controls are filled, so the loaded number counts as already
        // announced and does not look like a change by the user.
        m_nAnnouncedPlayers = ClampPlayers(m_nPlayers);
        // Row 0 stands for a saved value of -1, so every value is shifted up by one: -1 selects
        // row 0 and 2 selects row 3. StoreMapData takes the one off again.
        m_nBarbarianEntry = int(pMap->getWorldCharacteristics().getSavedBarbarianActivity()) + 1;
    }
    if (auto* pGame = static_cast<GameInfo*>(GetRecord(FOURCC_GAME)))
    {
        // Taken before any edit on this page reaches the record; OnCancel puts this copy back and
        // StoreGameData compares against it.
        m_SavedGameInfo = *pGame;
        m_PlayableSelection.RemoveAll();
        {
            CAttachedControl<CListBox> races(this, IDC_SCEN_PLAYABLE_RACES);
            // The selection holds rows while the record holds race IDs. If row 3 carries race 7,
            // the record is asked about 7 and 3 is added.
            for (int row = 0; row < races->GetCount(); ++row)
                if (pGame->isRacePlayable(int(races->GetItemData(row))))
                    m_PlayableSelection.Add(row);
        }
        m_bDefaultVictory = pGame->m_bDefaultVictory != 0;
        m_bDefaultRules = pGame->m_bDefaultRules != 0;
        // With the default set, the stored bits are not read; the update after the exchange
        // selects every row instead.
        if (!m_bDefaultVictory)
        {
            m_VictorySelection.RemoveAll();
            for (int i = 0; i < kVictoryRows; ++i)
                if (pGame->m_dwOptions & (1u << i))
                    m_VictorySelection.Add(i);
        }
        if (!m_bDefaultRules)
        {
            m_GameRulesSelection.RemoveAll();
            for (int i = 0; i < kGameRuleRows; ++i)
                if (pGame->m_dwOptions & (1u << (i + kGameRuleBit)))
                    m_GameRulesSelection.Add(i);
        }
    }
    UpdateData(FALSE);
    UpdateBasedOnVictoryConditionsCheck();
    UpdateBasedOnGameRulesCheck();
}

// Barbarian activity needs a map, while the player count needs either a map or custom player data.
// The victory and rules lists follow the default members, so those must be current before this is
// called.
void CPropPageScenario::SetControlStates()
{
    const BOOL bMap = SendToSheet(SHEETMSG_HASMAP, FOURCC_NULL, 0) != 0;
    const BOOL bPlayers = SendToSheet(SHEETMSG_HASCUSTOMPLAYERDATA, FOURCC_NULL, 0) != 0;
    for (int nIDC : {IDC_SCEN_TITLE, IDC_SCEN_DESCRIPTION, IDC_SCEN_PLAYABLE_RACES, IDC_SCEN_DEFAULT_VICTORY,
                     IDC_SCEN_DEFAULT_RULES})
        GetDlgItem(nIDC)->EnableWindow(TRUE);
    GetDlgItem(IDC_SCEN_BARBARIANS)->EnableWindow(bMap);
    EnableSheetLabel(this, "scen_BarbarianActivityLabel", bMap);
    const BOOL bCount = bMap || bPlayers;
    GetDlgItem(IDC_SCEN_NUM_PLAYERS)->EnableWindow(bCount);
    GetDlgItem(IDC_SCEN_NUM_PLAYERS_SPIN)->EnableWindow(bCount);
    EnableSheetLabel(this, "scen_NumPlayersLabel", bCount);
    GetDlgItem(IDC_SCEN_VICTORY_LIST)->EnableWindow(!m_bDefaultVictory);
    GetDlgItem(IDC_SCEN_RULES_LIST)->EnableWindow(!m_bDefaultRules);
}

// Under the default, all rows are shown selected in a disabled list. Clearing the check later
// leaves that full selection as the starting point for the user's own choice.
void CPropPageScenario::UpdateBasedOnVictoryConditionsCheck()
{
    if (m_bDefaultVictory)
    {
        SelectAll(m_VictorySelection, kVictoryRows);
        UpdateData(FALSE);
    }
    SetControlStates();
}

void CPropPageScenario::UpdateBasedOnGameRulesCheck()
{
    if (m_bDefaultRules)
    {
        SelectAll(m_GameRulesSelection, kGameRuleRows);
        UpdateData(FALSE);
    }
    SetControlStates();
}

// The old flag is kept because a failed exchange may already have overwritten it; putting it back
// and refreshing the controls returns the check box to its earlier state.
void CPropPageScenario::OnScenPropsVictoryConditionsCheck()
{
    const BOOL bOld = m_bDefaultVictory;
    if (!UpdateData(TRUE))
    {
        m_bDefaultVictory = bOld;
        UpdateData(FALSE);
        return;
    }
    OnModified();
    UpdateBasedOnVictoryConditionsCheck();
}

void CPropPageScenario::OnScenPropsGameRulesCheck()
{
    const BOOL bOld = m_bDefaultRules;
    if (!UpdateData(TRUE))
    {
        m_bDefaultRules = bOld;
        UpdateData(FALSE);
        return;
    }
    OnModified();
    UpdateBasedOnGameRulesCheck();
}

// Other pages are told the clamped number at every successful change, even when it is the same as
// before, but the page is marked modified only when the number really differs.
void CPropPageScenario::OnChangeScenPropsPlayersEdit()
{
    const int nOld = m_nPlayers;
    if (!UpdateData(TRUE))
    {
        m_nPlayers = nOld;
        UpdateData(FALSE);
        return;
    }
    // The field keeps what is typed (an empty field on the way to another number is no 1);
    // every use takes the number within 1..16.
    const int nPlayers = ClampPlayers(m_nPlayers);
    // The second test is needed because another handler's UpdateData may already have moved the
    // typed number into m_nPlayers. Old and new then agree, and only the last announced number
    // still shows the change.
    if (nPlayers != ClampPlayers(nOld) || nPlayers != m_nAnnouncedPlayers)
        OnModified();
    m_nAnnouncedPlayers = nPlayers;
    Query(SIBMSG_RESETPLAYERS, FOURCC_LEAD, 0, nPlayers);
}

// Catches a number that stands in the field but has not been announced. It reads just that field
// into a local, leaving the members alone, and runs the change handler if the clamped value
// differs: with 8 announced and 5 in the field the handler runs, while 20 against an announced 16
// does nothing.
void CPropPageScenario::AnnounceTypedPlayers()
{
    if (!m_bActivated)
        return;
    CAttachedControl<CEdit> field(this, IDC_SCEN_NUM_PLAYERS);
    if (!field.exists())
        return;
    int nTyped = 0;
    {
        CDataExchange dx(this, TRUE);
        DDX_Text(&dx, IDC_SCEN_NUM_PLAYERS, nTyped);
    }
    if (ClampPlayers(nTyped) != m_nAnnouncedPlayers)
        OnChangeScenPropsPlayersEdit();
}

BOOL CPropPageScenario::OnKillActive()
{
    AnnounceTypedPlayers();
    return CPropertyPage::OnKillActive();
}

// Translates the selected rows into race IDs in the given record. The test uses the saved copy,
// not the live record, which an earlier selection may have changed: if the scenario said "every
// race", dropping one of 8 rows writes a list of 7, and choosing it again brings the count back to
// 0.
void CPropPageScenario::SelectedRaces(GameInfo& info)
{
    CAttachedControl<CListBox> races(this, IDC_SCEN_PLAYABLE_RACES);
    // Every race chosen, where the scenario said "every race": it still says so (a list of them
    // all would leave out a race the rules gain later, and would count as a change).
    if (m_SavedGameInfo.getNumPlayableRaces() == 0 && m_PlayableSelection.GetSize() == races->GetCount())
    {
        info.setNumPlayableRaces(0);
        return;
    }
    info.setNumPlayableRaces(m_PlayableSelection.GetSize());
    for (int i = 0; i < m_PlayableSelection.GetSize(); ++i)
        info.setPlayableRace(i, int(races->GetItemData(m_PlayableSelection[i])));
}

void CPropPageScenario::OnSelchangeScenPropsRacesList()
{
    CArray<int, int&> old;
    old.Copy(m_PlayableSelection);
    if (!UpdateData(TRUE))
    {
        m_PlayableSelection.Copy(old);
        UpdateData(FALSE);
        return;
    }
    OnModified();
    auto* pGame = static_cast<GameInfo*>(GetRecord(FOURCC_GAME));
    if (pGame == nullptr)
        return;
    // Written to the live record ahead of OK, so siblings that handle the message can read the new
    // choice from it. OnCancel undoes this from the saved copy.
    SelectedRaces(*pGame);
    Query(SIBMSG_PLAYABLERACESCHANGED, FOURCC_GAME, reinterpret_cast<LPARAM>(pGame));
}

void CPropPageScenario::OnModified()
{
    m_bModified = TRUE;
    CPropertyPage::SetModified(TRUE);
}

// Texts are cut to the record's lengths before comparing, so characters beyond the limit do not
// count as a change. The sheet is notified only if something was written.
BOOL CPropPageScenario::StoreVersionData()
{
    auto* pVersion = static_cast<ScenarioVersionInfo*>(GetRecord(FOURCC_VERS));
    if (pVersion == nullptr)
        return FALSE;
    BOOL bChanged = FALSE;
    const CString strTitle = m_strTitle.Mid(0, kTitleChars);
    const CString strDescription = m_strDescription.Mid(0, kDescriptionChars);
    if (strTitle != pVersion->getTitle())
    {
        pVersion->setTitle(strTitle);
        bChanged = TRUE;
    }
    if (strDescription != pVersion->getDescription())
    {
        pVersion->setDescription(strDescription);
        bChanged = TRUE;
    }
    if (bChanged)
        SendToSheet(SHEETMSG_MODIFIED, FOURCC_VERS, SHEET_CHANGE_STORED);
    return bChanged;
}

BOOL CPropPageScenario::StoreMapData()
{
    auto* pMap = static_cast<WorldMap*>(GetRecord(FOURCC_WMAP));
    if (pMap == nullptr)
        return FALSE;
    BOOL bChanged = FALSE;
    // The member may hold a typed number outside the range, so it is clamped here again: 0 is
    // stored as 1.
    const int nPlayers = ClampPlayers(m_nPlayers);
    if (nPlayers != pMap->getNumPlayers())
    {
        pMap->setNumPlayers(nPlayers);
        Query(SIBMSG_SETNUMPLAYERS, FOURCC_WMAP, 0, nPlayers);
        bChanged = TRUE;
    }
    WorldCharacteristics& characteristics = pMap->getWorldCharacteristics();
    // An entry of -1 means no row is selected; the saved activity is then kept.
    if (m_nBarbarianEntry >= 0 && m_nBarbarianEntry != int(characteristics.getSavedBarbarianActivity()) + 1)
    {
        characteristics.setSavedBarbarianActivity(m_nBarbarianEntry - 1);
        bChanged = TRUE;
    }
    if (bChanged)
        SendToSheet(SHEETMSG_MODIFIED, FOURCC_WMAP, SHEET_CHANGE_STORED);
    return bChanged;
}

// Builds a fresh record from the members and compares it with the saved copy. Comparing with the
// live record would miss a race change, since the selection handler has already written it there.
BOOL CPropPageScenario::StoreGameData()
{
    GameInfo info;
    SelectedRaces(info);
    info.m_bDefaultVictory = m_bDefaultVictory ? TRUE : FALSE;
    info.m_bDefaultRules = m_bDefaultRules ? TRUE : FALSE;
    // Bits are set only for a list that is not on its default, so the full selection shown under a
    // default is never stored. Victory rows 0 and 2 with game rule row 1 give 1 + 4 + 64 = 69.
    info.m_dwOptions = 0;
    if (!m_bDefaultVictory)
        for (int i = 0; i < m_VictorySelection.GetSize(); ++i)
            if (m_VictorySelection[i] >= 0 && m_VictorySelection[i] < kVictoryRows)
                info.m_dwOptions |= 1u << m_VictorySelection[i];
    if (!m_bDefaultRules)
        for (int i = 0; i < m_GameRulesSelection.GetSize(); ++i)
            if (m_GameRulesSelection[i] >= 0 && m_GameRulesSelection[i] < kGameRuleRows)
                info.m_dwOptions |= 1u << (m_GameRulesSelection[i] + kGameRuleBit);
    if (info == m_SavedGameInfo)
        return FALSE;
    auto* pGame = static_cast<GameInfo*>(GetRecord(FOURCC_GAME));
    if (pGame == nullptr)
        return FALSE;
    *pGame = info;
    // The saved copy moves along with the record, so a repeated store finds no difference. The
    // record is complete before the siblings are asked to validate races against it.
    m_SavedGameInfo = *pGame;
    Query(SIBMSG_VALIDATERACES, FOURCC_GAME, 0);
    SendToSheet(SHEETMSG_MODIFIED, FOURCC_GAME, SHEET_CHANGE_STORED);
    return TRUE;
}

void CPropPageScenario::OnOK()
{
    // The players page, closed after this one, stores its list at the number the map gets.
    AnnounceTypedPlayers();
    CPropertyPage::OnOK();
    // Remembered before the flag is cleared, because the closing report needs it. It tells that
    // the page was modified, even if the store methods found nothing different to write.
    const BOOL bStored = m_bModified;
    if (m_bModified)
    {
        StoreVersionData();
        StoreMapData();
        StoreGameData();
        m_bModified = FALSE;
    }
    ReportClosing(FOURCC_QSX, bStored, m_bActivated);
}

void CPropPageScenario::OnCancel()
{
    CPropertyPage::OnCancel();
    m_bModified = FALSE;
    // A page that was never activated has no loaded copy of the game record; writing its empty one
    // back would wipe the scenario's settings.
    if (!m_bActivated)
        return;
    if (auto* pGame = static_cast<GameInfo*>(GetRecord(FOURCC_GAME)))
        *pGame = m_SavedGameInfo;
    ReportClosing(FOURCC_QSX, FALSE, TRUE);
}
