#pragma once
// A text field: an editable field or, not editable, a label. Its value is its text.
//
// Every text field of the program behaves as the editor's own text field class, which stands in
// for NSTextField everywhere: take...ValueFrom: (a stepper writing its number into the field)
// posts NSControlTextDidChangeNotification as if the user had typed, so that the dialogs'
// text-change handlers see it. This is the one case where a value set by the program notifies.
#include "platform/cocoa/nscontrol.h"

class NSTextField : public NSControl
{
public:
    explicit NSTextField(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSTextField"; }

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    bool isBezeled() const { return m_bezeled; }
    void setBezeled(bool bezeled) { m_bezeled = bezeled; }

    // The most characters the user may type (a formatter's limit); 0 = no limit. The program's
    // own sets are not cut.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length > 0 ? length : 0; }

    void takeIntValueFrom(NSObject* sender) override;
    void takeDoubleValueFrom(NSObject* sender) override;
    void takeStringValueFrom(NSObject* sender) override;

    // The user replaces the text (typing, pasting): the text changes, the delegate gets
    // controlTextDidChange: and the notification is posted; text beyond maxLength is dropped,
    // as the field would refuse those keys. Refused (false) when the field is
    // disabled or not editable.
    bool userType(const std::string& text);
    // The user ends editing (Return, leaving the field): the action is sent, the delegate gets
    // controlTextDidEndEditing:.
    bool userEndEditing();
    // Whether the text is the user's typing, not yet replaced by a value the program set.
    bool holdsTypedText() const { return m_typed; }
    void setStringValue(const std::string& value) override;
    bool acceptsFirstResponder() const override { return isEnabled() && m_editable; }

protected:
    ~NSTextField() override;

private:
    void postTextDidChange();
    bool m_editable = true;
    bool m_selectable = true;
    bool m_bezeled = true;
    int m_maxLength = 0;
    bool m_typed = false;
};

// A label: a text field that is neither editable nor selectable, without a bezel.
NSTextField* NSMakeLabel(const std::string& text);
