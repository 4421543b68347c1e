// Works of people on a tile: roads, railroads, borders, huts, forts, colonies, camps, mines and
// pollution.
#include <algorithm>
#include <cmath>

#include "sampledata/art_pictures.h"

namespace
{
// Link bits of roads and railroads: 0 NE, 1 E, 2 SE, 3 S, 4 SW, 5 W, 6 NW, 7 N; the end of each
// link on the cell's edge, as a fraction of the cell (the neighbour draws the other half).
constexpr double kLinkU[8] = {0.75, 1.0, 0.75, 0.5, 0.25, 0.0, 0.25, 0.5};
// Both tables are indexed by the link bit and must keep the same order. Diagonal links end at the
// middle of a side of the tile's diamond, straight ones at its corners: in a 128 x 64 cell, NE
// ends at (96, 16) and E at (128, 32).
constexpr double kLinkV[8] = {0.25, 0.5, 0.75, 1.0, 0.75, 0.5, 0.25, 0.0};

void linkEnd(const Cell& c, int k, double& x, double& y)
{
    x = c.x + kLinkU[k] * c.w;
    y = c.y + kLinkV[k] * c.h;
}

// The point (x, y) is the middle of the wall's foot, and everything is built upwards from it. At
// size 1 the wall is 18 wide and 7 high, and the roof adds 8 more and juts out 2 at each side.
void hut(Canvas& k, double x, double y, double size, Ramp roof)
{
    const double w = 9 * size, h = 7 * size;
    k.fillRect(int(x - w), int(y - h), int(2 * w), int(h), shade(RampWood, 4));
    k.frameRect(int(x - w), int(y - h), int(2 * w), int(h), shade(RampWood, 1));
    k.triangle(x - w - 2, y - h, x + w + 2, y - h, x, y - h - 8 * size, shade(roof, 3));
    // The minimum door width of 2 only takes effect below size 0.5.
    k.fillRect(int(x - 2 * size), int(y - 4 * size), int(std::max(2.0, 4 * size)), int(4 * size), shade(RampWood, 0));
}

void tent(Canvas& k, double x, double y, Ramp ramp)
{
    k.triangle(x - 9, y, x + 9, y, x, y - 14, shade(ramp, 4));
    // The right half is painted again in a darker shade, so the light seems to come from the left.
    k.triangle(x, y, x + 9, y, x, y - 14, shade(ramp, 2));
    k.triangle(x - 2, y, x + 2, y, x, y - 6, shade(RampWood, 0));
}

// A little stone tower at a point (fortress corners).
void tower(Canvas& k, double x, double y, Ramp stone)
{
    // As with the huts, (x, y) is the middle of the foot; with its battlements the tower reaches
    // 15 above it.
    k.fillRect(int(x - 4), int(y - 12), 8, 12, shade(stone, 4));
    k.fillRect(int(x), int(y - 12), 4, 12, shade(stone, 2));
    // Three blocks 2 wide at steps of 3 fill the 8 pixels of the wall exactly, with gaps of 1
    // between them.
    for (int i = 0; i < 3; ++i)
        k.fillRect(int(x - 4 + 3 * i), int(y - 15), 2, 3, shade(stone, 3));
}
}  // namespace

void drawRoads(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    // All the wide dark strips come before any of the narrow light ones; drawn link by link, a
    // later link's dark edge would cut across an earlier link's surface at the centre.
    for (int pass = 0; pass < 2; ++pass)
        for (int b = 0; b < 8; ++b)
            if (c.index & (1 << b))
            {
                double x, y;
                linkEnd(c, b, x, y);
                k.line(cx, cy, x, y, pass == 0 ? 5 : 2.5, shade(RampRoad, pass == 0 ? 1 : 4));
            }
    // A road that leads nowhere yet: a patch of track.
    k.ellipse(cx, cy, c.index == 0 ? 7 : 3.5, c.index == 0 ? 3.5 : 2, shade(RampRoad, c.index == 0 ? 3 : 4));
}

