// Ground pictures: the terrain blends, ice, hills, mountains, rivers, irrigation and the food
// and shield marks.
#include <algorithm>
#include <cmath>

#include "sampledata/art_pictures.h"

namespace
{
// The three terrain classes of each blend sheet: a corner's digit picks one.
constexpr Ramp kBlendClasses[9][3] = {
    {RampTundra, RampGrass, RampCoast},   // tundra, grassland, coast
    {RampPlains, RampGrass, RampCoast},   // plains, grassland, coast
    {RampDesert, RampGrass, RampCoast},   // desert, grassland, coast
    {RampDesert, RampPlains, RampCoast},  // desert, plains, coast
    {RampDesert, RampGrass, RampPlains},  // desert, grassland, plains
    {RampGrass, RampGrass2, RampCoast},   // clean grassland, grassland, coast
    {RampCoast, RampSea, RampOcean},      // the three waters
    {RampSea, RampSea, RampSea},          // open sea, 81 variants
    {RampOcean, RampOcean, RampOcean},    // open ocean, 81 variants
};

bool isWater(Ramp r)
{
    return r == RampCoast || r == RampSea || r == RampOcean;
}

// The shade of a terrain at a point: speckled land, water with short wave crests.
uint8_t groundShade(Ramp ramp, int u, int v, int seed)
{
    const int n = noise(u, v, seed);
    if (isWater(ramp))
    {
        const int crest = noise(u / 7, v / 2, seed + 17);
        const int level = ramp == RampOcean ? 3 : 4;
        if (crest > 236 && (v % 2) == 0)
            return shade(ramp, level + 2);
        return shade(ramp, level + (n > 200 ? 1 : 0));
    }
    int level = 4;
    if (n < 40)
        level = 3;
    else if (n > 225)
        level = 5;
    else if (n > 252)
        level = 6;
    return shade(ramp, level);
}

double segmentDistance(double px, double py, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0.0;
    const double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Distance from a point to the nearest arm (centre to edge midpoint) of the mask.
double armDistance(const Cell& c, double px, double py, int arms)
{
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    double best = 1e9;
    for (int d = 0; d < 4; ++d)
        if (arms & (1 << d))
            best = std::min(best, segmentDistance(px, py, cx, cy, cx + kDiagDX[d] * c.w / 2.0 * 1.04,
                                                  cy + kDiagDY[d] * c.h / 2.0 * 1.04));
    return best;
}

// A mound of earth or rock: dark base, body and a light top-left.
void mound(Canvas& k, double cx, double cy, double rx, double ry, Ramp ramp)
{
    k.ellipse(cx + 1, cy + 2, rx, ry, shade(ramp, 2));
    k.ellipse(cx, cy, rx * 0.9, ry * 0.85, shade(ramp, 4));
    k.ellipse(cx - rx * 0.25, cy - ry * 0.3, rx * 0.45, ry * 0.4, shade(ramp, 5));
}

// Trees dotted over whatever was drawn in the cell (hills and mountains in woods).
void woodDots(const Cell& c, Ramp ramp, int count, int minY)
{
    for (int i = 0; i < count * 4 && count > 0; ++i)
    {
        const int x = c.x + noise(i, c.index, 71 + c.style) % c.w;
        const int y = c.y + minY + noise(c.index, i, 73 + c.style) % std::max(1, c.h - minY);
        if (c.canvas.at(x, y) == kTransparent || c.canvas.at(x, y) == shade(RampIce, 7))
            continue;
        c.canvas.disc(x, y, 3, shade(ramp, 2));
        c.canvas.disc(x - 1, y - 1, 1, shade(ramp, 5));
        --count;
    }
}

// A peak: a lit left face and a shaded right face, snow on the top part when asked.
void peak(Canvas& k, double apexX, double apexY, double left, double right, double baseY, bool snow)
{
    k.triangle(apexX, apexY, left, baseY, apexX, baseY + 4, shade(RampRock, 5));
    k.triangle(apexX, apexY, apexX, baseY + 4, right, baseY, shade(RampRock, 3));
    k.line(left, baseY, apexX, apexY, 1.2, shade(RampRock, 1));
    k.line(apexX, apexY, right, baseY, 1.2, shade(RampRock, 1));
    if (snow)
    {
        const double t = 0.38;
        const double ly = apexY + (baseY - apexY) * t;
        k.triangle(apexX, apexY, apexX + (left - apexX) * t, ly, apexX, ly + 3, shade(RampIce, 7));
        k.triangle(apexX, apexY, apexX, ly + 3, apexX + (right - apexX) * t, ly, shade(RampIce, 5));
    }
}
}  // namespace

void drawBaseTerrain(const Cell& c)
{
    const int sheet = std::clamp(c.style, 0, 8);
    // The corner digits: north (x1), west (x3), east (x9), south (x27).
    const int digits[4] = {c.index % 3, c.index / 3 % 3, c.index / 9 % 3, c.index / 27 % 3};
    const int seed = sheet >= 7 ? 1000 + c.index : 500 + sheet;
    for (int v = 0; v < c.h; ++v)
        for (int u = 0; u < c.w; ++u)
        {
            const double a = (u + 0.5 - c.w / 2.0) / (c.w / 2.0);
            const double b = (v + 0.5 - c.h / 2.0) / (c.h / 2.0);
            if (std::fabs(a) + std::fabs(b) > 1.0)
                continue;
            // Ragged seams between the four quarters, so that neighbouring terrains blend.
            const double jitter = (noise(u / 3, v / 2, seed) - 128) / 128.0 * 0.09;
            const double p = a + b + jitter, q = b - a - jitter;
            int corner;
            if (p < 0 && q < 0)
                corner = 0;  // north
            else if (p < 0)
                corner = 1;  // west
            else if (q < 0)
                corner = 2;  // east
            else
                corner = 3;  // south
            const Ramp ramp = kBlendClasses[sheet][digits[corner]];
            c.canvas.put(c.x + u, c.y + v, groundShade(ramp, u, v, seed));
        }
}

void drawPolarIce(const Cell& c)
{
    // Rows 0 and 2 lie on the map's edge rows and are the thicker ice.
    const int row = c.index / 8;
    const double reach = (row == 0 || row == 2) ? 0.95 : 0.7;
    for (int v = 0; v < c.h; ++v)
        for (int u = 0; u < c.w; ++u)
        {
            const double a = (u + 0.5 - c.w / 2.0) / (c.w / 2.0);
            const double b = (v + 0.5 - c.h / 2.0) / (c.h / 2.0);
            const double r = std::fabs(a) + std::fabs(b);
            const double edge = reach - 0.25 * noise(u / 9, v / 5, c.index) / 255.0;
            if (r > edge)
                continue;
            int level = r > edge - 0.08 ? 4 : 6;
            if (noise(u, v, c.index + 40) > 248)
                level = 5;
            c.canvas.put(c.x + u, c.y + v, shade(RampIce, level));
        }
}

void drawHills(const Cell& c)
{
    Canvas& k = c.canvas;
    // The tile's diamond fills the lowest 64 rows of the 72-row cell.
    const double cx = c.x + 64, cy = c.y + 42;
    const int ridges = c.index;
    for (int d : {0, 1})
        if (ridges & (1 << d))
            mound(k, cx + kDiagDX[d] * 60, cy + kDiagDY[d] * 30, 24, 11, RampHill);
    mound(k, cx, cy, 40, 18, RampHill);
    for (int d : {2, 3})
        if (ridges & (1 << d))
            mound(k, cx + kDiagDX[d] * 56, cy + kDiagDY[d] * 26, 24, 10, RampHill);
    if (c.style == 1)
        woodDots(c, RampForest, 14, 14);
    else if (c.style == 2)
        woodDots(c, RampJungle, 14, 14);
}

void drawMountains(const Cell& c)
{
    Canvas& k = c.canvas;
    // The tile's diamond fills the lowest 64 rows of the 88-row cell.
    const double cx = c.x + 64, cy = c.y + 56;
    const bool snow = c.style == 3;
    const int ridges = c.index;
    auto ridgePeak = [&](int d) {
        const double px = cx + kDiagDX[d] * 64, py = cy + kDiagDY[d] * 32;
        peak(k, px, py - 26, px - 20, px + 20, py + 6, snow);
    };
    for (int d : {0, 1})
        if (ridges & (1 << d))
            ridgePeak(d);
    const double apexY = c.y + 4 + noise(c.index, 0, 9) % 6;
    peak(k, cx - 2, apexY, cx - 44, cx + 42, cy + 16, snow);
    for (int d : {2, 3})
        if (ridges & (1 << d))
            ridgePeak(d);
    if (c.style == 1)
        woodDots(c, RampForest, 12, 50);
    else if (c.style == 2)
        woodDots(c, RampJungle, 12, 50);
}

void drawFloodPlains(const Cell& c)
{
    const int arms = c.index;
    for (int v = 0; v < c.h; ++v)
        for (int u = 0; u < c.w; ++u)
        {
            // Without arms (never asked for by the painter): a patch round the vertex.
            const double d = arms != 0 ? armDistance(c, c.x + u + 0.5, c.y + v + 0.5, arms)
                                       : std::hypot((u + 0.5 - c.w / 2.0) / 2.0, v + 0.5 - c.h / 2.0);
            const double width = 11.0 + 3.0 * noise(u / 5, v / 3, 88) / 255.0;
            if (d > width)
                continue;
            const int n = noise(u, v, 89);
            c.canvas.put(c.x + u, c.y + v, shade(RampFlood, n > 200 ? 5 : n < 50 ? 3 : 4));
        }
}

void drawRivers(const Cell& c)
{
    const bool delta = c.style == 0;
    const int arms = c.index;
    const double outer = delta ? 3.6 : 2.4, inner = delta ? 1.6 : 0.9;
    for (int v = 0; v < c.h; ++v)
        for (int u = 0; u < c.w; ++u)
        {
            const double d = armDistance(c, c.x + u + 0.5, c.y + v + 0.5, arms);
            if (d <= inner)
                c.canvas.put(c.x + u, c.y + v, shade(RampRiver, delta ? 6 : 5));
            else if (d <= outer)
                c.canvas.put(c.x + u, c.y + v, shade(RampRiver, delta ? 4 : 3));
        }
    // A spring or a river's end: a small pool where the vertex is.
    int count = 0;
    for (int d = 0; d < 4; ++d)
        count += (arms >> d) & 1;
    if (count <= 1)
    {
        c.canvas.ellipse(c.x + c.w / 2.0, c.y + c.h / 2.0, 6, 3.5, shade(RampRiver, 3));
        c.canvas.ellipse(c.x + c.w / 2.0 - 1, c.y + c.h / 2.0 - 1, 3, 1.5, shade(RampRiver, 6));
    }
}

void drawWaterfalls(const Cell& c)
{
    // Water falling over the edge midpoint of direction `index`.
    const int d = c.index & 3;
    const double mx = c.x + c.w / 2.0 + kDiagDX[d] * c.w / 2.0, my = c.y + c.h / 2.0 + kDiagDY[d] * c.h / 2.0;
    c.canvas.line(c.x + c.w / 2.0, c.y + c.h / 2.0, mx, my, 5, shade(RampRiver, 4));
    for (int i = -2; i <= 2; ++i)
        c.canvas.line(mx + i * 3, my - 2, mx + i * 3, my + 9, 1.5, shade(RampIce, i % 2 == 0 ? 7 : 5));
}

void drawIrrigation(const Cell& c)
{
    static constexpr Ramp kFieldRamp[4] = {RampOlive, RampFlood, RampGrass2, RampTundra};
    const Ramp field = kFieldRamp[std::clamp(c.style, 0, 3)];
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    for (int v = 0; v < c.h; ++v)
        for (int u = 0; u < c.w; ++u)
        {
            const double a = (u + 0.5 - c.w / 2.0) / 40.0, b = (v + 0.5 - c.h / 2.0) / 20.0;
            if (std::fabs(a) + std::fabs(b) > 1.0)
                continue;
            // Furrows running from north-west to south-east, a ditch in every third.
            const int stripe = int(std::floor((u * 0.5 - v + 64) / 3.0));
            const uint8_t colour = stripe % 3 == 0 ? shade(RampRiver, 4) : shade(field, stripe % 3 == 1 ? 3 : 5);
            c.canvas.put(c.x + u, c.y + v, colour);
        }
    for (int d = 0; d < 4; ++d)
        if (c.index & (1 << d))
            c.canvas.line(cx, cy, cx + kDiagDX[d] * c.w / 2.0, cy + kDiagDY[d] * c.h / 2.0, 2.5,
                          shade(RampRiver, 4));
}

void drawTufts(const Cell& c)
{
    // Bands: 0 grassland, 1 shield grassland, 2 plains, 3 desert, 4 tundra, 5 flood plain.
    static constexpr Ramp kTuftRamp[6] = {RampGrass, RampGrass, RampPlains, RampDesert, RampTundra, RampFlood};
    const int band = std::clamp(c.style, 0, 5);
    Canvas& k = c.canvas;
    const double cx = c.x + c.w / 2.0, cy = c.y + c.h / 2.0;
    const int seed = band * 10 + c.index;
    for (int i = 0; i < 9; ++i)
    {
        const double a = (noise(i, 1, seed) - 128) / 128.0, b = (noise(i, 2, seed) - 128) / 128.0;
        if (std::fabs(a) + std::fabs(b) > 0.8)
            continue;
        const double x = cx + a * 56, y = cy + b * 26;
        const bool rock = band == 3 || noise(i, 3, seed) < 90;
        if (rock)
        {
            k.ellipse(x, y, 3, 2, shade(RampRock, 2));
            k.ellipse(x - 0.5, y - 0.7, 2, 1.2, shade(RampRock, 5));
        }
        else
        {
            const uint8_t g = shade(kTuftRamp[band], 1);
            k.line(x, y, x - 2, y - 4, 1, g);
            k.line(x, y, x, y - 5, 1, g);
            k.line(x, y, x + 2, y - 4, 1, g);
        }
    }
    if (band == 1)
    {
        // The shield of a shield grassland.
        k.fillRect(int(cx) - 6, int(cy) - 7, 12, 8, shade(RampGold, 3));
        k.triangle(cx - 6, cy + 1, cx + 6, cy + 1, cx, cy + 8, shade(RampGold, 3));
        k.fillRect(int(cx) - 4, int(cy) - 5, 8, 5, shade(RampGold, 5));
        k.line(cx, cy - 5, cx, cy + 5, 1, shade(RampRed, 3));
    }
}
