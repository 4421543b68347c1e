/*
 * Keeps a tree of retained views together with each view's geometry, display marks and handlers.
 * Setters store the new state first and then run the change handler through didChange. Display
 * requests collect as a whole-view mark or as clipped parts until display clears them and draws.
 * Tree changes keep reference counts and back pointers in step, and the window is found by walking
 * up to the root, so both conversions and window lookups depend on the superview links.
 */
#include "platform/cocoa/nsview.h"

#include <algorithm>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nswindow.h"

NSView::NSView(NSRect frame) : m_frame(frame) {}

NSView::~NSView()
{
    // A subview retained elsewhere outlives this view, so its back pointer is cleared before the
    // reference is given up.
    for (NSView* view : m_subviews)
    {
        view->m_superview = nullptr;
        view->release();
    }
}

void NSView::setFrame(NSRect frame)
{
    m_frame = frame;
    didChange();
}

void NSView::setFrameSize(NSSize size)
{
    m_frame.size = size;
    didChange();
}

void NSView::setFrameOrigin(NSPoint origin)
{
    m_frame.origin = origin;
    didChange();
}

void NSView::setBoundsOrigin(NSPoint origin)
{
    m_boundsOrigin = origin;
    didChange();
}

void NSView::setNeedsDisplay(bool flag)
{
    m_needsDisplay = flag;
    m_wholeNeedsDisplay = flag;
    // The parts go in both cases: a whole mark covers them, and false withdraws them.
    m_needsDisplayParts.clear();
    if (flag)
        ++m_needsDisplayRequests;
    didChange();
}

void NSView::setNeedsDisplayInRect(NSRect rect)
{
    const NSRect b = bounds();
    // The overlap is taken edge by edge. With bounds (0, 0, 100, 50), a rect at (80, 40) sized 40
    // x 40 gives left 80, bottom 40, right 100, top 50, so a 20 x 10 part is marked.
    const CGFloat left = std::max(rect.origin.x, b.origin.x);
    const CGFloat bottom = std::max(rect.origin.y, b.origin.y);
    const CGFloat right = std::min(rect.origin.x + rect.size.width, b.origin.x + b.size.width);
    const CGFloat top = std::min(rect.origin.y + rect.size.height, b.origin.y + b.size.height);
    if (right <= left || top <= bottom)
        return;
    const NSRect part = NSMakeRect(left, bottom, right - left, top - bottom);
    // The whole mark already covers this part, so nothing is added to the region, but the request
    // still counts and is reported.
    if (m_wholeNeedsDisplay)
    {
        ++m_needsDisplayRequests;
        didChange();
        return;
    }
    m_needsDisplay = true;
    m_needsDisplayParts.add(part);
    ++m_needsDisplayRequests;
    didChange();
}

NSRect NSView::needsDisplayRect() const
{
    if (!m_needsDisplay)
        return NSZeroRect;
    return m_wholeNeedsDisplay ? bounds() : m_needsDisplayParts.bounds();
}

std::vector<NSRect> NSView::needsDisplayRects() const
{
    if (!m_needsDisplay)
        return {};
    if (m_wholeNeedsDisplay)
        return {bounds()};
    return m_needsDisplayParts.rects();
}

void NSView::display()
{
    // The marks are cleared before drawing, so a request made from within drawRect or a handler
    // survives for the next pass.
    m_needsDisplay = false;
    m_wholeNeedsDisplay = false;
    m_needsDisplayParts.clear();
    ++m_displayCount;
    drawRect(bounds());
    if (m_displayHandler)
        m_displayHandler(this);
}

void NSView::displayIfNeeded()
{
    if (m_needsDisplay)
    {
        display();
        return;
    }
    // An unmarked view skips drawRect, yet the pass is counted and the display handler still runs.
    ++m_displayCount;
    if (m_displayHandler)
        m_displayHandler(this);
}

