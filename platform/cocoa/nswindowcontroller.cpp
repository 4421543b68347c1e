/*
 * Creates a window from a named description when it is first asked for and keeps it, with its
 * outlets, until the controller is destroyed. Outlets are connected while the description is being
 * loaded; the window is stored after that, and then windowDidLoad runs. Showing loads the window
 * on demand, while closing and outlet lookups work with what is already there.
 */
#include "platform/cocoa/nswindowcontroller.h"

#include <cstdio>

#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/window_description.h"

NSWindowController::NSWindowController(const std::string& windowNibName) : m_nibName(windowNibName) {}

NSWindowController::NSWindowController(NSWindow* window) : m_window(NSRetain(window))
{
    if (m_window)
        m_window->setWindowController(this);
}

NSWindowController::~NSWindowController()
{
    if (m_window)
    {
        // The window may outlive this controller or have been given another one, so its pointer is
        // cleared only if it still points here.
        if (m_window->windowController() == this)
            m_window->setWindowController(nullptr);
        m_window->release();
    }
    for (auto& [name, object] : m_outlets)
        NSRelease(object);
}

NSWindow* NSWindowController::window()
{
    if (!m_window)
        loadWindow();
    return m_window;
}

void NSWindowController::loadWindow()
{
    const NSWindowDescription* description = NSFindWindowDescription(m_nibName);
    if (!description)
    {
        std::fprintf(stderr, "NSWindowController: no window named \"%s\"\n", m_nibName.c_str());
        // m_window stays null after a failure, so the next call to window() tries again.
        return;
    }
    windowWillLoad();
    // connectOutlet is virtual, so a subclass override receives each object. m_window is still
    // null at that point, and calling window() from there would start a second load.
    NSWindow* window = NSLoadWindowDescription(*description, this, [this](const std::string& name, NSObject* object) {
        connectOutlet(name, object);
    });
    if (!window)
        return;
    // Stored before windowDidLoad, so the hook can call window() without loading again.
    m_window = window;
    m_window->setWindowController(this);
    ++m_loadCount;
    windowDidLoad();
}

void NSWindowController::showWindow(NSObject*)
{
    if (NSWindow* w = window())
        w->makeKeyAndOrderFront(this);
}

void NSWindowController::close()
{
    // Uses the member rather than window(), so closing never loads a window.
    if (m_window)
        m_window->close();
}

NSObject* NSWindowController::outlet(const std::string& name) const
{
    auto it = m_outlets.find(name);
    return it == m_outlets.end() ? nullptr : it->second;
}

void NSWindowController::connectOutlet(const std::string& name, NSObject* object)
{
    // A new name starts as a null entry, so first and repeated connections take the same path; a
    // later object replaces the earlier one.
    NSAssignRetained(m_outlets[name], object);
}
