#pragma once
// A tab view: items, each with a label and a view holding its controls, and the selected item.
//
// Selecting another item (by the program or the user alike, as in Cocoa) asks the delegate
// tabViewShouldSelectTabViewItem, then tells it tabViewWillSelectTabViewItem while the old item
// is still the selected one, switches, and tells it tabViewDidSelectTabViewItem. Selecting the
// item already selected does nothing. The first item added is selected without telling the
// delegate; removing the selected item selects the one that takes its place, also silently.
#include <string>
#include <vector>

#include "platform/cocoa/nsview.h"

class NSTabView;

class NSTabViewItem : public NSObject
{
public:
    explicit NSTabViewItem(const std::string& identifier = std::string());
    const char* className() const override { return "NSTabViewItem"; }

    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(const std::string& identifier) { m_identifier = identifier; }
    const std::string& label() const { return m_label; }
    void setLabel(const std::string& label) { m_label = label; }
    // The view that holds the item's controls (made with the item), retained. While the item
    // is in a tab view its view is a subview of the tab view, hidden unless the item is selected.
    NSView* view() const { return m_view; }
    void setView(NSView* view);
    NSTabView* tabView() const { return m_tabView; }

protected:
    ~NSTabViewItem() override;

private:
    friend class NSTabView;
    std::string m_identifier;
    std::string m_label;
    NSView* m_view;
    NSTabView* m_tabView = nullptr;
};

class NSTabViewDelegate
{
public:
    virtual ~NSTabViewDelegate() = default;
    virtual bool tabViewShouldSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) { return true; }
    virtual void tabViewWillSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) {}
    virtual void tabViewDidSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) {}
};

class NSTabView : public NSView
{
public:
    explicit NSTabView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSTabView"; }

    // Items are retained; an item belongs to one tab view at a time.
    void addTabViewItem(NSTabViewItem* item);
    void insertTabViewItemAtIndex(NSTabViewItem* item, NSInteger index);
    void removeTabViewItem(NSTabViewItem* item);
    NSInteger numberOfTabViewItems() const { return static_cast<NSInteger>(m_items.size()); }
    const std::vector<NSTabViewItem*>& tabViewItems() const { return m_items; }
    NSTabViewItem* tabViewItemAtIndex(NSInteger index) const;  // nil out of range
    NSInteger indexOfTabViewItem(const NSTabViewItem* item) const;  // -1 when not an item
    NSInteger indexOfTabViewItemWithIdentifier(const std::string& identifier) const;

    NSTabViewItem* selectedTabViewItem() const { return m_selected; }
    NSInteger indexOfSelectedTabViewItem() const { return indexOfTabViewItem(m_selected); }
    void selectTabViewItem(NSTabViewItem* item);
    void selectTabViewItemAtIndex(NSInteger index);  // out of range: nothing
    void selectTabViewItemWithIdentifier(const std::string& identifier);
    void selectFirstTabViewItem(NSObject* sender) { selectTabViewItemAtIndex(0); }
    void selectNextTabViewItem(NSObject* sender);
    void selectPreviousTabViewItem(NSObject* sender);

    // Whether the tabs are drawn (the rules window hides them and uses a pop-up instead).
    bool drawsTabs() const { return m_drawsTabs; }
    void setDrawsTabs(bool flag) { m_drawsTabs = flag; }

    NSObject* delegate() const { return m_delegate; }  // not retained
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    // The user clicks a tab: the same as selectTabViewItemAtIndex; false when out of range.
    bool userSelectTabViewItemAtIndex(NSInteger index);

protected:
    ~NSTabView() override;

private:
    void showSelectedView();
    std::vector<NSTabViewItem*> m_items;
    NSTabViewItem* m_selected = nullptr;
    NSObject* m_delegate = nullptr;
    bool m_drawsTabs = true;
};
