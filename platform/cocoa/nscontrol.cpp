/*
 * Stores a control's value as one string and converts it to and from numbers on request, so the
 * base setters all end in setStringValue. An action goes to the handler when one is set, otherwise
 * through the application towards the target. The selector methods let one control set another's
 * value by name.
 */
#include "platform/cocoa/nscontrol.h"

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsstring.h"

NSControl::NSControl(NSRect frame) : NSView(frame) {}

NSControl::~NSControl() = default;

int NSControl::intValue() const
{
    return NSStringIntValue(stringValue());
}

void NSControl::setIntValue(int value)
{
    // The call is virtual, so a subclass that overrides only the string pair gets matching number
    // accessors.
    setStringValue(NSStringFromInt(value));
}

double NSControl::doubleValue() const
{
    return NSStringDoubleValue(stringValue());
}

void NSControl::setDoubleValue(double value)
{
    setStringValue(NSStringFromDouble(value));
}

std::string NSControl::stringValue() const
{
    return m_value;
}

void NSControl::setStringValue(const std::string& value)
{
    m_value = value;
    didChange();
}

void NSControl::takeIntValueFrom(NSObject* sender)
{
    if (auto* control = nsCast<NSControl>(sender))
        setIntValue(control->intValue());
}

void NSControl::takeDoubleValueFrom(NSObject* sender)
{
    if (auto* control = nsCast<NSControl>(sender))
        setDoubleValue(control->doubleValue());
}

void NSControl::takeStringValueFrom(NSObject* sender)
{
    if (auto* control = nsCast<NSControl>(sender))
        setStringValue(control->stringValue());
}

void NSControl::setEnabled(bool enabled)
{
    m_enabled = enabled;
    didChange();
}

bool NSControl::sendAction()
{
    if (m_actionHandler)
    {
        // The handler may drop the last reference to this control; keep it for the call.
        retain();
        m_actionHandler(this);
        release();
        return true;
    }
    // With neither handler nor action name there is nothing to send.
    if (m_action.empty())
        return false;
    return NSApplication::sharedApplication()->sendAction(m_action, m_target, this);
}

bool NSControl::respondsToSelector(const SEL& selector) const
{
    // Keep this list in step with the branches of performSelector.
    return selector == "takeIntValueFrom:" || selector == "takeDoubleValueFrom:" ||
           selector == "takeFloatValueFrom:" || selector == "takeStringValueFrom:" ||
           selector == "performClick:" || NSView::respondsToSelector(selector);
}

bool NSControl::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "takeIntValueFrom:")
        takeIntValueFrom(sender);
    else if (selector == "takeDoubleValueFrom:")
        takeDoubleValueFrom(sender);
    else if (selector == "takeFloatValueFrom:")
        takeFloatValueFrom(sender);
    else if (selector == "takeStringValueFrom:")
        takeStringValueFrom(sender);
    else if (selector == "performClick:")
        performClick();
    else
        return NSView::performSelector(selector, sender);
    // True says that the selector was known, not that it had an effect: performClick on a disabled
    // control also ends here.
    return true;
}

bool NSControl::performClick()
{
    if (!isEnabled())
        return false;
    sendAction();
    // True means the click was accepted, even when sendAction found no receiver.
    return true;
}
