#pragma once
// Menus and menu items: titles, tags, check states, enabled flags, target/action and submenus.
//
// Validation: update() (Cocoa runs it before a menu shows) sets each item's enabled flag when the
// menu autoenables its items: an item without an action is disabled; otherwise the item's target
// (nil: the responder chain's, see NSApplication::targetForAction) decides through
// validateMenuItem: when it implements NSMenuValidation, and is enabled when it understands the
// action. userChoose() is the user picking an item: refused when disabled, otherwise the action
// is sent with the item as sender.
#include <string>
#include <vector>

#include "platform/cocoa/nsobject.h"

class NSMenu;

class NSMenuItem : public NSObject
{
public:
    explicit NSMenuItem(const std::string& title = std::string(), const SEL& action = SEL(),
                        const std::string& keyEquivalent = std::string());
    const char* className() const override { return "NSMenuItem"; }

    // A new separator item, autoreleased (as Cocoa's separatorItem).
    static NSMenuItem* separatorItem();
    bool isSeparatorItem() const { return m_separator; }

    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    NSInteger tag() const { return m_tag; }
    void setTag(NSInteger tag) { m_tag = tag; }
    // NSOffState 0, NSOnState 1, NSMixedState -1 (nsbutton.h); other values are stored as given.
    int state() const { return m_state; }
    void setState(int state) { m_state = state; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

    NSObject* target() const { return m_target; }  // not retained
    void setTarget(NSObject* target) { m_target = target; }
    const SEL& action() const { return m_action; }
    void setAction(const SEL& action) { m_action = action; }
    // The item's tip (shown as its tool tip and status tip).
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(const std::string& tip) { m_toolTip = tip; }
    const std::string& keyEquivalent() const { return m_keyEquivalent; }
    void setKeyEquivalent(const std::string& key) { m_keyEquivalent = key; }

    // An image (an NSImage of the drawing model), retained.
    NSObject* image() const { return m_image; }
    void setImage(NSObject* image) { NSAssignRetained(m_image, image); }

    NSMenu* submenu() const { return m_submenu; }
    void setSubmenu(NSMenu* menu);
    bool hasSubmenu() const { return m_submenu != nullptr; }
    NSMenu* menu() const { return m_menu; }

    // The user picks this item (see the header comment); false when refused or not sent.
    bool userChoose();

protected:
    ~NSMenuItem() override;

private:
    friend class NSMenu;
    std::string m_title;
    NSInteger m_tag = 0;
    int m_state = 0;
    bool m_enabled = true;
    bool m_hidden = false;
    bool m_separator = false;
    NSObject* m_target = nullptr;
    SEL m_action;
    std::string m_keyEquivalent;
    std::string m_toolTip;
    NSObject* m_image = nullptr;
    NSMenu* m_submenu = nullptr;
    NSMenu* m_menu = nullptr;
};

// What a menu's validation asks of an item's target.
class NSMenuValidation
{
public:
    virtual ~NSMenuValidation() = default;
    virtual bool validateMenuItem(NSMenuItem* item) = 0;
};

class NSMenu : public NSObject
{
public:
    explicit NSMenu(const std::string& title = std::string());
    const char* className() const override { return "NSMenu"; }

    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }

    // Items are kept in order and retained; an item belongs to one menu at a time (adding an item
    // that is in another menu does nothing). Indexes out of range do nothing and answer nil or -1.
    void addItem(NSMenuItem* item);
    void insertItemAtIndex(NSMenuItem* item, NSInteger index);
    NSMenuItem* addItemWithTitle(const std::string& title, const SEL& action = SEL(),
                                 const std::string& keyEquivalent = std::string());
    NSMenuItem* insertItemWithTitleAtIndex(const std::string& title, const SEL& action,
                                           const std::string& keyEquivalent, NSInteger index);
    void removeItemAtIndex(NSInteger index);
    void removeItem(NSMenuItem* item);
    void removeAllItems();

    NSInteger numberOfItems() const { return static_cast<NSInteger>(m_items.size()); }
    const std::vector<NSMenuItem*>& itemArray() const { return m_items; }
    NSMenuItem* itemAtIndex(NSInteger index) const;
    NSMenuItem* itemWithTag(NSInteger tag) const;
    NSMenuItem* itemWithTitle(const std::string& title) const;
    NSInteger indexOfItem(const NSMenuItem* item) const;
    NSInteger indexOfItemWithTag(NSInteger tag) const;
    NSInteger indexOfItemWithTitle(const std::string& title) const;

    bool autoenablesItems() const { return m_autoenables; }
    void setAutoenablesItems(bool flag) { m_autoenables = flag; }
    // Validation, see the header comment; submenus are updated too.
    void update();

    // Sends the item's action with the item as sender (whatever its enabled flag).
    bool performActionForItemAtIndex(NSInteger index);

    NSMenu* supermenu() const { return m_supermenu; }

protected:
    ~NSMenu() override;

private:
    friend class NSMenuItem;
    std::string m_title;
    std::vector<NSMenuItem*> m_items;
    bool m_autoenables = true;
    NSMenu* m_supermenu = nullptr;
};
