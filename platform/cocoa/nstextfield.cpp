/*
 * Adds change and end-of-editing notices to the control's value handling. Typing and the
 * take...ValueFrom methods meet in postTextDidChange, while setStringValue stays silent and clears
 * the typed mark. Both notices go to the delegate first and then to the notification centre, with
 * the field retained throughout because a handler may release it.
 */
#include "platform/cocoa/nstextfield.h"

NSTextField::NSTextField(NSRect frame) : NSControl(frame) {}

NSTextField::~NSTextField() = default;

void NSTextField::setEditable(bool editable)
{
    m_editable = editable;
    didChange();
}

void NSTextField::setStringValue(const std::string& value)
{
    m_typed = false;
    NSControl::setStringValue(value);
}

void NSTextField::takeIntValueFrom(NSObject* sender)
{
    // A sender that is not a control has no value to take, so neither the text nor the listeners
    // are touched; the two methods below do the same.
    if (!nsCast<NSControl>(sender))
        return;
    NSControl::takeIntValueFrom(sender);
    postTextDidChange();
}

void NSTextField::takeDoubleValueFrom(NSObject* sender)
{
    if (!nsCast<NSControl>(sender))
        return;
    NSControl::takeDoubleValueFrom(sender);
    postTextDidChange();
}

void NSTextField::takeStringValueFrom(NSObject* sender)
{
    if (!nsCast<NSControl>(sender))
        return;
    NSControl::takeStringValueFrom(sender);
    postTextDidChange();
}

bool NSTextField::userType(const std::string& text)
{
    if (!isEnabled() || !m_editable || !userCanReach())
        return false;
    // With a limit of 5, "abcdefg" is stored as "abcde"; a limit of 0 skips the cut.
    if (m_maxLength > 0 && text.size() > static_cast<size_t>(m_maxLength))
        setStringValue(text.substr(0, static_cast<size_t>(m_maxLength)));
    else
        setStringValue(text);
    // Set after setStringValue, which clears it, and before the notice, so that a handler that
    // sets its own value leaves the mark cleared.
    m_typed = true;
    postTextDidChange();
    return true;
}

bool NSTextField::userEndEditing()
{
    if (!isEnabled() || !m_editable || !userCanReach())
        return false;
    retain();
    // The action runs before the end-of-editing notice, so those listeners see whatever the action
    // changed.
    sendAction();
    NSNotification note{NSControlTextDidEndEditingNotification, this};
    if (auto* d = dynamic_cast<NSControlTextEditingDelegate*>(delegate()))
        d->controlTextDidEndEditing(note);
    NSNotificationCenter::defaultCenter()->postNotification(note);
    release();
    return true;
}

void NSTextField::postTextDidChange()
{
    retain();
    NSNotification note{NSControlTextDidChangeNotification, this};
    if (auto* d = dynamic_cast<NSControlTextEditingDelegate*>(delegate()))
        d->controlTextDidChange(note);
    NSNotificationCenter::defaultCenter()->postNotification(note);
    release();
}

NSTextField* NSMakeLabel(const std::string& text)
{
    auto* label = new NSTextField;
    label->setEditable(false);
    label->setSelectable(false);
    label->setBezeled(false);
    label->setStringValue(text);
    return label;
}
