/*
 * Holds a window's state, its retained content view and its first responder, and carries out
 * showing, closing and the user's close, Return and Escape actions. Changes of visibility are
 * stored first, then passed to the shared application, the change handler and the window observer
 * in turn. User actions first ask the application whether the window may be reached, then go
 * through a handler, a button found in the content tree, or the delegate. The content view is
 * never null, which the lookups rely on.
 */
#include "platform/cocoa/nswindow.h"

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nstoolbar.h"
#include "platform/cocoa/nsview.h"

NSScreen* NSScreen::mainScreen()
{
    // Created on first use and kept for the life of the process, so callers may hold the pointer.
    static auto* screen = new NSScreen;
    return screen;
}

void NSScreen::setFrames(NSRect frame, NSRect visibleFrame)
{
    m_frame = frame;
    m_visibleFrame = visibleFrame;
}

// The content view starts at (0, 0) with the window's size, whatever the window's place on the
// screen.
NSWindow::NSWindow(NSRect frame) : m_frame(frame), m_contentView(new NSView(NSRect{{0, 0}, frame.size}))
{
    m_contentView->m_window = this;
}

NSWindow::~NSWindow()
{
    // The application and the observer are told while the content view and toolbar still exist.
    NSApplication::sharedApplication()->windowWillGo(this);
    NSApplication::sharedApplication()->notifyWindowObserver(this, NSApplication::WindowEvent::WillDealloc);
    // The view may outlive the window when retained elsewhere, so its pointer back is cleared.
    m_contentView->m_window = nullptr;
    m_contentView->release();
    NSRelease(m_toolbar);
}

void NSWindow::didChange()
{
    if (m_changeHandler)
        m_changeHandler(this);
}

void NSWindow::setTitle(const std::string& title)
{
    m_title = title;
    didChange();
}

void NSWindow::setFrame(NSRect frame, bool)
{
    m_frame = frame;
    didChange();
}

void NSWindow::setFrameOrigin(NSPoint origin)
{
    m_frame.origin = origin;
    didChange();
}

void NSWindow::center()
{
    NSRect screen = NSScreen::mainScreen()->visibleFrame();
    // On the default visible frame of 1440 x 878, a 400 x 300 window lands at x = (1440 - 400) / 2
    // = 520 and y = (878 - 300) / 2 = 289.
    m_frame.origin.x = screen.origin.x + (screen.size.width - m_frame.size.width) / 2;
    m_frame.origin.y = screen.origin.y + (screen.size.height - m_frame.size.height) / 2;
    ++m_centerCount;
    didChange();
}

void NSWindow::setContentView(NSView* view)
{
    if (!view || view == m_contentView)
        return;
    // The new view may sit inside the old content, so it is retained before it is detached and
    // before the old tree is released.
    view->retain();
    view->removeFromSuperview();
    // Drops a first responder inside the old content before that content can be freed.
    viewWillLeave(m_contentView);
    m_contentView->m_window = nullptr;
    m_contentView->release();
    m_contentView = view;
    m_contentView->m_window = this;
    didChange();
}

NSView* NSWindow::viewWithIdentifier(const std::string& identifier) const
{
    return m_contentView->viewWithIdentifier(identifier);
}

void NSWindow::setToolbar(NSToolbar* toolbar)
{
    NSAssignRetained(m_toolbar, toolbar);
    if (m_toolbar)
        m_toolbar->populateIfNeeded();
    didChange();
}

bool NSWindow::isKeyWindow() const
{
    return NSApplication::sharedApplication()->keyWindow() == this;
}

void NSWindow::makeKeyAndOrderFront(NSObject*)
{
    m_visible = true;
    NSApplication::sharedApplication()->setKeyWindow(this);
    didChange();
    NSApplication::sharedApplication()->notifyWindowObserver(this, NSApplication::WindowEvent::OrderedFront);
}

void NSWindow::orderFront(NSObject*)
{
    // Unlike makeKeyAndOrderFront, this leaves the key window as it is.
    m_visible = true;
    didChange();
    NSApplication::sharedApplication()->notifyWindowObserver(this, NSApplication::WindowEvent::OrderedFront);
}

void NSWindow::orderOut(NSObject*)
{
    m_visible = false;
    NSApplication::sharedApplication()->windowWillGo(this);
    didChange();
    NSApplication::sharedApplication()->notifyWindowObserver(this, NSApplication::WindowEvent::OrderedOut);
}

