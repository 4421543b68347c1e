#pragma once
// CCmdUI: the command-update record of menu validation and the status bar. The Cocoa side makes
// one on the stack, stores the menu item or status-bar field in it, routes it to the document's
// update handler and then reads the enabled flag (a command stays disabled until enabled).
#include "framework/core/win_types.h"

class NSMenuItem;
class NSTextField;

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // the menu item's state: 1 for any non-zero value
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);  // the status field's text; menu items keep theirs

    BOOL m_bEnabled;
    NSMenuItem* m_pMenuItem;
    NSTextField* m_pTextField;
    BOOL m_bEnableChanged;
    UINT m_nID = 0;  // the command being validated
};
