/*
 * Passes the window's events on to the dialog attached at that moment, looked up anew for each
 * event; with none attached, the event ends here.
 */
#include "ruleseditor/window/add_rename_controller.h"

#include "framework/ui/dialog.h"
#include "platform/cocoa/nsapplication.h"

AddRenameController::AddRenameController() : MFCWindowController("AddRename") {}

CDialog* AddRenameController::Dialog() const
{
    return dynamic_cast<CDialog*>(MFCDialog());
}

void AddRenameController::OnInitDialog()
{
    if (CDialog* pDialog = Dialog())
        pDialog->OnInitDialog();
}

void AddRenameController::OnOK(NSObject*)
{
    // Stops the modal run even when no dialog is attached.
    NSApp()->stopModalWithCode(1);
    if (CDialog* pDialog = Dialog())
        pDialog->OnOK();
}

void AddRenameController::OnCancel(NSObject*)
{
    NSApp()->stopModalWithCode(2);
    if (CDialog* pDialog = Dialog())
        pDialog->OnCancel();
}
