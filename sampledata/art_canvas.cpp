/*
 * Draws simple shapes and digits into a buffer of palette indexes and builds the palette those
 * indexes refer to. A caller picks a colour with shade and passes the index to a shape. The shapes
 * work out which pixels they cover and write them through put, which drops whatever lies outside
 * the clip rectangle. Ellipses, lines, triangles and diamonds test the centre of each pixel, at x
 * + 0.5 and y + 0.5, so their coordinates name pixel corners.
 */
#include "sampledata/art_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// With 26 ramps of 8 shades the ramps fill entries 16 to 223, and the spare entries start at 224.
constexpr int kFirstRampEntry = 16;

// Middle colour of each ramp, in Ramp order.
constexpr PcxRgb kRampColours[RampCount] = {
    {222, 196, 120},  // desert: sand
    {176, 160, 80},   // plains: dry grass
    {84, 160, 60},    // grassland
    {110, 172, 70},   // second grassland
    {160, 164, 150},  // tundra: grey moss
    {90, 170, 210},   // coast: shallow water
    {40, 110, 185},   // sea
    {22, 60, 140},    // ocean
    {130, 170, 60},   // flood plain
    {150, 120, 72},   // hills: earth
    {136, 132, 128},  // rock
    {220, 236, 248},  // ice and snow
    {34, 110, 40},    // forest
    {40, 170, 70},    // jungle
    {50, 120, 230},   // river
    {150, 104, 56},   // road
    {80, 76, 80},     // railroad
    {130, 82, 40},    // wood
    {200, 40, 36},    // red
    {236, 190, 40},   // gold
    {140, 70, 170},   // purple
    {236, 130, 30},   // orange
    {128, 128, 128},  // grey
    {100, 88, 70},    // smog
    {40, 200, 200},   // cyan
    {120, 130, 50},   // olive
};

// Clamping comes before the cast because converting an out-of-range double to uint8_t is
// undefined. The fraction is cut off, not rounded.
uint8_t channel(double v)
{
    return uint8_t(std::clamp(v, 0.0, 255.0));
}

// The 3 x 5 digits, rows from the top, bit 2 the left column.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
}  // namespace

// The clamp keeps a level from running into the next ramp. RampRed is 18, so level 4 gives 16 + 18
// * 8 + 4 = 164, and level 9 is held at 7 and gives 167.
uint8_t shade(Ramp ramp, int level)
{
    return uint8_t(kFirstRampEntry + int(ramp) * kShades + std::clamp(level, 0, kShades - 1));
}

std::array<PcxRgb, 256> sharedPalette()
{
    // The braces make every entry black, which is what entries 0, 1 and 3 to 15 keep.
    std::array<PcxRgb, 256> palette{};
    palette[kWhite] = PcxRgb{255, 255, 255};
    for (int r = 0; r < RampCount; ++r)
    {
        const PcxRgb base = kRampColours[r];
        for (int level = 0; level < kShades; ++level)
        {
            // From 45% of the colour up to a lighter tint, the middle shade (4) near the colour.
            const double t = double(level) / (kShades - 1);
            // The scale runs from 0.45 at level 0 to 1.2 at level 7, and the lift adds up to 40
            // above level 4. A grey of 128 becomes 57 at level 0, 112 at level 4 and 193 at level
            // 7; a channel of 200 would reach 280 and is clamped to 255.
            const double scale = 0.45 + 0.75 * t;
            const double lift = level > 4 ? 40.0 * (level - 4) / 3.0 : 0.0;
            palette[shade(Ramp(r), level)] = PcxRgb{channel(base.red * scale + lift), channel(base.green * scale + lift),
                                                    channel(base.blue * scale + lift)};
        }
    }
    // Spare entries: a grey ramp, so charts of the palette read well.
    for (int i = kFirstRampEntry + RampCount * kShades; i < 254; ++i)
    {
        // Entries 224 to 253 rise from 32 to 235 in steps of 7, without wrapping within this
        // range.
        const uint8_t v = uint8_t((i * 7) & 0xFF);
        palette[size_t(i)] = PcxRgb{v, v, v};
    }
    palette[254] = palette[255] = PcxRgb{255, 0, 255};
    return palette;
}

int noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products give the
    // same result on every run.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) & 0xFF);
}

// The canvas starts fully transparent with the clip open to its whole area. Neither size may be
// negative, as both are cast to size_t.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_clipX1(width), m_clipY1(height),
      m_pixels(size_t(width) * size_t(height), kTransparent)
{
}

// Reading ignores the clip rectangle; only the canvas edge limits it.
uint8_t Canvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return kTransparent;
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

// The rectangle is cut to the canvas, so put needs no bounds check of its own. Right and bottom
// edges are exclusive: x = -10 with w = 30 leaves columns 0 to 19.
void Canvas::setClip(int x, int y, int w, int h)
{
    m_clipX0 = std::max(0, x);
    m_clipY0 = std::max(0, y);
    m_clipX1 = std::min(m_width, x + w);
    m_clipY1 = std::min(m_height, y + h);
}

