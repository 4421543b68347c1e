/*
 * Checks PlasmaFractal against separately written reference code and pinned hashes. RefLcg repeats
 * the random draws, so a field can be predicted cell by cell as long as the draws come in the same
 * order. gridHash reduces a whole grid to one number, and percentileByScanning is the slow search
 * that the class's percentile lookup must match. Other tests overwrite cells with setCell to see
 * the rifts and the sampling by themselves.
 */
#include "gamedata/fractal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// An independent copy of the generator's arithmetic, so the field can be checked draw by draw.
struct RefLcg
{
    uint32_t state;
    int next()
    {
        // The unsigned product wraps at 32 bits, which is part of the sequence.
        state = state * 1103515245u + 12345u;
        return int((state >> 16) & 0x7FFF);
    }
    // next gives 0 to 32767, so the shifted product lies in 0 to n - 1: for n = 256 the largest
    // draw gives 255.
    int get(int n) { return int((uint32_t(n) * uint32_t(next())) >> 15); }
};

uint32_t gridHash(const PlasmaFractal& f)
{
    // Each step mixes the cell into the running value, so two grids with the same cells in another
    // order hash differently. The walk goes column by column and includes the edge column and row.
    uint32_t h = 2166136261u;
    for (int x = 0; x < PlasmaFractal::GRID_COLS; ++x)
        for (int y = 0; y < PlasmaFractal::GRID_ROWS; ++y)
            h = (h ^ f.getCell(x, y)) * 16777619u;
    return h;
}

// The percentile search as first designed: one scan of the cells per halving step.
int percentileByScanning(const PlasmaFractal& f, int p)
{
    if (p > 100)
        p = 100;
    // The search keeps mid between lo and hi and stops when mid equals lo. For p = 0 both start at
    // 0, so it returns 0 without a scan.
    int lo = 0, hi = 255, mid = p * 255 / 100;
    while (mid != lo)
    {
        int count = 0;
        for (int x = 0; x < 128; ++x)
            for (int y = 0; y < 64; ++y)
                if (f.getCell(x, y) < mid)
                    ++count;
        // The scan covers 128 * 64 = 8192 cells, leaving out the last column and row, so the shift
        // by 13 divides by the cell count and q is a whole percentage.
        const int q = (count * 100) >> 13;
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
    return mid;
}

} // namespace

TEST(PlasmaFractal, SingleLevelIsIndependentDrawsInColumnOrder)
{
    for (int flags : {0, PlasmaFractal::FRAC_WRAP_X | PlasmaFractal::FRAC_WRAP_Y})
    {
        PlasmaFractal f;
        f.fracInit(100, 100, 6, flags, 1, nullptr);
        RefLcg r{1};
        // Without this the prediction is one draw off: for seed 1 the first draw would put 131 in
        // cell (0, 0) instead of 44.
        r.next(); // the warm-up
        // A wrapped edge is copied from the opposite side and not drawn. Drawing it here would
        // shift every later value.
        const int cols = (flags & PlasmaFractal::FRAC_WRAP_X) ? 128 : 129;
        const int rows = (flags & PlasmaFractal::FRAC_WRAP_Y) ? 64 : 65;
        for (int x = 0; x < cols; ++x)
            for (int y = 0; y < rows; ++y)
                ASSERT_EQ(f.getCell(x, y), r.get(256)) << "flags " << flags << " cell " << x << "," << y;
        if (flags != 0)
        {
            for (int y = 0; y < 65; ++y)
                EXPECT_EQ(f.getCell(128, y), f.getCell(0, y));
            for (int x = 0; x < 129; ++x)
                EXPECT_EQ(f.getCell(x, 64), f.getCell(x, 0));
        }
    }
    PlasmaFractal f;
    // Coarseness 9 starts with the same draws as a single-level field. For seed 1 the draw after
    // the warm-up is 5758, and 5758 * 256 / 32768 gives 44.
    f.fracInit(100, 100, 9, 0, 1, nullptr);
    EXPECT_EQ(f.getCell(0, 0), 44);
    EXPECT_EQ(f.getCell(0, 1), 79);
    EXPECT_EQ(f.getCell(0, 2), 136);
}