namespace
{
// The offset from a view's coordinates to its window's: a point p of the view lies at
// p + offset in the window.
NSPoint offsetToWindow(const NSView* view)
{
    NSPoint offset;
    for (const NSView* v = view; v; v = v->superview())
    {
        // Each level adds its frame origin and takes off its scroll position. A view at (10, 20)
        // inside a root with bounds origin (0, 100) and frame origin zero gets the offset (10,
        // -80).
        offset.x += v->frame().origin.x - v->bounds().origin.x;
        offset.y += v->frame().origin.y - v->bounds().origin.y;
    }
    return offset;
}
}  // namespace

NSPoint NSView::convertPointFromView(NSPoint point, const NSView* view) const
{
    // Window coordinates are the common ground: a null view stands for them and has offset zero.
    NSPoint from = view ? offsetToWindow(view) : NSPoint{};
    NSPoint to = offsetToWindow(this);
    return NSPoint{point.x + from.x - to.x, point.y + from.y - to.y};
}

NSPoint NSView::convertPointToView(NSPoint point, const NSView* view) const
{
    NSPoint from = offsetToWindow(this);
    NSPoint to = view ? offsetToWindow(view) : NSPoint{};
    return NSPoint{point.x + from.x - to.x, point.y + from.y - to.y};
}

void NSView::drawRect(NSRect dirtyRect)
{
    if (m_drawHandler)
        m_drawHandler(this, dirtyRect);
}

void NSView::addSubview(NSView* view)
{
    // Refusing an ancestor keeps the tree free of cycles, which would make the walks up the
    // superview links endless.
    if (!view || view == this || isDescendantOf(view))
        return;
    // Retained first, because leaving the former superview gives up a reference that may be the
    // last. Adding a view to the same parent again moves it to the end of the list.
    view->retain();
    view->removeFromSuperview();
    view->m_superview = this;
    m_subviews.push_back(view);
    didChange();
}

void NSView::removeFromSuperview()
{
    NSView* parent = m_superview;
    if (!parent)
        return;
    // This comes before the unlinking, since window() finds the window through the superview link.
    if (NSWindow* w = window())
        w->viewWillLeave(this);
    auto it = std::find(parent->m_subviews.begin(), parent->m_subviews.end(), this);
    if (it != parent->m_subviews.end())
        parent->m_subviews.erase(it);
    m_superview = nullptr;
    parent->didChange();
    // The parent's reference is released last, as this may free the view; no member may be touched
    // after it.
    release();
}

NSWindow* NSView::window() const
{
    const NSView* view = this;
    while (view->m_superview)
        view = view->m_superview;
    return view->m_window;
}

bool NSView::userCanReach() const
{
    return NSApplication::sharedApplication()->acceptsUserActionsFor(window());
}

NSScrollView* NSView::enclosingScrollView() const
{
    // The search starts at the superview, so a scroll view asking for itself gets an outer one or
    // null.
    for (NSView* view = m_superview; view; view = view->m_superview)
    {
        if (auto* scroll = nsCast<NSScrollView>(view))
            return scroll;
    }
    return nullptr;
}

bool NSView::isDescendantOf(const NSView* view) const
{
    // The walk starts at the view itself, so a view counts as its own descendant; a null argument
    // gives false.
    for (const NSView* v = this; v; v = v->m_superview)
    {
        if (v == view)
            return true;
    }
    return false;
}

void NSView::setHidden(bool hidden)
{
    m_hidden = hidden;
    didChange();
}

NSView* NSView::viewWithIdentifier(const std::string& identifier)
{
    // Unnamed views hold an empty identifier, so without this check an empty search would match
    // the first of them.
    if (identifier.empty())
        return nullptr;
    if (m_identifier == identifier)
        return this;
    for (NSView* view : m_subviews)
    {
        if (NSView* found = view->viewWithIdentifier(identifier))
            return found;
    }
    return nullptr;
}

void NSView::didChange()
{
    if (m_changeHandler)
        m_changeHandler(this);
}
