/*
 * Holds an image's bitmaps: adding one retains it, null is ignored, and the destructor releases
 * them.
 */
#include "platform/cocoa/nsimage.h"

void NSImage::addRepresentation(NSBitmapImageRep* rep)
{
    if (rep)
        m_representations.push_back(NSRetain(rep));
}

NSBitmapImageRep* NSImage::firstRepresentation() const
{
    return m_representations.empty() ? nullptr : m_representations.front();
}

NSImage::~NSImage()
{
    for (NSBitmapImageRep* rep : m_representations)
        rep->release();
}
