#include "editor/mapview/orv3edit_view_frame.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "editor/mapview/orv3edit_view_raster.h"
#include "platform/cocoa/nsbitmapimagerep.h"

namespace
{

// Red and blue swapped: a frame word as RGBA bytes in a word and back.
inline uint32_t swapRedBlue(uint32_t w)
{
    return (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
}

inline size_t lineHash(int x0, int y0, int x1, int y1)
{
    uint64_t h = uint64_t(uint32_t(x0)) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(uint32_t(y0)) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= uint64_t(uint32_t(x1)) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= uint64_t(uint32_t(y1)) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return size_t(h ^ (h >> 29));
}

}  // namespace

CMapFrame::CMapFrame() = default;

CMapFrame::~CMapFrame()
{
    if (m_pRep)
        m_pRep->release();
}

BOOL CMapFrame::Begin(const CRect& rcArea, uint32_t crBackground)
{
    if (rcArea.IsRectEmpty())
        return FALSE;
    const int w = rcArea.Width();
    const int h = rcArea.Height();
    if (!m_pRep || m_pRep->pixelsWide() != w || m_pRep->pixelsHigh() != h)
    {
        // Three samples in a 32-bit word, the layout of the window system's own surfaces: the
        // front shows it as an opaque picture, with no blending and no conversion.
        NSBitmapImageRep* pRep =
            NSBitmapImageRep::createToOverwrite(w, h, 8, 3, false, NSDeviceRGBColorSpace,
                                                NSBitmapFormatThirtyTwoBitLittleEndian | NSBitmapFormatAlphaFirst, 0, 32);
        if (!pRep)
            return FALSE;
        if (m_pRep)
            m_pRep->release();
        m_pRep = pRep;
    }
    m_rcArea = rcArea;
    m_nStride = int(m_pRep->bytesPerRow() / 4);
    m_pPixels = reinterpret_cast<uint32_t*>(m_pRep->bitmapData());
    m_bInPlace = false;
    Start(crBackground);
    return TRUE;
}

BOOL CMapFrame::BeginOver(const CRect& rcArea, uint32_t crBackground, uint32_t* pPixels, size_t strideWords)
{
    if (rcArea.IsRectEmpty() || !pPixels || strideWords < size_t(rcArea.Width()) || strideWords > size_t(INT32_MAX))
        return FALSE;
    m_rcArea = rcArea;
    m_nStride = int(strideWords);
    m_pPixels = pPixels;
    m_bInPlace = true;
    Start(crBackground);
    return TRUE;
}

void CMapFrame::EndInPlace()
{
    if (!m_bInPlace)
        return;
    Render();
    m_bInPlace = false;
    m_pPixels = nullptr;
    m_rcArea = CRect(0, 0, 0, 0);
}

void CMapFrame::Start(uint32_t crBackground)
{
    m_nFill = swapRedBlue(crBackground & 0x00FFFFFFu) | 0xFF000000u;
    m_bBackgroundDue = true;
    m_items.clear();
    m_lineRuns.clear();
    ++m_nLineGeneration;
    m_nLinesInTable = 0;
}

void CMapFrame::AddCell(const CSheetRaster& raster, int nCell, int x, int y, int top, int bottom)
{
    if (!m_pPixels || top >= bottom)
        return;
    m_items.push_back(Item{&raster, nCell, x, y, 0, 0, std::max(top, 0), std::min(bottom, GetHeight()), 0, 0});
    // A cell may cover a line: a line after it is no repetition.
    ++m_nLineGeneration;
    m_nLinesInTable = 0;
}

void CMapFrame::DrawLine(int x0, int y0, int x1, int y1, uint32_t crColour)
{
    if (!m_pPixels)
        return;
    // A line wholly beside the frame leaves it as it is (the walk's margin draws many).
    if (std::max(x0, x1) < m_rcArea.left || std::min(x0, x1) >= m_rcArea.right || std::max(y0, y1) < m_rcArea.top ||
        std::min(y0, y1) >= m_rcArea.bottom)
        return;
    const uint32_t colour = swapRedBlue(crColour & 0x00FFFFFFu) | 0xFF000000u;
    Item line{nullptr, 0, x0, y0, x1, y1, std::max(std::min(y0, y1) - m_rcArea.top, 0),
              std::min(std::max(y0, y1) - m_rcArea.top + 1, GetHeight()), colour, 0};
    if (IsRepeatedLine(line))
        return;
    // Walked once, now: each band it reaches then draws its rows' runs.
    line.runs = uint32_t(m_lineRuns.size());
    m_lineRuns.resize(m_lineRuns.size() + size_t(line.bottom - line.top), Run{INT_MAX, INT_MIN});
    WalkLine(line);
    m_items.push_back(line);
}

void CMapFrame::WalkLine(const Item& line)
{
    // The error walk of the drawing model's strokes, which steps the major axis at every pixel
    // and the minor one when the error says so. The walk meets every row between the ends once,
    // with its pixels there side by side; it stops once it has left the frame's rows for good.
    Run* const runs = m_lineRuns.data() + line.runs;
    const int top = line.top, bottom = line.bottom;
    const unsigned rows = unsigned(bottom - top);
    const int x0 = line.x0, y0 = line.y0, x1 = line.x1, y1 = line.y1;
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int fx = x0 - m_rcArea.left, fy = y0 - m_rcArea.top;
    auto putRun = [runs, top, rows](int y, int a, int b) {
        if (unsigned(y - top) < rows)
            runs[y - top] = Run{std::min(a, b), std::max(a, b) + 1};
    };
    int err = dx - dy;
    if (dx >= dy)
    {
        int first = fx;  // the row's first pixel
        for (int i = 0; i < dx; ++i)
        {
            const int e2 = 2 * err;
            err -= dy;
            if (e2 <= dx)
            {
                // The row ends with this pixel.
                putRun(fy, first, fx);
                err += dx;
                fy += stepY;
                if (stepY > 0 ? fy >= bottom : fy < top)
                    return;
                first = fx + stepX;
            }
            fx += stepX;
        }
        putRun(fy, first, fx);
    }
    else
    {
        for (int i = 0; i <= dy; ++i)
        {
            putRun(fy, fx, fx);
            const int e2 = 2 * err;
            if (e2 >= -dy)
            {
                err -= dy;
                fx += stepX;
            }
            err += dx;
            fy += stepY;
            if (stepY > 0 ? fy >= bottom : fy < top)
                return;
        }
    }
}

bool CMapFrame::IsRepeatedLine(const Item& line)
{
    if (m_nLinesInTable > 0 && line.colour != m_nTableColour)
    {
        // A line of another colour may cross the earlier ones.
        ++m_nLineGeneration;
        m_nLinesInTable = 0;
    }
    m_nTableColour = line.colour;
    // Entries: the generation in the high half, the item number in the low one; an entry of
    // another generation is free.
    if (m_nLineGeneration == 0)
    {
        // Once in four billion cells: no entry may pass for one of the new generation.
        std::fill(m_lineTable.begin(), m_lineTable.end(), 0);
        m_nLineGeneration = 1;
        m_nLinesInTable = 0;
    }
    if (m_lineTable.size() < 2 * (m_nLinesInTable + 1))
    {
        std::vector<uint64_t> table(std::max<size_t>(1024, m_lineTable.size() * 2), 0);
        const size_t mask = table.size() - 1;
        for (uint64_t e : m_lineTable)
        {
            if (uint32_t(e >> 32) != m_nLineGeneration)
                continue;
            const Item& it = m_items[uint32_t(e)];
            size_t k = lineHash(it.x0, it.y0, it.x1, it.y1) & mask;
            while (table[k] != 0)
                k = (k + 1) & mask;
            table[k] = e;
        }
        m_lineTable.swap(table);
    }
    const size_t mask = m_lineTable.size() - 1;
    for (size_t k = lineHash(line.x0, line.y0, line.x1, line.y1) & mask;; k = (k + 1) & mask)
    {
        const uint64_t e = m_lineTable[k];
        if (uint32_t(e >> 32) != m_nLineGeneration)
        {
            m_lineTable[k] = uint64_t(m_nLineGeneration) << 32 | uint32_t(m_items.size());
            ++m_nLinesInTable;
            return false;
        }
        const Item& it = m_items[uint32_t(e)];
        if (it.x0 == line.x0 && it.y0 == line.y0 && it.x1 == line.x1 && it.y1 == line.y1)
            return true;
    }
}

void CMapFrame::Render()
{
    if (!m_pPixels || !HasPending())
        return;
    const int w = GetWidth(), h = GetHeight();
    // The background goes in a row at a time, copied from a row of it (wide stores, where a
    // fill of words would store one at a time).
    if (m_bBackgroundDue && (m_fillRow.size() != size_t(w) || m_fillRow.front() != m_nFill))
        m_fillRow.assign(size_t(w), m_nFill);
    const int bands = (h + kBandRows - 1) / kBandRows;
    // Each item goes to every band it reaches, in the order of the list.
    m_bandStart.assign(size_t(bands) + 1, 0);
    for (const Item& it : m_items)
        if (it.top < it.bottom)
            for (int b = it.top / kBandRows; b <= (it.bottom - 1) / kBandRows; ++b)
                ++m_bandStart[size_t(b) + 1];
    for (int b = 0; b < bands; ++b)
        m_bandStart[size_t(b) + 1] += m_bandStart[size_t(b)];
    m_bandItems.resize(m_bandStart.back());
    {
        std::vector<uint32_t>& next = m_bandStart;  // filled back to the bands' starts below
        for (uint32_t i = 0; i < m_items.size(); ++i)
        {
            const Item& it = m_items[i];
            if (it.top < it.bottom)
                for (int b = it.top / kBandRows; b <= (it.bottom - 1) / kBandRows; ++b)
                    m_bandItems[next[size_t(b)]++] = i;
        }
        for (int b = bands; b > 0; --b)
            next[size_t(b)] = next[size_t(b) - 1];
        next[0] = 0;
    }
    for (int b = 0; b < bands; ++b)
    {
        const int fy0 = b * kBandRows, fy1 = std::min(h, fy0 + kBandRows);
        if (m_bBackgroundDue)
            for (int y = fy0; y < fy1; ++y)
                std::memcpy(Row(y), m_fillRow.data(), size_t(w) * 4);
        for (uint32_t k = m_bandStart[size_t(b)]; k < m_bandStart[size_t(b) + 1]; ++k)
        {
            const Item& it = m_items[m_bandItems[k]];
            if (it.raster)
                it.raster->DrawCellRows(*this, it.cell, it.x0, it.y0, std::max(fy0, it.top), std::min(fy1, it.bottom));
            else
                DrawLineRows(it, fy0, fy1);
        }
    }
    m_bBackgroundDue = false;
    m_items.clear();
    m_lineRuns.clear();
    ++m_nLineGeneration;
    m_nLinesInTable = 0;
}

void CMapFrame::DrawLineRows(const Item& line, int fy0, int fy1)
{
    const Run* const runs = m_lineRuns.data() + line.runs;
    const int w = GetWidth(), top = line.top;
    const uint32_t colour = line.colour;
    const int y0 = std::max(fy0, top), y1 = std::min(fy1, line.bottom);
    uint32_t* row = Row(y0);
    for (int y = y0; y < y1; ++y, row += m_nStride)
    {
        const Run run = runs[y - top];
        const int c1 = std::min(run.c1, w);
        for (int c = std::max(run.c0, 0); c < c1; ++c)
            row[c] = colour;
    }
}

uint32_t CMapFrame::PixelAt(int x, int y) const
{
    if (!m_pPixels || !m_rcArea.PtInRect(CPoint(x, y)))
        return 0;
    return swapRedBlue(Row(y - m_rcArea.top)[x - m_rcArea.left]);
}
