/*
 * Carries out Win32-style menu calls on NSMenu objects. CMenu owns one reference to a menu, and
 * its members pass creation, filling and release on to the global functions of the same names.
 * Attach takes over the caller's reference, Detach hands it back unreleased, and the destructor
 * releases a menu still held.
 */
#include "framework/ui/menu.h"

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nsstring.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
const char kControlsModule[] = "CMFCControls";
}

HMENU CreatePopupMenu()
{
    return new NSMenu("Menu");
}

BOOL AppendMenu(HMENU hMenu, UINT nFlags, uintptr_t nIDNewItem, LPCTSTR lpszNewItem)
{
    // Without a menu nothing is added and the answer is still TRUE, so the result does not show
    // whether an item went in.
    if (hMenu == nullptr)
        return TRUE;
    // MF_STRING is 0 and cannot be tested as a bit, so the flags are compared as a whole.
    if (nFlags == MF_STRING) {
        // Items carry no action; the menu keeps the item it is given.
        NSMenuItem* pItem = new NSMenuItem(NSStringWithCString(lpszNewItem));
        pItem->setTag(static_cast<NSInteger>(nIDNewItem));
        hMenu->addItem(pItem);
        pItem->release();
    } else if (nFlags == MF_SEPARATOR) {
        hMenu->addItem(NSMenuItem::separatorItem());
    }
    return TRUE;
}

BOOL DestroyMenu(HMENU hMenu)
{
    NSRelease(hMenu);
    return TRUE;
}

BOOL IsMenu(HMENU)
{
    return TRUE;
}

CMenu::CMenu() : m_hMenu(nullptr) {}

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == nullptr)
        return FALSE;
    // Attaching the menu already held must not free it.
    if (hMenu == m_hMenu)
        return TRUE;
    if (m_hMenu != nullptr)
        DestroyMenu();
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    // Detach empties m_hMenu first, so a later call or the destructor cannot release the menu
    // twice.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::CreatePopupMenu()
{
    // Going through Attach releases a menu already held before the new one replaces it.
    Attach(::CreatePopupMenu());
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, uintptr_t nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!IsMenu(m_hMenu))
        AfxAssertFailedLine(kControlsModule, 757);
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

void CMenu::AssertValid() const
{
    CObject::AssertValid();
    if (m_hMenu != nullptr && !IsMenu(m_hMenu))
        AfxAssertFailedLine(kControlsModule, 774);
}

void CMenu::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "m_hMenu = " << static_cast<const void*>(m_hMenu);
}