TEST(PlasmaFractal, SecondLevelAveragesNeighboursPlusOffset)
{
    // Coarseness 5: level 1 draws every even point, level 0 fills the rest with an offset of
    // get(128) - 64, in visiting order.
    PlasmaFractal f;
    f.fracInit(100, 100, 5, 0, 7, nullptr);
    RefLcg r{7};
    r.next();
    unsigned char ref[129][65] = {};
    for (int i = 0; i <= 64; ++i)
        for (int j = 0; j <= 32; ++j)
            ref[i * 2][j * 2] = (unsigned char)r.get(256);
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    for (int x = 0; x <= 128; ++x)
        for (int y = 0; y <= 64; ++y)
        {
            int v;
            // Even points were drawn at level 1 and must be skipped without a draw, or the offsets
            // after them no longer line up.
            if (!(x & 1) && !(y & 1))
                continue;
            // An odd coordinate always has even neighbours within the grid, and those are level 1
            // points. The averages therefore do not depend on the visiting order; only the offsets
            // do.
            if (!(x & 1))
                v = (ref[x][y - 1] + ref[x][y + 1]) >> 1;
            else if (!(y & 1))
                v = (ref[x - 1][y] + ref[x + 1][y]) >> 1;
            else
                v = (ref[x - 1][y - 1] + ref[x + 1][y - 1] + ref[x - 1][y + 1] + ref[x + 1][y + 1]) >> 2;
            // The offset runs from -64 to 63, so the sum can leave the byte range and is clamped
            // before it is stored.
            ref[x][y] = (unsigned char)clamp(v + r.get(128) - 64);
        }
    for (int x = 0; x <= 128; ++x)
        for (int y = 0; y <= 64; ++y)
            ASSERT_EQ(f.getCell(x, y), ref[x][y]) << x << "," << y;
}

TEST(PlasmaFractal, EdgeFlags)
{
    PlasmaFractal f;
    // With both flags set the zero border must hold in the top and bottom rows. The second field
    // drops the sea border, so its bottom row shows the plain copy of row 0.
    f.fracInit(100, 60, 2, PlasmaFractal::FRAC_WRAP_X | PlasmaFractal::FRAC_SEA_BORDER | PlasmaFractal::FRAC_WRAP_Y,
               99, nullptr);
    for (int x = 0; x < 129; ++x)
    {
        EXPECT_EQ(f.getCell(x, 0), 0);
        EXPECT_EQ(f.getCell(x, 64), 0);
    }
    for (int y = 0; y < 65; ++y)
        EXPECT_EQ(f.getCell(128, y), f.getCell(0, y));
    for (int x = 0; x < 100; x += 2)
        EXPECT_EQ(f.getHeight(x, 0), 0);

    PlasmaFractal g;
    g.fracInit(100, 60, 2, PlasmaFractal::FRAC_WRAP_Y, 99, nullptr);
    for (int x = 0; x < 129; ++x)
        EXPECT_EQ(g.getCell(x, 64), g.getCell(x, 0));
}

TEST(PlasmaFractal, SameSeedSameFieldAndZeroSeedIsFixed)
{
    PlasmaFractal a, b, z, s;
    // fracInit returns the seed it was given, and does so for 0 too, although the generator then
    // runs on ZERO_SEED_STAND_IN.
    EXPECT_EQ(a.fracInit(256, 256, 2, 1, 12345, nullptr), 12345ul);
    b.fracInit(256, 256, 2, 1, 12345, nullptr);
    EXPECT_EQ(gridHash(a), gridHash(b));
    EXPECT_EQ(z.fracInit(256, 256, 2, 1, 0, nullptr), 0ul);
    s.fracInit(256, 256, 2, 1, PlasmaFractal::ZERO_SEED_STAND_IN, nullptr);
    EXPECT_EQ(gridHash(z), gridHash(s));
    // Only the low 32 bits of the seed reach the generator.
    PlasmaFractal w;
    // The added bit lies above the low 32, so the generator still starts from 12345.
    w.fracInit(256, 256, 2, 1, 12345ul + (1ul << 32), nullptr);
    EXPECT_EQ(gridHash(w), gridHash(a));
}

