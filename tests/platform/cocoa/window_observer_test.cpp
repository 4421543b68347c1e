/*
 * Follows one window through showing, hiding, closing and release, and compares the events the
 * application's observer received with the exact expected sequence.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nswindow.h"

TEST(WindowObserver, SeesWindowsComeLeaveAndGo)
{
    using Event = NSApplication::WindowEvent;
    std::vector<std::pair<NSWindow*, Event>> seen;
    NSApp()->setWindowObserver([&](NSWindow* w, Event e) { seen.emplace_back(w, e); });

    auto* window = new NSWindow(NSMakeRect(0, 0, 100, 50));
    window->makeKeyAndOrderFront(nullptr);
    window->orderOut(nullptr);
    window->orderFront(nullptr);
    window->close();
    window->release();
    NSApp()->setWindowObserver(nullptr);

    // The close shows up as a second OrderedOut, and the last release as WillDealloc. The window
    // is gone by now, so its pointer is only compared, not followed.
    const std::vector<std::pair<NSWindow*, Event>> expected = {
        {window, Event::OrderedFront}, {window, Event::OrderedOut}, {window, Event::OrderedFront},
        {window, Event::OrderedOut},   {window, Event::WillDealloc},
    };
    EXPECT_EQ(seen, expected);
}
