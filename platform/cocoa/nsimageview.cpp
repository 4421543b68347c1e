/*
 * Swaps the retained image through NSAssignRetained and calls didChange() on each set, even with
 * the same image.
 */
#include "platform/cocoa/nsimageview.h"

NSImageView::NSImageView(NSRect frame) : NSControl(frame) {}

NSImageView::~NSImageView()
{
    NSRelease(m_image);
}

void NSImageView::setImage(NSObject* image)
{
    NSAssignRetained(m_image, image);
    didChange();
}
