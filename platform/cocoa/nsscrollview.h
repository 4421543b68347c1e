#pragma once
// A scroll view: a clip view showing part of a document view, and optional vertical and
// horizontal scrollers. The clip view's bounds origin is the scroll position (lower-left origin).
#include "platform/cocoa/nscontrol.h"

class NSScroller : public NSControl
{
public:
    explicit NSScroller(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSScroller"; }

protected:
    ~NSScroller() override;
};

class NSClipView : public NSView
{
public:
    explicit NSClipView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSClipView"; }

    NSView* documentView() const { return subviews().empty() ? nullptr : subviews().front(); }
    // Moves the visible part to the point as given (callers keep it within the document).
    void scrollToPoint(NSPoint point);

protected:
    ~NSClipView() override;
};

class NSScrollView : public NSView
{
public:
    explicit NSScrollView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSScrollView"; }

    NSClipView* contentView() const { return m_clip; }
    NSView* documentView() const { return m_clip->documentView(); }
    // Retains the view; the former document view is released.
    void setDocumentView(NSView* view);
    NSSize contentSize() const { return m_clip->frame().size; }
    NSRect documentVisibleRect() const { return m_clip->bounds(); }
    void reflectScrolledClipView(NSClipView* clip) { ++m_reflectCount; }
    int reflectCount() const { return m_reflectCount; }

    bool hasVerticalScroller() const { return m_vertical != nullptr; }
    void setHasVerticalScroller(bool flag);
    bool hasHorizontalScroller() const { return m_horizontal != nullptr; }
    void setHasHorizontalScroller(bool flag);
    // Nil when the scroll view has no such scroller.
    NSScroller* verticalScroller() const { return m_vertical; }
    NSScroller* horizontalScroller() const { return m_horizontal; }

protected:
    ~NSScrollView() override;

private:
    NSClipView* m_clip;
    NSScroller* m_vertical = nullptr;
    NSScroller* m_horizontal = nullptr;
    int m_reflectCount = 0;
};
