/*
 * Keeps a button's state to on, off or mixed. Values set as numbers or text and the state changes
 * of a click all go through setState, which fits them to the mixed-state flag before storing them.
 */
#include "platform/cocoa/nsbutton.h"

#include "platform/cocoa/nsstring.h"

int NSNormalizedState(int state, bool allowsMixedState)
{
    // For example, -5 becomes mixed (-1) where that is allowed and on (1) where it is not.
    if (state < 0)
        return allowsMixedState ? NSMixedState : NSOnState;
    return state > 0 ? NSOnState : NSOffState;
}

int NSNextState(int state, bool allowsMixedState)
{
    if (!allowsMixedState)
        return state == NSOffState ? NSOnState : NSOffState;
    switch (state)
    {
    case NSOnState:
        return NSOffState;
    case NSOffState:
        return NSMixedState;
    default:
        return NSOnState;
    }
}

NSButton::NSButton(NSRect frame) : NSControl(frame) {}

NSButton::~NSButton() = default;

void NSButton::setButtonType(NSButtonType type)
{
    m_type = type;
    didChange();
}

void NSButton::setTitle(const std::string& title)
{
    m_title = title;
    didChange();
}

void NSButton::setState(int state)
{
    m_state = NSNormalizedState(state, m_allowsMixedState);
    didChange();
}

void NSButton::setAllowsMixedState(bool allows)
{
    m_allowsMixedState = allows;
    // A mixed state may not outlive the permission for it, so it turns to on, as setState would
    // make it.
    if (!allows && m_state == NSMixedState)
        m_state = NSOnState;
    didChange();
}

int NSButton::nextState() const
{
    return NSNextState(m_state, m_allowsMixedState);
}

void NSButton::setNextState()
{
    setState(nextState());
}

std::string NSButton::stringValue() const
{
    return NSStringFromInt(m_state);
}

void NSButton::setStringValue(const std::string& value)
{
    setState(NSStringIntValue(value));
}

bool NSButton::performClick()
{
    if (!isEnabled())
        return false;
    switch (m_type)
    {
    case NSSwitchButton:
    case NSToggleButton:
    case NSPushOnPushOffButton:
        setNextState();
        break;
    case NSRadioButton:
        // Clicking a radio button that is already on leaves it on, yet the action is still sent.
        setState(NSOnState);
        break;
    default:
        break;
    }
    // Sent after the state change, so that the receiver reads the new state.
    sendAction();
    return true;
}