void drawRailroads(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    // Cells from 255 on are the junction of all eight links, in variants.
    const int links = c.index >= 255 ? 0xFF : c.index;
    for (int b = 0; b < 8; ++b)
        if (links & (1 << b))
        {
            double x, y;
            linkEnd(c, b, x, y);
            const double dx = x - cx, dy = y - cy;
            const double len = std::sqrt(dx * dx + dy * dy);
            // The unit normal of the link, used to set ties and rails off sideways. No link ends
            // at the centre, so len is not zero in a cell with a size.
            const double nx = -dy / len, ny = dx / len;
            // Ties lie across the link every 5 pixels. An E link in a cell 128 wide has len 64 and
            // gets 12 of them, at 4, 9 and so on to 59.
            for (double t = 4; t < len; t += 5)
            {
                const double px = cx + dx * t / len, py = cy + dy * t / len;
                k.line(px - nx * 3.5, py - ny * 3.5, px + nx * 3.5, py + ny * 3.5, 1.4, shade(RampWood, 2));
            }
            // The rails go over the ties, 2 to each side of the middle line, so the ties stick out
            // 1.5 beyond them.
            k.line(cx + nx * 2, cy + ny * 2, x + nx * 2, y + ny * 2, 1.2, shade(RampRail, 1));
            k.line(cx - nx * 2, cy - ny * 2, x - nx * 2, y - ny * 2, 1.2, shade(RampRail, 1));
        }
    // The variants differ only in the shade of the centre block, which repeats every five: cell
    // 260 looks like 255.
    const int variant = c.index >= 255 ? c.index - 255 : 0;
    // Drawn last to cover the place where the rails of all links run into each other. Cell 0 has
    // no links and shows just this block.
    k.fillRect(int(cx) - 4, int(cy) - 3, 8, 6, shade(RampRail, 2 + variant % 5));
    k.frameRect(int(cx) - 4, int(cy) - 3, 8, 6, shade(RampRail, 0));
}

void drawTerritory(const Cell& c)
{
    Canvas& k = c.canvas;
    // Edge 0 NW, 1 NE, 2 SW, 3 SE of the tile's diamond (the lowest 64 rows of 72); a raised
    // border runs along a ridge, higher up.
    const int edge = c.index / 2;
    // The index is edge * 2 + raised and must stay in 0..7, since edge indexes the tables below.
    // Cell 5 is the raised SW edge.
    const bool raised = (c.index % 2) != 0;
    const double top = c.y + 8 - (raised ? 6 : 0);
    const double cx = c.x + 64, cy = top + 32;
    // Start and end of each edge, from left to right; the columns of ex and ey belong together.
    const double ex[4][2] = {{c.x + 0.0, cx}, {cx, c.x + 128.0}, {c.x + 0.0, cx}, {cx, c.x + 128.0}};
    const double ey[4][2] = {{cy, top}, {top, cy}, {cy, top + 64}, {top + 64, cy}};
    // Pulled a little into the tile, so that two owners' borders lie side by side.
    const double inX = edge % 2 == 0 ? 3 : -3, inY = edge < 2 ? 2 : -2;
    // For a flat NW edge in a cell at (0, 0), the line from (0, 40) to (64, 8) becomes (3, 42) to
    // (67, 10).
    const double x0 = ex[edge][0] + inX, y0 = ey[edge][0] + inY, x1 = ex[edge][1] + inX, y1 = ey[edge][1] + inY;
    const double len = std::hypot(x1 - x0, y1 - y0);
    for (double t = 0; t < len; t += 10)
    {
        // Dashes of 6 with gaps of 4. An edge 71.55 long starts its last dash at 70, and the min
        // ends it at the corner instead of past it.
        const double t1 = std::min(len, t + 6);
        k.line(x0 + (x1 - x0) * t / len, y0 + (y1 - y0) * t / len, x0 + (x1 - x0) * t1 / len,
               y0 + (y1 - y0) * t1 / len, 3, shade(RampPurple, 2));
        // The same dash again, thinner and lighter, which leaves a dark rim round it.
        k.line(x0 + (x1 - x0) * t / len, y0 + (y1 - y0) * t / len, x0 + (x1 - x0) * t1 / len,
               y0 + (y1 - y0) * t1 / len, 1.4, shade(RampPurple, 6));
    }
}

void drawGoodyHut(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0 + 8;
    static constexpr Ramp kRoofs[3] = {RampGold, RampRed, RampPlains};
    // The remainder picks the roof and the layout, while the extras depend on the whole index and
    // add up: cell 7 is a single red-roofed hut with both the gold dot and the pole.
    const Ramp roof = kRoofs[c.index % 3];
    if (c.index % 3 == 2)
    {
        hut(k, cx - 12, cy - 2, 0.8, roof);
        hut(k, cx + 12, cy, 0.8, roof);
    }
    else
        hut(k, cx, cy, 1.0, roof);
    if (c.index >= 3)
        k.disc(int(cx) + 20, int(cy) - 2, 2, shade(RampGold, 6));  // something worth a look
    if (c.index >= 6)
        k.line(cx - 22, cy + 2, cx - 22, cy - 14, 1.2, shade(RampWood, 1));
}

