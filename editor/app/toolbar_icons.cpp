#include "editor/app/toolbar_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsimage.h"

namespace
{
struct Colour
{
    double r, g, b;
};

constexpr Colour kOutline{0.16, 0.14, 0.12};
constexpr Colour kGrass{0.36, 0.64, 0.22};
constexpr Colour kGrassDark{0.25, 0.48, 0.15};
constexpr Colour kGold{0.93, 0.72, 0.16};
constexpr Colour kGoldLight{1.0, 0.9, 0.55};
constexpr Colour kRoad{0.55, 0.38, 0.2};
constexpr Colour kSea{0.2, 0.45, 0.8};
constexpr Colour kPaper{0.97, 0.95, 0.88};
constexpr Colour kInk{0.35, 0.33, 0.3};
constexpr Colour kPerson{0.25, 0.4, 0.75};
constexpr Colour kFace{0.96, 0.8, 0.62};

// A shape in the picture's own coordinates: x and y from 0 to 1, y downwards; with a box that
// holds every point of it (the fill looks at no pixel outside the box). Every shape is convex
// (the fill relies on it): the ones below, and intersections of them.
struct Shape
{
    std::function<bool(double, double)> contains;
    double left, top, right, bottom;
    bool operator()(double x, double y) const { return contains(x, y); }
};

Shape Diamond(double cx, double cy, double hw, double hh)
{
    return {[=](double x, double y) { return std::abs(x - cx) / hw + std::abs(y - cy) / hh <= 1.0; }, cx - hw, cy - hh,
            cx + hw, cy + hh};
}

Shape Disc(double cx, double cy, double r)
{
    return {[=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, cx - r, cy - r,
            cx + r, cy + r};
}

Shape Box(double left, double top, double right, double bottom)
{
    return {[=](double x, double y) { return x >= left && x <= right && y >= top && y <= bottom; }, left, top, right,
            bottom};
}

// A stroke of width w along the segment from (x1, y1) to (x2, y2).
Shape Segment(double x1, double y1, double x2, double y2, double w)
{
    auto contains = [=](double x, double y) {
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0) : 0.0;
        const double ex = x - (x1 + t * dx);
        const double ey = y - (y1 + t * dy);
        return ex * ex + ey * ey <= w * w / 4;
    };
    return {contains, std::min(x1, x2) - w / 2, std::min(y1, y2) - w / 2, std::max(x1, x2) + w / 2,
            std::max(y1, y2) + w / 2};
}

Shape Both(Shape a, Shape b)
{
    return {[=](double x, double y) { return a(x, y) && b(x, y); }, std::max(a.left, b.left), std::max(a.top, b.top),
            std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A picture being drawn: straight RGBA in doubles, shapes laid on with 4 x 4 samples a pixel.
class Picture
{
public:
    explicit Picture(int side) : m_side(side), m_pixels(size_t(side) * size_t(side) * 4, 0.0) {}

    void fill(const Shape& shape, Colour c)
    {
        constexpr int kSamples = 4;
        // The pixels the shape's box touches, with one to spare on each side.
        auto first = [this](double v) { return std::clamp(int(std::floor(v * m_side)) - 1, 0, m_side); };
        auto last = [this](double v) { return std::clamp(int(std::ceil(v * m_side)) + 1, 0, m_side); };
        const int x0 = first(shape.left), x1 = last(shape.right);
        const int y0 = first(shape.top), y1 = last(shape.bottom);
        for (int py = y0; py < y1; ++py)
        {
            for (int px = x0; px < x1; ++px)
            {
                auto sample = [&](int sx, int sy) {
                    const double x = (px + (sx + 0.5) / kSamples) / m_side;
                    const double y = (py + (sy + 0.5) / kSamples) / m_side;
                    return shape(x, y) ? 1 : 0;
                };
                // Every shape is convex: with its four corner samples inside, all of a pixel's
                // samples are, and the pixel is covered without asking about the others.
                constexpr int e = kSamples - 1;
                const int corners = sample(0, 0) + sample(e, 0) + sample(0, e) + sample(e, e);
                int hits = corners;
                if (corners == 4)
                    hits = kSamples * kSamples;
                else
                    for (int sy = 0; sy < kSamples; ++sy)
                        for (int sx = 0; sx < kSamples; ++sx)
                            if ((sx != 0 && sx != e) || (sy != 0 && sy != e))
                                hits += sample(sx, sy);
                if (hits > 0)
                    blend(px, py, c, double(hits) / (kSamples * kSamples));
            }
        }
    }

    // The shape with an outline of the picture's line width around it.
    void outlined(const Shape& inner, const Shape& outer, Colour c)
    {
        fill(outer, kOutline);
        fill(inner, c);
    }

    double line() const { return std::max(1.0, m_side / 24.0) / m_side; }

    NSBitmapImageRep* rep() const
    {
        NSBitmapImageRep* pRep =
            NSBitmapImageRep::create(m_side, m_side, 8, 4, true, false, "NSDeviceRGBColorSpace", 0, 32);
        if (!pRep)
            return nullptr;
        unsigned char* p = pRep->bitmapData();
        for (int y = 0; y < m_side; ++y)
        {
            for (int x = 0; x < m_side; ++x)
            {
                const double* src = &m_pixels[(size_t(y) * size_t(m_side) + size_t(x)) * 4];
                unsigned char* dst = p + y * pRep->bytesPerRow() + x * 4;
                for (int i = 0; i < 4; ++i)
                    dst[i] = static_cast<unsigned char>(std::lround(std::clamp(src[i], 0.0, 1.0) * 255));
            }
        }
        return pRep;
    }

private:
    void blend(int x, int y, Colour c, double a)
    {
        double* p = &m_pixels[(size_t(y) * size_t(m_side) + size_t(x)) * 4];
        const double outA = a + p[3] * (1 - a);
        const double src[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i)
            p[i] = outA > 0 ? (src[i] * a + p[i] * p[3] * (1 - a)) / outA : 0;
        p[3] = outA;
    }

    int m_side;
    std::vector<double> m_pixels;
};

// A tile diamond with its outline, centred, half-width hw (the height half of it).
void Tile(Picture& pic, double cx, double cy, double hw, Colour c)
{
    const double l = pic.line() * 1.5;
    pic.outlined(Diamond(cx, cy, hw, hw / 2), Diamond(cx, cy, hw + l * 2, hw / 2 + l), c);
}

void DrawGrid(Picture& pic)
{
    const double l = pic.line() * 1.4;
    // A diamond of 3 x 3 tiles: its edges and the lines between the tiles.
    const double cx = 0.5, cy = 0.5, hw = 0.46, hh = 0.23;
    for (int i = 0; i <= 3; ++i)
    {
        const double t = i / 3.0;
        // Lines from the upper-left edge to the lower-right edge, and across the other way.
        const double ax = cx - hw + t * hw, ay = cy - t * hh;
        pic.fill(Segment(ax, ay, ax + hw, ay + hh, l), kOutline);
        const double bx = cx - hw + t * hw, by = cy + t * hh;
        pic.fill(Segment(bx, by, bx + hw, by - hh, l), kOutline);
    }
}

void DrawTerrain(Picture& pic)
{
    Tile(pic, 0.5, 0.5, 0.44, kGrass);
    // Tufts of grass in the darker green.
    const double l = pic.line() * 1.6;
    for (const auto& t : {std::pair{0.36, 0.5}, std::pair{0.56, 0.42}, std::pair{0.6, 0.58}})
    {
        pic.fill(Segment(t.first, t.second, t.first - 0.04, t.second - 0.07, l), kGrassDark);
        pic.fill(Segment(t.first, t.second, t.first + 0.04, t.second - 0.07, l), kGrassDark);
    }
}

void DrawGood(Picture& pic)
{
    const double l = pic.line() * 1.5;
    pic.outlined(Disc(0.5, 0.5, 0.3), Disc(0.5, 0.5, 0.3 + l), kGold);
    pic.fill(Disc(0.42, 0.42, 0.09), kGoldLight);
}

void DrawOverlay(Picture& pic)
{
    Tile(pic, 0.5, 0.5, 0.44, kGrass);
    // The road runs from one corner of the tile to the opposite one, clipped to it.
    const Shape tile = Diamond(0.5, 0.5, 0.44, 0.22);
    const double l = pic.line();
    pic.fill(Both(tile, Segment(0.28, 0.39, 0.72, 0.61, 0.13 + 2 * l)), kOutline);
    pic.fill(Both(tile, Segment(0.28, 0.39, 0.72, 0.61, 0.13)), kRoad);
}

// A brush of n x n tiles: the diamond they make, in alternating greens.
void DrawBrushSize(Picture& pic, int n)
{
    const double outer = 0.16 + 0.3 * (n - 1) / 6.0;  // half-width of the whole diamond
    const double hw = outer / n;                      // half-width of one tile
    const double l = pic.line() * 1.5;
    pic.fill(Diamond(0.5, 0.5, outer + l * 2, outer / 2 + l), kOutline);
    for (int i = 0; i < n; ++i)
    {
        for (int j = 0; j < n; ++j)
        {
            // Tile (i, j) of the diamond: i to the lower right, j to the lower left.
            const double cx = 0.5 + (i - j) * hw;
            const double cy = 0.5 - outer / 2 + hw / 2 + (i + j) * hw / 2;
            pic.fill(Diamond(cx, cy, hw, hw / 2), (i + j) % 2 ? kGrassDark : kGrass);
        }
    }
}

void DrawMap(Picture& pic)
{
    const double l = pic.line() * 1.5;
    const Shape globe = Disc(0.5, 0.5, 0.38);
    pic.outlined(globe, Disc(0.5, 0.5, 0.38 + l), kSea);
    pic.fill(Both(globe, Diamond(0.38, 0.4, 0.2, 0.14)), kGrass);
    pic.fill(Both(globe, Diamond(0.64, 0.64, 0.16, 0.12)), kGrass);
    pic.fill(Both(globe, Diamond(0.7, 0.3, 0.07, 0.05)), kGrass);
}

void DrawScenario(Picture& pic)
{
    const double l = pic.line() * 1.5;
    pic.outlined(Box(0.22, 0.12, 0.78, 0.88), Box(0.22 - l, 0.12 - l, 0.78 + l, 0.88 + l), kPaper);
    for (int i = 0; i < 5; ++i)
    {
        const double y = 0.26 + i * 0.13;
        pic.fill(Box(0.31, y, i == 4 ? 0.55 : 0.69, y + std::max(pic.line() * 1.5, 0.05)), kInk);
    }
}

void DrawPlayer(Picture& pic)
{
    const double l = pic.line() * 1.5;
    const Shape shoulders = Both(Disc(0.5, 0.95, 0.36), Box(0, 0, 1, 0.9));
    pic.fill(Both(Disc(0.5, 0.95, 0.36 + l), Box(0, 0, 1, 0.9 + l)), kOutline);
    pic.fill(shoulders, kPerson);
    pic.outlined(Disc(0.5, 0.36, 0.17), Disc(0.5, 0.36, 0.17 + l), kFace);
}

bool Draw(Picture& pic, const std::string& name)
{
    if (name == "Grid")
        DrawGrid(pic);
    else if (name == "Terrain")
        DrawTerrain(pic);
    else if (name == "Good")
        DrawGood(pic);
    else if (name == "Overlay")
        DrawOverlay(pic);
    else if (name == "1" || name == "3" || name == "5" || name == "7")
        DrawBrushSize(pic, name[0] - '0');
    else if (name == "Map")
        DrawMap(pic);
    else if (name == "ScenProp")
        DrawScenario(pic);
    else if (name == "PlayerProp")
        DrawPlayer(pic);
    else
        return false;
    return true;
}
}  // namespace

NSBitmapImageRep* DrawToolbarIcon(const std::string& name, int side)
{
    if (side <= 0)
        return nullptr;
    Picture pic(side);
    return Draw(pic, name) ? pic.rep() : nullptr;
}

NSImage* MakeToolbarIcon(const std::string& name)
{
    NSBitmapImageRep* pSmall = DrawToolbarIcon(name, kToolbarIconSmall);
    if (!pSmall)
        return nullptr;
    auto* pImage = new NSImage(NSMakeSize(kToolbarIconSmall, kToolbarIconSmall));
    pImage->addRepresentation(pSmall);
    pSmall->release();
    if (NSBitmapImageRep* pLarge = DrawToolbarIcon(name, kToolbarIconLarge))
    {
        pImage->addRepresentation(pLarge);
        pLarge->release();
    }
    return pImage;
}
