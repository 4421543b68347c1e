/*
 * Puts window description tables through their check, their loading and their registry. Several
 * tests declare a static table of controls, compare the problem strings the check returns, then
 * load the same table and look the resulting views up by identifier. Checking and loading are
 * separate steps: a table with known problems is still loaded and still yields a window. The
 * loader can hand the named objects it builds to a callback, and the window it returns is released
 * by the test. Registered descriptions and view classes outlive a single test, so tests that add
 * temporary ones take them out again.
 */
#include "platform/cocoa/window_description.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/test_window.h"

namespace
{
using K = NSControlKind;

// Looks for the text anywhere inside a problem, so a test can name just the telling part of a
// message. An empty list gives false.
bool mentions(const std::vector<std::string>& problems, const std::string& text)
{
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}
}  // namespace

TEST(WindowDescriptionTest, EveryRegisteredDescriptionIsSound)
{
    NSRegisterTestWindow();
    auto all = NSAllWindowDescriptions();
    // With an empty registry the loop below would pass without having checked a single
    // description.
    ASSERT_FALSE(all.empty());
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print the problems themselves.
    for (const NSWindowDescription* description : all)
        EXPECT_EQ(NSCheckWindowDescription(*description), std::vector<std::string>{}) << description->name;
}

TEST(WindowDescriptionTest, CheckFindsTheFaults)
{
    // Seven rows are wrong on their own, and the two named "twice" are wrong together. The row
    // "early" shows that order matters: its parent "box" exists, but is listed after it, and a
    // parent has to come before its children. The row "box" itself is sound.
    static constexpr NSControlDescription controls[] = {
        {.kind = K::TextField, .name = "twice"},
        {.kind = K::TextField, .name = "twice"},
        {.kind = K::Label, .name = "lost", .parent = "nowhere"},
        {.kind = K::Label, .name = "inField", .parent = "twice"},
        {.kind = K::Label, .name = "early", .parent = "box"},
        {.kind = K::Box, .name = "box"},
        {.kind = K::TabViewItem, .name = "stray", .parent = "box"},
        {.kind = K::Stepper, .name = "spin", .action = "takeIntValueFrom:", .target = "ghost"},
        {.kind = K::Stepper, .name = "spin2", .target = "twice"},
        {.kind = K::CheckBox, .name = "check", .items = "a\nb"},
    };
    static constexpr NSWindowDescription window{.name = "Faulty", .controls = controls};
    auto problems = NSCheckWindowDescription(window);
    EXPECT_TRUE(mentions(problems, "\"twice\" is used twice"));
    EXPECT_TRUE(mentions(problems, "unknown parent \"nowhere\""));
    EXPECT_TRUE(mentions(problems, "\"twice\" holds no controls"));
    EXPECT_TRUE(mentions(problems, "\"box\" comes after it"));
    EXPECT_TRUE(mentions(problems, "a tab item outside a tab view"));
    EXPECT_TRUE(mentions(problems, "unknown target \"ghost\""));
    EXPECT_TRUE(mentions(problems, "a target without an action"));
    EXPECT_TRUE(mentions(problems, "items on a control that has none"));
    // The count rules out extra complaints: one for the repeated name, and one each for "lost",
    // "inField", "early", "stray", "spin", "spin2" and "check", which makes 8.
    EXPECT_EQ(problems.size(), 8u);

    // Loading carries on: a control with a bad parent lands in the content view.
    testing::internal::CaptureStderr();
    NSWindow* w = NSLoadWindowDescription(window, nullptr, nullptr);
    // Ends the capture and drops the text, as the checks that follow look only at the window.
    testing::internal::GetCapturedStderr();
    ASSERT_NE(w, nullptr);
    NSView* lost = w->viewWithIdentifier("lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->superview(), w->contentView());
    w->release();
}

TEST(WindowDescriptionTest, CheckFindsMisplacedLayoutsAndWindowsLargerThanTheSmallestScreen)
{
    // Boxes and plain views may carry a layout, and a tab item may scroll. The two rows to be
    // refused are "field", with a layout, and "table", with scrolls set; both get the same
    // message.
    static constexpr NSControlDescription controls[] = {
        {.kind = K::Box, .name = "sections", .layout = NSLayout::Columns},
        {.kind = K::TabView, .name = "tabs"},
        {.kind = K::TabViewItem, .name = "pane", .parent = "tabs", .scrolls = true},
        {.kind = K::View, .name = "column", .parent = "sections", .layout = NSLayout::Form},
        {.kind = K::TextField, .name = "field", .layout = NSLayout::Form},
        {.kind = K::TableView, .name = "table", .scrolls = true},
        {.kind = K::PushButton, .name = "rename", .sameRow = true},
    };
    // Exactly 1366 x 768 still fits, so the limit is inclusive and the two problems found come
    // from the controls alone.
    static constexpr NSWindowDescription fits{.name = "Fits", .size = {1366, 768}, .controls = controls};
    auto problems = NSCheckWindowDescription(fits);
    EXPECT_TRUE(mentions(problems, "\"field\": a layout on a control that holds none"));
    EXPECT_TRUE(mentions(problems, "\"table\": a layout on a control that holds none"));
    EXPECT_EQ(problems.size(), 2u);

    // Each size breaks one limit by a single point, 1367 in width and 769 in height, so neither
    // test can pass on the strength of the other.
    for (NSSize size : {NSSize{1367, 300}, NSSize{480, 769}})
    {
        const NSWindowDescription tooLarge{.name = "Large", .size = size, .controls = {}};
        EXPECT_EQ(NSCheckWindowDescription(tooLarge),
                  std::vector<std::string>{"Large: its size does not fit a 1366 x 768 screen"});
    }
}

TEST(WindowDescriptionTest, ItemsCarryTitlesAndTags)
{
    // One item per line, with an optional "=number" at the end that sets the tag of a radio cell.
    NSControlDescription radio{.kind = K::RadioGroup, .items = "Land\nSea=4\nAir\nx=y"};
    auto items = NSDescriptionItems(radio);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].title, "Land");
    EXPECT_EQ(items[0].tag, 0);
    EXPECT_EQ(items[1].title, "Sea");
    EXPECT_EQ(items[1].tag, 4);
    // A tag that isn't given is the item's position, not one more than the tag before: "Air"
    // follows "Sea=4" and still gets 2.
    EXPECT_EQ(items[2].tag, 2);
    EXPECT_EQ(items[3].title, "x=y");  // not a number: part of the title
    NSControlDescription popUp{.kind = K::PopUpButton, .items = "A=1\n\nB"};
    items = NSDescriptionItems(popUp);
    // Two line breaks in a row make an item of their own, so positions after it keep counting: "B"
    // is the third item.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].title, "A=1");  // tags are for radio cells only
    EXPECT_EQ(items[1].title, "");
    EXPECT_TRUE(NSDescriptionItems(NSControlDescription{.kind = K::PopUpButton}).empty());
}

