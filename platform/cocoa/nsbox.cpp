/*
 * Builds a group box whose content view is as large as the box itself.
 */
#include "platform/cocoa/nsbox.h"

NSBox::NSBox(NSRect frame) : NSView(frame), m_contentView(new NSView(NSRect{{0, 0}, frame.size}))
{
    addSubview(m_contentView);
    // Gives up the creation reference; the box holds the view as its subview.
    m_contentView->release();
}

NSBox::~NSBox() = default;

void NSBox::setTitle(const std::string& title)
{
    m_title = title;
    didChange();
}
