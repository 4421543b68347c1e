/*
 * Tests the application's modal runs, the notification center and the window controller's
 * ownership and loading. LoopDriver takes the place of the scripted modal driver and plays a list
 * of closures as events, so the tests can stop a run from inside it. The application and the
 * default center are shared by the whole process, so each test takes out the driver or observers
 * it put in. Object counts taken before and after show whether the last release really freed
 * everything.
 */
#include <gtest/gtest.h>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsnotificationcenter.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/test_window.h"

namespace
{
// A driver as the Qt front's: it runs "events" until told that the session stopped.
class LoopDriver : public NSModalDriver
{
public:
    std::vector<std::function<void()>> events;
    int stopsSeen = 0;
    // Looks at session.stopped before each event, so the event that stops the run finishes but the
    // next one does not start. Each event ends with endOfEvent, and the run also returns when the
    // list is used up.
    void runModalSession(NSApplication&, NSModalSession& session) override
    {
        for (auto& event : events)
        {
            if (session.stopped)
                break;
            event();
            NSApp()->endOfEvent();
        }
    }
    void modalSessionStopped(NSModalSession&) override { ++stopsSeen; }
};
}  // namespace

TEST(NSApplicationTest, ModalRunsGoThroughTheInstalledDriver)
{
    LoopDriver driver;
    NSApp()->setModalDriver(&driver);
    auto* window = new NSWindow;
    int ran = 0;
    // The first event makes ran 1, the second stops with 5, and the third must never run, so ran
    // stays 1.
    driver.events = {[&] { ++ran; }, [&] { NSApp()->stopModalWithCode(5); }, [&] { ++ran; }};
    EXPECT_EQ(NSApp()->runModalForWindow(window), 5);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(driver.stopsSeen, 1);
    EXPECT_TRUE(window->isVisible());  // runModalForWindow shows the window; closing is the caller's

    driver.events = {[&] {
        NSApp()->abortModal();
        NSApp()->stopModalWithCode(9);  // the first stop decides
    }};
    EXPECT_EQ(NSApp()->runModalForWindow(window), NSModalResponseAbort);
    // The driver is a local, so it must be taken out before the test returns; null brings back the
    // scripted one.
    NSApp()->setModalDriver(nullptr);
    EXPECT_EQ(NSApp()->modalDriver(), NSApplication::scriptedModalDriver());
    NSApp()->endOfEvent();
    window->release();
}

TEST(NSApplicationTest, StopWithoutASessionIsRefused)
{
    // The refusal is reported on stderr, which is captured both to check it and to keep it out of
    // the test output.
    testing::internal::CaptureStderr();
    NSApp()->stopModalWithCode(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no modal session"), std::string::npos);
    EXPECT_EQ(NSApp()->runModalForWindow(nullptr), NSModalResponseAbort);
}

TEST(NSNotificationCenterTest, ObserversFilterByNameAndObjectAndMayLeaveWhilePosting)
{
    NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
    auto* a = new NSWindow;
    auto* b = new NSWindow;
    int any = 0, fromA = 0, late = 0;
    // Only the addresses matter: they tell the observers apart for removal.
    int key1 = 0, key2 = 0, key3 = 0;
    center->addObserver(&key1, "Ping", nullptr, [&](const NSNotification&) {
        ++any;
        center->removeObserver(&key2);  // goes before its turn
        center->addObserver(&key3, "Ping", nullptr, [&](const NSNotification&) { ++late; });
    });
    center->addObserver(&key2, "Ping", a, [&](const NSNotification&) { ++fromA; });
    center->postNotificationName("Ping", a);
    EXPECT_EQ(any, 1);
    EXPECT_EQ(fromA, 0);
    EXPECT_EQ(late, 0);  // added while posting: not called for this one
    // The handler of key1 runs again and makes any 2. The key3 observer added during the first
    // post is now called once, while the one added during this post has to wait, so late is 1.
    center->postNotificationName("Ping", b);
    EXPECT_EQ(late, 1);
    center->postNotificationName("Pong", a);
    EXPECT_EQ(any, 2);
    // The handlers hold references to this test's locals, so none may stay in the shared center
    // after it.
    center->removeObserver(&key1);
    center->removeObserver(&key3);
    center->postNotificationName("Ping", a);
    EXPECT_EQ(any, 2);
    a->release();
    b->release();
}

TEST(NSWindowControllerTest, ControllerMadeWithAWindowOwnsIt)
{
    long live = NSObject::liveObjectCount();
    auto* window = new NSWindow;
    auto* controller = new NSWindowController(window);
    // The controller holds its own reference, so the window outlives this release and goes with
    // the controller below.
    window->release();
    EXPECT_TRUE(controller->isWindowLoaded());
    EXPECT_EQ(controller->window(), window);
    EXPECT_EQ(window->windowController(), controller);
    EXPECT_EQ(controller->windowLoadCount(), 0);
    controller->release();
    EXPECT_EQ(NSObject::liveObjectCount(), live);
}

TEST(NSWindowControllerTest, TablesFromDescriptionsHaveTheirColumnsAndSelectionMode)
{
    NSRegisterTestWindow();
    auto* controller = new NSWindowController(NSTestWindowName);
    auto* table = controller->outlet<NSTableViewEx>("test_table");
    EXPECT_EQ(table, nullptr);
    // Asking for the window is what loads it; before that the outlet is null, as checked above.
    controller->window();
    table = controller->outlet<NSTableViewEx>("test_table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->tableColumns().size(), 1u);
    EXPECT_TRUE(table->allowsMultipleSelection());
    EXPECT_EQ(table->dataSource(), nullptr);  // this owner is no data source: the table answers itself
    table->tableData() = {"x", "y"};
    table->noteNumberOfRowsChanged();
    EXPECT_EQ(table->numberOfRows(), 2);
    controller->release();
}
