/*
 * Keeps an ordered list of retained items and shows the view of one by hiding the others.
 * Inserting, removing and selecting all end in showSelectedView, which sets the hidden flags from
 * m_selected, followed by didChange. The item's back pointer m_tabView marks it as taken and is
 * set and cleared along with its place in the list. The index and identifier selectors all pass
 * through selectTabViewItem, the one place where the delegate is consulted.
 */
#include "platform/cocoa/nstabview.h"

#include <algorithm>

NSTabViewItem::NSTabViewItem(const std::string& identifier) : m_identifier(identifier), m_view(new NSView) {}

NSTabViewItem::~NSTabViewItem()
{
    NSRelease(m_view);
}

void NSTabViewItem::setView(NSView* view)
{
    if (view == m_view)
        return;
    // The old view must leave the tab view before m_view is overwritten, as the item has no other
    // pointer to it.
    if (m_tabView && m_view && m_view->superview() == m_tabView)
        m_view->removeFromSuperview();
    NSAssignRetained(m_view, view);
    if (m_tabView && m_view)
    {
        m_tabView->addSubview(m_view);
        m_view->setHidden(m_tabView->selectedTabViewItem() != this);
    }
}

NSTabView::NSTabView(NSRect frame) : NSView(frame) {}

NSTabView::~NSTabView()
{
    for (NSTabViewItem* item : m_items)
    {
        // An item retained elsewhere can outlive the tab view, so its back pointer is cleared
        // before the release.
        item->m_tabView = nullptr;
        item->release();
    }
}

void NSTabView::addTabViewItem(NSTabViewItem* item)
{
    insertTabViewItemAtIndex(item, numberOfTabViewItems());
}

void NSTabView::insertTabViewItemAtIndex(NSTabViewItem* item, NSInteger index)
{
    // An index equal to the count appends. An item already in a tab view, this one included, is
    // ignored.
    if (!item || item->m_tabView || index < 0 || index > numberOfTabViewItems())
        return;
    item->retain();
    item->m_tabView = this;
    m_items.insert(m_items.begin() + index, item);
    if (item->m_view)
        addSubview(item->m_view);
    if (!m_selected)
        m_selected = item;
    showSelectedView();
    didChange();
}

void NSTabView::removeTabViewItem(NSTabViewItem* item)
{
    NSInteger index = indexOfTabViewItem(item);
    if (index < 0)
        return;
    m_items.erase(m_items.begin() + index);
    if (m_selected == item)
    {
        NSInteger count = numberOfTabViewItems();
        // The erase has already moved later items down, so the same index names the successor.
        // Removing index 1 of three selects the former third item; removing index 2 leaves count 2
        // and selects index 1; removing the sole item selects none.
        m_selected = count == 0 ? nullptr : m_items[static_cast<size_t>(index < count ? index : count - 1)];
    }
    item->m_tabView = nullptr;
    if (item->m_view && item->m_view->superview() == this)
        item->m_view->removeFromSuperview();
    showSelectedView();
    // Gives up the reference taken on insertion. It may destroy the item, so it follows the last
    // use of it.
    item->release();
    didChange();
}

void NSTabView::showSelectedView()
{
    for (NSTabViewItem* item : m_items)
    {
        if (item->m_view)
            item->m_view->setHidden(item != m_selected);
    }
}

NSTabViewItem* NSTabView::tabViewItemAtIndex(NSInteger index) const
{
    if (index < 0 || index >= numberOfTabViewItems())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

NSInteger NSTabView::indexOfTabViewItem(const NSTabViewItem* item) const
{
    if (!item)
        return -1;
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<NSInteger>(it - m_items.begin());
}

NSInteger NSTabView::indexOfTabViewItemWithIdentifier(const std::string& identifier) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        // With duplicate identifiers the first match wins.
        if (m_items[i]->identifier() == identifier)
            return static_cast<NSInteger>(i);
    }
    return -1;
}

void NSTabView::selectTabViewItem(NSTabViewItem* item)
{
    if (indexOfTabViewItem(item) < 0 || item == m_selected)
        return;
    // The delegate may do anything, including dropping references to this view or the item.
    retain();
    item->retain();
    auto* d = dynamic_cast<NSTabViewDelegate*>(m_delegate);
    // Without a delegate the selection is allowed.
    if (!d || d->tabViewShouldSelectTabViewItem(this, item))
    {
        if (d)
            d->tabViewWillSelectTabViewItem(this, item);
        // The callbacks may have removed the item. The list is searched again so that m_selected
        // never points outside it; in that case nothing is switched and no "did select" is sent.
        if (indexOfTabViewItem(item) >= 0)
        {
            m_selected = item;
            showSelectedView();
            didChange();
            // The delegate is read afresh, since the earlier callbacks may have replaced it.
            if (auto* d2 = dynamic_cast<NSTabViewDelegate*>(m_delegate))
                d2->tabViewDidSelectTabViewItem(this, item);
        }
    }
    item->release();
    release();
}

void NSTabView::selectTabViewItemAtIndex(NSInteger index)
{
    selectTabViewItem(tabViewItemAtIndex(index));
}

void NSTabView::selectTabViewItemWithIdentifier(const std::string& identifier)
{
    // An unknown identifier gives -1, which becomes a null item and is then ignored.
    selectTabViewItemAtIndex(indexOfTabViewItemWithIdentifier(identifier));
}

void NSTabView::selectNextTabViewItem(NSObject*)
{
    // There is no wrapping: from the last item the index equals the count and nothing happens.
    selectTabViewItemAtIndex(indexOfSelectedTabViewItem() + 1);
}

void NSTabView::selectPreviousTabViewItem(NSObject*)
{
    selectTabViewItemAtIndex(indexOfSelectedTabViewItem() - 1);
}

bool NSTabView::userSelectTabViewItemAtIndex(NSInteger index)
{
    if (!tabViewItemAtIndex(index) || !userCanReach())
        return false;
    selectTabViewItemAtIndex(index);
    // True means the click reached a tab; the delegate may still have refused the change.
    return true;
}