void Canvas::clearClip()
{
    setClip(0, 0, m_width, m_height);
}

bool Canvas::inClip(int x, int y) const
{
    return x >= m_clipX0 && y >= m_clipY0 && x < m_clipX1 && y < m_clipY1;
}

void Canvas::put(int x, int y, uint8_t c)
{
    if (inClip(x, y))
        m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = c;
}

void Canvas::fillRect(int x, int y, int w, int h, uint8_t c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            put(i, j, c);
}

void Canvas::frameRect(int x, int y, int w, int h, uint8_t c)
{
    for (int i = x; i < x + w; ++i)
    {
        put(i, y, c);
        put(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j)
    {
        put(x, j, c);
        put(x + w - 1, j, c);
    }
}

void Canvas::disc(int cx, int cy, int r, uint8_t c)
{
    ellipse(cx, cy, r + 0.5, r + 0.5, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, uint8_t c)
{
    // Both radii are divisors below, so an empty ellipse ends here.
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x)
        {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                put(x, y, c);
        }
}

void Canvas::line(double x0, double y0, double x1, double y1, double width, uint8_t c)
{
    const double r = width / 2.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    // The box is widened by half the line width so that the thick sides and round ends fit in it.
    for (int y = int(std::floor(std::min(y0, y1) - r)); y <= int(std::ceil(std::max(y0, y1) + r)); ++y)
        for (int x = int(std::floor(std::min(x0, x1) - r)); x <= int(std::ceil(std::max(x0, x1) + r)); ++x)
        {
            const double px = x + 0.5, py = y + 0.5;
            // t is the place along the segment nearest to the pixel centre, 0 at the start and 1
            // at the end. Clamping it measures pixels past an end from the end point, which rounds
            // the ends. A line of zero length keeps t at 0 and becomes a dot.
            double t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
            if (ex * ex + ey * ey <= r * r)
                put(x, y, c);
        }
}

void Canvas::triangle(double x0, double y0, double x1, double y1, double x2, double y2, uint8_t c)
{
    const double minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    const double minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    // Twice the signed area of a triangle; its sign tells on which side of the line from a to b
    // the point p lies.
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    // Dividing by the signed area makes the three weights positive inside whichever way round the
    // corners are given. Corners on one line give zero and draw nothing.
    const double area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0)
        return;
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y)
        for (int x = int(std::floor(minX)); x <= int(std::ceil(maxX)); ++x)
        {
            const double px = x + 0.5, py = y + 0.5;
            const double w0 = edge(x1, y1, x2, y2, px, py) / area;
            const double w1 = edge(x2, y2, x0, y0, px, py) / area;
            const double w2 = edge(x0, y0, x1, y1, px, py) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0)
                put(x, y, c);
        }
}

void Canvas::diamond(double cx, double cy, double hw, double hh, uint8_t c)
{
    // hw and hh must be above zero because both divide. With centre (64, 32), hw 64 and hh 32, the
    // top row holds just the two middle pixels.
    for (int y = int(std::floor(cy - hh)); y <= int(std::ceil(cy + hh)); ++y)
        for (int x = int(std::floor(cx - hw)); x <= int(std::ceil(cx + hw)); ++x)
            if (std::fabs(x + 0.5 - cx) / hw + std::fabs(y + 0.5 - cy) / hh <= 1.0)
                put(x, y, c);
}

// Digits are three cells wide with a one-cell gap between them: 120 at scale 2 takes 3 * 3 * 2 + 2
// * 2 = 22 pixels. The shadow's extra pixel is not counted.
int Canvas::numberWidth(int value, int scale)
{
    const int digits = int(std::to_string(std::max(0, value)).size());
    return digits * 3 * scale + (digits - 1) * scale;
}

void Canvas::number(int value, int x, int y, int scale, uint8_t c, uint8_t shadow)
{
    // Negative values are drawn as 0, which also keeps a minus sign out of the digit lookup.
    const std::string text = std::to_string(std::max(0, value));
    // Pass 0 draws the shadow and pass 1 the digits, so the digits end up on top. Without a shadow
    // the loop starts at pass 1.
    for (int pass = shadow == kTransparent ? 1 : 0; pass < 2; ++pass)
    {
        // The shadow is shifted by one real pixel, whatever the scale.
        const int off = pass == 0 ? 1 : 0;
        const uint8_t colour = pass == 0 ? shadow : c;
        int left = x;
        for (char ch : text)
        {
            const uint8_t* rows = kDigits[ch - '0'];
            for (int r = 0; r < 5; ++r)
                for (int col = 0; col < 3; ++col)
                    if (rows[r] & (4 >> col))
                        fillRect(left + col * scale + off, y + r * scale + off, scale, scale, colour);
            left += 4 * scale;
        }
    }
}
