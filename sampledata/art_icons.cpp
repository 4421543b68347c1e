// Icons of the rules pages (units, goods, advances) and the charts of the team-colour palettes.
#include <algorithm>
#include <cmath>

#include "sampledata/art_files.h"
#include "sampledata/art_pictures.h"

namespace
{
// Draws the numbered icons and builds the palettes that give each team its colour. An icon's
// number decides its picture: remainders and ranges of it pick the colour ramp, the figure and the
// extras, and the number itself is written last, over the picture. The palettes go another way:
// fromHsv turns a place on the colour wheel into RGB, and teamPalette spreads that colour into a
// ramp over the first 16 entries of a shared palette copy. The chart then shows palette entries by
// writing their indices as pixels.
PcxRgb fromHsv(double hue, double sat, double val)
{
    // The hue must not be negative, as fmod keeps the sign. Team 1 has hue 22.5, saturation 0.85
    // and value 0.92: h = 0.375, c = 0.782, x = 0.293 and m = 0.138, which gives RGB 234, 109, 35.
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double c = val * sat, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = val - c;
    double r = 0, g = 0, b = 0;
    switch (int(h))
    {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return PcxRgb{uint8_t((r + m) * 255), uint8_t((g + m) * 255), uint8_t((b + m) * 255)};
}

// The number of an icon, centred in the box's width with its top at y.
void centredNumber(Canvas& k, int value, int boxX, int boxW, int y, int scale)
{
    const int w = Canvas::numberWidth(value, scale);
    k.number(value, boxX + (boxW - w) / 2, y, scale, kWhite, kBlack);
}

void roundedBox(Canvas& k, int x, int y, int w, int h, Ramp ramp)
{
    // The two fills are each a pixel short in one direction, so the four corner pixels keep what
    // was there and the box looks rounded.
    k.fillRect(x + 1, y, w - 2, h, shade(ramp, 1));
    k.fillRect(x, y + 1, w, h - 2, shade(ramp, 1));
    k.fillRect(x + 1, y + 1, w - 2, h - 2, shade(ramp, 4));
    k.fillRect(x + 2, y + 2, w - 4, 2, shade(ramp, 6));
}
}  // namespace

std::array<PcxRgb, 256> teamPalette(int team)
{
    std::array<PcxRgb, 256> palette = sharedPalette();
    // Sixteen bright colours round the colour wheel, then sixteen deeper ones between them.
    const bool deep = team >= 16;
    // The deep colours sit half a step on: team 1 has hue 22.5 and team 17 has 33.75.
    const PcxRgb colour = fromHsv((team % 16) * 22.5 + (deep ? 11.25 : 0.0), deep ? 0.65 : 0.85, deep ? 0.62 : 0.92);
    for (int i = 0; i < 16; ++i)
    {
        // Entry 6 is the colour itself; lower entries darker, higher ones lighter.
        const double f = i <= 6 ? 0.3 + 0.7 * i / 6.0 : 1.0;
        // The lift moves a channel towards 255 but stops at 0.9, so the ramp never reaches pure
        // white by itself: a channel of 200 becomes 200 + 55 * 0.9, cut to 249, in entry 15.
        const double lift = i > 6 ? (i - 6) / 10.0 : 0.0;
        auto mix = [&](uint8_t v) { return uint8_t(std::clamp(v * f + (255 - v * f) * lift, 0.0, 255.0)); };
        palette[size_t(i)] = PcxRgb{mix(colour.red), mix(colour.green), mix(colour.blue)};
    }
    return palette;
}

void drawTeamPaletteChart(const Cell& c)
{
    // The limit of 256 keeps the index from wrapping round to 0 in a larger cell. In a cell 16
    // wide, entry 35 lands in column 3 of row 2.
    for (int i = 0; i < c.w * c.h && i < 256; ++i)
        c.canvas.put(c.x + i % c.w, c.y + i / c.w, uint8_t(i));
}

void drawUnitIcon(const Cell& c)
{
    Canvas& k = c.canvas;
    const int n = c.index;
    // Icons 0..55 are land, 56..83 sea, and everything from 84 on counts as air.
    const int cls = n < kUnitIconsLand ? 0 : n < kUnitIconsLand + kUnitIconsSea ? 1 : 2;
    static constexpr Ramp kClassRamp[3] = {RampGrass, RampSea, RampCyan};
    roundedBox(k, c.x, c.y, c.w, c.h, kClassRamp[cls]);
    const double cx = c.x + 16.5, top = c.y + 3;
    const uint8_t ink = shade(RampGrey, 0), metal = shade(RampRock, 6);
    if (cls == 0)
    {
        // The horse comes first so that the rider covers it. The extras follow separate remainders
        // and can meet: icon 7 has both spear and shield, icon 11 is mounted with a shield.
        if (n % 3 == 2)
        {
            // Mounted: a horse under the rider.
            k.ellipse(cx, top + 13, 8, 3.5, shade(RampWood, 3));
            k.line(cx + 7, top + 12, cx + 10, top + 7, 2, shade(RampWood, 3));
            k.line(cx - 6, top + 15, cx - 6, top + 19, 1.5, shade(RampWood, 2));
            k.line(cx + 5, top + 15, cx + 5, top + 19, 1.5, shade(RampWood, 2));
        }
        k.disc(int(cx), int(top + 3), 2, ink);
        k.fillRect(int(cx) - 2, int(top) + 6, 5, 7, ink);
        k.line(cx - 1, top + 13, cx - 3, top + 18, 1.5, ink);
        k.line(cx + 1, top + 13, cx + 3, top + 18, 1.5, ink);
        if (n % 3 == 1)
            k.line(cx + 5, top, cx + 5, top + 18, 1, metal);  // a spear
        if (n % 4 == 3)
            k.fillRect(int(cx) - 7, int(top) + 6, 4, 6, shade(RampRed, 3));  // a shield
    }
    else if (cls == 1)
    {
        // Two triangles sharing a diagonal make the hull, 22 wide at the deck and 14 at the keel.
        k.triangle(cx - 11, top + 13, cx + 11, top + 13, cx + 7, top + 18, ink);
        k.triangle(cx - 11, top + 13, cx + 7, top + 18, cx - 7, top + 18, ink);
        k.line(cx, top + 1, cx, top + 13, 1.2, ink);
        if (n % 2 == 0)
            k.triangle(cx + 1, top + 2, cx + 1, top + 12, cx + 8, top + 12, shade(RampIce, 7));
        else
            k.fillRect(int(cx) - 5, int(top) + 8, 8, 5, metal);  // a steamer's deckhouse
    }
    else
    {
        k.line(cx, top + 1, cx, top + 18, 2.5, ink);
        k.line(cx - 11, top + 9, cx + 11, top + 9, 2.5, ink);
        k.line(cx - 5, top + 17, cx + 5, top + 17, 2, ink);
        if (n % 2 == 1)
            k.disc(int(cx), int(top) + 9, 2, metal);
    }
    // Written last, because a horse's legs reach down to top + 19, the number's first row.
    centredNumber(k, n, c.x, c.w, c.y + 22, 2);
}

void drawGoodIcon(const Cell& c)
{
    Canvas& k = c.canvas;
    const int n = c.index;
    static constexpr Ramp kRamps[6] = {RampGold, RampGrass, RampRed, RampCyan, RampPurple, RampOrange};
    // The colour changes every six icons and the symbol with each one, so the pairs repeat after
    // 36. Icon 15 is a red one (15 / 6 = 2) with the bar of metal (15 % 6 = 3).
    const Ramp ramp = kRamps[(n / 6) % 6];
    const double cx = c.x + 25, cy = c.y + 25;
    k.disc(int(cx), int(cy), 21, shade(ramp, 1));
    k.disc(int(cx), int(cy), 19, shade(ramp, 4));
    k.ellipse(cx - 6, cy - 10, 8, 4, shade(ramp, 6));
    // The symbols sit 6 above the centre to leave room for the number, which starts 6 below it.
    const double sy = cy - 6;
    const uint8_t ink = shade(RampGrey, 0), light = kWhite;
    switch (n % 6)
    {
    case 0:  // grain
        for (int i = -1; i <= 1; ++i)
        {
            k.line(cx + i * 5, sy + 8, cx + i * 5, sy - 6, 1.2, ink);
            k.ellipse(cx + i * 5, sy - 5, 2, 4, shade(RampGold, 6));
        }
        break;
    case 1:  // fish
        k.ellipse(cx - 2, sy, 9, 4.5, light);
        k.triangle(cx + 6, sy, cx + 12, sy - 5, cx + 12, sy + 5, light);
        k.disc(int(cx) - 7, int(sy) - 1, 1, ink);
        break;
    case 2:  // gem
        k.diamond(cx, sy, 8, 9, light);
        k.diamond(cx - 2, sy - 2, 3, 3, shade(ramp, 7));
        break;
    case 3:  // bar of metal
        k.fillRect(int(cx) - 10, int(sy) - 4, 20, 9, shade(RampRock, 6));
        k.frameRect(int(cx) - 10, int(sy) - 4, 20, 9, ink);
        break;
    case 4:  // drop of oil or dye
        k.disc(int(cx), int(sy) + 3, 6, ink);
        k.triangle(cx - 6, sy + 2, cx + 6, sy + 2, cx, sy - 10, ink);
        break;
    default:  // a hoof print
        k.disc(int(cx), int(sy), 8, ink);
        // The smaller disc has the background's shade and lies 2 lower, so it cuts the dark one to
        // a crescent, thick at the top.
        k.disc(int(cx), int(sy) + 2, 5, shade(ramp, 4));
        break;
    }
    centredNumber(k, n, c.x, c.w, c.y + 31, 2);
}

void drawAdvanceIcon(const Cell& c)
{
    Canvas& k = c.canvas;
    // Four bands of icon numbers, each a colour of its own, as eras of learning.
    static constexpr Ramp kBands[4] = {RampHill, RampGold, RampCyan, RampPurple};
    // The number comes from the style, not the cell index, so each advance icon is a sheet of its
    // own.
    const int n = c.style;
    // 0..20, 21..41, 42..62 and 63 up are the bands; the clamp keeps numbers from 84 on in the
    // last.
    roundedBox(k, c.x, c.y, c.w, c.h, kBands[std::clamp(n / 21, 0, 3)]);
    // A scroll with the number on it.
    k.fillRect(c.x + 5, c.y + 8, c.w - 10, c.h - 14, shade(RampDesert, 6));
    k.frameRect(c.x + 5, c.y + 8, c.w - 10, c.h - 14, shade(RampWood, 2));
    // Centred here because centredNumber has fixed colours, white and black, and the scroll needs
    // brown ink.
    const int w = Canvas::numberWidth(n, 2);
    k.number(n, c.x + (c.w - w) / 2, c.y + 11, 2, shade(RampWood, 0));
}
