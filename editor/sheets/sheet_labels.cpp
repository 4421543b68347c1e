/*
 * Reaches a sheet's window from one of its pages in two ways: labels by outlet name through the
 * sheet's window controller, boxes by control id through the page.
 */
#include "editor/sheets/sheet_labels.h"

#include "framework/ui/property_page.h"
#include "framework/ui/property_sheet.h"
#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nswindowcontroller.h"

void EnableSheetLabel(CPropertyPage* pPage, const char* pszLabelOutlet, BOOL bEnable)
{
    CPropertySheet* pSheet = pPage != nullptr ? pPage->GetSheet() : nullptr;
    // A page without a sheet, or a sheet without a controller, leaves the label as it is.
    if (pSheet == nullptr)
        return;
    auto* pController = nsCast<NSWindowController>(pSheet->GetWindowController());
    if (pController == nullptr)
        return;
    if (auto* pLabel = pController->outlet<NSControl>(pszLabelOutlet))
        pLabel->setEnabled(bEnable != FALSE);
}

void SetSheetBoxTitle(CPropertyPage* pPage, int nIDC, const char* pszTitle)
{
    if (pPage == nullptr)
        return;
    if (auto* pBox = nsCast<NSBox>(static_cast<NSObject*>(pPage->GetDlgItem(nIDC)->GetSafeHwnd())))
        pBox->setTitle(pszTitle);
}
