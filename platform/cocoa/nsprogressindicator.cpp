/*
 * Stores the bar's range, value and flags, and reports each change through didChange so the view
 * can be shown anew. Nothing here clamps, so minimum, maximum and value may be set in any order.
 */
#include "platform/cocoa/nsprogressindicator.h"

NSProgressIndicator::NSProgressIndicator(NSRect frame) : NSView(frame) {}

NSProgressIndicator::~NSProgressIndicator() = default;

void NSProgressIndicator::setMinValue(double value)
{
    m_min = value;
    didChange();
}

void NSProgressIndicator::setMaxValue(double value)
{
    m_max = value;
    didChange();
}

void NSProgressIndicator::setDoubleValue(double value)
{
    m_value = value;
    didChange();
}

void NSProgressIndicator::incrementBy(double delta)
{
    setDoubleValue(m_value + delta);
}

void NSProgressIndicator::setIndeterminate(bool flag)
{
    m_indeterminate = flag;
    didChange();
}

void NSProgressIndicator::startAnimation(NSObject*)
{
    // Only the flag changes; no timer is started here.
    m_animating = true;
    didChange();
}

void NSProgressIndicator::stopAnimation(NSObject*)
{
    m_animating = false;
    didChange();
}
