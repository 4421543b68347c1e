#pragma once
// CPropPageScenario: the scenario sheet's first page: title and description, number of players
// and barbarian activity (the map's), and the game settings (playable races, victory conditions,
// game rules). It holds its edits until OK; the playable races go to the document at once, so
// that the players page sees them, and Cancel takes them back.
#include "editor/sheets/sheet_page.h"
#include "framework/core/carray.h"
#include "gamedata/gameinfo.h"

class CPropPageScenario : public CSheetPage
{
    DECLARE_DYNAMIC(CPropPageScenario)
public:
    // The number of players a scenario may have.
    static constexpr int kMinPlayers = 1;
    static constexpr int kMaxPlayers = 16;

    CPropPageScenario();
    ~CPropPageScenario() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    void OnOK() override;
    void OnCancel() override;
    // Leaving the page tells the players page of a number still being typed.
    BOOL OnKillActive() override;

    BOOL IsActivated() const { return m_bActivated; }
    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL bModified) { m_bModified = bModified; }
    void OnModified();
    // The scenario page answers no sibling query.
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) { return 0; }

    // The control handlers.
    void OnChangeScenPropsPlayersEdit();
    void OnSelchangeScenPropsRacesList();
    void OnScenPropsVictoryConditionsCheck();
    void OnScenPropsGameRulesCheck();

    // The field's number typed but not yet told (while the user types, every keystroke would
    // otherwise shrink the players page's list to a passing value such as the "1" of "12").
    void AnnounceTypedPlayers();

    // The number of players as the page holds it (typed text read as a whole number).
    int GetNumPlayers() const { return m_nPlayers; }

protected:
    void InitSpinControls();
    void InitComboBoxes();
    BOOL InitListBoxes();
    void LoadComboBoxItems(int nIDC, UINT nIDS);
    void LoadListBoxItems(int nIDC, UINT nIDS);
    void UpdateDialogData();
    void SetControlStates();
    void UpdateBasedOnVictoryConditionsCheck();
    void UpdateBasedOnGameRulesCheck();
    BOOL StoreVersionData();
    BOOL StoreMapData();
    BOOL StoreGameData();

    // The races of the selected rows of the playable list, in row order.
    void SelectedRaces(GameInfo& info);
    // The document's records (each a framework check when missing).
    void* GetRecord(DWORD dwFourCC);
    LRESULT Query(UINT nMessage, DWORD dwFourCC, LPARAM lData, int nIndex = -1);

    CString m_strTitle;
    CString m_strDescription;
    // An int, not a byte: a typed 300 must not become 44. Brought into 1..16 wherever it is used.
    int m_nPlayers = 8;
    int m_nAnnouncedPlayers = -1;  // the number last told with SIBMSG_RESETPLAYERS
    int m_nBarbarianEntry = -1;
    BOOL m_bDefaultVictory = FALSE;
    BOOL m_bDefaultRules = FALSE;
    CArray<int, int&> m_GameRulesSelection;
    CArray<int, int&> m_PlayableSelection;
    CArray<int, int&> m_VictorySelection;
    BOOL m_bActivated = FALSE;
    BOOL m_bModified = FALSE;
    GameInfo m_SavedGameInfo;
};
