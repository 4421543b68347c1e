/*
 * Passes a window's actions on to its dialog, which is looked up anew for every action. With no
 * dialog bound, OK and an enabled Cancel still end the modal run and just the dialog's own handler
 * is skipped.
 */
#include "editor/dialogs/dialog_controller.h"

#include "framework/ui/dialog.h"
#include "platform/cocoa/nsapplication.h"

CDialogController::CDialogController(const std::string& windowNibName, bool bHasCancel)
    : MFCWindowController(windowNibName), m_bHasCancel(bHasCancel)
{
}

// Gives null when nothing is bound or the bound object is not a CDialog, so callers test the
// result.
CDialog* CDialogController::Dialog() const
{
    return dynamic_cast<CDialog*>(MFCDialog());
}

void CDialogController::OnInitDialog()
{
    if (CDialog* pDialog = Dialog())
        pDialog->OnInitDialog();
}

void CDialogController::OnOK(NSObject*)
{
    // A number typed wrong keeps the window up, with the focus in its field.
    if (CDialog* pDialog = Dialog(); pDialog != nullptr && !pDialog->CheckTypedNumbers())
        return;
    NSApp()->stopModalWithCode(1);
    if (CDialog* pDialog = Dialog())
        pDialog->OnOK();
}

void CDialogController::OnCancel(NSObject*)
{
    if (!m_bHasCancel)
        return;
    NSApp()->stopModalWithCode(2);
    if (CDialog* pDialog = Dialog())
        pDialog->OnCancel();
}
