#include "editor/mapview/orv3edit_view_raster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "editor/mapview/sprite.h"
#include "framework/ui/pcx_indices.h"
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

// The first of a cell row's n indices at or after `from` that is transparent (bTransparent) or
// opaque; n when none. Eight indices are tested at a time, as the art's rows are long runs.
inline int nextIndexRun(const uint8_t* row, int n, int from, bool bTransparent)
{
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    int x = from;
    for (; x + 8 <= n; x += 8)
    {
        uint64_t v;
        std::memcpy(&v, row + x, 8);
        // 254 and 255 are the bytes that read 0xFF with their lowest bit set: the high bit of each
        // such byte of the mask is set.
        const uint64_t t = v | kOnes;
        uint64_t mask = ((t & kLow7) + kOnes) & t & kHigh;
        if (!bTransparent)
            mask ^= kHigh;
        if (mask != 0)
            return x + std::countr_zero(mask) / 8;
    }
    for (; x < n; ++x)
        if (PCXIndexedImage::IsTransparent(row[x]) == bTransparent)
            return x;
    return n;
}

}  // namespace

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
    if (const PCXIndexedImage* pIndexed = sheet.GetIndexedImage())
    {
        PrepareIndexed(sheet, *pIndexed);
        return;
    }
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
    auto alphaAt = [](const unsigned char* row, int x) { return row[size_t(x) * 4 + 3]; };
    // The spans first, with the place of their pixels; then the pixels, in exactly the memory
    // they need.
    m_rowStart.reserve(size_t(cells) * size_t(m_nCellH) + 1);
    std::vector<const unsigned char*> spanRows;
    // Most cell rows of the art hold one or two spans.
    m_spans.reserve(size_t(cells) * size_t(m_nCellH) * 2);
    spanRows.reserve(m_spans.capacity());
    size_t nPixels = 0;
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
                const uint8_t a = alphaAt(row, x);
                if (a == 0)
                {
                    ++x;
                    continue;
                }
                const bool opaque = a == 255;
                const uint8_t edgeOf = opaque ? 255 : 0;
                const int start = x;
                ++x;
                if (opaque)
                    while (x < m_nCellW && alphaAt(row, x) == edgeOf)
                        ++x;
                else
                    while (x < m_nCellW && alphaAt(row, x) != 0 && alphaAt(row, x) != 255)
                        ++x;
                m_spans.push_back(Span{uint16_t(start), uint16_t(x - start), uint32_t(nPixels), opaque});
                spanRows.push_back(row);
                nPixels += size_t(x - start);
                (opaque ? m_nOpaquePixels : m_nEdgePixels) += size_t(x - start);
            }
        }
    }
    m_pixels.resize(nPixels);
    uint32_t* out = m_pixels.data();
    for (size_t k = 0; k < m_spans.size(); ++k)
    {
        const Span& span = m_spans[k];
        const unsigned char* in = spanRows[k] + size_t(span.x) * 4;
        // An opaque pixel premultiplies to itself: only its samples change places.
        if (span.opaque)
            for (int i = 0; i < span.length; ++i, in += 4)
                *out++ = uint32_t(in[2]) | uint32_t(in[1]) << 8 | uint32_t(in[0]) << 16 | 0xFF000000u;
        else
            for (int i = 0; i < span.length; ++i, in += 4)
                *out++ = premultiplied(in);
    }
    m_spans.shrink_to_fit();
    m_rowStart.push_back(uint32_t(m_spans.size()));
    m_nCells = cells;
}

