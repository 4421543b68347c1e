/*
 * Builds menus, context menus and toolbars, validates their items and then acts as the user who
 * picks one. An action is a selector string sent to the item's target, here a recorder that logs
 * what reaches it and whose switch decides whether items validate. Context menu choices are queued
 * by tag in one shared scripted service, so the tests that use it reset it before and after. Two
 * tests also compare the number of live objects at start and end to catch lost or doubled
 * references.
 */
#include <gtest/gtest.h>

#include "platform/cocoa/context_menu.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nstoolbar.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "tests/platform/cocoa/recorder.h"

TEST(NSMenuTest, ItemsKeepOrderTagsAndStates)
{
    // Taken outside the pool's block and compared after it, because autoreleased objects still
    // count as alive until the pool is gone.
    long live = NSObject::liveObjectCount();
    {
        NSAutoreleasePool pool;
        auto* menu = new NSMenu("Menu");
        auto* item = new NSMenuItem("Toggle Grid");
        item->setTag(0x802E);
        menu->addItem(item);
        // The menu now keeps the item alive, so the raw pointer stays good for the checks below.
        item->release();
        menu->addItem(NSMenuItem::separatorItem());
        // This form creates the item and adds it in one step; the menu owns it, so there is
        // nothing to release.
        NSMenuItem* clear = menu->addItemWithTitle("Clear Tile");
        clear->setTag(3);
        EXPECT_EQ(menu->numberOfItems(), 3);
        EXPECT_TRUE(menu->itemAtIndex(1)->isSeparatorItem());
        EXPECT_EQ(menu->itemWithTag(0x802E), item);
        EXPECT_EQ(menu->indexOfItemWithTag(3), 2);
        EXPECT_EQ(menu->indexOfItemWithTitle("Nothing"), -1);
        // With three items, index 3 is one past the end and answers null.
        EXPECT_EQ(menu->itemAtIndex(3), nullptr);
        item->setState(1);
        EXPECT_EQ(item->state(), 1);
        // Index 9 is out of range and does nothing. Removing index 1 then takes out the separator,
        // so three items become two.
        menu->removeItemAtIndex(9);
        menu->removeItemAtIndex(1);
        EXPECT_EQ(menu->numberOfItems(), 2);

        auto* other = new NSMenu;
        other->addItem(item);  // already in a menu: refused
        EXPECT_EQ(other->numberOfItems(), 0);
        other->release();
        menu->release();
    }
    EXPECT_EQ(NSObject::liveObjectCount(), live);
}

TEST(NSMenuTest, ValidationAsksTheTargetAndUserChoiceSendsTheAction)
{
    auto* recorder = new Recorder;
    auto* menu = new NSMenu("Map");
    NSMenuItem* generate = menu->addItemWithTitle("Generate", "menu_Map:");
    generate->setTarget(recorder);
    NSMenuItem* noAction = menu->addItemWithTitle("Plain");
    // Validation asks the target of each item that has an action. The plain item has none, so it
    // is disabled without a question and the log holds one line.
    menu->update();
    EXPECT_TRUE(generate->isEnabled());
    EXPECT_FALSE(noAction->isEnabled());  // nothing to send
    EXPECT_EQ(recorder->log, std::vector<std::string>{"validate Generate"});

    recorder->validates = false;
    // Updates after each turn of the switch, so the item's state matches it before the user
    // chooses.
    menu->update();
    EXPECT_FALSE(generate->userChoose());
    recorder->validates = true;
    menu->update();
    EXPECT_TRUE(generate->userChoose());
    // One message in all: the choice of the disabled item sent nothing.
    ASSERT_EQ(recorder->messages.size(), 1u);
    EXPECT_EQ(recorder->messages[0].sender, generate);

    // With automatic enabling off, update leaves the state set by hand. Otherwise it would disable
    // this item again for lack of an action.
    menu->setAutoenablesItems(false);
    noAction->setEnabled(true);
    menu->update();
    EXPECT_TRUE(noAction->isEnabled());
    menu->release();
    recorder->release();
}

