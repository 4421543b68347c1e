/*
 * Makes autoreleased colours and passes a colour's components to the current graphics context for
 * drawing.
 */
#include "platform/cocoa/nscolor.h"

#include "platform/cocoa/nsgraphicscontext.h"

NSColor* NSColor::colorWithCalibratedRed(double red, double green, double blue, double alpha)
{
    return NSAutorelease(new NSColor(NSRGBA{red, green, blue, alpha}));
}

NSColor* NSColor::blackColor()
{
    return colorWithCalibratedRed(0, 0, 0, 1);
}

void NSColor::set() const
{
    // Without a current context the call does nothing.
    if (NSGraphicsContext* context = NSGraphicsContext::currentContext())
        context->setColor(m_components);
}
