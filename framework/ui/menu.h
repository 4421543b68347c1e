#pragma once
// CMenu and the Win32 menu calls over Cocoa menus. Items carry no action: whoever pops a menu up
// (the map's context menu) finds the chosen item by its tag.
#include "framework/core/object.h"
#include "framework/core/win_types.h"

class NSMenu;
typedef NSMenu* HMENU;

#ifndef MF_STRING
#define MF_STRING 0x00000000u
#define MF_SEPARATOR 0x00000800u
#endif

class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu();
    ~CMenu() override;  // DestroyMenu

    BOOL Attach(HMENU hMenu);  // destroys the menu held first
    HMENU Detach();
    BOOL DestroyMenu();
    BOOL CreatePopupMenu();
    BOOL AppendMenu(UINT nFlags, uintptr_t nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    HMENU GetSafeHmenu() const { return m_hMenu; }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    HMENU m_hMenu;
};

HMENU CreatePopupMenu();  // a new menu titled "Menu"
// MF_STRING: an item titled lpszNewItem with tag nIDNewItem; MF_SEPARATOR: a separator; any other
// flags add nothing. Always TRUE.
BOOL AppendMenu(HMENU hMenu, UINT nFlags, uintptr_t nIDNewItem, LPCTSTR lpszNewItem);
BOOL DestroyMenu(HMENU hMenu);  // releases the menu
BOOL IsMenu(HMENU hMenu);       // always TRUE
