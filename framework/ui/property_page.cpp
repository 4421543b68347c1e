#include "framework/ui/property_page.h"

#include "framework/core/diagnostics.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/property_sheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace {
// Check lines keep the module name and numbers under which they have always been reported.
const char kDialogsModule[] = "CDialogs";
}

CPropertyPage::CPropertyPage(UINT /*nIDTemplate*/, UINT /*nIDCaption*/)
    : m_psp{0, 0, 0, 0, 0}, m_bSkipOnce(FALSE), m_pSheet(nullptr)
{
}

CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnSetActive()
{
    OnInitDialog();
    if (m_bSkipOnce)
        m_bSkipOnce = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    UpdateData(TRUE);
    return TRUE;
}

void CPropertyPage::OnOK()
{
    UpdateData(TRUE);
}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::CancelToClose()
{
    if (m_pSheet == nullptr)
        AfxAssertFailedLine(kDialogsModule, 150);
}

// A page has no window of its own, so its change report goes to its sheet's controller (the
// sheet's m_hWnd); without that the editor would never learn that rules were edited.
void CPropertyPage::SetModified(BOOL bChanged)
{
    if (!IsWindow(m_hWnd))
        AfxAssertFailedLine(kDialogsModule, 160);
    if (m_pSheet == nullptr) {
        AfxAssertFailedLine(kDialogsModule, 161);
        return;
    }
    if (m_pSheet->m_hWnd == nullptr)
        return;
    m_pSheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT CPropertyPage::QuerySiblings(UINT nMessage, LPARAM lParam)
{
    if (!IsWindow(m_hWnd))
        AfxAssertFailedLine(kDialogsModule, 172);
    if (m_pSheet == nullptr) {
        AfxAssertFailedLine(kDialogsModule, 173);
        return 0;
    }
    return m_pSheet->SendMessage(PSM_QUERYSIBLINGS, nMessage, lParam);
}