TEST(ContextMenuTest, ScriptedChoiceSendsTheChosenItemsAction)
{
    // The service is shared by the whole process, so choices left by another test are dropped
    // first.
    NSScriptedContextMenuService* script = NSScriptedContextMenu();
    script->reset();
    auto* recorder = new Recorder;
    auto* view = new NSView;
    auto* menu = new NSMenu("Menu");
    for (int tag : {1, 2, 3})
    {
        NSMenuItem* item = menu->addItemWithTitle("Item " + std::to_string(tag), "contextSelected:");
        item->setTag(tag);
        item->setTarget(recorder);
    }
    // The choice is matched by tag, not by position: 2 picks "Item 2", although index 2 is "Item
    // 3".
    script->pushChoice(2);
    // Sends the action before it returns the chosen item, so the recorder can be checked right
    // away.
    NSMenuItem* chosen = NSMenuPopUpContextMenu(menu, NSMakePoint(10, 20), view);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->tag(), 2);
    ASSERT_EQ(recorder->messages.size(), 1u);
    EXPECT_EQ(recorder->messages[0].sender, chosen);
    // The service notes every menu it was asked to show, with its tags in order and the place.
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->shown()[0].tags, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(script->shown()[0].location, NSMakePoint(10, 20));

    script->pushChoice(NSContextMenuDismiss);
    EXPECT_EQ(NSMenuPopUpContextMenu(menu, NSPoint{}, view), nullptr);
    recorder->validates = false;  // a disabled item cannot be chosen
    script->pushChoice(1);
    EXPECT_EQ(NSMenuPopUpContextMenu(menu, NSPoint{}, view), nullptr);
    // Still the message of the first choice: neither the dismissal nor the disabled item sent
    // anything.
    EXPECT_EQ(recorder->messages.size(), 1u);
    // Both null answers above were scripted, so they do not count as failures.
    EXPECT_TRUE(script->failures().empty());

    // No choice is queued now. The service answers null and records a failure, and what it prints
    // is captured to keep the test output quiet.
    testing::internal::CaptureStderr();
    EXPECT_EQ(NSMenuPopUpContextMenu(menu, NSPoint{}, view), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(script->failures().size(), 1u);
    script->reset();
    menu->release();
    view->release();
    recorder->release();
}

namespace
{
// Acts as both the toolbar's delegate and the target of the items it makes, so clicks and
// validation come back to the same recorder.
class ToolbarOwner : public Recorder, public NSToolbarDelegate
{
public:
    NSToolbarItem* toolbarItemForItemIdentifierWillBeInsertedIntoToolbar(NSToolbar*, const std::string& identifier,
                                                                         bool) override
    {
        // Null tells the toolbar to leave this identifier out: four default identifiers give three
        // items.
        if (identifier == "Unknown")
            return nullptr;
        auto* item = new NSToolbarItem(identifier);
        item->setLabel(identifier + " label");
        item->setImageName(identifier + "_Enable");
        item->setTarget(this);
        item->setAction("toolbarAction:");
        // Handed over without a reference of the caller's, so a pool must be open when the toolbar
        // fills itself and the toolbar has to retain what it keeps.
        return NSAutorelease(item);
    }
    std::vector<std::string> toolbarDefaultItemIdentifiers(NSToolbar*) override
    {
        return {"Grid", NSToolbarSeparatorItemIdentifier, "Unknown", "Map"};
    }
    std::vector<std::string> toolbarAllowedItemIdentifiers(NSToolbar* t) override
    {
        return toolbarDefaultItemIdentifiers(t);
    }
};
}  // namespace

