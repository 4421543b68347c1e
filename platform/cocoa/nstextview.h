#pragma once
// A multi-line text view: its text is kept as the exact 8-bit bytes, line ends included
// ("\r\n" stays "\r\n"). A view, not a control. setString: posts nothing; userSetString (the
// user's edit) tells the delegate and posts NSTextDidChangeNotification.
#include <string>

#include "platform/cocoa/nsnotificationcenter.h"
#include "platform/cocoa/nsview.h"

class NSTextStorage : public NSObject
{
public:
    const char* className() const override { return "NSTextStorage"; }
    const std::string& string() const { return m_string; }
    NSInteger length() const { return static_cast<NSInteger>(m_string.size()); }

protected:
    ~NSTextStorage() override;

private:
    friend class NSTextView;
    std::string m_string;
};

class NSTextDelegate
{
public:
    virtual ~NSTextDelegate() = default;
    virtual void textDidChange(const NSNotification& notification) {}
};

class NSTextView : public NSView
{
public:
    explicit NSTextView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSTextView"; }

    NSTextStorage* textStorage() const { return m_storage; }
    const std::string& string() const { return m_storage->m_string; }
    void setString(const std::string& text);

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }

    NSObject* delegate() const { return m_delegate; }  // not retained
    void setDelegate(NSObject* delegate) { m_delegate = delegate; }

    // Refused (false) when the view is not editable.
    bool userSetString(const std::string& text);

protected:
    ~NSTextView() override;

private:
    NSTextStorage* m_storage;
    bool m_editable = true;
    bool m_selectable = true;
    NSObject* m_delegate = nullptr;
};