TEST(PlasmaFractal, KnownFields)
{
    // Pinned outputs: a change here changes every generated map.
    struct Case { int coarse, flags; uint32_t seed; uint32_t grid; uint32_t sampled; };
    const Case cases[] = {
        {2, 1, 1, 182475281u, 221040462u},
        {3, 1 | 8, 4242, 1521177708u, 1783527238u},
        {5, 2, 77, 1774310546u, 1347183446u},
    };
    for (const Case& c : cases)
    {
        PlasmaFractal f;
        f.fracInit(100, 90, c.coarse, c.flags, c.seed, nullptr);
        uint32_t h = 2166136261u;
        for (int y = 0; y < 90; ++y)
            for (int x = y & 1; x < 100; x += 2)
                h = (h ^ f.getHeight(x, y)) * 16777619u;
        EXPECT_EQ(gridHash(f), c.grid);
        EXPECT_EQ(h, c.sampled);
    }
    // A continents field: the guide built first, then the main field cut by both rifts.
    PlasmaFractal guide, main;
    guide.fracInit(100, 90, 2, 0, 7u + 12345u, nullptr);
    main.fracInit(100, 90, 2, 1 | 8 | PlasmaFractal::FRAC_SECOND_RIFT, ~7u, &guide);
    // The main field depends on the guide's cells, so a changed guide would fail both checks and a
    // changed main field only the second.
    EXPECT_EQ(gridHash(guide), 888296164u);
    EXPECT_EQ(gridHash(main), 1900733734u);
}

TEST(PlasmaFractal, PercentilesMatchTheScanningSearch)
{
    for (uint32_t seed : {1u, 2u, 3u, 99999u})
    {
        PlasmaFractal f;
        f.fracInit(100, 100, 2, 1 | 8, seed, nullptr);
        // Percentages above 100 must give the same answer as 100.
        for (int p = 0; p <= 120; ++p)
            ASSERT_EQ(f.getHeightFromPercent((unsigned char)p), percentileByScanning(f, p)) << seed << " " << p;
        EXPECT_EQ(f.getHeightFromPercent(0), 0);
        EXPECT_EQ(f.getHeightFromPercent(100), 255);
        EXPECT_EQ(f.getHeightFromPercent(255), 255);
    }
    // A flat field: every cell below 201 and none below 200.
    PlasmaFractal flat;
    flat.fracInit(100, 100, 2, 0, 5, nullptr);
    for (int x = 0; x < 129; ++x)
        for (int y = 0; y < 65; ++y)
            flat.setCell(x, y, 200);
    // For 50 the search narrows from 127 to 200, where no cell is lower, while at 201 all of them
    // are.
    EXPECT_EQ(flat.getHeightFromPercent(50), percentileByScanning(flat, 50));
}

