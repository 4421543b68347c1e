#pragma once
// CPropSheetScenario: the modal sheet of the scenario-wide settings: the scenario page and, when
// the scenario has customised players, the players page. It keeps the document's modified bits
// and one undo step per showing: the snapshot taken when the first page is shown is kept when
// any page stored a change and dropped at the end of the showing when none did.
#include <memory>

#include "editor/sheets/prop_page_players.h"
#include "editor/sheets/prop_page_scenario.h"
#include "framework/ui/property_sheet.h"

class COrv3EditDoc;
class CUndoStep;

class CPropSheetScenario : public CPropertySheet
{
    DECLARE_DYNAMIC(CPropSheetScenario)
public:
    enum EScenarioPropPages : int
    {
        SCENARIOPAGE_SCENARIO = 0,
        SCENARIOPAGE_PLAYERS = 1,
    };

    CPropSheetScenario(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropSheetScenario() override;

    void Init();
    void Init(COrv3EditDoc* pDoc);
    BOOL IsValid() const { return m_bValid; }
    void SetModified(BOOL bModified) { m_bModified = bModified; }
    BOOL IsModified() const { return m_bModified; }
    BOOL HasPlayersPage() const { return m_bPlayersPage; }

    // Every page's OnOK or OnCancel, then the showing's undo step is kept or dropped.
    void OnOK() override;
    void OnCancel() override;

    // The sheet messages of the pages (SHEETMSG_*), through the sheet's window.
    BOOL OnHasCustomPlayerData(UINT nMessage, LPARAM lParam);
    BOOL OnHasMap(UINT nMessage, LPARAM lParam);
    LRESULT OnModified(UINT nMessage, LPARAM lParam);
    LRESULT OnPrepareUndo(UINT nMessage, LPARAM lParam);
    // A page's sibling query: the pages the sheet holds, then the document.
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam) override { return OnQuerySiblings(nMessage, lParam); }

    COrv3EditDoc* GetDocument() const { return m_pDoc; }
    CPropPageScenario& GetScenarioPage() { return m_ScenarioPage; }
    CPropPagePlayers& GetPlayersPage() { return m_PlayersPage; }

protected:
    void AddPropertyPages();
    // The end of the showing: the pending step is kept when a page stored a change. The sheet's
    // end does the same on any other way out.
    void EndUndoStep();

    BOOL m_bValid = FALSE;
    BOOL m_bModified = FALSE;
    // This showing's snapshot, taken and not yet decided; a page that stores a change marks it.
    std::unique_ptr<CUndoStep> m_pUndoStep;
    BOOL m_bPlayersPage = FALSE;   // the players page was added
    COrv3EditDoc* m_pDoc = nullptr;
    CPropPagePlayers m_PlayersPage;
    CPropPageScenario m_ScenarioPage;
};
