#include "framework/bridge/sheet_controller.h"

#include "framework/bridge/resource.h"
#include "framework/core/trace.h"
#include "framework/ui/property_page.h"
#include "framework/ui/property_sheet.h"
#include "platform/cocoa/nsapplication.h"

SheetController::SheetController(const std::string& windowNibName, bool bPopUp, MFCControllerKind eShowing)
    : NSWindowController_MFC(windowNibName), m_bPopUp(bPopUp), m_eShowing(eShowing)
{
}

CPropertySheet* SheetController::PropertySheet() const
{
    return dynamic_cast<CPropertySheet*>(MFCDialog());
}

void SheetController::attachToMFC(CWnd* pDialog)
{
    MFCWindowController::attachToMFC(pDialog);
    // A sheet attaches from its base's constructor: only the property sheet in it exists yet.
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(pDialog))
    {
        pSheet->SetPopUpFlag(m_bPopUp ? TRUE : FALSE);
        pSheet->m_hWnd = MFC_HandleFromObject(this);
    }
}

void SheetController::detachFromMFC()
{
    if (m_eShowing == MFCControllerKind::None)
        return;
    if (CPropertySheet* pSheet = PropertySheet())
        pSheet->m_hWnd = nullptr;
    // The global holds the one reference: the next showing makes a new controller and window.
    MFCWindowController*& pGlobal = MFC_ControllerGlobal(m_eShowing);
    if (pGlobal == this)
    {
        pGlobal = nullptr;
        autorelease();
    }
}

void SheetController::EndShowing(int nCode, bool bOK)
{
    // A number typed wrong keeps the window up, with the focus in its field.
    if (CPropertySheet* pSheet = PropertySheet(); bOK && pSheet != nullptr && !pSheet->CheckTypedNumbers())
        return;
    NSApp()->stopModalWithCode(nCode);
    if (CPropertySheet* pSheet = PropertySheet())
    {
        if (bOK)
            pSheet->OnOK();
        else
            pSheet->OnCancel();
    }
    detachFromMFC();
}

void SheetController::ActivateTabPage(NSTabView* pTabView, NSTabViewItem* pItem)
{
    if (CPropertySheet* pSheet = PropertySheet())
        pSheet->SetActivePage_MFC(int(pTabView->indexOfTabViewItem(pItem)));
}

void SheetController::ApplyActivePage()
{
    if (CPropertySheet* pSheet = PropertySheet())
        if (CPropertyPage* pPage = pSheet->GetActivePage())
            pPage->OnOK();
}

LRESULT SheetController::SendMessage(UINT message, WPARAM, LPARAM)
{
    return UnhandledMessage(message);
}

// A message or a field nobody handles is a gap in the controller's tables, not the user's doing:
// the trace tells the developer, the user sees nothing.
LRESULT SheetController::UnhandledMessage(UINT message) const
{
    TRACE("%s SendMessage unhandled, type: %d\n", className(), int(message));
    return 0;
}

void SheetController::UnknownTextField() const
{
    TRACE("%s: text field was changed, unknown item\n", className());
}
