#pragma once
// Replaying the drawing model's display list with a real painter, and the model's bitmaps as
// Qt images.
//
// The list is in the view's coordinates (origin at the lower left, y up); the painter's device
// has its origin at the top left. A view point (x, y) lies at (x - bx, H - (y - by)) on the
// device, where (bx, by) is the view's bounds origin and H its height. Strokes go through pixel
// centres, so that a line along y = 0 covers the bottom row of pixels, as the model's own
// software rendering does.
#include <QIcon>
#include <QImage>
#include <vector>

#include "platform/cocoa/nsgraphicscontext.h"

class QPainter;

// Draws the operations; the painter's clip (the exposed rectangle) is left as the caller set it.
void qtPaintOperations(QPainter& painter, const std::vector<NSDrawOperation>& operations, NSRect bounds);

// A QImage over the representation's own pixels (no copy): valid while the representation lives
// and is not changed. 32-bit representations with alpha are RGBA8888, without it RGBX8888, 24-bit
// ones RGB888; the 32-bit word layout is ARGB32_Premultiplied with alpha, RGB32 without it; other
// layouts give a null image.
QImage qtImageOverRep(const NSBitmapImageRep& rep);
// The first representation of an NSImage (or a representation itself) as a QImage copy; null for
// nil or another object.
QImage qtImageOf(const NSObject* image);
// An icon with every representation of the image, for each screen density it has one for.
QIcon qtIconOf(const NSObject* image);
