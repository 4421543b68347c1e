/*
 * Wraps a private menu whose items are the choices and remembers the chosen one in m_selected, a
 * pointer that is not retained. Whatever removes items must therefore move or clear m_selected as
 * well. Program changes end in didChange(); a user's pick also sends the control's action.
 */
#include "platform/cocoa/nspopupbutton.h"

NSPopUpButton::NSPopUpButton(NSRect frame) : NSControl(frame), m_menu(new NSMenu)
{
    // The items are made with an empty action, so a menu that autoenables would disable them on
    // its next update().
    m_menu->setAutoenablesItems(false);
}

NSPopUpButton::~NSPopUpButton()
{
    m_menu->release();
}

void NSPopUpButton::addItemWithTitle(const std::string& title)
{
    insertItemWithTitleAtIndex(title, numberOfItems());
}

void NSPopUpButton::addItemsWithTitles(const std::vector<std::string>& titles)
{
    for (const std::string& title : titles)
        addItemWithTitle(title);
}

void NSPopUpButton::insertItemWithTitleAtIndex(const std::string& title, NSInteger index)
{
    if (index < 0 || index > numberOfItems())
        return;
    // Read before the insertion, which makes the count at least 1.
    bool wasEmpty = numberOfItems() == 0;
    NSMenuItem* item = m_menu->insertItemWithTitleAtIndex(title, SEL(), std::string(), index);
    // Only a pop-up that had no items selects its first; a selection the program cleared stays clear.
    if (wasEmpty)
        m_selected = item;
    didChange();
}

void NSPopUpButton::removeItemAtIndex(NSInteger index)
{
    NSMenuItem* item = itemAtIndex(index);
    if (!item)
        return;
    // Compared before the removal, which may free the item.
    bool wasSelected = item == m_selected;
    m_menu->removeItemAtIndex(index);
    if (wasSelected)
    {
        NSInteger count = numberOfItems();
        // The item that moves into the gap is selected, or the new last one. With A, B, C,
        // removing a selected A (index 0) selects B; removing a selected C (index 2, count now 2)
        // selects index 1, again B.
        m_selected = count == 0 ? nullptr : itemAtIndex(index < count ? index : count - 1);
    }
    didChange();
}

void NSPopUpButton::removeAllItems()
{
    m_menu->removeAllItems();
    m_selected = nullptr;
    didChange();
}

std::string NSPopUpButton::itemTitleAtIndex(NSInteger index) const
{
    NSMenuItem* item = itemAtIndex(index);
    return item ? item->title() : std::string();
}

std::vector<std::string> NSPopUpButton::itemTitles() const
{
    std::vector<std::string> titles;
    for (NSMenuItem* item : m_menu->itemArray())
        titles.push_back(item->title());
    return titles;
}

void NSPopUpButton::selectItemAtIndex(NSInteger index)
{
    // Only -1 clears the selection; other indexes out of range leave it as it was and report no
    // change.
    if (index == -1)
        m_selected = nullptr;
    else if (NSMenuItem* item = itemAtIndex(index))
        m_selected = item;
    else
        return;
    didChange();
}

void NSPopUpButton::selectItem(NSMenuItem* item)
{
    // An item that belongs to another menu is ignored.
    if (!item)
        selectItemAtIndex(-1);
    else if (m_menu->indexOfItem(item) >= 0)
        selectItemAtIndex(m_menu->indexOfItem(item));
}

bool NSPopUpButton::selectItemWithTitle(const std::string& title)
{
    NSInteger index = indexOfItemWithTitle(title);
    if (index < 0)
        return false;
    selectItemAtIndex(index);
    return true;
}

bool NSPopUpButton::selectItemWithTag(NSInteger tag)
{
    NSInteger index = indexOfItemWithTag(tag);
    if (index < 0)
        return false;
    selectItemAtIndex(index);
    return true;
}

NSInteger NSPopUpButton::indexOfSelectedItem() const
{
    // Looked up on each call because the selection is held by item: if item 0 is selected and
    // another is inserted at 0, the answer becomes 1.
    return m_selected ? m_menu->indexOfItem(m_selected) : -1;
}

std::string NSPopUpButton::titleOfSelectedItem() const
{
    return m_selected ? m_selected->title() : std::string();
}

void NSPopUpButton::setTitle(const std::string& title)
{
    // A title not in the list is appended and then selected by its last index, since adding to a
    // list that already has items does not select.
    if (!selectItemWithTitle(title))
    {
        addItemWithTitle(title);
        selectItemAtIndex(numberOfItems() - 1);
    }
}

bool NSPopUpButton::userSelectItemAtIndex(NSInteger index)
{
    NSMenuItem* item = itemAtIndex(index);
    // Refusal happens before any change. Program selection through selectItemAtIndex() skips these
    // enabled and reach checks.
    if (!isEnabled() || !item || !item->isEnabled() || !userCanReach())
        return false;
    m_selected = item;
    didChange();
    // Sent after m_selected is updated, so the action's receiver reads the new choice.
    sendAction();
    return true;
}
