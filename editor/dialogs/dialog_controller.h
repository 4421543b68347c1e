#pragma once
// CDialogController: the window controller of the editor's plain dialogs. It serves one window
// (by name) and the dialog object bound to it: OnInitDialog runs the dialog's, the OK action
// ends the modal run with 1 and calls the dialog's OnOK, the Cancel action (when the window has
// a Cancel button) ends it with 2 and calls OnCancel.
#include <string>

#include "framework/ui/cocoa_bridge.h"

class CDialog;

class CDialogController : public MFCWindowController
{
public:
    CDialogController(const std::string& windowNibName, bool bHasCancel);
    const char* className() const override { return "CDialogController"; }

    CDialog* Dialog() const;
    void OnInitDialog() override;
    void OnOK(NSObject* sender) override;
    void OnCancel(NSObject* sender) override;

protected:
    ~CDialogController() override = default;

private:
    bool m_bHasCancel;
};
