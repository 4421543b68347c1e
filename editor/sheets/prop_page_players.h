#pragma once
// CPropPagePlayers: the scenario sheet's players page. It shows one player at a time, chosen from
// a pop-up, and edits a copy of the document's player list (taken once, when the page is first
// shown) that OK writes back: treasury, government, starting era, difficulty, race, the human
// flag, free units with their counts and, unless the player takes its race's defaults, team
// colour, leader name, gender and free advances. The rules' lists come through sibling queries.
#include "editor/document/record_arrays.h"
#include "editor/sheets/sheet_page.h"
#include "gamedata/leaderinfo.h"

class Race;

class CPropPagePlayers : public CSheetPage
{
    DECLARE_DYNAMIC(CPropPagePlayers)
public:
    // The control groups SetGroupState enables together.
    enum EGroup : int
    {
        GROUP_PLAYER = 1782,  // play_playerNum_Box
        GROUP_LEADER = 1788,  // play_Orvantia_Box
        GROUP_UNITS = 1779,   // play_Units_table and what sets its counts
    };
    static constexpr int kMaxUnitCount = 25;
    static constexpr int kLeaderNameChars = 39;

    CPropPagePlayers();
    ~CPropPagePlayers() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);

    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL bModified);
    BOOL IsActivated() const { return m_bActivated; }
    // A change by the user while the page is shown.
    void OnModified();

    // The control handlers.
    void OnSelchangePlyrPropsNumberCombo();
    void OnSelchangePlyrPropsRaceCombo();
    void OnPlyrPropsHumanCheck();
    void OnPlyrPropsDefaultsCheck();
    void OnSelchangePlyrPropsUnitsList();
    void OnSelchangePlyrPropsUnitsCombo();
    void OnChangePlyrPropsUnitCountEdit();

    // The page's copy of the players, and the one shown (-1 none).
    const CLeaderInfoArray& GetPlayers() const { return m_Players; }
    int GetCurrentPlayer() const { return m_nCurrentPlayer; }

protected:
    BOOL InitPlayerData();
    // The page's copy of the players, taken from the document the first time it is needed.
    void TakePlayers();
    void StorePlayerData();
    BOOL InitComboBoxes();
    BOOL InitListBoxes();
    void InitSpinControls();
    void SelectItem(int nPlayer);
    BOOL UpdatePlayerData(int nPlayer);
    void UpdateDialogData(int nPlayer);
    void SetGroupState(int nGroup, BOOL bEnable);
    void UpdateSelectedUnit();
    BOOL SelectUnit(int nIndex);
    int FindFreeUnit(int nUnit) const;
    void UpdateBasedOnRaceChange();
    void UpdateBasedOnRaceCheck();
    void UpdateHumanCheckState();
    int GetCBIndexFromRaceID(int nRace);
    int GetRaceIDFromCBIndex(int nIndex);
    int GetIndexFromPrtoID(int nUnit);
    int GetPrtoIDFromIndex(int nIndex);

    // The first other player with this race / who is human, or -1.
    int OtherPlayerWithRace(int nRace) const;
    int OtherHumanPlayer() const;
    // The count of the free-unit entry of the unit shown in play_Unit (0 when it is none).
    int ShownUnitCount() const;
    // The units list shows the current player's free units as its selection.
    void ShowFreeUnitsInList();
    const Race* GetRace(int nRace);
    LRESULT Query(UINT nMessage, DWORD dwFourCC, LPARAM lData, int nIndex = -1);
    BOOL IsShown() const;

    int m_nCurrentPlayer = -1;
    int m_nTreasury = 0;
    int m_nGovernment = -1;
    int m_nEra = -1;
    int m_nDifficulty = -1;
    int m_nUnit = -1;
    int m_nUnitCount = 1;
    int m_nRace = -1;
    int m_nHumanState = 0;
    BOOL m_bDefaults = FALSE;
    int m_nTeamColor = -1;
    CString m_strLeaderName;
    int m_nGender = -1;
    CFreeUnitArray m_FreeUnits;
    CIntArray m_FreeTechs;
    BOOL m_bActivated = FALSE;
    BOOL m_bModified = FALSE;
    CLeaderInfoArray m_Players;
    // The copy is taken once: the framework runs OnInitDialog at every activation.
    BOOL m_bPlayersTaken = FALSE;
};
