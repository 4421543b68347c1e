#pragma once
// The map view's own renderer: sprites composited straight into a frame buffer of the exposed
// rectangle, which then reaches the screen as one picture.
//
// A sheet is prepared once, when its art is loaded: its pixels are converted to premultiplied
// 32-bit words of the frame's layout (alpha in the top byte, then red, green, blue) and every
// cell's rows are cut into spans of opaque pixels, copied as they are, and edge pixels, blended;
// fully transparent pixels are left out. A sheet of palette indices has no edge pixels.
// Most of a diamond sprite is either opaque or transparent, so a blit moves few bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/geometry.h"

class CSprite;
class NSBitmapImageRep;
struct PCXIndexedImage;

// The frame: opaque pixels of a rectangle of view points, each a word 0xFFRRGGBB (the layout of
// the window system's 32-bit surfaces, so the front shows it without conversion).
class CMapFrame
{
public:
    CMapFrame();
    ~CMapFrame();
    CMapFrame(const CMapFrame&) = delete;
    CMapFrame& operator=(const CMapFrame&) = delete;

    // Makes the frame cover the rectangle (view points) with the background colour (a COLORREF)
    // under whatever is drawn. FALSE for an empty rectangle or one too large to hold.
    //
    // The background is not filled first: the ground's cells cover nearly all of a frame, so the
    // frame starts with its ground open, tracks which pixels the cells drawn so far have covered,
    // and fills only the rest when the ground is finished (explicitly, or by the first line
    // drawn). Drawing while the ground is open gives the same pixels as onto a filled frame.
    BOOL Begin(const CRect& rcArea, uint32_t crBackground = 0);
    // The same over memory of the caller's (words 0xFFRRGGBB, strideWords apart), which must
    // hold the rectangle until EndInPlace.
    BOOL BeginOver(const CRect& rcArea, uint32_t crBackground, uint32_t* pPixels, size_t strideWords);
    bool IsInPlace() const { return m_bInPlace; }
    // Lets go of the caller's memory: the frame is empty until the next Begin.
    void EndInPlace();
    // Fills what the ground left uncovered; nothing once done.
    void FinishGround();
    bool IsGroundOpen() const { return m_bGroundOpen; }
    const CRect& GetArea() const { return m_rcArea; }
    int GetWidth() const { return m_rcArea.Width(); }
    int GetHeight() const { return m_rcArea.Height(); }
    uint32_t* Row(int y) { return m_pPixels + size_t(y) * size_t(m_nStride); }
    const uint32_t* Row(int y) const { return m_pPixels + size_t(y) * size_t(m_nStride); }
    // A one-pixel line in a COLORREF from pixel (x0, y0) to pixel (x1, y1), both ends drawn, the
    // steps chosen as the drawing model's own rendering of a stroke chooses them; clipped.
    void DrawLine(int x0, int y0, int x1, int y1, uint32_t crColour);
    // The pixel at view point (x, y) as RGBA bytes in one word (red in the low byte); 0 outside.
    uint32_t PixelAt(int x, int y) const;

    // The representation the frame lives in (rows from the top, 32-bit words, no alpha), for
    // compositing onto a view once the ground is finished; kept between frames of the same size.
    NSBitmapImageRep* GetRep() const { return m_pRep; }

    // While the ground is open: pixels [c0, c1) of frame row y copied from src, or blended from
    // src's premultiplied words over what lies there (the background where nothing does yet).
    void CopyGround(int y, int c0, int c1, const uint32_t* src);
    void BlendGround(int y, int c0, int c1, const uint32_t* src);

private:
    void StartGround(uint32_t crBackground);
    uint64_t* MaskRow(int y) { return m_covered.data() + size_t(y) * size_t(m_nMaskWords); }
    bool IsCovered(int y, int c) const
    {
        return (m_covered[size_t(y) * size_t(m_nMaskWords) + size_t(c >> 6)] >> (c & 63)) & 1u;
    }

    NSBitmapImageRep* m_pRep = nullptr;
    uint32_t* m_pPixels = nullptr;
    int m_nStride = 0;  // in pixels
    CRect m_rcArea;
    bool m_bInPlace = false;
    uint32_t m_nFill = 0xFF000000u;
    bool m_bGroundOpen = false;
    // One bit a pixel, set once a cell of the open ground has drawn it.
    std::vector<uint64_t> m_covered;
    int m_nMaskWords = 0;
    // A row of the background, the source of the fills.
    std::vector<uint32_t> m_fillRow;
};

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
    // clipped to the frame. A cell outside the sheet draws nothing.
    void DrawCell(CMapFrame& frame, int nCell, int x, int y) const;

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
