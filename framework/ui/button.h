#pragma once
// CButton: a wrapper over an attached check box (NSButton) or radio group (NSMatrix). On a radio
// group the wrapper stands for the cell whose tag is its radio tag (taken from the lookup when
// attached with `Attach(GetDlgItem(id)->GetSafeHwnd())`).
#include "framework/ui/wnd.h"

#ifndef BST_UNCHECKED
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2
#endif

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;

    // 0 off, 1 on, 2 mixed (which also lets the box show the mixed state); on a radio group a
    // non-zero state selects this cell and 0 changes nothing.
    void SetCheck(int nCheck);
    int GetCheck() const;
};

// Undoes the state change of a user's click on a check box: a window controller calls it from a
// check box's action before the page's handler sets the box itself.
void MFC_Check_Cleanup(NSObject* pSender);
