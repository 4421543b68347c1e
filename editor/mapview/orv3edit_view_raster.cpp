#include "editor/mapview/orv3edit_view_raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "editor/mapview/sprite.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsimage.h"

namespace
{

// Source-over of a premultiplied pixel onto another, both as words with alpha on top: each
// channel of the destination is scaled by 255 - alpha (rounded), two channels per multiply.
inline uint32_t blendOver(uint32_t s, uint32_t d)
{
    const uint32_t ia = 255u - (s >> 24);
    uint32_t rb = (d & 0x00FF00FFu) * ia;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return s + (rb | ag);
}

// An RGBA byte pixel of a sheet as a premultiplied word of the frame's layout.
inline uint32_t premultiplied(const unsigned char* p)
{
    const uint32_t a = p[3];
    auto mul = [a](uint32_t c) { return (c * a + 127u) / 255u; };
    return mul(p[2]) | (mul(p[1]) << 8) | (mul(p[0]) << 16) | (a << 24);
}

// Red and blue swapped: a frame word as RGBA bytes in a word and back.
inline uint32_t swapRedBlue(uint32_t w)
{
    return (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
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
    const uint32_t fill = swapRedBlue(crBackground & 0x00FFFFFFu) | 0xFF000000u;
    for (int y = 0; y < h; ++y)
        std::fill_n(Row(y), w, fill);
    return TRUE;
}

uint32_t CMapFrame::PixelAt(int x, int y) const
{
    if (!m_pPixels || !m_rcArea.PtInRect(CPoint(x, y)))
        return 0;
    return swapRedBlue(Row(y - m_rcArea.top)[x - m_rcArea.left]);
}

void CMapFrame::DrawLine(int x0, int y0, int x1, int y1, uint32_t crColour)
{
    if (!m_pPixels)
        return;
    const uint32_t colour = swapRedBlue(crColour & 0x00FFFFFFu) | 0xFF000000u;
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int guard = 0; guard <= dx - dy; ++guard)
    {
        if (m_rcArea.PtInRect(CPoint(x0, y0)))
            Row(y0 - m_rcArea.top)[x0 - m_rcArea.left] = colour;
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x0 += stepX;
        }
        if (e2 <= dx)
        {
            err += dx;
            y0 += stepY;
        }
    }
}

void CSheetRaster::Clear()
{
    m_nCellW = m_nCellH = m_nCells = 0;
    m_pixels.clear();
    m_spans.clear();
    m_rowStart.clear();
    m_pSource = nullptr;
    m_nOpaquePixels = m_nEdgePixels = 0;
}

void CSheetRaster::Prepare(const CSprite& sheet)
{
    Clear();
    if (!sheet.IsValid())
        return;
    const auto* pImage = nsCast<NSImage>(static_cast<NSObject*>(sheet.GetHandle()));
    const NSBitmapImageRep* pRep = pImage ? pImage->firstRepresentation() : nullptr;
    const CSize cell = sheet.GetSpriteDimensions();
    const int perRow = sheet.GetSpritesPerRow();
    if (!pRep || pRep->bitsPerPixel() != 32 || pRep->samplesPerPixel() != 4 || !pRep->hasAlpha() || cell.cx < 1 ||
        cell.cy < 1 || cell.cx > 0xFFFF || perRow < 1)
        return;
    const int cells = sheet.GetNumSprites();
    if (cells < 1)
        return;
    m_pSource = pImage;
    m_nCellW = cell.cx;
    m_nCellH = cell.cy;
    const unsigned char* bits = pRep->bitmapData();
    const size_t stride = size_t(pRep->bytesPerRow());
    m_rowStart.reserve(size_t(cells) * size_t(m_nCellH) + 1);
    for (int n = 0; n < cells; ++n)
    {
        const int left = m_nCellW * (n % perRow);
        const int top = m_nCellH * (n / perRow);
        for (int r = 0; r < m_nCellH; ++r)
        {
            m_rowStart.push_back(uint32_t(m_spans.size()));
            const int sy = top + r;
            if (left + m_nCellW > pRep->pixelsWide() || sy >= pRep->pixelsHigh())
                continue;  // a cell cut off by the image's edge keeps only what lies inside
            const unsigned char* row = bits + size_t(sy) * stride + size_t(left) * 4;
            int x = 0;
            while (x < m_nCellW)
            {
                const uint8_t a = row[size_t(x) * 4 + 3];
                if (a == 0)
                {
                    ++x;
                    continue;
                }
                const bool opaque = a == 255;
                const int start = x;
                while (x < m_nCellW)
                {
                    const uint8_t b = row[size_t(x) * 4 + 3];
                    if (b == 0 || (b == 255) != opaque)
                        break;
                    ++x;
                }
                Span span{uint16_t(start), uint16_t(x - start), uint32_t(m_pixels.size()), opaque};
                for (int i = start; i < x; ++i)
                    m_pixels.push_back(premultiplied(row + size_t(i) * 4));
                m_spans.push_back(span);
                (opaque ? m_nOpaquePixels : m_nEdgePixels) += size_t(x - start);
            }
        }
    }
    m_rowStart.push_back(uint32_t(m_spans.size()));
    m_nCells = cells;
}

void CSheetRaster::DrawCell(CMapFrame& frame, int nCell, int x, int y) const
{
    if (nCell < 0 || nCell >= m_nCells)
        return;
    const CRect& area = frame.GetArea();
    // Cell rows and columns that fall inside the frame.
    const int r0 = std::max(0, area.top - y);
    const int r1 = std::min(m_nCellH, area.bottom - y);
    if (r0 >= r1 || x >= area.right || x + m_nCellW <= area.left)
        return;
    const int fx = x - area.left;  // the cell's left edge in frame columns
    const int fw = frame.GetWidth();
    const uint32_t* src = m_pixels.data();
    const size_t base = size_t(nCell) * size_t(m_nCellH);
    for (int r = r0; r < r1; ++r)
    {
        uint32_t* dst = frame.Row(y + r - area.top);
        const uint32_t first = m_rowStart[base + size_t(r)];
        const uint32_t last = m_rowStart[base + size_t(r) + 1];
        for (uint32_t k = first; k < last; ++k)
        {
            const Span& s = m_spans[k];
            int c0 = fx + s.x;
            int c1 = c0 + s.length;
            const uint32_t* p = src + s.offset;
            if (c0 < 0)
            {
                p -= c0;
                c0 = 0;
            }
            if (c1 > fw)
                c1 = fw;
            if (c0 >= c1)
                continue;
            if (s.opaque)
                std::memcpy(dst + c0, p, size_t(c1 - c0) * 4);
            else
                for (int c = c0; c < c1; ++c, ++p)
                    dst[c] = blendOver(*p, dst[c]);
        }
    }
}
