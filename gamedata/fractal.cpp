/*
 * Fills a grid with random heights on a coarse lattice, then halves the spacing pass by pass,
 * setting each new point to the average of its neighbours plus a shrinking random offset. fracInit
 * must run before sampling, since it sets both the heights and the map scales. A guide field has
 * to be built beforehand, because tectonicAction only reads its cells to place the rifts.
 * getHeight and getHeightFromPercent then read the finished grid without changing it.
 */
#include "gamedata/fractal.h"

#include <cassert>
#include <cstring>

PlasmaFractal::PlasmaFractal()
    : m_nWidth(0), m_nHeight(0), m_nFlags(0), m_dXScale(0.0), m_dYScale(0.0)
{
    // This seed never shapes a field: fracInit seeds again before its first draw.
    m_rand.seed(0);
    std::memset(m_abyGrid, 0, sizeof(m_abyGrid));
}

void PlasmaFractal::fixEdges()
{
    if (m_nFlags & FRAC_SEA_BORDER)
    {
        for (int x = 0; x < GRID_COLS; ++x)
        {
            setCell(x, 0, 0);
            setCell(x, GRID_ROWS - 1, 0);
        }
    }
    else if (m_nFlags & FRAC_WRAP_Y)
    {
        for (int x = 0; x < GRID_COLS; ++x)
            setCell(x, GRID_ROWS - 1, getCell(x, 0));
    }
    // Cells are stored column by column, so a whole column moves in one block. It runs after the
    // row step so that the corners of column 128 match too.
    if (m_nFlags & FRAC_WRAP_X)
        std::memcpy(&m_abyGrid[(GRID_COLS - 1) * GRID_ROWS], &m_abyGrid[0], GRID_ROWS);
}

unsigned long PlasmaFractal::fracInit(int nWidth, int nHeight, int nCoarseness, int nFlags, unsigned long ulSeed,
                                      PlasmaFractal* pGuide)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nFlags = nFlags;
    const uint32_t dwSeed = static_cast<uint32_t>(ulSeed);
    m_rand.seed(dwSeed != 0 ? dwSeed : ZERO_SEED_STAND_IN);
    // A size of 0 would give an infinite scale and an undefined conversion in getHeight; such a
    // field is never sampled, so it simply samples column and row 0.
    m_dXScale = nWidth > 0 ? 128.0 / nWidth : 0.0;
    m_dYScale = nHeight > 0 ? 64.0 / nHeight : 0.0;

    // Coarseness 0 starts at level 6, random points 64 cells apart; 6 or more starts at level 0,
    // where every computed cell is random and nothing is averaged.
    int nStartLevel = 6 - nCoarseness;
    if (nStartLevel < 0)
        nStartLevel = 0;
    if (nStartLevel > 6)
        nStartLevel = 6;
    int e = 7;

    // The discarded draw is part of the sequence; removing it would change every field made from a
    // given seed.
    m_rand.get();

    for (int nLevel = nStartLevel; nLevel >= 0; --nLevel)
    {
        const int s = 1 << nLevel;
        // Points next to the far edge read column 128 or row 64, so the copies must be current
        // before the pass.
        fixEdges();
        // A wrapped axis leaves out its last line, which fixEdges fills. This also changes the
        // number of draws and so the whole field.
        const int nCols = (128 >> nLevel) + ((nFlags & FRAC_WRAP_X) ? 0 : 1);
        const int nRows = (64 >> nLevel) + ((nFlags & FRAC_WRAP_Y) ? 0 : 1);
        const int nRange = 1 << (e + 1);
        const int nOffset = 1 << e;
        for (int i = 0; i < nCols; ++i)
        {
            const int x = i * s;
            for (int j = 0; j < nRows; ++j)
            {
                const int y = j * s;
                if (nLevel == nStartLevel)
                {
                    setCell(x, y, static_cast<unsigned char>(m_rand.get(256)));
                    continue;
                }
                int v;
                const bool bOddI = (i & 1) != 0;
                const bool bOddJ = (j & 1) != 0;
                // Points even in both directions were set by coarser passes. The averages below
                // read only such points, so results do not depend on cells set earlier in the same
                // pass.
                if (!bOddI && !bOddJ)
                    continue;
                if (!bOddI)
                    v = (getCell(x, y - s) + getCell(x, y + s)) >> 1;
                else if (!bOddJ)
                    v = (getCell(x - s, y) + getCell(x + s, y)) >> 1;
                else
                    v = (getCell(x - s, y - s) + getCell(x + s, y - s) + getCell(x - s, y + s) +
                         getCell(x + s, y + s)) >> 2;
                // The first averaged pass has offset 64, so an average of 100 and a draw of 10
                // give 46. The offset halves with each pass.
                v += m_rand.get(static_cast<unsigned short>(nRange)) - nOffset;
                if (v < 0)
                    v = 0;
                if (v > 255)
                    v = 255;
                setCell(x, y, static_cast<unsigned char>(v));
            }
        }
        --e;
    }
    // The last pass changed the edges after its own call, so they are set once more.
    fixEdges();

    if (pGuide != nullptr)
        tectonicAction(pGuide);
    return ulSeed;
}

