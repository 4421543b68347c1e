/*
 * Builds a tree of menus and keeps its links in step: a menu retains its items and an item retains
 * its submenu, while the links back up (m_menu, m_supermenu) are plain pointers. Code that
 * inserts, removes or destroys one end therefore has to set or clear the back pointer at the
 * other. update() walks the tree to set enabled flags, userChoose() checks them, and the action
 * then goes out through the shared application.
 */
#include "platform/cocoa/nsmenu.h"

#include "platform/cocoa/nsapplication.h"

NSMenuItem::NSMenuItem(const std::string& title, const SEL& action, const std::string& keyEquivalent)
    : m_title(title), m_action(action), m_keyEquivalent(keyEquivalent)
{
}

NSMenuItem::~NSMenuItem()
{
    NSRelease(m_image);
    if (m_submenu)
    {
        // Someone else may still hold the submenu, so its pointer up is cleared before this
        // reference is dropped.
        m_submenu->m_supermenu = nullptr;
        m_submenu->release();
    }
}

NSMenuItem* NSMenuItem::separatorItem()
{
    auto* item = new NSMenuItem;
    item->m_separator = true;
    item->m_enabled = false;
    return NSAutorelease(item);
}

void NSMenuItem::setSubmenu(NSMenu* menu)
{
    // The old submenu is unlinked first because NSAssignRetained may free it.
    if (m_submenu)
        m_submenu->m_supermenu = nullptr;
    NSAssignRetained(m_submenu, menu);
    // m_menu is null while the item is in no menu; insertItemAtIndex() fills in the link later.
    if (m_submenu)
        m_submenu->m_supermenu = m_menu;
}

bool NSMenuItem::userChoose()
{
    if (!m_enabled || m_separator || m_hidden)
        return false;
    // An item in a menu is sent by that menu, which keeps it alive during the action; a loose item
    // sends directly below.
    if (m_menu)
        return m_menu->performActionForItemAtIndex(m_menu->indexOfItem(this));
    if (m_action.empty())
        return false;
    return NSApplication::sharedApplication()->sendAction(m_action, m_target, this);
}

NSMenu::NSMenu(const std::string& title) : m_title(title) {}

NSMenu::~NSMenu()
{
    for (NSMenuItem* item : m_items)
    {
        // Items can outlive the menu if others retain them, so both upward pointers are cleared
        // before the release.
        item->m_menu = nullptr;
        if (item->m_submenu)
            item->m_submenu->m_supermenu = nullptr;
        item->release();
    }
}

void NSMenu::addItem(NSMenuItem* item)
{
    insertItemAtIndex(item, numberOfItems());
}

void NSMenu::insertItemAtIndex(NSMenuItem* item, NSInteger index)
{
    // An index equal to the count is valid and appends. An item already in this same menu is
    // refused too, which prevents double entries.
    if (!item || item->m_menu || index < 0 || index > numberOfItems())
        return;
    item->retain();
    item->m_menu = this;
    if (item->m_submenu)
        item->m_submenu->m_supermenu = this;
    m_items.insert(m_items.begin() + index, item);
}

NSMenuItem* NSMenu::addItemWithTitle(const std::string& title, const SEL& action, const std::string& keyEquivalent)
{
    return insertItemWithTitleAtIndex(title, action, keyEquivalent, numberOfItems());
}

NSMenuItem* NSMenu::insertItemWithTitleAtIndex(const std::string& title, const SEL& action,
                                               const std::string& keyEquivalent, NSInteger index)
{
    // Checked before the item is made: insertItemAtIndex() would refuse a bad index without
    // retaining, and the release below would then free the item about to be returned.
    if (index < 0 || index > numberOfItems())
        return nullptr;
    auto* item = new NSMenuItem(title, action, keyEquivalent);
    insertItemAtIndex(item, index);
    item->release();
    return item;
}

void NSMenu::removeItemAtIndex(NSInteger index)
{
    if (index < 0 || index >= numberOfItems())
        return;
    NSMenuItem* item = m_items[static_cast<size_t>(index)];
    m_items.erase(m_items.begin() + index);
    item->m_menu = nullptr;
    if (item->m_submenu)
        item->m_submenu->m_supermenu = nullptr;
    // Comes last, since it may free the item whose fields were just cleared.
    item->release();
}

void NSMenu::removeItem(NSMenuItem* item)
{
    // An unknown item gives -1, which the range check turns into no action.
    removeItemAtIndex(indexOfItem(item));
}

void NSMenu::removeAllItems()
{
    std::vector<NSMenuItem*> items;
    // The list is emptied before any release runs, so code reached from a destructor sees an empty
    // menu and not half-freed entries.
    items.swap(m_items);
    for (NSMenuItem* item : items)
    {
        item->m_menu = nullptr;
        if (item->m_submenu)
            item->m_submenu->m_supermenu = nullptr;
        item->release();
    }
}

NSMenuItem* NSMenu::itemAtIndex(NSInteger index) const
{
    if (index < 0 || index >= numberOfItems())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

NSMenuItem* NSMenu::itemWithTag(NSInteger tag) const
{
    return itemAtIndex(indexOfItemWithTag(tag));
}

NSMenuItem* NSMenu::itemWithTitle(const std::string& title) const
{
    return itemAtIndex(indexOfItemWithTitle(title));
}

NSInteger NSMenu::indexOfItem(const NSMenuItem* item) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        if (m_items[i] == item)
            return static_cast<NSInteger>(i);
    }
    return -1;
}

NSInteger NSMenu::indexOfItemWithTag(NSInteger tag) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        if (m_items[i]->tag() == tag)
            return static_cast<NSInteger>(i);
    }
    return -1;
}

NSInteger NSMenu::indexOfItemWithTitle(const std::string& title) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        if (m_items[i]->title() == title)
            return static_cast<NSInteger>(i);
    }
    return -1;
}

void NSMenu::update()
{
    NSApplication* app = NSApplication::sharedApplication();
    for (NSMenuItem* item : m_items)
    {
        // Submenus come before the autoenable test, so they are validated even when this menu
        // leaves its own flags alone.
        if (item->m_submenu)
            item->m_submenu->update();
        if (!m_autoenables || item->m_separator)
            continue;
        if (item->m_action.empty())
        {
            // With no action there is no target to ask; the item stays enabled only if it opens a
            // submenu.
            item->m_enabled = item->m_submenu != nullptr;
            continue;
        }
        NSObject* target = app->targetForAction(item->m_action, item->m_target);
        // A validator's answer is final: respondsToSelector() is consulted only for targets
        // without one.
        if (auto* validator = dynamic_cast<NSMenuValidation*>(target))
            item->m_enabled = validator->validateMenuItem(item);
        else
            item->m_enabled = target && target->respondsToSelector(item->m_action);
    }
}

bool NSMenu::performActionForItemAtIndex(NSInteger index)
{
    NSMenuItem* item = itemAtIndex(index);
    if (!item || item->m_action.empty())
        return false;
    // The action may remove this item from the menu, which could free it while it is still the
    // sender.
    item->retain();
    bool sent = NSApplication::sharedApplication()->sendAction(item->m_action, item->m_target, item);
    item->release();
    return sent;
}