void NSWindow::close()
{
    // The delegate, an observer or a handler may release the last outside reference during the
    // close; this one keeps the members valid up to the end.
    retain();
    NSNotification note{NSWindowWillCloseNotification, this};
    // The cast gives null for a missing delegate or one that does not implement the protocol, and
    // the call is then skipped. The delegate hears of the close before the notification goes out,
    // both while the window still counts as visible.
    if (auto* d = dynamic_cast<NSWindowDelegate*>(m_delegate))
        d->windowWillClose(note);
    NSNotificationCenter::defaultCenter()->postNotification(note);
    ++m_closeCount;
    m_visible = false;
    NSApplication::sharedApplication()->windowWillGo(this);
    didChange();
    NSApplication::sharedApplication()->notifyWindowObserver(this, NSApplication::WindowEvent::OrderedOut);
    release();
}

void NSWindow::performClose(NSObject*)
{
    auto* d = dynamic_cast<NSWindowDelegate*>(m_delegate);
    if (d && !d->windowShouldClose(this))
        return;
    close();
}

bool NSWindow::makeFirstResponder(NSView* view)
{
    if (view && (view->window() != this || !view->acceptsFirstResponder()))
        return false;
    // Counted before either view is asked, and also when the view already has the focus; views
    // turned away above are not counted.
    ++m_firstResponderRequests;
    if (view == m_firstResponder)
        return true;
    if (m_firstResponder && !m_firstResponder->resignFirstResponder())
        return false;
    // The old view has resigned by now, so if the new one refuses, the window is left with no
    // first responder view.
    m_firstResponder = nullptr;
    if (view && !view->becomeFirstResponder())
        return false;
    m_firstResponder = view;
    return true;
}

void NSWindow::viewWillLeave(NSView* view)
{
    // The pointer is not retained, so it must be dropped when the view or one of its ancestors
    // leaves. The responder is not asked to resign here.
    if (m_firstResponder && m_firstResponder->isDescendantOf(view))
        m_firstResponder = nullptr;
}

namespace
{
NSButton* findButton(NSView* view, const std::string& key)
{
    if (auto* button = nsCast<NSButton>(view))
    {
        if (button->keyEquivalent() == key)
            return button;
    }
    // A button that does not match is searched like other views. The order is depth first, so the
    // earliest match in subview order wins.
    for (NSView* sub : view->subviews())
    {
        if (NSButton* found = findButton(sub, key))
            return found;
    }
    return nullptr;
}
}  // namespace

NSButton* NSWindow::defaultButton() const
{
    return findButton(m_contentView, "\r");
}

NSButton* NSWindow::cancelButton() const
{
    return findButton(m_contentView, "\x1b");
}

void NSWindow::userClose()
{
    if (!NSApplication::sharedApplication()->acceptsUserActionsFor(this))
        return;
    // The handler or a button's action may release the window, and m_visible is still read
    // afterwards.
    retain();
    if (m_closeHandler)
    {
        // A copy is called, so the handler may replace or clear m_closeHandler while it runs.
        auto handler = m_closeHandler;
        handler(this);
    }
    else if (NSButton* cancel = cancelButton())
        cancel->performClick();
    else if (NSButton* ok = defaultButton())
        ok->performClick();
    else
    {
        performClose(nullptr);
        // Nothing else would ever end a modal run of a window that has just left the screen.
        NSApplication* app = NSApplication::sharedApplication();
        // If the delegate refuses the close, m_visible stays true and the modal run goes on. The
        // run is also left alone when another window is the innermost modal one.
        if (!m_visible && app->modalWindow() == this && app->isRunningModalForWindow(this))
            app->abortModal();
    }
    release();
}

bool NSWindow::userPressReturn()
{
    if (!NSApplication::sharedApplication()->acceptsUserActionsFor(this))
        return false;
    NSButton* button = defaultButton();
    // The result is false without a button; otherwise it is what performClick reports.
    return button && button->performClick();
}

bool NSWindow::userPressEscape()
{
    if (!NSApplication::sharedApplication()->acceptsUserActionsFor(this))
        return false;
    NSButton* button = cancelButton();
    return button && button->performClick();
}
