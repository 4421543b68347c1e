#pragma once
// A group box: a titled frame around a content view. A box is a view, not a control: it has no
// enabled flag (enabling or disabling a group box leaves it and its controls alone).
// The controls inside a box are subviews of its content view.
#include "platform/cocoa/nsview.h"

class NSBox : public NSView
{
public:
    explicit NSBox(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSBox"; }

    std::string title() const override { return m_title; }
    void setTitle(const std::string& title) override;

    NSView* contentView() const { return m_contentView; }

protected:
    ~NSBox() override;

private:
    std::string m_title;
    NSView* m_contentView;  // a subview of the box
};
