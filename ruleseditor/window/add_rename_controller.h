#pragma once
// AddRenameController: the controller of the name dialog's window "AddRename". Made on first use
// and bound to each new CAddRenameDlg; it runs the dialog's OnInitDialog when the window shows,
// and its OK and Cancel end the modal run with 1 and 2 before the dialog's OnOK or OnCancel.
#include "framework/ui/cocoa_bridge.h"

class CDialog;

class AddRenameController : public MFCWindowController
{
public:
    AddRenameController();
    const char* className() const override { return "AddRenameController"; }

    void OnInitDialog() override;
    void OnOK(NSObject* sender) override;
    void OnCancel(NSObject* sender) override;

protected:
    ~AddRenameController() override = default;

private:
    CDialog* Dialog() const;
};
