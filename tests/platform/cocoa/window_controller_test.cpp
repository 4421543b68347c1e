/*
 * Tests a window controller with the whole test window: loading, outlets, actions, modal runs,
 * keys and the responder chain, followed by plain view tests. A modal run takes its user from the
 * scripted driver: a test first pushes a closure, then calls runModalForWindow, which runs the
 * closure with the window and returns the code of the stop. In TestController the button actions
 * make that stop, so a key press travels from window to button to controller to application.
 * WindowTest clears the shared script around each test, and most tests load the window by asking
 * the controller for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/test_window.h"
#include "tests/platform/cocoa/recorder.h"

namespace
{
// A dialog controller as the framework's are: OK and Cancel stop the modal run with 1 and 2.
class TestController : public NSWindowController, public NSControlTextEditingDelegate, public NSTabViewDelegate
{
public:
    explicit TestController(const std::string& nib = NSTestWindowName) : NSWindowController(nib) {}
    // Selectors handled by performSelector, in order of arrival.
    std::vector<std::string> actions;
    // Outlet names in the order the load connected them.
    std::vector<std::string> connected;
    int didLoad = 0;
    int textChanges = 0;
    // Makes OnOK: give up one reference to the controller, which the creator must then not release
    // again.
    bool releaseOnOK = false;

    bool respondsToSelector(const SEL& s) const override
    {
        return s == "OnOK:" || s == "OnCancel:" || s == "onCheck:" || s == "onRadio:" || s == "onPopUp:";
    }
    bool performSelector(const SEL& s, NSObject* sender) override
    {
        // Selectors outside the list go to the base class and are not recorded in actions.
        if (!respondsToSelector(s))
            return NSWindowController::performSelector(s, sender);
        actions.push_back(s);
        if (s == "OnOK:")
        {
            // Stopping only marks the run as ended; the rest of this method and of the event still
            // runs.
            NSApp()->stopModalWithCode(1);
            if (releaseOnOK)
                autorelease();  // as a controller that lets itself go when its sheet closes
        }
        else if (s == "OnCancel:")
            NSApp()->stopModalWithCode(2);
        return true;
    }
    void controlTextDidChange(const NSNotification&) override { ++textChanges; }

protected:
    void connectOutlet(const std::string& name, NSObject* object) override
    {
        connected.push_back(name);
        // The base class must still get the outlet, or the lookups by name in the tests would find
        // nothing.
        NSWindowController::connectOutlet(name, object);
    }
    void windowDidLoad() override { ++didLoad; }
};

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSRegisterTestWindow();
        // The scripted driver is shared by the whole process, so steps or records from an earlier
        // test must not leak into this one.
        script()->clear();
        script()->clearRecords();
    }
    void TearDown() override
    {
        // A test that has already given up its controller sets the pointer to null, and then
        // nothing is released here.
        NSRelease(controller);
        // Lets go of autoreleased objects before the next test starts.
        NSApp()->endOfEvent();
        // A test that provokes script failures must set expectFailures; otherwise any recorded
        // failure fails the test here.
        EXPECT_TRUE(script()->failures().empty() || expectFailures);
        script()->clear();
        script()->clearRecords();
    }
    static NSScriptedModalDriver* script() { return NSApplication::scriptedModalDriver(); }
    // Created anew with each fixture, but its window is not loaded until a test asks for it.
    TestController* controller = new TestController;
    bool expectFailures = false;
};
}  // namespace

TEST_F(WindowTest, WindowLoadsOnceOnFirstUseAndConnectsOutlets)
{
    EXPECT_FALSE(controller->isWindowLoaded());
    EXPECT_EQ(controller->outlet("test_name"), nullptr);  // nothing before the load
    NSWindow* window = controller->window();
    ASSERT_NE(window, nullptr);
    // A second request gives the same window, and the two counts below stay at 1.
    EXPECT_EQ(controller->window(), window);
    EXPECT_EQ(controller->windowLoadCount(), 1);
    EXPECT_EQ(controller->didLoad, 1);
    EXPECT_EQ(window->windowController(), controller);
    EXPECT_EQ(window->identifier(), "CocoaTestWindow");
    EXPECT_EQ(window->title(), "Cocoa Test Window");
    EXPECT_EQ(controller->connected.size(), 20u);

    auto* name = controller->outlet<NSTextField>("test_name");
    // The lookup by type gives null when there is no such outlet, so this must stop the test
    // before the pointer is used.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->stringValue(), "Sample");
    EXPECT_EQ(name->delegate(), controller);
    EXPECT_EQ(name->window(), window);
    EXPECT_FALSE(controller->outlet<NSTextField>("test_label")->isEditable());
    EXPECT_EQ(controller->outlet<NSTextField>("test_count")->intValue(), 3);
    EXPECT_EQ(controller->outlet<NSButton>("test_check")->state(), NSOnState);
    EXPECT_TRUE(controller->outlet<NSButton>("test_check")->allowsMixedState());
    EXPECT_EQ(controller->outlet<NSMatrix>("test_radio")->selectedTag(), 1);
    EXPECT_EQ(controller->outlet<NSPopUpButton>("test_popup")->numberOfItems(), 3);
    EXPECT_EQ(controller->outlet<NSSlider>("test_slider")->intValue(), 25);
    // The line break is kept as carriage return plus line feed, not turned into a single
    // character.
    EXPECT_EQ(controller->outlet<NSTextView>("test_text")->string(), "one\r\ntwo");
    EXPECT_NE(controller->outlet<NSTableViewEx>("test_table")->enclosingScrollView(), nullptr);
    EXPECT_EQ(controller->outlet<NSTabView>("test_tab")->delegate(), controller);
    EXPECT_EQ(controller->outlet<NSTabViewItem>("test_tab_text")->label(), "Text");
    // Grouping: the radio group sits in the box's content view, the text view in its tab item.
    auto* box = controller->outlet<NSBox>("test_group");
    EXPECT_TRUE(controller->outlet<NSView>("test_radio")->isDescendantOf(box->contentView()));
    EXPECT_TRUE(controller->outlet<NSView>("test_text")->isDescendantOf(
        controller->outlet<NSTabViewItem>("test_tab_text")->view()));
    EXPECT_EQ(controller->outlet<NSView>("test_text")->window(), window);
    EXPECT_EQ(controller->outlet("no_such_outlet"), nullptr);
}

TEST_F(WindowTest, ActionsGoToTheOwnerOrToTheNamedTarget)
{
    controller->window();
    auto* check = controller->outlet<NSButton>("test_check");
    // The check box names no target, so its action goes to the window's owner.
    check->userClick();
    EXPECT_EQ(controller->actions, std::vector<std::string>{"onCheck:"});
    auto* stepper = controller->outlet<NSStepper>("test_countSpin");
    EXPECT_EQ(stepper->target(), controller->outlet("test_count"));
    // The stepper's target is the text field, not the controller: the field goes from 3 to 4, and
    // no action is recorded for the controller.
    stepper->userIncrement();
    EXPECT_EQ(controller->outlet<NSTextField>("test_count")->intValue(), 4);
    EXPECT_EQ(controller->textChanges, 1);  // the field's change reaches its delegate
}

TEST_F(WindowTest, ShowCloseAndCenter)
{
    // Closing must not load the window just to close it.
    controller->close();  // not loaded: nothing, and nothing loads
    EXPECT_FALSE(controller->isWindowLoaded());
    controller->showWindow(nullptr);
    NSWindow* window = controller->window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isKeyWindow());
    window->center();
    EXPECT_EQ(window->centerCount(), 1);
    NSRect screen = NSScreen::mainScreen()->visibleFrame();
    // Half of the width left over goes on each side: a visible width of 1440 would put the 480
    // wide window at x 480.
    EXPECT_DOUBLE_EQ(window->frame().origin.x, (screen.size.width - 480) / 2);
    controller->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->closeCount(), 1);
    EXPECT_EQ(controller->windowLoadCount(), 1);
    // Showing again uses the window already loaded, as closing hides it without dropping it.
    controller->showWindow(nullptr);
    EXPECT_EQ(controller->windowLoadCount(), 1);
}

TEST_F(WindowTest, UnknownNibGivesNoWindow)
{
    auto* lost = new TestController("NoSuchWindow");
    // The failed load names the missing window on stderr; the caller gets null.
    testing::internal::CaptureStderr();
    EXPECT_EQ(lost->window(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoSuchWindow"), std::string::npos);
    lost->release();
}

TEST_F(WindowTest, ModalRunAnswersTheCodeOfTheButtonPressed)
{
    NSWindow* window = controller->window();
    // A step with a name is meant for the window with that identifier; the step pushed further
    // down without one takes whichever window runs.
    script()->push("CocoaTestWindow", [&](NSWindow* w) {
        EXPECT_EQ(NSApp()->modalWindow(), w);
        EXPECT_TRUE(NSApp()->isRunningModalForWindow(w));
        controller->outlet<NSTextField>("test_name")->userType("Typed");
        // Return presses OK, whose action stops the run with 1. The window stops counting as modal
        // at once, though this step has not yet returned.
        w->userPressReturn();
        EXPECT_FALSE(NSApp()->isRunningModalForWindow(w));
    });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 1);
    EXPECT_EQ(controller->outlet<NSTextField>("test_name")->stringValue(), "Typed");
    EXPECT_EQ(NSApp()->modalWindow(), nullptr);
    EXPECT_EQ(script()->sessions(), std::vector<std::string>{"CocoaTestWindow"});

    // Escape presses Cancel, which stops with 2.
    script()->push([](NSWindow* w) { w->userPressEscape(); });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 2);
}

TEST_F(WindowTest, NestedModalRunsReturnTheInnerCodeFirst)
{
    auto* inner = new TestController;
    std::vector<NSInteger> codes;
    // Steps are used in the order pushed. This one serves the outer run and starts the inner run
    // itself, which then takes the second step.
    script()->push([&](NSWindow*) {
        codes.push_back(NSApp()->runModalForWindow(inner->window()));
        // Once the inner run is over, the outer window is the modal one again and can take the
        // Return.
        EXPECT_EQ(NSApp()->modalWindow(), controller->window());
        controller->window()->userPressReturn();
    });
    script()->push([&](NSWindow* w) {
        EXPECT_EQ(NSApp()->modalDepth(), 2u);
        w->userPressEscape();
    });
    // The inner run stores its 2 before the outer one returns 1, hence the order 2, 1.
    codes.push_back(NSApp()->runModalForWindow(controller->window()));
    EXPECT_EQ(codes, (std::vector<NSInteger>{2, 1}));
    inner->release();
}

// A person can reach only the innermost modal window: the real front blocks the ones behind it,
// so the model refuses every user action on them while the inner run lasts.
TEST_F(WindowTest, WindowsBehindTheInnermostModalOneRefuseTheUser)
{
    auto* inner = new TestController;
    NSWindow* outer = controller->window();
    auto* radio = controller->outlet<NSMatrix>("test_radio");
    const NSInteger otherTag = radio->cells().back()->tag();
    // One list serves both phases: each action must be refused while the inner run lasts and taken
    // once it is over. The closures look up their controls when called, which works because the
    // outer window is loaded above.
    const std::vector<std::pair<const char*, std::function<bool()>>> actions = {
        {"type", [&] { return controller->outlet<NSTextField>("test_name")->userType("Typed"); }},
        {"end editing", [&] { return controller->outlet<NSTextField>("test_name")->userEndEditing(); }},
        {"check", [&] { return controller->outlet<NSButton>("test_check")->userClick(); }},
        {"stepper", [&] { return controller->outlet<NSStepper>("test_countSpin")->userIncrement(); }},
        {"slider", [&] { return controller->outlet<NSSlider>("test_slider")->userSetDoubleValue(40); }},
        {"radio", [&] { return radio->userSelectCellWithTag(otherTag); }},
        {"pop-up", [&] { return controller->outlet<NSPopUpButton>("test_popup")->userSelectItemAtIndex(2); }},
        {"tab", [&] { return controller->outlet<NSTabView>("test_tab")->userSelectTabViewItemAtIndex(1); }},
        {"text view", [&] { return controller->outlet<NSTextView>("test_text")->userSetString("three"); }},
    };
    // This step starts first but pauses in the inner run, so the refusals in the second step are
    // checked before the actions here are taken.
    script()->push([&](NSWindow*) {
        const NSInteger code = NSApp()->runModalForWindow(inner->window());
        EXPECT_EQ(code, 2);
        // Behind no modal window any more: the same actions are taken.
        for (const auto& [what, act] : actions)
            EXPECT_TRUE(act()) << what;
        EXPECT_TRUE(outer->userPressReturn());
    });
    script()->push([&](NSWindow* w) {
        for (const auto& [what, act] : actions)
            EXPECT_FALSE(act()) << what;
        // The outer window's OK would end the inner run as OK, without the inner window's OK.
        EXPECT_FALSE(controller->outlet<NSButton>("test_ok")->userClick());
        EXPECT_FALSE(outer->userPressReturn());
        EXPECT_FALSE(outer->userPressEscape());
        // The close is checked by its effect: both windows must still be in their modal runs
        // afterwards.
        outer->userClose();
        EXPECT_TRUE(NSApp()->isRunningModalForWindow(w));
        EXPECT_TRUE(NSApp()->isRunningModalForWindow(outer));
        // A refusal must also leave no trace: no action sent and no value changed.
        EXPECT_TRUE(controller->actions.empty());
        EXPECT_EQ(controller->outlet<NSTextField>("test_name")->stringValue(), "Sample");
        EXPECT_EQ(controller->outlet<NSButton>("test_check")->state(), NSOnState);
        EXPECT_EQ(controller->outlet<NSTextView>("test_text")->string(), "one\r\ntwo");
        // The inner window itself is the user's to act on.
        EXPECT_TRUE(inner->outlet<NSTextField>("test_name")->userType("Inner"));
        // Escape ends the inner run with 2, the code the outer step waits for.
        EXPECT_TRUE(w->userPressEscape());
    });
    EXPECT_EQ(NSApp()->runModalForWindow(outer), 1);
    EXPECT_EQ(controller->outlet<NSTextField>("test_name")->stringValue(), "Typed");
    // The accepted check, radio and pop-up actions come before it in the list, so only the last
    // entry is compared.
    EXPECT_EQ(controller->actions.back(), "OnOK:");
    inner->release();
}

// Three ways for a script to miss a run: no step queued, a step that returns without stopping, and
// a step named for another window. Each run returns NSModalResponseAbort instead of hanging, and
// each adds one failure, which makes 3.
TEST_F(WindowTest, UnscriptedOrUnfinishedModalRunsFailAndAbort)
{
    expectFailures = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NSApp()->runModalForWindow(controller->window()), NSModalResponseAbort);
    script()->push([](NSWindow*) {});
    EXPECT_EQ(NSApp()->runModalForWindow(controller->window()), NSModalResponseAbort);
    script()->push("Other", [](NSWindow* w) { w->userPressReturn(); });
    EXPECT_EQ(NSApp()->runModalForWindow(controller->window()), NSModalResponseAbort);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(script()->failures().size(), 3u);
}

TEST_F(WindowTest, ControllerThatLetsItselfGoSurvivesUntilTheEventEnds)
{
    // Counted with the controller alive but its window not yet loaded, so the count at the end is
    // lower only if the controller itself is gone as well.
    long live = NSObject::liveObjectCount();
    controller->releaseOnOK = true;
    // A plain pointer for use below; it holds no reference and is good only until endOfEvent.
    TestController* c = controller;
    controller = nullptr;  // the autorelease in OnOK: gives up the test's reference
    script()->push([](NSWindow* w) { w->userPressReturn(); });
    EXPECT_EQ(NSApp()->runModalForWindow(c->window()), 1);
    c->close();  // what DoModal does after the loop: the controller must still be there
    EXPECT_FALSE(c->window()->isVisible());
    // The pending autorelease takes effect here, so c must not be used after this line.
    NSApp()->endOfEvent();
    EXPECT_LT(NSObject::liveObjectCount(), live);
}

TEST_F(WindowTest, WindowManagerClosePressesCancelElseOK)
{
    NSWindow* window = controller->window();
    // Closing from the window's frame acts as a press of Cancel, which gives 2.
    script()->push([](NSWindow* w) { w->userClose(); });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 2);

    // A window without a cancel button (OK only) takes the close as OK.
    controller->outlet<NSButton>("test_cancel")->setKeyEquivalent("");
    script()->push([](NSWindow* w) { w->userClose(); });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 1);

    int told = 0;
    // With a handler set, the close goes to it instead of to a button: the code is 7, not the 1
    // that OK would give.
    window->setWindowManagerCloseHandler([&](NSWindow* w) {
        ++told;
        NSApp()->stopModalWithCode(7);
    });
    script()->push([](NSWindow* w) { w->userClose(); });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 7);
    EXPECT_EQ(told, 1);
}

TEST_F(WindowTest, WindowManagerCloseOfAWindowWithoutButtonsEndsItsModalRun)
{
    struct Refusing : NSObject, NSWindowDelegate
    {
        bool windowShouldClose(NSWindow*) override { return false; }
    };
    // Neither OK nor Cancel exists here, so the close has no button to press; the window really
    // closes and its run ends as aborted.
    auto* bare = new NSWindow;
    script()->push([](NSWindow* w) { w->userClose(); });
    EXPECT_EQ(NSApp()->runModalForWindow(bare), NSModalResponseAbort);
    EXPECT_FALSE(bare->isVisible());
    EXPECT_EQ(bare->closeCount(), 1);
    // The step did end the run, so the abort does not count as a script failure.
    EXPECT_TRUE(script()->failures().empty());

    // A delegate that keeps the window open keeps the run going too.
    auto* refusing = new Refusing;
    bare->setDelegate(refusing);
    // The refused close leaves the run going, so the step has to stop it itself; a step that
    // returns with the run still on is recorded as a failure.
    script()->push([](NSWindow* w) {
        w->userClose();
        EXPECT_TRUE(NSApp()->isRunningModalForWindow(w));
        NSApp()->stopModalWithCode(5);
    });
    EXPECT_EQ(NSApp()->runModalForWindow(bare), 5);
    EXPECT_EQ(bare->closeCount(), 1);
    // The delegate is detached before it is released, so the window is not left pointing at a
    // freed object.
    bare->setDelegate(nullptr);
    refusing->release();
    bare->release();
}

TEST_F(WindowTest, AClosedDialogHandsTheKeysBackToTheWindowBeforeIt)
{
    // The document window is key; a dialog's modal run takes the keys and its close gives them
    // back, so an action without a target (a context-menu choice) still reaches the document
    // window's controller.
    controller->showWindow(nullptr);
    auto* dialog = new TestController;
    script()->push([](NSWindow* w) { w->userPressEscape(); });
    EXPECT_EQ(NSApp()->runModalForWindow(dialog->window()), 2);
    // The end of the run alone does not move the keys; the dialog keeps them until it is closed.
    EXPECT_EQ(NSApp()->keyWindow(), dialog->window());
    dialog->close();
    EXPECT_EQ(NSApp()->keyWindow(), controller->window());
    // The button is in no window and has no target, so its action can reach the controller only
    // through the key window.
    auto* button = new NSButton;
    button->setAction("onPopUp:");
    EXPECT_TRUE(button->userClick());
    EXPECT_EQ(controller->actions, std::vector<std::string>{"onPopUp:"});

    // A window that goes away is never handed the keys.
    dialog->showWindow(nullptr);
    // The controller's window goes while the dialog is key, so closing the dialog finds no earlier
    // window and the key window becomes null.
    controller->release();
    controller = nullptr;
    dialog->close();
    EXPECT_EQ(NSApp()->keyWindow(), nullptr);
    button->release();
    dialog->release();
}

TEST_F(WindowTest, ActionsWithoutTargetFollowTheResponderChain)
{
    auto* recorder = new Recorder;
    // With no target and no key window to take it, the action ends up at the application's
    // delegate.
    NSApp()->setDelegate(recorder);
    auto* button = new NSButton;
    button->setAction("appAction:");
    button->userClick();
    EXPECT_EQ(recorder->count("appAction:"), 1u);
    controller->showWindow(nullptr);  // key window: its controller comes first
    // Both the controller and the recorder would take this selector, so the recorder's count of 0
    // shows that the key window's controller is asked first.
    button->setAction("OnCancel:");
    testing::internal::CaptureStderr();
    button->userClick();  // no modal run: the stop is refused with a line
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(controller->actions, std::vector<std::string>{"OnCancel:"});
    EXPECT_EQ(recorder->count("OnCancel:"), 0u);
    // Neither the controller nor the recorder takes this one, so sendAction reports false.
    button->setAction("unknown:");
    EXPECT_FALSE(button->sendAction());
    // The application outlives the test, so it must drop the recorder before the recorder is
    // released.
    NSApp()->setDelegate(nullptr);
    button->release();
    recorder->release();
}

TEST(NSViewTest, TreeFrameAndDisplay)
{
    auto* root = new NSView(NSMakeRect(0, 0, 100, 100));
    auto* child = new NSView;
    root->addSubview(child);
    child->release();
    // A view inside itself would make the tree a loop; root stays as it was.
    root->addSubview(root);  // refused
    EXPECT_EQ(child->superview(), root);
    int drawn = 0;
    child->setDrawHandler([&](NSView*, NSRect) { ++drawn; });
    // Two requests are counted, but they share one mark, so the first displayIfNeeded draws once
    // and the second finds nothing to do.
    child->setNeedsDisplay(true);
    child->setNeedsDisplay(true);
    EXPECT_EQ(child->needsDisplayRequests(), 2);
    child->displayIfNeeded();
    child->displayIfNeeded();
    EXPECT_EQ(drawn, 1);
    child->setFrame(NSMakeRect(1, 2, 30, 40));
    EXPECT_EQ(child->frame(), NSMakeRect(1, 2, 30, 40));
    // The bounds take the size of the frame but start at 0, 0 in the view's own coordinates.
    EXPECT_EQ(child->bounds(), NSMakeRect(0, 0, 30, 40));
    child->setIdentifier("kid");
    EXPECT_EQ(root->viewWithIdentifier("kid"), child);
    EXPECT_EQ(root->viewWithIdentifier(""), nullptr);
    root->release();
}

TEST(NSViewTest, PointsConvertBetweenWindowAndViews)
{
    auto* window = new NSWindow(NSMakeRect(0, 0, 300, 200));
    auto* outer = new NSView(NSMakeRect(10, 20, 200, 100));
    auto* inner = new NSView(NSMakeRect(5, 5, 50, 50));
    window->contentView()->addSubview(outer);
    outer->addSubview(inner);
    outer->release();
    inner->release();
    // The null view means window coordinates. The inner view starts at 10 + 5 and 20 + 5, so the
    // window point 15, 25 is its origin.
    EXPECT_EQ(inner->convertPointFromView(NSMakePoint(15, 25), nullptr), NSMakePoint(0, 0));
    EXPECT_EQ(inner->convertPointToView(NSMakePoint(1, 1), outer), NSMakePoint(6, 6));
    outer->setBoundsOrigin(NSMakePoint(0, 30));  // scrolled by 30
    // The same window point is now 5, 35 in outer, since 25 - 20 + 30 is 35; taking off inner's
    // origin of 5, 5 gives 0, 30.
    EXPECT_EQ(inner->convertPointFromView(NSMakePoint(15, 25), nullptr), NSMakePoint(0, 30));
    window->release();
}

TEST(NSViewTest, FirstResponderLeavesWithItsView)
{
    // Accepts the focus and counts how often it gains and loses it.
    struct Focusable : NSView
    {
        bool acceptsFirstResponder() const override { return true; }
        bool becomeFirstResponder() override
        {
            ++became;
            return true;
        }
        bool resignFirstResponder() override
        {
            ++resigned;
            return true;
        }
        int became = 0;
        int resigned = 0;
    };
    auto* window = new NSWindow;
    auto* a = new Focusable;
    auto* b = new Focusable;
    window->contentView()->addSubview(a);
    window->contentView()->addSubview(b);
    EXPECT_FALSE(window->makeFirstResponder(window->contentView()));  // a plain view declines
    EXPECT_TRUE(window->makeFirstResponder(a));
    // The focus passes from a to b: a must resign before b becomes the first responder, and each
    // counts one.
    EXPECT_TRUE(window->makeFirstResponder(b));
    EXPECT_EQ(a->resigned, 1);
    EXPECT_EQ(b->became, 1);
    // The test still holds its own reference to b, so this takes the view out of the window
    // without freeing it, and the window must forget it as first responder.
    b->removeFromSuperview();
    EXPECT_EQ(window->firstResponder(), nullptr);
    b->release();
    a->release();
    window->release();
}
