#pragma once
// A pop-up button: a menu of items, each with a title, a tag and an image, and the selected one.
//
// Entries are kept by position: adding a title that the pop-up already holds adds a second entry
// (the program's lists map entry k to record k, and two records may share a name; Cocoa's own
// pop-up would move the older entry instead). Adding the first item of an empty pop-up selects
// it; removing the selected item selects the one that takes its place (the last, at the end);
// indexes out of range change nothing. intValue is the selected index, stringValue the
// selected title.
#include <string>
#include <vector>

#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nsmenu.h"

class NSPopUpButton : public NSControl
{
public:
    explicit NSPopUpButton(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSPopUpButton"; }

    NSMenu* menu() const { return m_menu; }

    void addItemWithTitle(const std::string& title);
    void addItemsWithTitles(const std::vector<std::string>& titles);
    void insertItemWithTitleAtIndex(const std::string& title, NSInteger index);
    void removeItemAtIndex(NSInteger index);
    void removeAllItems();

    NSInteger numberOfItems() const { return m_menu->numberOfItems(); }
    NSMenuItem* itemAtIndex(NSInteger index) const { return m_menu->itemAtIndex(index); }
    std::string itemTitleAtIndex(NSInteger index) const;  // empty out of range
    std::vector<std::string> itemTitles() const;
    NSMenuItem* lastItem() const { return itemAtIndex(numberOfItems() - 1); }
    NSInteger indexOfItemWithTitle(const std::string& title) const { return m_menu->indexOfItemWithTitle(title); }
    NSInteger indexOfItemWithTag(NSInteger tag) const { return m_menu->indexOfItemWithTag(tag); }

    // -1 selects nothing; another index out of range changes nothing.
    void selectItemAtIndex(NSInteger index);
    void selectItem(NSMenuItem* item);
    bool selectItemWithTitle(const std::string& title);
    bool selectItemWithTag(NSInteger tag);
    NSInteger indexOfSelectedItem() const;
    NSMenuItem* selectedItem() const { return itemAtIndex(indexOfSelectedItem()); }
    // Empty when nothing is selected (Cocoa answers nil: check indexOfSelectedItem first when
    // the difference matters).
    std::string titleOfSelectedItem() const;

    // setTitle: selects the first item with the title, adding one at the end when there is none.
    std::string title() const override { return titleOfSelectedItem(); }
    void setTitle(const std::string& title) override;

    int intValue() const override { return static_cast<int>(indexOfSelectedItem()); }
    void setIntValue(int value) override { selectItemAtIndex(value); }
    double doubleValue() const override { return intValue(); }
    void setDoubleValue(double value) override { selectItemAtIndex(static_cast<NSInteger>(value)); }
    std::string stringValue() const override { return titleOfSelectedItem(); }
    void setStringValue(const std::string& value) override { selectItemWithTitle(value); }

    // The user picks the item at the index: refused (false) when the pop-up or the item is
    // disabled or the index is out of range; otherwise selected and the action sent.
    bool userSelectItemAtIndex(NSInteger index);

protected:
    ~NSPopUpButton() override;

private:
    NSMenu* m_menu;
    NSMenuItem* m_selected = nullptr;  // an item of m_menu, or nil
};