TEST(WindowDescriptionTest, KindsNameTheirCocoaClasses)
{
    // Several kinds share one class, as labels and text fields do, so a kind can't be worked out
    // backwards from the class name.
    EXPECT_STREQ(NSClassNameForControlKind(K::Label), "NSTextField");
    EXPECT_STREQ(NSClassNameForControlKind(K::CheckBox), "NSButton");
    EXPECT_STREQ(NSClassNameForControlKind(K::RadioGroup), "NSMatrix");
    EXPECT_STREQ(NSClassNameForControlKind(K::TableView), "NSTableViewEx");
    const NSControlDescription* radio = NSFindControlDescription(NSTestWindowDescription(), "test_radio");
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->kind, K::RadioGroup);
    EXPECT_EQ(NSFindControlDescription(NSTestWindowDescription(), ""), nullptr);
}

TEST(WindowDescriptionTest, RegistryReplacesByName)
{
    // The value picks a radio cell by tag, not by position: 7 is the tag of "b", which stands at
    // position 1.
    static constexpr NSControlDescription one[] = {{.kind = K::RadioGroup, .name = "r", .items = "a\nb=7", .value = 7}};
    static constexpr NSWindowDescription first{.name = "Temp", .title = "First", .controls = one};
    static constexpr NSWindowDescription second{.name = "Temp", .title = "Second", .controls = one};
    // The registry is given addresses, and static storage keeps both descriptions valid however
    // long it holds them.
    NSRegisterWindowDescription(&first);
    NSRegisterWindowDescription(&second);
    EXPECT_STREQ(NSFindWindowDescription("Temp")->title, "Second");
    std::vector<std::string> names;
    NSWindow* w = NSLoadWindowDescription(second, nullptr, [&](const std::string& n, NSObject*) { names.push_back(n); });
    EXPECT_EQ(names, std::vector<std::string>{"r"});
    EXPECT_EQ(nsCast<NSMatrix>(w->viewWithIdentifier("r"))->selectedTag(), 7);
    w->release();
    // One removal is enough after two registrations: the second had replaced the first, which
    // doesn't come back. Left in place, the entry would also turn up in tests that walk all
    // descriptions.
    NSUnregisterWindowDescription("Temp");
    EXPECT_EQ(NSFindWindowDescription("Temp"), nullptr);
}

