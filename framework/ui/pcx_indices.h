#pragma once
// The game's 8-bit run-length PCX art decoded to its palette indices, one byte a pixel, with the
// colours the indices stand for. Art that is cut into cells and composited needs no RGBA copy of
// the whole sheet: the cutter reads the indices (254 and 255 are transparent, every other index
// opaque), and an RGBA image is made from them only for a caller that asks for one.
#include <cstddef>
#include <cstdint>
#include <memory>

class NSImage;

struct PCXIndexedImage
{
    int width = 0;
    int height = 0;
    // width x height indices, rows from the top, width bytes apart.
    std::unique_ptr<uint8_t[]> indices;
    // Each index as the four bytes of its decoded pixel (red, green, blue, alpha) in one word:
    // the file's trailing 768 palette bytes, 254 and 255 with alpha 0, as the RGBA decoder makes
    // them.
    uint32_t colours[256] = {};

    static bool IsTransparent(uint8_t index) { return index >= 254; }
    const uint8_t* Row(int y) const { return indices.get() + size_t(y) * size_t(width); }
};

// Decodes a whole PCX file held in memory into image, refusing exactly what CreateDIB_PCX refuses
// with the same line on standard error (and raising the same report for a run byte before the
// palette). The data is not changed. Answers nullptr, or the failure's line without its newline.
const char* DecodePCXIndices(const void* pcxData, unsigned long size, PCXIndexedImage& image);

// The same decoding, saying nothing: it touches only its arguments, so files can be decoded on
// threads of their own. bRunByteAtMarker tells whether the byte before the palette is a run's
// (set as soon as the header has been accepted, also for a file refused after).
const char* DecodePCXIndicesQuietly(const void* pcxData, unsigned long size, PCXIndexedImage& image,
                                    bool& bRunByteAtMarker);
// What DecodePCXIndices says of a quiet decoding's outcome: the check for a run byte at the palette
// marker, and the failure's line on standard error.
void ReportPCXIndicesDecoding(const char* pszFailure, bool bRunByteAtMarker);

// The w x h rectangle at (x, y), counted from the top-left, as an image of its own with the same
// colours; nullptr unless the rectangle lies wholly on the image.
std::unique_ptr<PCXIndexedImage> CutPCXIndices(const PCXIndexedImage& image, int x, int y, int w, int h);

// The RGBA image CreateDIB_PCX makes of the same file (retained once, owned by the caller), or
// nil when the platform cannot hold an image that size.
NSImage* CreateImageFromPCXIndices(const PCXIndexedImage& image);
