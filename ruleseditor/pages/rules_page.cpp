#include "ruleseditor/pages/rules_page.h"

#include "editor/document/sibling_messages.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

LRESULT CRulesPage::QuerySiblingsOfSheet(UINT nMessage, CMessageData& data)
{
    // Straight to the sheet: the window's route (the sheet's controller) exists only while the
    // rules window is loaded, and loads and queries come long before that.
    CPropertySheet* pSheet = GetSheet();
    if (pSheet == nullptr)
        return 0;
    return pSheet->QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data));
}

int CRulesPage::QueryCount(DWORD dwFourCC)
{
    int nCount = -1;
    CMessageData data;
    data.SetData(dwFourCC, &nCount);
    if (!QuerySiblingsOfSheet(SIBMSG_GETCOUNT, data))
        return -1;
    return nCount;
}

void CRulesPage::OnModified()
{
    if (CPropSheetRules* pSheet = dynamic_cast<CPropSheetRules*>(GetSheet()))
        pSheet->OnChanged(0, 0);
}