// Scales heights by k/16 at distance k on both sides of a centre column that shifts from row to
// row with the guide. A guide value of 168 gives d1 = 5, so a height of 160 in column 9 or 1 (k =
// 4) becomes 40. goodX wraps columns that fall off either side.
void PlasmaFractal::tectonicAction(PlasmaFractal* pGuide)
{
    for (int y = 0; y < GRID_ROWS; ++y)
    {
        for (int k = 0; k < 16; ++k)
        {
            const int d1 = (pGuide->getCell(96, y) - 128) / 8;
            int a = goodX(k + d1);
            setCell(a, y, static_cast<unsigned char>(getCell(a, y) * k / 16));
            int b = goodX(d1 - k);
            setCell(b, y, static_cast<unsigned char>(getCell(b, y) * k / 16));
            if (m_nFlags & FRAC_SECOND_RIFT)
            {
                const int d2 = (pGuide->getCell(32, y) - 128) / 4;
                a = goodX(k + d2 + 64);
                // The second rift blends towards 1 instead of 0: at k = 0 the result is 16 / 16 =
                // 1.
                setCell(a, y, static_cast<unsigned char>((getCell(a, y) * k + 16 - k) / 16));
                b = goodX(d2 - k + 64);
                setCell(b, y, static_cast<unsigned char>((getCell(b, y) * k + 16 - k) / 16));
            }
        }
    }
    // goodX never yields column 128, so it is copied again from the cut column 0, whatever the
    // wrap flags say.
    std::memcpy(&m_abyGrid[(GRID_COLS - 1) * GRID_ROWS], &m_abyGrid[0], GRID_ROWS);
}

unsigned char PlasmaFractal::getHeight(int x, int y) const
{
    assert(x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight);
    // On a map 256 wide the scale is 0.5, so x = 3 lands at 1.5 and takes half of column 1 and
    // half of column 2.
    const double fx = m_dXScale * x;
    const double fy = m_dYScale * y;
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    double tx = fx - ix;
    double ty = fy - iy;
    // Off-map coordinates are a caller's fault; keep the reads inside the grid all the same.
    if (ix < 0 || ix > 127 || iy < 0 || iy > 63)
    {
        ix = ix < 0 ? 0 : (ix > 127 ? 127 : ix);
        iy = iy < 0 ? 0 : (iy > 63 ? 63 : iy);
        tx = 0.0;
        ty = 0.0;
    }
    double dSum = 0.0;
    dSum += getCell(ix, iy) * (1.0 - tx) * (1.0 - ty);
    dSum += getCell(ix + 1, iy) * tx * (1.0 - ty);
    dSum += getCell(ix, iy + 1) * (1.0 - tx) * ty;
    dSum += getCell(ix + 1, iy + 1) * tx * ty;
    int h = static_cast<int>(dSum);
    if (h < 0)
        h = 0;
    if (h > 255)
        h = 255;
    if (m_nFlags & FRAC_PERCENT)
        h = (h * 100) >> 8;
    return static_cast<unsigned char>(h);
}

unsigned char PlasmaFractal::getHeightFromPercent(unsigned char byPercent) const
{
    const int p = byPercent > 100 ? 100 : byPercent;
    // One histogram stands in for the rescans of the halving search: "cells below mid" is then a
    // prefix sum, and the answer is the same.
    int anBelow[257];
    int anHist[256] = {};
    // Column 128 and row 64 may be mere copies and are left out. That leaves 128 x 64 = 8192
    // cells, which is why the share below divides by a shift of 13.
    for (int x = 0; x < 128; ++x)
        for (int y = 0; y < 64; ++y)
            ++anHist[getCell(x, y)];
    anBelow[0] = 0;
    for (int v = 0; v < 256; ++v)
        anBelow[v + 1] = anBelow[v] + anHist[v];

    // The share of cells below lo never exceeds p; an equal share also moves lo up. The search
    // starts at a proportional guess, not the middle: 50 percent starts at 127. It ends when
    // halving no longer moves mid off lo, and 0 percent answers 0 at once.
    int lo = 0;
    int hi = 255;
    int mid = p * 255 / 100;
    while (mid != lo)
    {
        const int q = (anBelow[mid] * 100) >> 13;
        if (q > p)
        {
            hi = mid;
            mid = (mid + lo) / 2;
        }
        else
        {
            lo = mid;
            mid = (hi + mid) / 2;
        }
    }
    return static_cast<unsigned char>(mid);
}
