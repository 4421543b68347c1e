#pragma once
// A window: a title, a frame on the screen, a content view it retains, a toolbar and the flags
// the framework reads (visible, key, centred). Windows belong to their window controller (or
// their maker) and are never freed by being closed.
//
// Closing: close() takes the window off the screen (telling the delegate windowWillClose and
// posting NSWindowWillCloseNotification). userClose() is the window manager's close button: a
// window-manager close handler decides when one is set; otherwise the window presses its cancel
// button (key equivalent Escape), or else its default button (Return), and a window with
// neither asks its delegate windowShouldClose and closes (ending its modal run, if it is the
// innermost one, with NSModalResponseAbort). userPressReturn / userPressEscape
// press the default / cancel button. All three do nothing (false) while a modal session runs for
// another window: a person can reach only the innermost modal window.
#include <functional>
#include <string>

#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsnotificationcenter.h"
#include "platform/cocoa/nsobject.h"

class NSView;
class NSButton;
class NSToolbar;
class NSWindowController;
class NSWindow;

// The screen the windows live on; the Qt front sets the real one, tests keep the default
// (1440 x 900 with a 22-point menu bar).
class NSScreen
{
public:
    static NSScreen* mainScreen();
    NSRect frame() const { return m_frame; }
    NSRect visibleFrame() const { return m_visibleFrame; }
    void setFrames(NSRect frame, NSRect visibleFrame);

private:
    NSRect m_frame = NSMakeRect(0, 0, 1440, 900);
    NSRect m_visibleFrame = NSMakeRect(0, 0, 1440, 878);
};

class NSWindowDelegate
{
public:
    virtual ~NSWindowDelegate() = default;
    virtual bool windowShouldClose(NSWindow* window) { return true; }
    virtual void windowWillClose(const NSNotification& notification) {}
};

class NSWindow : public NSObject
{
public:
    explicit NSWindow(NSRect frame = NSMakeRect(0, 0, 400, 300));
    const char* className() const override { return "NSWindow"; }

    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title);
    // The name of the window description it was made from ("" for others).
    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(const std::string& identifier) { m_identifier = identifier; }

    NSRect frame() const { return m_frame; }
    void setFrame(NSRect frame, bool display);
    void setFrameOrigin(NSPoint origin);
    // Centres the window on the main screen's visible frame; counted for tests.
    void center();
    int centerCount() const { return m_centerCount; }

    // Retained; the window sets itself as the root view's window. Has a content view from the start.
    NSView* contentView() const { return m_contentView; }
    void setContentView(NSView* view);
    // The first view of the content with the identifier (an outlet name), or nil.
    NSView* viewWithIdentifier(const std::string& identifier) const;

    NSWindowController* windowController() const { return m_controller; }  // not retained
    void setWindowController(NSWindowController* controller) { m_controller = controller; }
    NSObject* delegate() const { return m_delegate; }  // not retained
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    NSToolbar* toolbar() const { return m_toolbar; }
    void setToolbar(NSToolbar* toolbar);  // retained

    bool isVisible() const { return m_visible; }
    bool isKeyWindow() const;
    void makeKeyAndOrderFront(NSObject* sender);
    void orderFront(NSObject* sender);
    void orderOut(NSObject* sender);
    void close();
    int closeCount() const { return m_closeCount; }
    // Cocoa's performClose: asks the delegate, then closes.
    void performClose(NSObject* sender);

    bool acceptsMouseMovedEvents() const { return m_mouseMoved; }
    void setAcceptsMouseMovedEvents(bool flag) { m_mouseMoved = flag; }
    // Asks the old responder to resign and the new one to become; nil makes the window itself
    // the responder. A view that leaves the window stops being its first responder.
    NSView* firstResponder() const { return m_firstResponder; }
    bool makeFirstResponder(NSView* view);
    // Counts the accepted makeFirstResponder calls, so a front can tell that the program moved
    // the keyboard, even back to the view that had it.
    int firstResponderRequests() const { return m_firstResponderRequests; }
    void viewWillLeave(NSView* view);

    // The buttons found by key equivalent ("\r", "\x1b") in the content, or nil.
    NSButton* defaultButton() const;
    NSButton* cancelButton() const;

    void setWindowManagerCloseHandler(std::function<void(NSWindow*)> handler) { m_closeHandler = std::move(handler); }
    void userClose();
    bool userPressReturn();
    bool userPressEscape();

    // Called after each change of the window's own state (title, frame, visibility).
    void setChangeHandler(std::function<void(NSWindow*)> handler) { m_changeHandler = std::move(handler); }

protected:
    ~NSWindow() override;

private:
    void didChange();
    std::string m_title;
    std::string m_identifier;
    NSRect m_frame;
    NSView* m_contentView;
    NSWindowController* m_controller = nullptr;
    NSObject* m_delegate = nullptr;
    NSToolbar* m_toolbar = nullptr;
    NSView* m_firstResponder = nullptr;
    int m_firstResponderRequests = 0;
    bool m_visible = false;
    bool m_mouseMoved = false;
    int m_centerCount = 0;
    int m_closeCount = 0;
    std::function<void(NSWindow*)> m_closeHandler;
    std::function<void(NSWindow*)> m_changeHandler;
};
