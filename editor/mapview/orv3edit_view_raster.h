#pragma once
// The map view's own renderer: sprites composited straight into a frame buffer of the exposed
// rectangle (orv3edit_view_frame.h), which then reaches the screen as one picture.
//
// A sheet is prepared once, when its art is loaded: its pixels are converted to premultiplied
// 32-bit words of the frame's layout (alpha in the top byte, then red, green, blue) and every
// cell's rows are cut into spans of opaque pixels, copied as they are, and edge pixels, blended;
// fully transparent pixels are left out. A sheet of palette indices has no edge pixels.
// Most of a diamond sprite is either opaque or transparent, so a blit moves few bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/mapview/orv3edit_view_frame.h"

class CSprite;
struct PCXIndexedImage;

class CSheetRaster
{
public:
    // Converts the sheet's pixels and cuts its cells; an invalid sheet leaves the raster empty.
    // A sheet of palette indices is cut from them, never from an RGBA image.
    void Prepare(const CSprite& sheet);
    void Clear();
    bool IsEmpty() const { return m_nCells == 0; }
    int GetCellCount() const { return m_nCells; }
    // The sheet's pixel source this raster was made from (so a shared sheet can be prepared
    // again when it changes).
    const void* GetSource() const { return m_pSource; }

    // Composites cell nCell with its top-left corner at view point (x, y) into the frame,
    // clipped to the frame, when the frame is rendered. A cell outside the sheet draws nothing.
    void DrawCell(CMapFrame& frame, int nCell, int x, int y) const;
    // The frame's rendering: the cell's rows that fall on frame rows [fy0, fy1), now.
    void DrawCellRows(CMapFrame& frame, int nCell, int x, int y, int fy0, int fy1) const;

    // Counts of the prepared spans, for the benchmarks' and tests' figures.
    size_t GetOpaquePixels() const { return m_nOpaquePixels; }
    size_t GetEdgePixels() const { return m_nEdgePixels; }

private:
    void PrepareIndexed(const CSprite& sheet, const PCXIndexedImage& image);

    struct Span
    {
        uint16_t x;      // first column inside the cell
        uint16_t length;
        uint32_t offset; // first pixel in m_pixels
        bool opaque;
    };
    int m_nCellW = 0;
    int m_nCellH = 0;
    int m_nCells = 0;
    std::vector<uint32_t> m_pixels;   // premultiplied words, the kept pixels of every span
    std::vector<Span> m_spans;
    std::vector<uint32_t> m_rowStart; // per cell and row, the first span; one more at the end
    const void* m_pSource = nullptr;
    size_t m_nOpaquePixels = 0;
    size_t m_nEdgePixels = 0;
};
