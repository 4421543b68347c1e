#pragma once
// Context menus behind a replaceable service: NSMenuPopUpContextMenu shows a menu at a point of
// a view, lets the person choose an item (or none), and sends the chosen item's action.
//
// The Qt front installs a service that shows a real menu. Without one, the scripted service
// answers: each pop-up takes the next scripted choice, the tag of the item to choose (or
// NSContextMenuDismiss to choose nothing); a pop-up with no choice scripted chooses nothing and
// is recorded as a failure. Every menu shown is recorded (its item titles and tags) for tests.
#include <deque>
#include <string>
#include <vector>

#include "platform/cocoa/nsgeometry.h"

class NSMenu;
class NSMenuItem;
class NSView;

class NSContextMenuService
{
public:
    virtual ~NSContextMenuService() = default;
    // Shows the validated menu and answers the chosen item (an item of the menu) or nil.
    virtual NSMenuItem* popUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView* view) = 0;
};

inline constexpr long NSContextMenuDismiss = -0x7fffffffL;

class NSScriptedContextMenuService : public NSContextMenuService
{
public:
    struct ShownMenu
    {
        std::vector<std::string> titles;
        std::vector<long> tags;
        NSPoint location;
    };

    void pushChoice(long tag) { m_choices.push_back(tag); }
    size_t pending() const { return m_choices.size(); }
    const std::vector<ShownMenu>& shown() const { return m_shown; }
    const std::vector<std::string>& failures() const { return m_failures; }
    void reset();

    NSMenuItem* popUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView* view) override;

private:
    std::deque<long> m_choices;
    std::vector<ShownMenu> m_shown;
    std::vector<std::string> m_failures;
};

// The service in use (not owned); nil restores the built-in scripted one.
void NSSetContextMenuService(NSContextMenuService* service);
NSContextMenuService* NSCurrentContextMenuService();
NSScriptedContextMenuService* NSScriptedContextMenu();

// Validates the menu (NSMenu::update), shows it through the service and sends the chosen item's
// action when the item is enabled. Answers the chosen item (nil for none), which stays valid
// as long as the menu holds it.
NSMenuItem* NSMenuPopUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView* view);