TEST(WindowDescriptionTest, CustomViewsAndScrollViewDocuments)
{
    struct MapView : NSView
    {
        const char* className() const override { return "MapView"; }
    };
    // The factory has to be registered before the window is loaded, since the loader asks for the
    // class by name while it builds the "map" row.
    NSRegisterViewClass("MapView", [] { return new MapView; });
    static constexpr NSControlDescription controls[] = {
        {.kind = K::ScrollView, .name = "scroll"},
        {.kind = K::View, .name = "map", .parent = "scroll", .customClass = "MapView"},
        {.kind = K::View, .name = "plain", .customClass = "Unregistered"},
        {.kind = K::TabView, .name = "panes", .drawsTabs = false},
        {.kind = K::Label, .name = "bad", .customClass = "MapView"},
    };
    static constexpr NSWindowDescription window{.name = "Doc", .controls = controls};
    auto problems = NSCheckWindowDescription(window);
    // Only the label is a problem. The unknown class of "plain" passes the check and is reported
    // on stderr when the window is loaded.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(mentions(problems, "a custom class on a control that takes none"));

    testing::internal::CaptureStderr();
    NSWindow* w = NSLoadWindowDescription(window, nullptr, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no view class \"Unregistered\""), std::string::npos);
    auto* scroll = nsCast<NSScrollView>(w->viewWithIdentifier("scroll"));
    ASSERT_NE(scroll, nullptr);
    NSView* map = w->viewWithIdentifier("map");
    EXPECT_NE(nsCast<MapView>(map), nullptr);
    // A control that names a scroll view as its parent becomes that scroll view's document.
    EXPECT_EQ(scroll->documentView(), map);
    EXPECT_EQ(map->enclosingScrollView(), scroll);
    // A class name nobody registered falls back to a plain NSView, so the control is still there
    // to be found.
    EXPECT_STREQ(w->viewWithIdentifier("plain")->className(), "NSView");
    EXPECT_FALSE(nsCast<NSTabView>(w->viewWithIdentifier("panes"))->drawsTabs());
    w->release();
    // Puts null in place of the factory, so that no later test can build this function's local
    // type.
    NSRegisterViewClass("MapView", nullptr);
}

TEST(WindowDescriptionTest, NamelessContainersHoldOnlyTheirOwnControls)
{
    // A group box or scroll view nobody reaches has no name; the controls after it that name no
    // parent still belong to the content view.
    static constexpr NSControlDescription controls[] = {
        {.kind = K::Box, .title = "Group"},
        {.kind = K::TextField, .name = "first"},
        {.kind = K::ScrollView},
        {.kind = K::Label, .name = "second", .title = "A"},
        {.kind = K::Label, .name = "third", .title = "B"},
        {.kind = K::View},
        {.kind = K::CheckBox, .name = "fourth"},
    };
    static constexpr NSWindowDescription window{.name = "Nameless", .controls = controls};
    // Three containers without a name don't count as one name used repeatedly.
    EXPECT_EQ(NSCheckWindowDescription(window), std::vector<std::string>{});
    std::vector<std::string> connected;
    NSWindow* w = NSLoadWindowDescription(window, nullptr, [&](const std::string& name, NSObject* object) {
        connected.push_back(name + ":" + object->className());
    });
    // The callback runs in table order and skips the three nameless containers, so seven rows give
    // four entries.
    EXPECT_EQ(connected, (std::vector<std::string>{"first:NSTextField", "second:NSTextField", "third:NSTextField",
                                                   "fourth:NSButton"}));
    for (const char* name : {"first", "second", "third", "fourth"})
        EXPECT_EQ(w->viewWithIdentifier(name)->superview(), w->contentView()) << name;
    w->release();
}

TEST(WindowDescriptionTest, AScrollViewsReplacedDocumentStaysAnOutlet)
{
    // The last control in a scroll view is its document; an earlier one is still connected and
    // lives as long as the outlet holds it.
    static constexpr NSControlDescription controls[] = {
        {.kind = K::ScrollView, .name = "scroll"},
        {.kind = K::Label, .name = "early", .title = "early", .parent = "scroll"},
        {.kind = K::Label, .name = "late", .title = "late", .parent = "scroll"},
    };
    static constexpr NSWindowDescription window{.name = "TwoDocuments", .controls = controls};
    std::vector<NSObject*> outlets;
    // The retain keeps "early" alive once "late" has taken its place as the document; without it
    // the pointer could dangle by the time it is read below.
    NSWindow* w = NSLoadWindowDescription(window, nullptr, [&](const std::string&, NSObject* object) {
        outlets.push_back(NSRetain(object));
    });
    // The indices used below follow table order: 0 is the scroll view, 1 "early" and 2 "late".
    ASSERT_EQ(outlets.size(), 3u);
    EXPECT_EQ(nsCast<NSControl>(outlets[1])->stringValue(), "early");
    EXPECT_EQ(nsCast<NSScrollView>(outlets[0])->documentView(), outlets[2]);
    // Balances the retain taken in the callback, one release for each outlet.
    for (NSObject* object : outlets)
        object->release();
    w->release();
}