void CSheetRaster::PrepareIndexed(const CSprite& sheet, const PCXIndexedImage& image)
{
    const CSize cell = sheet.GetSpriteDimensions();
    const int perRow = sheet.GetSpritesPerRow();
    if (!image.indices || cell.cx < 1 || cell.cy < 1 || cell.cx > 0xFFFF || perRow < 1)
        return;
    const int cells = sheet.GetNumSprites();
    if (cells < 1)
        return;
    m_pSource = sheet.GetPixelSource();
    m_nCellW = cell.cx;
    m_nCellH = cell.cy;
    // An index is either transparent or opaque: every span is copied, none blended.
    uint32_t frameColour[256];
    for (int i = 0; i < 256; ++i)
        frameColour[i] = swapRedBlue(image.colours[i]) | 0xFF000000u;
    m_rowStart.reserve(size_t(cells) * size_t(m_nCellH) + 1);
    std::vector<const uint8_t*> spanRows;
    m_spans.reserve(size_t(cells) * size_t(m_nCellH) * 2);
    spanRows.reserve(m_spans.capacity());
    size_t nPixels = 0;
    for (int n = 0; n < cells; ++n)
    {
        const int left = m_nCellW * (n % perRow);
        const int top = m_nCellH * (n / perRow);
        for (int r = 0; r < m_nCellH; ++r)
        {
            m_rowStart.push_back(uint32_t(m_spans.size()));
            const int sy = top + r;
            if (int64_t(left) + m_nCellW > image.width || sy >= image.height)
                continue;  // a cell cut off by the image's edge keeps only what lies inside
            const uint8_t* row = image.Row(sy) + left;
            for (int x = nextIndexRun(row, m_nCellW, 0, false); x < m_nCellW;)
            {
                const int end = nextIndexRun(row, m_nCellW, x, true);
                m_spans.push_back(Span{uint16_t(x), uint16_t(end - x), uint32_t(nPixels), true});
                spanRows.push_back(row);
                nPixels += size_t(end - x);
                x = nextIndexRun(row, m_nCellW, end, false);
            }
        }
    }
    m_nOpaquePixels = nPixels;
    m_pixels.resize(nPixels);
    uint32_t* out = m_pixels.data();
    for (size_t k = 0; k < m_spans.size(); ++k)
    {
        const Span& span = m_spans[k];
        const uint8_t* in = spanRows[k] + span.x;
        for (int i = 0; i < span.length; ++i)
            *out++ = frameColour[in[i]];
    }
    m_spans.shrink_to_fit();
    m_rowStart.push_back(uint32_t(m_spans.size()));
    m_nCells = cells;
}

void CSheetRaster::DrawCell(CMapFrame& frame, int nCell, int x, int y) const
{
    if (nCell < 0 || nCell >= m_nCells)
        return;
    const CRect& area = frame.GetArea();
    if (y >= area.bottom || y + m_nCellH <= area.top || x >= area.right || x + m_nCellW <= area.left)
        return;
    frame.AddCell(*this, nCell, x, y, y - area.top, y + m_nCellH - area.top);
}

void CSheetRaster::DrawCellRows(CMapFrame& frame, int nCell, int x, int y, int fy0, int fy1) const
{
    if (nCell < 0 || nCell >= m_nCells)
        return;
    const CRect& area = frame.GetArea();
    // Cell rows that fall inside the frame's rows [fy0, fy1).
    const int r0 = std::max(0, fy0 + area.top - y);
    const int r1 = std::min(m_nCellH, fy1 + area.top - y);
    if (r0 >= r1 || x >= area.right || x + m_nCellW <= area.left)
        return;
    const int fx = x - area.left;  // the cell's left edge in frame columns
    const int fw = frame.GetWidth();
    const uint32_t* src = m_pixels.data();
    const size_t base = size_t(nCell) * size_t(m_nCellH);
    if (m_nEdgePixels == 0 && fx >= 0 && fx + m_nCellW <= fw)
    {
        // Most cells of a frame: wholly between its left and right edges, every span copied.
        const Span* spans = m_spans.data();
        const uint32_t* rowStart = m_rowStart.data() + base;
        for (int r = r0; r < r1; ++r)
        {
            uint32_t* dst = frame.Row(y + r - area.top) + fx;
            for (uint32_t k = rowStart[r]; k < rowStart[r + 1]; ++k)
                std::memcpy(dst + spans[k].x, src + spans[k].offset, size_t(spans[k].length) * 4);
        }
        return;
    }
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
