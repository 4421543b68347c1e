/*
 * Keeps a tabbed dialog's pages in an array and shows them as the items of the controller's tab
 * view, matching the two by index. A switch calls the page hooks first and moves the tab
 * afterwards. The tab view's selection is the sole record of which page is active, so that order
 * is what lets the switch find the page being left. Many methods give a neutral answer when no
 * controller is attached.
 */
#include "framework/ui/property_sheet.h"

#include <cstdio>

#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/property_page.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstabview.h"

// The sheet's record names CWnd as its base.
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
const char kDialogsModule[] = "CDialogs";
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* /*pParentWnd*/, UINT /*iSelectPage*/)
    : m_bPopUp(FALSE), m_bFirstActivation(TRUE)
{
    // NSWindowController loads its window lazily, so the window() call below is made only for its
    // effect and its result is dropped.
    SetWindowController(MFC_LoadNIB(this, static_cast<int>(nIDCaption)));
    // The tab view and every page's controls exist from construction on.
    if (NSWindowController* pController = nsCast<NSWindowController>(m_pController))
        pController->window();
}

CPropertySheet::~CPropertySheet() = default;

MFCWindowController* CPropertySheet::Controller() const
{
    return nsCast<MFCWindowController>(m_pController);
}

LRESULT CPropertySheet::QuerySiblings(UINT, LPARAM)
{
    std::fputs("CPropertySheet::QuerySiblings base class called\n", stderr);
    return 0;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr) {
        AfxAssertFailedLine(kDialogsModule, 275);
        return;
    }
    // A page of the wrong class is only reported: it still joins the array, and GetPage later
    // casts it unchecked.
    if (!pPage->IsKindOf(RUNTIME_CLASS(CPropertyPage)))
        AfxAssertFailedLine(kDialogsModule, 276);
    m_pages.Add(pPage);
    // The page reaches its sheet through this pointer alone; SetModified and QuerySiblings fail
    // their checks without it.
    pPage->m_pSheet = this;
}

void CPropertySheet::RemovePage(int nPage)
{
    MFCWindowController* pController = Controller();
    if (pController == nullptr)
        return;
    // The bound is the tab view's own count, since earlier removals leave it smaller than the page
    // array.
    NSTabView* pTab = pController->tab();
    if (pTab == nullptr || nPage < 0 || nPage >= pTab->numberOfTabViewItems())
        return;
    pTab->removeTabViewItem(pTab->tabViewItemAtIndex(nPage));
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.GetSize());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount())
        return nullptr;
    return static_cast<CPropertyPage*>(m_pages.GetAt(nPage));
}

int CPropertySheet::GetActiveIndex() const
{
    MFCWindowController* pController = Controller();
    if (pController == nullptr)
        return 0;
    NSTabView* pTab = pController->tab();
    return static_cast<int>(NSMSG(pTab, indexOfTabViewItem(pTab->selectedTabViewItem())));
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (Controller() == nullptr)
        return nullptr;
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage_MFC(int nPage)
{
    MFCWindowController* pController = Controller();
    if (pController == nullptr)
        return 0;
    // With three pages, index 5 becomes 0. With no pages GetPage(0) is null, and the switch ends
    // with the first-activation flag still set.
    if (nPage < 0 || nPage >= GetPageCount())
        nPage = 0;
    CPropertyPage* pNewPage = GetPage(nPage);
    if (pNewPage == nullptr)
        return 0;
    int nCurrent = GetActiveIndex();
    // The tab view may already have a selection before any page was activated. Treating the new
    // page as current skips OnKillActive, which would save controls that were never loaded.
    if (m_bFirstActivation) {
        m_bFirstActivation = FALSE;
        nCurrent = nPage;
    }
    // The old page's answer is not used: a failed exchange does not keep the user on it.
    if (nCurrent != nPage)
        if (CPropertyPage* pOldPage = GetActivePage())
            pOldPage->OnKillActive();
    BOOL bResult = pNewPage->OnSetActive();
    pController->updateSpinners();
    return bResult;
}

BOOL CPropertySheet::CheckTypedNumbers()
{
    // Starting with the shown page keeps the user there while it holds a refused number itself.
    const int nActive = GetActiveIndex();
    if (CPropertyPage* pPage = GetPage(nActive))
        if (!pPage->CheckTypedNumbers())
            return FALSE;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* pPage = GetPage(i);
        if (i == nActive || pPage == nullptr || pPage->CheckTypedNumbers())
            continue;
        // This switch runs OnKillActive on the shown page, which is harmless to its numbers
        // because they passed above.
        SetActivePage(i);
        return FALSE;
    }
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    BOOL bResult = SetActivePage_MFC(nPage);
    // The tab view and the pop-up follow the page that was activated, also for an index that
    // fell back to page 0.
    if (nPage < 0 || nPage >= GetPageCount())
        nPage = 0;
    // When the page's OnSetActive answers FALSE, the tab view and pop-up stay where they were.
    if (bResult) {
        MFCWindowController* pController = Controller();
        if (pController == nullptr)
            return bResult;
        if (NSTabView* pTab = pController->tab())
            pTab->selectTabViewItemAtIndex(nPage);
        if (m_bPopUp)
            if (NSPopUpButton* pPopUp = pController->tabSelect())
                pPopUp->selectItemAtIndex(nPage);
    }
    return bResult;
}
