#pragma once
// Decoding of the game's 8-bit run-length PCX art into RGBA images, and cutting rectangles out
// of such images. Both answer a new image (retained once, owned by the caller) or nil.
class NSImage;

// Decodes a whole PCX file held in memory. On return, the ten 16-bit header fields (Xmin, Ymin,
// Xmax, Ymax, HDpi, VDpi, BytesPerLine, PaletteInfo, HscreenSize, VscreenSize) are left in the
// buffer in host byte order, so callers read the image size from it. Palette indexes 254 and
// 255 decode as transparent. A damaged file (too short, sizes that do not add up, data that ends
// before the image) answers nil and is never read past its end; a file whose data cannot hold the
// image it declares, or whose lines are narrower or far longer than its width, is refused before
// any memory is set aside for the image.
NSImage* CreateDIB_PCX(void* pcxData, unsigned long size);

// Why the last CreateDIB_PCX of this thread answered nil (the line it wrote to standard error),
// or nullptr after one that answered an image.
const char* CreateDIB_PCXFailure();

// A new image of w x h pixels holding the rectangle at (x, y), counted from the image's top-left
// corner. Parts of the rectangle outside the image are transparent.
NSImage* CreateDIB_SubImage(void* image, int x, int y, int w, int h);
