#pragma once
// The map view's frame buffer: the exposed rectangle, into which the prepared sheets' cells and
// the grid's lines are drawn, and which then reaches the screen as one picture.
//
// What is drawn is listed first and drawn when the frame is rendered, band by band of rows: each
// band gets the background and then every cell and line that reaches it, in the order they were
// given. A band's rows stay in the processor's cache while the ground, what stands on it and the
// grid are drawn over each other, where drawing each cell at once would fetch the frame's rows
// from memory again for every layer. Every pixel receives the same writes in the same order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/geometry.h"

class CSheetRaster;
class NSBitmapImageRep;

// The frame: opaque pixels of a rectangle of view points, each a word 0xFFRRGGBB (the layout of
// the window system's 32-bit surfaces, so the front shows it without conversion).
class CMapFrame
{
public:
    CMapFrame();
    ~CMapFrame();
    CMapFrame(const CMapFrame&) = delete;
    CMapFrame& operator=(const CMapFrame&) = delete;

    // Rows a band of the rendering holds: a band of a wide view is a few hundred kilobytes.
    static constexpr int kBandRows = 32;

    // Makes the frame cover the rectangle (view points) with the background colour (a COLORREF)
    // under whatever is drawn. FALSE for an empty rectangle or one too large to hold.
    BOOL Begin(const CRect& rcArea, uint32_t crBackground = 0);
    // The same over memory of the caller's (words 0xFFRRGGBB, strideWords apart), which must
    // hold the rectangle until EndInPlace.
    BOOL BeginOver(const CRect& rcArea, uint32_t crBackground, uint32_t* pPixels, size_t strideWords);
    bool IsInPlace() const { return m_bInPlace; }
    // Renders and lets go of the caller's memory: the frame is empty until the next Begin.
    void EndInPlace();
    // Draws what is listed: the background first (the first time after Begin), then the cells
    // and lines in their order. What is listed afterwards goes over it at the next Render.
    void Render();
    // Whether something is listed, or the background still to be drawn.
    bool HasPending() const { return m_bBackgroundDue || !m_items.empty(); }

    const CRect& GetArea() const { return m_rcArea; }
    int GetWidth() const { return m_rcArea.Width(); }
    int GetHeight() const { return m_rcArea.Height(); }
    uint32_t* Row(int y) { return m_pPixels + size_t(y) * size_t(m_nStride); }
    const uint32_t* Row(int y) const { return m_pPixels + size_t(y) * size_t(m_nStride); }

    // Lists a one-pixel line in a COLORREF from pixel (x0, y0) to pixel (x1, y1), both ends
    // drawn, the steps chosen as the drawing model's own rendering of a stroke chooses them;
    // clipped. The same line again over nothing but lines of its colour changes no pixel and is
    // left out (neighbouring diamonds of the grid share their edges).
    void DrawLine(int x0, int y0, int x1, int y1, uint32_t crColour);
    // Lists cell nCell of the raster with its top-left corner at view point (x, y), reaching
    // frame rows [top, bottom); the raster must stay as it is until the frame is rendered.
    void AddCell(const CSheetRaster& raster, int nCell, int x, int y, int top, int bottom);
    // The pixel at view point (x, y), as rendered, as RGBA bytes in one word (red in the low
    // byte); 0 outside.
    uint32_t PixelAt(int x, int y) const;

    // The representation the frame lives in (rows from the top, 32-bit words, no alpha), for
    // compositing onto a view once rendered; kept between frames of the same size.
    NSBitmapImageRep* GetRep() const { return m_pRep; }

private:
    struct Item
    {
        const CSheetRaster* raster;  // null: a line
        int cell;
        int x0, y0, x1, y1;  // a cell's corner (x0, y0), a line's ends, in view points
        int top, bottom;     // the frame rows reached
        uint32_t colour;     // a line's, as a frame word
        uint32_t runs;       // a line's first run in m_lineRuns, that of frame row `top`
    };
    // The frame columns [c0, c1) a line covers in one frame row (none when c0 >= c1): the
    // walk's pixels in a row are side by side.
    struct Run
    {
        int c0, c1;
    };
    void Start(uint32_t crBackground);
    void WalkLine(const Item& line);
    void DrawLineRows(const Item& line, int fy0, int fy1);
    bool IsRepeatedLine(const Item& line);

    NSBitmapImageRep* m_pRep = nullptr;
    uint32_t* m_pPixels = nullptr;
    int m_nStride = 0;  // in pixels
    CRect m_rcArea;
    bool m_bInPlace = false;
    uint32_t m_nFill = 0xFF000000u;
    bool m_bBackgroundDue = false;
    std::vector<uint32_t> m_fillRow;  // a row of the background
    std::vector<Item> m_items;
    std::vector<Run> m_lineRuns;
    // Each band's items, in order: band b's are m_bandItems[m_bandStart[b] .. m_bandStart[b + 1]).
    std::vector<uint32_t> m_bandStart;
    std::vector<uint32_t> m_bandItems;
    // The lines listed since the last cell or line of another colour, by their ends: an
    // open-addressed table of item numbers + 1 (0 free), cleared by bumping the generation.
    std::vector<uint64_t> m_lineTable;
    uint32_t m_nLineGeneration = 1;
    size_t m_nLinesInTable = 0;
    uint32_t m_nTableColour = 0;
};
