/*
 * Runs nested modal sessions, routes actions to the first object that understands them, and tracks
 * the key window. A modal run pushes a session living in its own stack frame, hands it to the
 * current driver and reads its code once the driver returns; a stop marks the innermost session
 * and tells the driver. The same session stack decides where the search for an action's receiver
 * starts and which window accepts user actions. Windows and the delegate are held without a retain
 * here, so windowWillGo has to be called before a window is freed.
 */
#include "platform/cocoa/nsapplication.h"

#include <algorithm>
#include <cstdio>

#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"

namespace
{
std::string windowName(const NSWindow* window)
{
    if (!window)
        return std::string();
    return window->identifier().empty() ? window->title() : window->identifier();
}
}  // namespace

void NSScriptedModalDriver::push(Handler handler)
{
    m_handlers.push_back(Step{std::string(), std::move(handler)});
}

void NSScriptedModalDriver::push(const std::string& windowName, Handler handler)
{
    m_handlers.push_back(Step{windowName, std::move(handler)});
}

void NSScriptedModalDriver::clear()
{
    m_handlers.clear();
}

void NSScriptedModalDriver::clearRecords()
{
    m_sessions.clear();
    m_failures.clear();
}

void NSScriptedModalDriver::fail(const std::string& message)
{
    std::fprintf(stderr, "Modal script: %s\n", message.c_str());
    m_failures.push_back(message);
}

void NSScriptedModalDriver::runModalSession(NSApplication&, NSModalSession& session)
{
    std::string name = windowName(session.window);
    m_sessions.push_back(name);
    if (m_handlers.empty())
    {
        fail("no handler scripted for the modal window \"" + name + "\"");
        return;
    }
    // The step leaves the queue before its handler runs, so a session started inside the handler
    // takes the following step, and a handler that calls clear() does not destroy itself while
    // running.
    Step step = std::move(m_handlers.front());
    m_handlers.pop_front();
    // A step with no name accepts whichever window comes. A step for another window is used up all
    // the same, so later sessions go on with the steps after it.
    if (!step.windowName.empty() && step.windowName != name)
    {
        fail("the modal window \"" + name + "\" came where \"" + step.windowName + "\" was scripted");
        return;
    }
    {
        NSAutoreleasePool pool;
        if (step.handler)
            step.handler(session.window);
    }
    // Checked after the handler's pool has drained. The session's code is still its initial
    // NSModalResponseAbort here, which becomes the answer of the run.
    if (!session.stopped)
        fail("the handler for the modal window \"" + name + "\" returned without ending it");
}

NSApplication::NSApplication() = default;

NSApplication::~NSApplication()
{
    NSRelease(m_mainMenu);
}

NSApplication* NSApplication::sharedApplication()
{
    // Created on first use and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto* app = new NSApplication;
    return app;
}

NSScriptedModalDriver* NSApplication::scriptedModalDriver()
{
    static auto* driver = new NSScriptedModalDriver;
    return driver;
}

void NSApplication::setModalDriver(NSModalDriver* driver)
{
    m_driver = driver;
}

NSModalDriver* NSApplication::modalDriver() const
{
    return m_driver ? m_driver : scriptedModalDriver();
}

NSInteger NSApplication::runModalForWindow(NSWindow* window)
{
    if (!window)
    {
        std::fprintf(stderr, "NSApplication runModalForWindow: no window\n");
        return NSModalResponseAbort;
    }
    // Fetched once, so that the object retained here is the one autoreleased at the end even if
    // the window gets another controller during the session.
    NSWindowController* controller = window->windowController();
    window->retain();
    NSRetain(controller);
    // The session exists before the window comes up, so that a front showing it knows it is to
    // come up modal (a window shown first and made modal after races the window manager).
    NSModalSession session;
    session.window = window;
    // The stack holds the address of a local, so the entry must be popped before this function
    // returns. Nested runs pop their own entries first, which leaves this one at the back again.
    m_sessions.push_back(&session);
    window->makeKeyAndOrderFront(nullptr);
    modalDriver()->runModalSession(*this, session);
    m_sessions.pop_back();

    NSAutorelease(controller);
    window->autorelease();
    return session.code;
}

