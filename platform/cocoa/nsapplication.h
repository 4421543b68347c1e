#pragma once
// The application object (NSApp): the modal loop, action sending along the responder chain,
// the key window, the main menu and the end of each event.
//
// Modal runs: runModalForWindow shows the window and runs a nested modal session through the
// modal driver until an action handler calls stopModalWithCode (or stopModal / abortModal) and
// returns; the answer is that code. Sessions nest: a stop ends the innermost one. The window and
// its controller are retained for the session and autoreleased into the caller's pool after it,
// so a controller that autoreleases itself in its OK action survives the caller's next messages
// (DoModal's close).
//
// The driver stands for the person in front of the screen. The Qt front installs one that runs
// a real nested event loop; headless runs and tests use the scripted driver below: each modal
// session takes the next scripted handler, which sets controls as a user would and presses a
// button (which stops the session). Each handler runs inside its own autorelease pool.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/cocoa/nsobject.h"

class NSWindow;
class NSMenu;
class NSApplication;

enum : NSInteger
{
    NSModalResponseStop = -1000,
    NSModalResponseAbort = -1001,
    NSModalResponseContinue = -1002,
    NSRunStoppedResponse = NSModalResponseStop,
    NSRunAbortedResponse = NSModalResponseAbort,
};

struct NSModalSession
{
    NSWindow* window = nullptr;
    bool stopped = false;
    NSInteger code = NSModalResponseAbort;
};

class NSModalDriver
{
public:
    virtual ~NSModalDriver() = default;
    // Runs the session until session.stopped is set (or gives up: then the answer is the
    // session's code, NSModalResponseAbort unless a handler stopped it).
    virtual void runModalSession(NSApplication& app, NSModalSession& session) = 0;
    // Told when a stop reaches the session (a real loop leaves its event loop here).
    virtual void modalSessionStopped(NSModalSession& session) {}
};

// The headless driver: a queue of handlers, one per modal session, in the order the sessions
// start (a session started inside a handler takes the next one). A handler may name the window
// it expects (the window's identifier, i.e. its description name, or else its title).
// A session with no handler left, a handler for another window, or a handler that returns
// without stopping the session is a failure: it is written to standard error, recorded, and the
// session ends with NSModalResponseAbort.
class NSScriptedModalDriver : public NSModalDriver
{
public:
    using Handler = std::function<void(NSWindow*)>;

    void push(Handler handler);
    void push(const std::string& windowName, Handler handler);
    size_t pending() const { return m_handlers.size(); }
    void clear();

    // Names of the windows whose sessions ran, in order of their start.
    const std::vector<std::string>& sessions() const { return m_sessions; }
    const std::vector<std::string>& failures() const { return m_failures; }
    void clearRecords();

    void runModalSession(NSApplication& app, NSModalSession& session) override;

private:
    struct Step
    {
        std::string windowName;
        Handler handler;
    };
    void fail(const std::string& message);
    std::deque<Step> m_handlers;
    std::vector<std::string> m_sessions;
    std::vector<std::string> m_failures;
};

class NSApplication : public NSObject
{
public:
    static NSApplication* sharedApplication();
    const char* className() const override { return "NSApplication"; }

    // The driver in use (not owned); nil restores the built-in scripted driver.
    void setModalDriver(NSModalDriver* driver);
    NSModalDriver* modalDriver() const;
    // The built-in scripted driver, used unless another is set.
    static NSScriptedModalDriver* scriptedModalDriver();

    NSInteger runModalForWindow(NSWindow* window);
    void stopModal();
    void stopModalWithCode(NSInteger code);
    void abortModal();
    // The window of the innermost session, or nil.
    NSWindow* modalWindow() const;
    bool isRunningModalForWindow(const NSWindow* window) const;
    size_t modalDepth() const { return m_sessions.size(); }
    // Whether a person can act on the window: while modal sessions run, only on the innermost
    // session's window, as the real front blocks every other one. Each user...() function of a
    // window, its views and its toolbar refuses (false) where this answers false, so that no test
    // takes a path a person cannot. A view in no window is not judged (answers true).
    bool acceptsUserActionsFor(const NSWindow* window) const;

    // Sends an action: to the target when one is given, else along the responder chain of the
    // modal window, or else the key window (its first responder and that view's superviews, the
    // window, its delegate, its controller, the controller's document), then the application
    // and its delegate, to the first that understands it. Answers whether someone took it.
    bool sendAction(const SEL& action, NSObject* target, NSObject* sender);
    NSObject* targetForAction(const SEL& action, NSObject* target = nullptr) const;

    NSObject* delegate() const { return m_delegate; }  // not retained
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    NSMenu* mainMenu() const { return m_mainMenu; }
    void setMainMenu(NSMenu* menu);  // retained

    // When the key window leaves the screen or goes away, the window that was key before it and
    // is still on screen becomes key again (a closed dialog hands the keys back to the document
    // window, whose first responder then takes the actions sent without a target).
    NSWindow* keyWindow() const { return m_keyWindow; }
    void setKeyWindow(NSWindow* window);

    // The end of an event of the main loop: drains the current autorelease pool. The Qt front
    // calls it after each event it delivers; tests call it where an event would end.
    void endOfEvent();

    // terminate: records the request and calls the handler (the Qt front quits its loop).
    void terminate(NSObject* sender);
    bool terminateRequested() const { return m_terminate; }
    void setTerminateHandler(std::function<void()> handler) { m_terminateHandler = std::move(handler); }

    // Windows tell the application they leave the screen or go away.
    void windowWillGo(NSWindow* window);

    // One observer of every window's coming on screen, leaving it and being freed (the Qt front,
    // which keeps a real window for each model window on screen). Empty: none.
    enum class WindowEvent
    {
        OrderedFront,
        OrderedOut,
        WillDealloc,
    };
    void setWindowObserver(std::function<void(NSWindow*, WindowEvent)> observer)
    {
        m_windowObserver = std::move(observer);
    }
    void notifyWindowObserver(NSWindow* window, WindowEvent event)
    {
        if (m_windowObserver)
            m_windowObserver(window, event);
    }

protected:
    ~NSApplication() override;

private:
    NSApplication();
    std::vector<NSModalSession*> m_sessions;
    NSModalDriver* m_driver = nullptr;
    NSObject* m_delegate = nullptr;
    NSMenu* m_mainMenu = nullptr;
    NSWindow* m_keyWindow = nullptr;
    std::vector<NSWindow*> m_keyOrder;  // windows on screen that were key, the latest last
    bool m_terminate = false;
    std::function<void()> m_terminateHandler;
    std::function<void(NSWindow*, WindowEvent)> m_windowObserver;
};

// The toolkit's version as the editor asks for it (above 620: the small toolbar size).
inline constexpr double NSAppKitVersionNumber = 824.0;

inline NSApplication* NSApp()
{
    return NSApplication::sharedApplication();
}
