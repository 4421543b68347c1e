/*
 * Ties a dialog object to the window controller of its template id and runs that window modally.
 * The constructor or Create makes the binding, and DoModal then shows the window, waits for the
 * run's result code and destroys the window. OnInitDialog loads the controls from the fields, and
 * OnOK saves them back.
 */
#include "framework/ui/dialog.h"

#include "framework/bridge/resource.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/property_page.h"
#include "framework/ui/property_sheet.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nswindow.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* /*pParentWnd*/)
{
    SetWindowController(MFC_LoadNIB(this, static_cast<int>(nIDTemplate)));
}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT nIDTemplate, CWnd* /*pParentWnd*/)
{
    SetWindowController(MFC_LoadNIB(this, static_cast<int>(nIDTemplate)));
    return m_pController != nullptr;
}

int CDialog::DoModal()
{
    NSWindowController* pController = nsCast<NSWindowController>(m_pController);
    if (m_pController == nullptr)
        return 0;
    // The window's first load connects the outlets before OnInitDialog fills them.
    NSWindow* pWindow = NSMSG(pController, window());
    ShowWindow(SW_SHOW);
    int nResult = 0;
    // With a controller but no window there is no run: the result stays 0, and DestroyWindow is
    // still called.
    if (pWindow != nullptr)
        nResult = static_cast<int>(NSApp()->runModalForWindow(pWindow));
    // Through the virtual call, so that a sheet's own close routine runs.
    DestroyWindow();
    return nResult;
}

BOOL CDialog::OnInitDialog()
{
    CenterWindow();
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    // The sheet's own fields are saved before any page's OnOK runs, so pages can rely on them.
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(this)) {
        for (int i = 0; i < pSheet->GetPageCount(); ++i)
            if (CPropertyPage* pPage = pSheet->GetPage(i))
                pPage->OnOK();
    }
}

void CDialog::OnCancel()
{
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(this)) {
        for (int i = 0; i < pSheet->GetPageCount(); ++i)
            if (CPropertyPage* pPage = pSheet->GetPage(i))
                pPage->OnCancel();
    }
}
