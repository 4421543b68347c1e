/*
 * Collects points as move and line elements and passes the whole path to the current graphics
 * context; with no current context, stroke() draws nothing.
 */
#include "platform/cocoa/nsbezierpath.h"

#include "platform/cocoa/nsgraphicscontext.h"

NSBezierPath* NSBezierPath::bezierPath()
{
    return NSAutorelease(new NSBezierPath);
}

void NSBezierPath::moveToPoint(NSPoint point)
{
    m_elements.push_back({MoveTo, point});
}

void NSBezierPath::lineToPoint(NSPoint point)
{
    m_elements.push_back({m_elements.empty() ? MoveTo : LineTo, point});
}

void NSBezierPath::stroke() const
{
    if (NSGraphicsContext* context = NSGraphicsContext::currentContext())
        context->strokePath(*this);
}
