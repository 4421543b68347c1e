/*
 * Keeps a number in range and moves it by the increment when the user presses an arrow. Both
 * arrows meet in step, which wraps or clamps, stores the value and then sends the action, so the
 * receiver reads the new number.
 */
#include "platform/cocoa/nsstepper.h"

#include <algorithm>

#include "platform/cocoa/nsstring.h"

NSStepper::NSStepper(NSRect frame) : NSControl(frame) {}

NSStepper::~NSStepper() = default;

double NSStepper::clamp(double value) const
{
    return std::max(m_min, std::min(m_max, value));
}

void NSStepper::setMinValue(double value)
{
    m_min = value;
    m_value = clamp(m_value);
    didChange();
}

void NSStepper::setMaxValue(double value)
{
    // Narrowing the range loses the old value: 50 becomes 30 under a maximum of 30, and raising
    // the maximum again leaves 30.
    m_max = value;
    m_value = clamp(m_value);
    didChange();
}

void NSStepper::setIncrement(double increment)
{
    m_increment = increment;
    didChange();
}

void NSStepper::setDoubleValue(double value)
{
    m_value = clamp(value);
    didChange();
}

std::string NSStepper::stringValue() const
{
    return NSStringFromDouble(m_value);
}

void NSStepper::setStringValue(const std::string& value)
{
    setDoubleValue(NSStringDoubleValue(value));
}

bool NSStepper::step(double delta)
{
    if (!isEnabled())
        return false;
    double next = m_value + delta;
    if (m_wraps && m_max >= m_min)
    {
        // Wrapping lands on the opposite end and drops the excess: in 0 to 59, 58 plus 5 gives 0,
        // not 4.
        if (next > m_max)
            next = m_min;
        else if (next < m_min)
            next = m_max;
    }
    m_value = clamp(next);
    didChange();
    sendAction();
    return true;
}

bool NSStepper::userIncrement()
{
    return userCanReach() && step(m_increment);
}

bool NSStepper::userDecrement()
{
    return userCanReach() && step(-m_increment);
}