TEST(NSToolbarTest, FillsFromItsDelegateAndValidates)
{
    long live = NSObject::liveObjectCount();
    {
        NSAutoreleasePool pool;
        auto* owner = new ToolbarOwner;
        auto* toolbar = new NSToolbar("O3Edit_Toolbar");
        toolbar->setDelegate(owner);
        const auto& items = toolbar->items();
        ASSERT_EQ(items.size(), 3u);  // the unknown identifier makes no item
        // The order of the identifiers is kept: Grid, separator, Map.
        EXPECT_EQ(items[1]->itemIdentifier(), NSToolbarSeparatorItemIdentifier);
        EXPECT_EQ(toolbar->itemWithIdentifier("Map")->imageName(), "Map_Enable");
        EXPECT_EQ(items[0]->toolbar(), toolbar);

        EXPECT_TRUE(toolbar->itemWithIdentifier("Grid")->userClick());
        EXPECT_EQ(owner->count("toolbarAction:"), 1u);
        owner->validates = false;
        // Validation runs on request here. The recorder now refuses, so the item is disabled and a
        // click on it reports false.
        toolbar->validateVisibleItems();
        EXPECT_FALSE(toolbar->itemWithIdentifier("Grid")->isEnabled());
        EXPECT_FALSE(toolbar->itemWithIdentifier("Grid")->userClick());
        toolbar->removeItemAtIndex(1);
        EXPECT_EQ(toolbar->items().size(), 2u);
        toolbar->setVisible(false);
        // Hiding empties only the list of visible items; the toolbar still has its two.
        EXPECT_TRUE(toolbar->visibleItems().empty());
        // Goes before its owner, so the toolbar never outlives the object that its delegate and
        // targets point to.
        toolbar->release();
        owner->release();
    }
    EXPECT_EQ(NSObject::liveObjectCount(), live);
}

TEST(NSMenuTest, ActionsWithoutTargetReachTheFirstResponderFirst)
{
    // A view that takes the focus and understands one selector, so an action without a target has
    // somewhere to land.
    struct MapView : NSView
    {
        bool acceptsFirstResponder() const override { return true; }
        bool respondsToSelector(const SEL& s) const override { return s == "contextSelected:"; }
        bool performSelector(const SEL& s, NSObject* sender) override
        {
            // The sender has to be a menu item, for nsCast answers null for another kind and the
            // call would go through it.
            chosen = nsCast<NSMenuItem>(sender)->tag();
            return true;
        }
        // No item here has this tag, so -1 means that no action arrived.
        long chosen = -1;
    };
    auto* window = new NSWindow;
    auto* map = new MapView;
    window->contentView()->addSubview(map);
    map->release();
    // The search for a receiver starts at the key window's first responder, so the window must be
    // key and the view must hold the focus before the menu opens.
    window->makeKeyAndOrderFront(nullptr);
    ASSERT_TRUE(window->makeFirstResponder(map));

    auto* menu = new NSMenu("Menu");
    // No target is set, which is what sends the action along the responder chain.
    menu->addItemWithTitle("Clear Tile", "contextSelected:")->setTag(3);
    NSScriptedContextMenu()->reset();
    NSScriptedContextMenu()->pushChoice(3);
    EXPECT_NE(NSMenuPopUpContextMenu(menu, NSPoint{}, map), nullptr);
    EXPECT_EQ(map->chosen, 3);
    NSScriptedContextMenu()->reset();
    menu->release();
    window->orderOut(nullptr);
    window->release();
}

TEST(NSMenuTest, ASubmenuForgetsTheMenuItsItemLeft)
{
    // The item (and its submenu) may outlive the menu that held it.
    auto* bar = new NSMenu("Bar");
    // The test keeps its own references to the item and the submenu, so both survive each time the
    // bar lets go.
    auto* item = new NSMenuItem("File");
    auto* submenu = new NSMenu("File");
    item->setSubmenu(submenu);
    bar->addItem(item);
    EXPECT_EQ(submenu->supermenu(), bar);
    // The submenu's link to its parent must be cleared each way an item can leave: by single
    // removal, by emptying the menu, and by the end of the menu itself. A link left behind would
    // point to freed memory.
    bar->removeItemAtIndex(0);
    EXPECT_EQ(submenu->supermenu(), nullptr);

    bar->addItem(item);
    bar->removeAllItems();
    EXPECT_EQ(submenu->supermenu(), nullptr);

    bar->addItem(item);
    bar->release();
    EXPECT_EQ(submenu->supermenu(), nullptr);
    // The item's own link to the menu is cleared too, so it may be added elsewhere.
    EXPECT_EQ(item->menu(), nullptr);
    submenu->release();
    item->release();
}
