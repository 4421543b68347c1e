#pragma once
// CSheetPage: what the scenario and tile sheets' pages share: they speak to their own sheet with
// sheet messages (SHEETMSG_*) through the sheet's window, and when the sheet closes each reports
// whether it stored a change (the sheet keeps the showing's undo step) or, once shown, that it
// stored nothing.
#include "framework/ui/property_page.h"

class CSheetPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CSheetPage)
public:
    CSheetPage() = default;

protected:
    // A sheet message whose CMessageData is {dwFourCC, lData}; 0 without a sheet.
    LRESULT SendToSheet(UINT nMessage, DWORD dwFourCC, LPARAM lData);
    // SHEETMSG_MODIFIED {dwFourCC, 1128} when bStored, else {dwFourCC, 1133} when the page was
    // shown in this sheet; nothing for a page never shown that stored nothing.
    void ReportClosing(DWORD dwFourCC, BOOL bStored, BOOL bActivated);
};