TEST(PlasmaFractal, RiftFloors)
{
    PlasmaFractal guide;
    guide.fracInit(100, 100, 2, 0, 31337, nullptr);
    for (int flags : {1, 1 | PlasmaFractal::FRAC_SECOND_RIFT})
    {
        PlasmaFractal f;
        f.fracInit(100, 100, 2, flags, 4711, nullptr);
        // Lift every cell so the floors stand out.
        for (int x = 0; x < 129; ++x)
            for (int y = 0; y < 65; ++y)
                f.setCell(x, y, 255);
        f.tectonicAction(&guide);
        for (int y = 0; y < 65; ++y)
        {
            // The guide's cell moves the rift by -16 to 15 columns, and goodX wraps a negative
            // column to the other side of the grid.
            const int d1 = (guide.getCell(96, y) - 128) / 8;
            EXPECT_EQ(f.getCell(PlasmaFractal::goodX(d1), y), 0) << y;
            // k = 1 leaves 255 / 16 (a column the second rift never reaches).
            EXPECT_EQ(f.getCell(PlasmaFractal::goodX(d1 + 1), y), 15) << y;
            if (flags & PlasmaFractal::FRAC_SECOND_RIFT)
            {
                // This offset runs from -32 to 31, which keeps the column between 32 and 95, so no
                // wrap is needed. The floor of this rift is 1, not 0.
                const int d2 = (guide.getCell(32, y) - 128) / 4;
                EXPECT_EQ(f.getCell(d2 + 64, y), 1) << y;
                EXPECT_EQ(f.getCell(d2 + 64 + 1, y), (255 + 15) / 16) << y;
            }
            else
                EXPECT_EQ(f.getCell(64, y), 255);
            EXPECT_EQ(f.getCell(128, y), f.getCell(0, y));
        }
    }
    // Negative offsets divide toward zero: guide 127 gives d1 = 0, not -1.
    PlasmaFractal g2, f2;
    g2.fracInit(100, 100, 2, 0, 1, nullptr);
    f2.fracInit(100, 100, 2, 1, 2, nullptr);
    for (int y = 0; y < 65; ++y)
        g2.setCell(96, y, 127);
    for (int x = 0; x < 129; ++x)
        for (int y = 0; y < 65; ++y)
            f2.setCell(x, y, 160);
    f2.tectonicAction(&g2);
    EXPECT_EQ(f2.getCell(0, 10), 0);
    // Column 127 is one step left of the rift across the wrap, so it keeps 160 / 16 = 10. Rounding
    // down instead would put the floor here.
    EXPECT_EQ(f2.getCell(127, 10), 160 * 1 / 16);
}

TEST(PlasmaFractal, BilinearSampling)
{
    PlasmaFractal f;
    f.fracInit(256, 128, 2, 0, 3, nullptr); // scale 0.5: every odd map coordinate is a midpoint
    for (int x = 0; x < 129; ++x)
        for (int y = 0; y < 65; ++y)
            f.setCell(x, y, (unsigned char)((x * 7 + y * 13) & 0xFF));
    // Map position (10, 20) falls exactly on cell (5, 10), which holds 35 + 130 = 165.
    EXPECT_EQ(f.getHeight(10, 20), f.getCell(5, 10));
    EXPECT_EQ(f.getHeight(11, 20), (f.getCell(5, 10) + f.getCell(6, 10)) / 2);
    const int four = f.getCell(5, 10) + f.getCell(6, 10) + f.getCell(5, 11) + f.getCell(6, 11);
    // The four cells are 165, 172, 178 and 185, with a sum of 700 and a mean of 175.
    EXPECT_EQ(f.getHeight(11, 21), four / 4);

    PlasmaFractal pc;
    pc.fracInit(128, 64, 2, PlasmaFractal::FRAC_PERCENT, 3, nullptr);
    pc.setCell(3, 4, 255);
    pc.setCell(3, 5, 128);
    // Both values fit a scale of 100 / 256: 255 gives 99 and 128 gives 50, so a full cell does not
    // reach 100.
    EXPECT_EQ(pc.getHeight(3, 4), 99);
    EXPECT_EQ(pc.getHeight(3, 5), 50);
}

TEST(PlasmaFractal, ZeroSizeDoesNotDivideByZero)
{
    PlasmaFractal f;
    f.fracInit(0, 0, 2, 0, 3, nullptr);
    // What matters is that both calls return; the bound only uses the result.
    EXPECT_LE(f.getHeightFromPercent(50), 255);
}
