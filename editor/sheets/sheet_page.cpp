/*
 * Wraps a page's message to its sheet in a CMessageData, and turns the outcome of closing into at
 * most one SHEETMSG_MODIFIED, where a stored change goes before having been shown.
 */
#include "editor/sheets/sheet_page.h"

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "framework/ui/property_sheet.h"

IMPLEMENT_DYNAMIC(CSheetPage, CPropertyPage)

LRESULT CSheetPage::SendToSheet(UINT nMessage, DWORD dwFourCC, LPARAM lData)
{
    CPropertySheet* pSheet = GetSheet();
    if (pSheet == nullptr)
        return 0;
    // Lives only for this call, so a receiver that needs the values later has to copy them.
    CMessageData data;
    data.SetData(dwFourCC, lData);
    return pSheet->SendMessage(nMessage, 0, reinterpret_cast<LPARAM>(&data));
}

void CSheetPage::ReportClosing(DWORD dwFourCC, BOOL bStored, BOOL bActivated)
{
    if (bStored)
        SendToSheet(SHEETMSG_MODIFIED, dwFourCC, SHEET_CHANGE_STORED);
    else if (bActivated)
        SendToSheet(SHEETMSG_MODIFIED, dwFourCC, SHEET_NOTHING_STORED);
}
