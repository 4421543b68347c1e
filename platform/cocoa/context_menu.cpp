/*
 * Pops up context menus through the installed service, falling back to a scripted one that takes
 * queued choices and records what it was shown. NSMenuPopUpContextMenu updates the menu first,
 * then checks the service's answer before performing the action.
 */
#include "platform/cocoa/context_menu.h"

#include <cstdio>

#include "platform/cocoa/nsmenu.h"

namespace
{
NSContextMenuService* gService = nullptr;
}

void NSScriptedContextMenuService::reset()
{
    m_choices.clear();
    m_shown.clear();
    m_failures.clear();
}

NSMenuItem* NSScriptedContextMenuService::popUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView*)
{
    ShownMenu shown;
    shown.location = locationInView;
    if (menu)
    {
        for (NSMenuItem* item : menu->itemArray())
        {
            shown.titles.push_back(item->title());
            shown.tags.push_back(static_cast<long>(item->tag()));
        }
    }
    // Recorded before a choice is looked for, so pop-ups that fail or are dismissed count as shown
    // too.
    m_shown.push_back(shown);
    if (m_choices.empty())
    {
        std::fprintf(stderr, "Context menu: no choice scripted\n");
        m_failures.push_back("a context menu was shown with no choice scripted");
        return nullptr;
    }
    long tag = m_choices.front();
    m_choices.pop_front();
    if (tag == NSContextMenuDismiss || !menu)
        return nullptr;
    NSMenuItem* item = menu->itemWithTag(tag);
    if (!item)
        m_failures.push_back("the scripted context-menu choice " + std::to_string(tag) + " is not in the menu");
    return item;
}

void NSSetContextMenuService(NSContextMenuService* service)
{
    gService = service;
}

NSScriptedContextMenuService* NSScriptedContextMenu()
{
    // Never deleted, so the pointer stays usable through static destruction at exit.
    static auto* service = new NSScriptedContextMenuService;
    return service;
}

NSContextMenuService* NSCurrentContextMenuService()
{
    return gService ? gService : NSScriptedContextMenu();
}

NSMenuItem* NSMenuPopUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView* view)
{
    if (!menu)
        return nullptr;
    // Keeps the menu alive until the release below, even if the service or the action drops other
    // references.
    menu->retain();
    menu->update();
    NSMenuItem* chosen = NSCurrentContextMenuService()->popUpContextMenu(menu, locationInView, view);
    // An item that is foreign to the menu, disabled or a separator counts as no choice: no action
    // is sent and nil is returned.
    if (chosen && (menu->indexOfItem(chosen) < 0 || !chosen->isEnabled() || chosen->isSeparatorItem()))
        chosen = nullptr;
    if (chosen)
        menu->performActionForItemAtIndex(menu->indexOfItem(chosen));
    menu->release();
    return chosen;
}
