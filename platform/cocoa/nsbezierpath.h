#pragma once
// A path of straight segments with a line width. stroke() draws it in the current colour of the
// current graphics context; the path keeps its points, so stroking again draws them again.
#include <vector>

#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsobject.h"

class NSBezierPath : public NSObject
{
public:
    enum ElementKind
    {
        MoveTo,
        LineTo,
    };
    struct Element
    {
        ElementKind kind;
        NSPoint point;
        bool operator==(const Element&) const = default;
    };

    NSBezierPath() = default;
    static NSBezierPath* bezierPath();  // autoreleased

    void moveToPoint(NSPoint point);
    // A line from the current point; with no current point yet the point starts the path.
    void lineToPoint(NSPoint point);
    void stroke() const;

    void setLineWidth(CGFloat width) { m_lineWidth = width; }
    CGFloat lineWidth() const { return m_lineWidth; }
    bool isEmpty() const { return m_elements.empty(); }
    NSPoint currentPoint() const { return m_elements.empty() ? NSPoint{} : m_elements.back().point; }
    const std::vector<Element>& elements() const { return m_elements; }

    const char* className() const override { return "NSBezierPath"; }

private:
    std::vector<Element> m_elements;
    CGFloat m_lineWidth = 1;
};
