// Trees: the large and small woods, pine woods and jungles on their tile's diamond (the lowest
// 64 rows of the 76 the tile takes in an 88-row cell).
#include <algorithm>
#include <cmath>
#include <vector>

#include "sampledata/art_pictures.h"

namespace
{
// Each wood is painted as single trees, built from a few shapes standing on a foot point. The
// three draw functions get their feet from treeSpots and paint in the order given, so nearer trees
// overlap those behind. The places come from noise over the cell's index and a seed; the seeds
// differ by kind, size and style, which gives each sheet its own layout.
struct Spot
{
    double x, y;
};

// Tree feet spread over the tile's diamond, back ones first.
std::vector<Spot> treeSpots(const Cell& c, int count, int seed)
{
    std::vector<Spot> spots;
    const double cx = c.x + 64, cy = c.y + 50;
    // Points outside the diamond are dropped, so there are 8 tries per tree; if they run out,
    // fewer than count spots come back.
    for (int i = 0; spots.size() < size_t(count) && i < count * 8; ++i)
    {
        const double a = (noise(i, c.index, seed) - 128) / 128.0, b = (noise(c.index, i, seed + 1) - 128) / 128.0;
        if (std::fabs(a) + std::fabs(b) > 0.85)
            continue;
        spots.push_back(Spot{cx + a * 54, cy + b * 26});
    }
    std::sort(spots.begin(), spots.end(), [](const Spot& l, const Spot& r) { return l.y < r.y; });
    return spots;
}

// The wood's colour on each floor: grassland green, plains olive, tundra dark with snow.
Ramp woodRamp(int style)
{
    // Tundra shares the forest ramp with grassland; the callers add its snow, and drawForest also
    // darkens it.
    return style == 1 ? RampOlive : RampForest;
}
}  // namespace

void drawForest(const Cell& c, bool large)
{
    Canvas& k = c.canvas;
    const Ramp ramp = woodRamp(c.style);
    const int darker = c.style == 2 ? -1 : 0;
    for (const Spot& s : treeSpots(c, large ? 17 : 7, 300 + c.style * 7 + (large ? 0 : 3)))
    {
        const double size = large ? 1.0 : 0.85;
        k.line(s.x, s.y - 5, s.x, s.y, 2, shade(RampWood, 2));
        k.ellipse(s.x, s.y - 10 * size, 7.5 * size, 6.5 * size, shade(ramp, 2 + darker));
        k.ellipse(s.x - 0.5, s.y - 10.5 * size, 6.5 * size, 5.5 * size, shade(ramp, 4 + darker));
        k.ellipse(s.x - 2.5, s.y - 12.5 * size, 2.8 * size, 2.2 * size, shade(ramp, 6 + darker));
        if (c.style == 2)
            k.ellipse(s.x - 1.5, s.y - 15 * size, 3 * size, 1.4 * size, shade(RampIce, 7));
    }
}

void drawPineForest(const Cell& c)
{
    Canvas& k = c.canvas;
    const Ramp ramp = woodRamp(c.style);
    for (const Spot& s : treeSpots(c, 14, 400 + c.style))
    {
        k.line(s.x, s.y - 3, s.x, s.y, 2, shade(RampWood, 1));
        k.triangle(s.x - 6, s.y - 3, s.x + 6, s.y - 3, s.x, s.y - 23, shade(ramp, 1));
        k.triangle(s.x - 5, s.y - 4, s.x, s.y - 4, s.x, s.y - 21, shade(ramp, 3));
        // At y - 16 the tree is 6 * 7 / 20 = 2.1 wide to each side, so the snow tip stays inside
        // it.
        if (c.style == 2)
            k.triangle(s.x - 2, s.y - 16, s.x + 2, s.y - 16, s.x, s.y - 23, shade(RampIce, 7));
    }
}

void drawJungle(const Cell& c, bool large)
{
    Canvas& k = c.canvas;
    for (const Spot& s : treeSpots(c, large ? 15 : 6, 500 + c.style + (large ? 0 : 5)))
    {
        k.line(s.x, s.y - 9, s.x + 1, s.y, 2, shade(RampWood, 3));
        const double top = s.y - 12;
        for (int leaf = 0; leaf < 6; ++leaf)
        {
            // The angles run from 1.1 to 1.9 pi, where the sine is negative, so the leaves droop
            // to both sides.
            const double angle = 3.14159 * (0.1 + leaf / 5.0 * 0.8 + 1.0);
            k.line(s.x, top, s.x + std::cos(angle) * 10, top - std::sin(angle) * 5 - 1, 2.4, shade(RampJungle, 2));
        }
        k.ellipse(s.x, top - 1, 6, 4, shade(RampJungle, 4));
        k.ellipse(s.x - 2, top - 2.5, 2.5, 1.5, shade(RampJungle, 6));
    }
}
