/*
 * Builds the scroll view as a small tree: the clip view is its subview, and the document view is
 * the clip view's first subview. The member pointers hold no references of their own; the view
 * hierarchy keeps the subviews alive.
 */
#include "platform/cocoa/nsscrollview.h"

#include <algorithm>

NSScroller::NSScroller(NSRect frame) : NSControl(frame) {}

NSScroller::~NSScroller() = default;

NSClipView::NSClipView(NSRect frame) : NSView(frame) {}

NSClipView::~NSClipView() = default;

void NSClipView::scrollToPoint(NSPoint point)
{
    setBoundsOrigin(point);
}

NSScrollView::NSScrollView(NSRect frame) : NSView(frame), m_clip(new NSClipView(NSRect{{0, 0}, frame.size}))
{
    addSubview(m_clip);
    // Gives up the creator's reference, leaving the one held by the hierarchy.
    m_clip->release();
}

NSScrollView::~NSScrollView() = default;

void NSScrollView::setDocumentView(NSView* view)
{
    if (view == documentView())
        return;
    // The old view must go first, since documentView() answers the clip view's front subview. A
    // nil view just empties the clip view.
    if (NSView* old = documentView())
        old->removeFromSuperview();
    if (view)
        m_clip->addSubview(view);
    didChange();
}

void NSScrollView::setHasVerticalScroller(bool flag)
{
    if (flag == hasVerticalScroller())
        return;
    if (flag)
    {
        m_vertical = new NSScroller;
        addSubview(m_vertical);
        m_vertical->release();
    }
    else
    {
        m_vertical->removeFromSuperview();
        // Cleared because removal may have destroyed the scroller, and because
        // hasVerticalScroller() tests this pointer.
        m_vertical = nullptr;
    }
    didChange();
}

void NSScrollView::setHasHorizontalScroller(bool flag)
{
    if (flag == hasHorizontalScroller())
        return;
    if (flag)
    {
        m_horizontal = new NSScroller;
        addSubview(m_horizontal);
        m_horizontal->release();
    }
    else
    {
        m_horizontal->removeFromSuperview();
        m_horizontal = nullptr;
    }
    didChange();
}
