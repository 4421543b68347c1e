/*
 * Builds toolbar items on demand, keeps them in order and routes clicks and validation to their
 * targets. makeItem hands back an item carrying one reference owned by the caller; insertion
 * either stores that reference in the list or releases it, and removal or the destructor gives it
 * up later. The getters and visible-item validation populate first, whereas inserting and removing
 * by index act on the list as it stands.
 */
#include "platform/cocoa/nstoolbar.h"

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nsview.h"

NSToolbarItem::NSToolbarItem(const std::string& itemIdentifier) : m_identifier(itemIdentifier) {}

NSToolbarItem::~NSToolbarItem()
{
    NSRelease(m_image);
    NSRelease(m_view);
}

void NSToolbarItem::setView(NSView* view)
{
    NSAssignRetained(m_view, view);
}

void NSToolbarItem::validate()
{
    // A target that does not implement validation leaves the enabled flag as it was set.
    if (auto* validator = dynamic_cast<NSToolbarItemValidation*>(m_target))
        m_enabled = validator->validateToolbarItem(this);
}

bool NSToolbarItem::userClick()
{
    if (!m_enabled || m_action.empty())
        return false;
    // While a modal session runs, only the modal window's own toolbar can be reached.
    NSApplication* app = NSApplication::sharedApplication();
    if (app->modalWindow() && app->modalWindow()->toolbar() != m_toolbar)
        return false;
    return NSApplication::sharedApplication()->sendAction(m_action, m_target, this);
}

NSToolbar::NSToolbar(const std::string& identifier) : m_identifier(identifier) {}

NSToolbar::~NSToolbar()
{
    for (NSToolbarItem* item : m_items)
    {
        // Items held elsewhere outlive the toolbar and must not keep a pointer to it.
        item->m_toolbar = nullptr;
        item->release();
    }
}

NSToolbarItem* NSToolbar::makeItem(const std::string& identifier)
{
    if (identifier == NSToolbarSeparatorItemIdentifier || identifier == NSToolbarSpaceItemIdentifier ||
        identifier == NSToolbarFlexibleSpaceItemIdentifier)
    {
        auto* item = new NSToolbarItem(identifier);
        // Separators and spaces are disabled so that userClick refuses them.
        item->setEnabled(false);
        return item;
    }
    auto* d = dynamic_cast<NSToolbarDelegate*>(m_delegate);
    if (!d)
        return nullptr;
    NSToolbarItem* item = d->toolbarItemForItemIdentifierWillBeInsertedIntoToolbar(this, identifier, true);
    // The delegate's item is not owned here, so a reference is taken to match the one that new
    // gives above.
    return NSRetain(item);
}

void NSToolbar::populateIfNeeded()
{
    if (m_populated)
        return;
    auto* d = dynamic_cast<NSToolbarDelegate*>(m_delegate);
    // The populated flag is still false here, so a delegate set later can fill the toolbar on the
    // next call.
    if (!d)
        return;
    // Set before the delegate is asked, so that a delegate calling items() meanwhile does not
    // start a second filling.
    m_populated = true;
    // The size is read again for each identifier, so one that yields no item leaves no gap: if the
    // second of three fails, the others land at 0 and 1.
    for (const std::string& identifier : d->toolbarDefaultItemIdentifiers(this))
        insertItemWithItemIdentifierAtIndex(identifier, static_cast<NSInteger>(m_items.size()));
}

const std::vector<NSToolbarItem*>& NSToolbar::items()
{
    populateIfNeeded();
    return m_items;
}

std::vector<NSToolbarItem*> NSToolbar::visibleItems()
{
    populateIfNeeded();
    // Returns a copy of the list, and an empty one while hidden; the toolbar is populated either
    // way.
    return m_visible ? m_items : std::vector<NSToolbarItem*>();
}

NSToolbarItem* NSToolbar::itemWithIdentifier(const std::string& identifier)
{
    for (NSToolbarItem* item : items())
    {
        if (item->itemIdentifier() == identifier)
            return item;
    }
    return nullptr;
}

void NSToolbar::insertItemWithItemIdentifierAtIndex(const std::string& identifier, NSInteger index)
{
    if (index < 0 || index > static_cast<NSInteger>(m_items.size()))
        return;
    NSToolbarItem* item = makeItem(identifier);
    if (!item)
        return;
    // The delegate may answer an item it has handed out before. Only the reference just taken is
    // dropped, so its existing place is unaffected.
    if (item->m_toolbar)
    {
        item->release();  // an item lives in one toolbar
        return;
    }
    item->m_toolbar = this;
    m_items.insert(m_items.begin() + index, item);
}

void NSToolbar::removeItemAtIndex(NSInteger index)
{
    if (index < 0 || index >= static_cast<NSInteger>(m_items.size()))
        return;
    NSToolbarItem* item = m_items[static_cast<size_t>(index)];
    m_items.erase(m_items.begin() + index);
    // Clearing the owner lets the item be inserted again if someone else still holds it.
    item->m_toolbar = nullptr;
    item->release();
}

void NSToolbar::validateVisibleItems()
{
    for (NSToolbarItem* item : visibleItems())
        item->validate();
}
