/*
 * Keeps the slider's number inside its range by passing every new value or limit through clamp.
 * Text and user input end in setDoubleValue too; only the user's path sends the action.
 */
#include "platform/cocoa/nsslider.h"

#include <algorithm>

#include "platform/cocoa/nsstring.h"

NSSlider::NSSlider(NSRect frame) : NSControl(frame) {}

NSSlider::~NSSlider() = default;

double NSSlider::clamp(double value) const
{
    // The minimum is applied last, so it wins when the limits are crossed: minimum 10 and maximum
    // 0 give 10.
    return std::max(m_min, std::min(m_max, value));
}

void NSSlider::setMinValue(double value)
{
    m_min = value;
    m_value = clamp(m_value);
    didChange();
}

void NSSlider::setMaxValue(double value)
{
    m_max = value;
    m_value = clamp(m_value);
    didChange();
}

void NSSlider::setDoubleValue(double value)
{
    m_value = clamp(value);
    didChange();
}

std::string NSSlider::stringValue() const
{
    return NSStringFromDouble(m_value);
}

void NSSlider::setStringValue(const std::string& value)
{
    setDoubleValue(NSStringDoubleValue(value));
}

bool NSSlider::userSetDoubleValue(double value)
{
    if (!isEnabled() || !userCanReach())
        return false;
    setDoubleValue(value);
    sendAction();
    return true;
}
