#pragma once
// Buttons: push buttons, check boxes (switch buttons) and single radio buttons.
//
// States are Cocoa's: NSOffState 0, NSOnState 1, NSMixedState -1. A button that does not allow
// the mixed state takes a mixed (negative) state as on; any positive state is on. A check box
// cycles on -> off -> mixed -> on when it allows the mixed state, and on <-> off otherwise
// (setNextState). A button's intValue is its state.
#include <string>

#include "platform/cocoa/nscontrol.h"

enum NSCellStateValue
{
    NSMixedState = -1,
    NSOffState = 0,
    NSOnState = 1,
};

enum NSButtonType
{
    NSMomentaryPushInButton = 7,
    NSPushOnPushOffButton = 1,
    NSToggleButton = 2,
    NSSwitchButton = 3,
    NSRadioButton = 4,
};

// The state rules shared by buttons and the cells of a radio matrix.
int NSNormalizedState(int state, bool allowsMixedState);
int NSNextState(int state, bool allowsMixedState);

class NSButton : public NSControl
{
public:
    explicit NSButton(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSButton"; }

    NSButtonType buttonType() const { return m_type; }
    void setButtonType(NSButtonType type);
    bool isCheckBox() const { return m_type == NSSwitchButton; }

    std::string title() const override { return m_title; }
    void setTitle(const std::string& title) override;

    int state() const { return m_state; }
    void setState(int state);
    bool allowsMixedState() const { return m_allowsMixedState; }
    void setAllowsMixedState(bool allows);
    int nextState() const;
    void setNextState();

    int intValue() const override { return m_state; }
    void setIntValue(int value) override { setState(value); }
    double doubleValue() const override { return m_state; }
    void setDoubleValue(double value) override { setState(static_cast<int>(value)); }
    std::string stringValue() const override;
    void setStringValue(const std::string& value) override;

    // "\r" makes the window's default button, "\x1b" its cancel button (nswindow.h).
    const std::string& keyEquivalent() const { return m_keyEquivalent; }
    void setKeyEquivalent(const std::string& key) { m_keyEquivalent = key; }

    // The user's click: a check box, toggle or radio button moves to its next state (a radio
    // button only turns on), then the action is sent. Refused (false) when disabled, and a
    // user's click also when a modal session runs for another window.
    bool performClick() override;
    bool userClick() { return userCanReach() && performClick(); }

protected:
    ~NSButton() override;

private:
    NSButtonType m_type = NSMomentaryPushInButton;
    std::string m_title;
    int m_state = NSOffState;
    bool m_allowsMixedState = false;
    std::string m_keyEquivalent;
};
