#include "editor/mapview/orv3edit_view_frame.h"

#include <algorithm>
#include <cstdlib>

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
    ++m_nLineGeneration;
    m_nLinesInTable = 0;
}

void CMapFrame::AddCell(const CSheetRaster& raster, int nCell, int x, int y, int top, int bottom)
{
    if (!m_pPixels || top >= bottom)
        return;
    m_items.push_back(Item{&raster, nCell, x, y, 0, 0, std::max(top, 0), std::min(bottom, GetHeight()), 0});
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
    const Item line{nullptr, 0, x0, y0, x1, y1, std::max(std::min(y0, y1) - m_rcArea.top, 0),
                    std::min(std::max(y0, y1) - m_rcArea.top + 1, GetHeight()), colour};
    if (IsRepeatedLine(line))
        return;
    m_items.push_back(line);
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
        {
            if (m_nStride == w)
                std::fill_n(Row(fy0), size_t(fy1 - fy0) * size_t(w), m_nFill);
            else
                for (int y = fy0; y < fy1; ++y)
                    std::fill_n(Row(y), size_t(w), m_nFill);
        }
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
    ++m_nLineGeneration;
    m_nLinesInTable = 0;
}

void CMapFrame::DrawLineRows(const Item& line, int fy0, int fy1)
{
    const uint32_t colour = line.colour;
    // The error walk of the drawing model's strokes, which steps the major axis at every pixel
    // and the minor one when the error says so; only the pixels inside the frame and the band
    // are written, and the walk stops once it has left the band for good.
    const int x0 = line.x0, y0 = line.y0, x1 = line.x1, y1 = line.y1;
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    const unsigned w = unsigned(GetWidth()), bandH = unsigned(fy1 - fy0);
    int fx = x0 - m_rcArea.left, fy = y0 - m_rcArea.top;
    // Past the band in the walk's own direction: no pixel of the band follows.
    auto pastBand = [&](int y) { return stepY > 0 ? y >= fy1 : y < fy0; };
    int err = dx - dy;
    if (dx >= dy)
    {
        for (int i = 0; i <= dx; ++i)
        {
            if (unsigned(fx) < w && unsigned(fy - fy0) < bandH)
                Row(fy)[fx] = colour;
            const int e2 = 2 * err;
            err -= dy;
            fx += stepX;
            if (e2 <= dx)
            {
                err += dx;
                fy += stepY;
                if (pastBand(fy))
                    return;
            }
        }
    }
    else
    {
        for (int i = 0; i <= dy; ++i)
        {
            if (unsigned(fx) < w && unsigned(fy - fy0) < bandH)
                Row(fy)[fx] = colour;
            const int e2 = 2 * err;
            if (e2 >= -dy)
            {
                err -= dy;
                fx += stepX;
            }
            err += dx;
            fy += stepY;
            if (pastBand(fy))
                return;
        }
    }
}

uint32_t CMapFrame::PixelAt(int x, int y) const
{
    if (!m_pPixels || !m_rcArea.PtInRect(CPoint(x, y)))
        return 0;
    return swapRedBlue(Row(y - m_rcArea.top)[x - m_rcArea.left]);
}
