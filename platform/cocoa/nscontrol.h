#pragma once
// A control: a view with a value, an enabled flag, a tag and a target/action.
//
// Values the program sets (setIntValue:, setStringValue:, ...) never send the action and post no
// notification. What a user does goes through the control's user...() functions (tests and the
// Qt front call them): they refuse to act on a disabled control or on one that a person cannot
// reach (its window is behind the running modal window, NSView::userCanReach), change the value
// as Cocoa's own event handling would, then send the action and post the control's notification.
//
// The action goes to the target's performSelector; a nil target goes up the responder chain
// (the key window's controller, then the application's delegate, nsapplication.h). A control may
// carry an action handler instead (a plain callback, convenient in tests); it runs in place of
// the target/action.
#include <functional>
#include <string>

#include "platform/cocoa/nsnotificationcenter.h"
#include "platform/cocoa/nsview.h"

// The delegate messages of a control that edits text (text fields).
class NSControlTextEditingDelegate
{
public:
    virtual ~NSControlTextEditingDelegate() = default;
    virtual void controlTextDidChange(const NSNotification& notification) {}
    virtual void controlTextDidEndEditing(const NSNotification& notification) {}
};

class NSControl : public NSView
{
public:
    explicit NSControl(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSControl"; }

    // The value. The base keeps it as text; each kind of control overrides these with its own
    // meaning (a button's state, a pop-up's selected index, a stepper's number).
    virtual int intValue() const;
    virtual void setIntValue(int value);
    virtual double doubleValue() const;
    virtual void setDoubleValue(double value);
    float floatValue() const { return static_cast<float>(doubleValue()); }
    void setFloatValue(float value) { setDoubleValue(value); }
    virtual std::string stringValue() const;
    virtual void setStringValue(const std::string& value);

    // take...ValueFrom: sets this control's value from the sender's (a nil or non-control sender
    // changes nothing). Text fields also post their change notification (nstextfield.h).
    virtual void takeIntValueFrom(NSObject* sender);
    virtual void takeDoubleValueFrom(NSObject* sender);
    void takeFloatValueFrom(NSObject* sender) { takeDoubleValueFrom(sender); }
    virtual void takeStringValueFrom(NSObject* sender);

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);

    NSInteger tag() const { return m_tag; }
    void setTag(NSInteger tag) { m_tag = tag; }

    NSObject* target() const { return m_target; }  // not retained
    void setTarget(NSObject* target) { m_target = target; }
    const SEL& action() const { return m_action; }
    void setAction(const SEL& action) { m_action = action; }
    void setActionHandler(std::function<void(NSControl*)> handler) { m_actionHandler = std::move(handler); }

    // The delegate (not retained): text fields send it NSControlTextEditingDelegate messages.
    NSObject* delegate() const { return m_delegate; }
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    // Sends the action (the handler, or the action to the target); answers whether anyone took it.
    bool sendAction();

    // Understands the take...ValueFrom: selectors, so that one control can be another's target
    // (a stepper whose action is takeIntValueFrom: to its text field) and performClick:.
    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

    // A user's click (buttons override it); the base sends the action when enabled.
    virtual bool performClick();

protected:
    ~NSControl() override;

private:
    std::string m_value;
    bool m_enabled = true;
    NSInteger m_tag = 0;
    NSObject* m_target = nullptr;
    SEL m_action;
    std::function<void(NSControl*)> m_actionHandler;
    NSObject* m_delegate = nullptr;
};
