#pragma once
// CDialog: a dialog's data and logic, bound to the window controller that owns its window
// through the dialog table. The controller shows the window, calls back OnInitDialog, and its
// OK and Cancel actions end the modal run and call OnOK or OnCancel.
#include "framework/ui/wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();                                         // no controller (pages and sheets)
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);  // binds to the id's controller
    ~CDialog() override;

    // Binds without a modal run (windows shown with ShowWindow); TRUE when the id has a controller.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    using CWnd::Create;

    // Shows the dialog and runs it modally: the code that ended the run (IDOK, IDCANCEL), 0 without
    // a controller, or NSModalResponseAbort (-1001) for a run that was aborted (no button ended it:
    // the window left the screen, or no one was there to answer it). An aborted run has exchanged
    // no data and run no OnOK: every caller takes it as a cancel, so commit a change or an undo
    // step only on IDOK, never on "not IDCANCEL".
    virtual int DoModal();
    virtual BOOL OnInitDialog();  // centres the window and loads the controls
    virtual void OnOK();          // saves the controls (and, for a sheet, runs every page's OnOK)
    virtual void OnCancel();      // for a sheet, every page's OnCancel
};
