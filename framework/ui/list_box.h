#pragma once
// CListBox: a wrapper over an attached NSTableViewEx, whose rows and item data live in the table
// view itself (its tableData and refCon arrays).
#include "framework/ui/wnd.h"

#ifndef LB_ERR
#define LB_ERR (-1)
#endif

class NSTableViewEx;

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() = default;

    void ResetContent();
    int AddString(LPCTSTR lpszItem);           // 0, not the index; LB_ERR without a control
    int SetTopIndex(int nIndex);
    int SetSel(int nIndex, BOOL bSelect = TRUE);  // LB_ERR for a row outside the table (-1 is no "all")
    int GetSel(int nIndex) const;
    int GetTopIndex() const;                   // the first selected row, or the row count
    int GetCount() const;
    DWORD GetItemData(int nIndex) const;       // LB_ERR outside the rows
    int SetItemData(int nIndex, DWORD dwItemData);
    int SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem);

protected:
    NSTableViewEx* Table() const;
};
