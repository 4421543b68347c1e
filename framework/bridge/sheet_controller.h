#pragma once
// SheetController: what the window controllers of the property sheets (scenario, tile, rules)
// share. It binds the sheet (the sheet's handle is the controller, so the sheet's messages reach
// it), ends a showing, switches pages for the tab view, finds a selector in a table of actions
// and reports a message or a text field that nobody handles.
//
// A controller of one showing (scenario, tile) is held by its kind's global and lets itself go
// when the showing ends; a controller kept for the run (rules) keeps its window and its sheet.
#include <span>
#include <string>

#include "framework/bridge/dialog_table.h"
#include "framework/bridge/nswindowcontroller_mfc.h"

class CPropertySheet;

class SheetController : public NSWindowController_MFC
{
public:
    // bPopUp: a pop-up beside the tab view lists the pages. eShowing: the global of a controller
    // of one showing; MFCControllerKind::None for one kept for the run.
    SheetController(const std::string& windowNibName, bool bPopUp, MFCControllerKind eShowing);

    // The sheet's handle becomes this controller, the sheet's pop-up flag is set.
    void attachToMFC(CWnd* pDialog) override;
    // One showing's controller: the sheet loses its handle and the global lets the controller go.
    // One kept for the run stays as it is.
    void detachFromMFC() override;

    // A message that no handler takes: reported, answered 0.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CPropertySheet* PropertySheet() const;

protected:
    ~SheetController() override = default;

    // OK or Cancel: the modal run ends with nCode, the sheet runs its OnOK or OnCancel, and a
    // controller of one showing is let go.
    void EndShowing(int nCode, bool bOK);
    // The tab view's choice activates that page of the sheet (as the tab view's delegate).
    void ActivateTabPage(NSTabView* pTabView, NSTabViewItem* pItem);
    // Apply: the active page takes what its controls hold.
    void ApplyActivePage();
    // The report of a message nobody handles (through the trace); 0.
    LRESULT UnhandledMessage(UINT message) const;
    // The report of typing in a text field that no page owns.
    void UnknownTextField() const;

    // The row of a table of actions (rows with a `selector` member) that names the selector.
    template <class Action>
    static const Action* FindAction(std::span<const Action> table, const SEL& selector)
    {
        for (const Action& action : table)
            if (selector == action.selector)
                return &action;
        return nullptr;
    }

private:
    bool m_bPopUp;
    MFCControllerKind m_eShowing;
};