void NSApplication::stopModal()
{
    stopModalWithCode(NSModalResponseStop);
}

void NSApplication::stopModalWithCode(NSInteger code)
{
    if (m_sessions.empty())
    {
        std::fprintf(stderr, "NSApplication stopModalWithCode: no modal session is running\n");
        return;
    }
    NSModalSession* session = m_sessions.back();
    if (session->stopped)
        return;  // the first stop of a session decides its answer
    session->stopped = true;
    session->code = code;
    // Reached only by the stop that counted: after a stop with code 1, a later abortModal in the
    // same session neither changes the 1 nor tells the driver again.
    modalDriver()->modalSessionStopped(*session);
}

void NSApplication::abortModal()
{
    stopModalWithCode(NSModalResponseAbort);
}

NSWindow* NSApplication::modalWindow() const
{
    return m_sessions.empty() ? nullptr : m_sessions.back()->window;
}

bool NSApplication::acceptsUserActionsFor(const NSWindow* window) const
{
    const NSWindow* modal = modalWindow();
    return modal == nullptr || window == nullptr || window == modal;
}

bool NSApplication::isRunningModalForWindow(const NSWindow* window) const
{
    // Outer sessions count as running while an inner one is in front. A session already stopped
    // does not count, even if its driver has yet to return.
    for (const NSModalSession* session : m_sessions)
    {
        if (session->window == window && !session->stopped)
            return true;
    }
    return false;
}

NSObject* NSApplication::targetForAction(const SEL& action, NSObject* target) const
{
    // A given target is not asked whether it responds; sendAction then reports what
    // performSelector answers.
    if (target)
        return target;
    auto responds = [&](NSObject* o) { return o && o->respondsToSelector(action); };
    // The modal window takes the place of the key window even when another window is key, so an
    // action without a target cannot reach views behind a dialog.
    NSWindow* key = modalWindow() ? modalWindow() : m_keyWindow;
    if (key)
    {
        for (NSView* view = key->firstResponder(); view; view = view->superview())
        {
            if (responds(view))
                return view;
        }
        if (responds(key))
            return key;
        if (responds(key->delegate()))
            return key->delegate();
        NSWindowController* controller = key->windowController();
        if (responds(controller))
            return controller;
        if (controller && responds(controller->document()))
            return controller->document();
    }
    if (responds(const_cast<NSApplication*>(this)))
        return const_cast<NSApplication*>(this);
    if (responds(m_delegate))
        return m_delegate;
    return nullptr;
}

bool NSApplication::sendAction(const SEL& action, NSObject* target, NSObject* sender)
{
    if (action.empty())
        return false;
    NSObject* receiver = targetForAction(action, target);
    if (!receiver)
        return false;
    // The receiver may release itself or the sender while it handles the action.
    receiver->retain();
    NSRetain(sender);
    bool handled = receiver->performSelector(action, sender);
    NSRelease(sender);
    receiver->release();
    return handled;
}

void NSApplication::setMainMenu(NSMenu* menu)
{
    NSAssignRetained(m_mainMenu, menu);
}

void NSApplication::endOfEvent()
{
    NSAutoreleasePool::drainCurrent();
}

void NSApplication::terminate(NSObject*)
{
    // Set before the handler runs, so the handler already sees terminateRequested() as true.
    m_terminate = true;
    if (m_terminateHandler)
        m_terminateHandler();
}

void NSApplication::setKeyWindow(NSWindow* window)
{
    m_keyWindow = window;
    if (!window)
        return;
    // Removing the window first keeps it in the order once, at its latest place. Making A, B and
    // then A key leaves B, A, so when A goes B becomes key. A null window clears the key window
    // but leaves this order alone.
    std::erase(m_keyOrder, window);
    m_keyOrder.push_back(window);
}

void NSApplication::windowWillGo(NSWindow* window)
{
    std::erase(m_keyOrder, window);
    if (m_keyWindow == window)
        m_keyWindow = m_keyOrder.empty() ? nullptr : m_keyOrder.back();
}