void drawFortress(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0 + 2;
    // Rows: the same fort in stone of different ages.
    const Ramp stone = c.index % 2 == 0 ? RampRock : RampHill;
    const double hw = 34, hh = 17;
    // The back walls come first, then the front walls, then the towers from back to front, so that
    // nearer parts cover those behind.
    k.line(cx - hw, cy, cx, cy - hh, 4, shade(stone, 3));
    k.line(cx, cy - hh, cx + hw, cy, 4, shade(stone, 2));
    k.line(cx - hw, cy, cx, cy + hh, 4, shade(stone, 5));
    k.line(cx, cy + hh, cx + hw, cy, 4, shade(stone, 3));
    tower(k, cx, cy - hh + 2, stone);
    tower(k, cx - hw + 2, cy + 2, stone);
    tower(k, cx + hw - 2, cy + 2, stone);
    tower(k, cx, cy + hh + 2, stone);
    // The back tower's foot is at cy - hh + 2 and its top 15 higher, at cy - hh - 13, so the pole
    // seems to stand on it.
    if (c.index >= 2)
        k.line(cx, cy - hh - 12, cx, cy - hh - 24, 1, shade(RampWood, 1));
}

void drawColony(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0 + 6;
    hut(k, cx - 14, cy - 4, 0.7, RampRed);
    hut(k, cx + 12, cy - 6, 0.7, RampRed);
    // The front hut is drawn last to overlap the two behind it.
    hut(k, cx, cy + 6, 0.8, RampRed);
    // The two fence pieces leave an opening 16 wide in front.
    k.line(cx - 30, cy + 8, cx - 8, cy + 18, 1, shade(RampWood, 2));
    k.line(cx + 8, cy + 18, cx + 30, cy + 8, 1, shade(RampWood, 2));
}

void drawBarbarianCamp(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0 + 8;
    tent(k, cx - 14, cy - 4, RampRed);
    tent(k, cx + 14, cy - 2, RampHill);
    // Nearest to the viewer, so it is drawn after the other two tents.
    tent(k, cx, cy + 6, RampRed);
    k.disc(int(cx) + 24, int(cy) + 8, 3, shade(RampOrange, 5));
    k.disc(int(cx) + 24, int(cy) + 7, 1, shade(RampGold, 7));
    k.line(cx - 26, cy + 8, cx - 26, cy - 18, 1.2, shade(RampWood, 1));
    k.triangle(cx - 26, cy - 18, cx - 16, cy - 15, cx - 26, cy - 12, shade(RampRed, 4));
}

void drawMine(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0 + 6;
    k.ellipse(cx, cy, 16, 8, shade(RampRock, 3));
    k.ellipse(cx, cy - 1, 7, 6, shade(RampWood, 0));
    k.fillRect(int(cx) - 8, int(cy) - 7, 16, 2, shade(RampWood, 3));
    // The props stand flush with the ends of the 16-wide beam: one starts at -8, the other at 6
    // and is 2 wide.
    k.fillRect(int(cx) - 8, int(cy) - 7, 2, 8, shade(RampWood, 3));
    k.fillRect(int(cx) + 6, int(cy) - 7, 2, 8, shade(RampWood, 3));
    k.line(cx + 8, cy + 6, cx + 22, cy + 1, 1.5, shade(RampRail, 1));
}

void drawPollution(const Cell& c)
{
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    // Cells 10..24 reach out to polluted neighbours: bit 0 NW, 1 NE, 2 SE, 3 SW.
    static constexpr int kLinkDiag[4] = {0, 1, 3, 2};
    // Cells below 10 are plain blots in different shapes. Cell 14 gives links 5, bits 0 and 2, so
    // it reaches out to NW and SE.
    const int links = c.index >= 10 ? c.index - 9 : 0;
    auto blot = [&](double x, double y, int seed) {
        for (int i = 0; i < 5; ++i)
        {
            // The vertical spread is half the horizontal one, to match the flat view of the tile.
            const double dx = (noise(i, seed, 61) - 128) / 12.0, dy = (noise(seed, i, 62) - 128) / 24.0;
            k.ellipse(x + dx, y + dy, 6 + noise(i, i, seed) % 5, 3 + noise(i, i, seed + 1) % 3, shade(RampSmog, 2 + i % 3));
        }
    };
    blot(cx, cy, c.index);
    for (int b = 0; b < 4; ++b)
        if (links & (1 << b))
        {
            // The link bits run round the tile but the kDiag tables go row by row, so SE and SW
            // have to be swapped.
            const int d = kLinkDiag[b];
            // The vectors are already halves, so the blot lies 0.2 of the cell away: 25.6 across
            // and 12.8 down in a 128 x 64 cell. The seed takes in the direction, so the arms of
            // one cell differ.
            blot(cx + kDiagDX[d] * c.w * 0.4, cy + kDiagDY[d] * c.h * 0.4, c.index * 4 + b);
        }
}
