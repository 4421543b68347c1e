/*
 * Records a view's drawing as a list of operations and can replay the images and strokes in
 * software. The drawing calls append to m_operations in order, copying the colour and style of the
 * moment, and render paints them in that order so later ones cover earlier ones. Which context is
 * current is one global pointer, swapped and restored by NSGraphicsContextScope.
 */
#include "platform/cocoa/nsgraphicscontext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Not retained: a context must outlive the scope that made it current.
NSGraphicsContext* gCurrent = nullptr;

uint8_t toByte(double component)
{
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return uint8_t(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

// Source-over for colours not multiplied by alpha, hence the division by the resulting alpha oa.
// Opaque red at fraction 0.5 over opaque blue has sa 0.5 and oa 1, giving 128, 0, 128 with alpha
// 255. The fraction must lie in 0 to 1 for the results to fit a byte.
void blend(unsigned char* dst, const NSPixelRGBA& src, double fraction)
{
    const double sa = src.alpha / 255.0 * fraction;
    const double da = dst[3] / 255.0;
    const double oa = sa + da * (1 - sa);
    // Both pixels are fully transparent, and going on would divide by zero.
    if (oa <= 0)
    {
        dst[0] = dst[1] = dst[2] = dst[3] = 0;
        return;
    }
    const uint8_t s[3] = {src.red, src.green, src.blue};
    for (int c = 0; c < 3; ++c)
        dst[c] = uint8_t(std::lround((s[c] * sa + dst[c] * da * (1 - sa)) / oa));
    dst[3] = uint8_t(std::lround(oa * 255));
}
}  // namespace

NSGraphicsContext* NSGraphicsContext::currentContext()
{
    return gCurrent;
}

void NSGraphicsContext::strokePath(const NSBezierPath& path)
{
    NSDrawOperation op;
    op.kind = NSDrawOperation::Stroke;
    op.color = m_color;
    op.lineWidth = path.lineWidth();
    op.path = path.elements();
    m_operations.push_back(std::move(op));
}

void NSGraphicsContext::drawText(const std::string& text, NSPoint origin)
{
    NSDrawOperation op;
    op.kind = NSDrawOperation::Text;
    // Text is recorded as black, whatever setColor was given.
    op.color = NSRGBA{0, 0, 0, 1};
    op.text = text;
    op.origin = origin;
    m_operations.push_back(std::move(op));
}

void NSGraphicsContext::drawText(const std::string& text, NSRect rect, const NSTextBoxStyle& style)
{
    NSDrawOperation op;
    op.kind = NSDrawOperation::Text;
    op.color = NSRGBA{0, 0, 0, 1};
    op.text = text;
    op.origin = rect.origin;
    // A rectangle that is not empty is what tells a replay to lay the text out in it; the other
    // overload leaves it empty.
    op.textRect = rect;
    op.centreX = style.centreX;
    op.centreY = style.centreY;
    op.background = style.background;
    m_operations.push_back(std::move(op));
}

void NSGraphicsContext::compositeImage(NSBitmapImageRep* image, NSRect source, NSPoint destination,
                                       CGFloat fraction)
{
    if (!image)
        return;
    NSDrawOperation op;
    op.kind = NSDrawOperation::Image;
    // The operation retains the bitmap but does not copy its pixels, so changes made to it before
    // a render show up in that render.
    op.image = NSStrongRef<NSBitmapImageRep>(image);
    op.source = source;
    op.origin = destination;
    op.fraction = fraction;
    m_operations.push_back(std::move(op));
}

NSBitmapImageRep* NSGraphicsContext::render(NSPixelRGBA background) const
{
    // Fractional bounds are cut to whole pixels, so a width of 10.7 gives 10. The loops below rely
    // on rows of exactly width * 4 bytes.
    NSBitmapImageRep* out = NSBitmapImageRep::create(NSInteger(m_bounds.size.width), NSInteger(m_bounds.size.height),
                                                     8, 4, true, false, NSDeviceRGBColorSpace, 0, 32);
    if (!out)
        return nullptr;
    const int64_t width = out->pixelsWide();
    const int64_t height = out->pixelsHigh();
    unsigned char* pixels = out->bitmapData();
    for (int64_t i = 0; i < width * height; ++i)
    {
        pixels[i * 4 + 0] = background.red;
        pixels[i * 4 + 1] = background.green;
        pixels[i * 4 + 2] = background.blue;
        pixels[i * 4 + 3] = background.alpha;
    }
    // View point (x, y) bottom-up covers the pixel of column x, row height - 1 - y from the top.
    auto plot = [&](int64_t x, int64_t yUp, const NSPixelRGBA& colour, double fraction) {
        // With a height of 10, y 0 lands in row 9. Points outside the bitmap are dropped, so
        // operations need no clipping of their own.
        const int64_t row = height - 1 - yUp;
        if (x < 0 || x >= width || row < 0 || row >= height)
            return;
        blend(pixels + (row * width + x) * 4, colour, fraction);
    };
    for (const NSDrawOperation& op : m_operations)
    {
        if (op.kind == NSDrawOperation::Image)
        {
            const NSBitmapImageRep& rep = *op.image.get();
            const int64_t sw = int64_t(op.source.size.width);
            const int64_t sh = int64_t(op.source.size.height);
            const int64_t sx0 = int64_t(std::floor(op.source.origin.x));
            const int64_t syUp0 = int64_t(std::floor(op.source.origin.y));
            const int64_t dx0 = int64_t(std::floor(op.origin.x));
            const int64_t dyUp0 = int64_t(std::floor(op.origin.y));
            for (int64_t j = 0; j < sh; ++j)
            {
                // The source rectangle is bottom-up while the bitmap's rows run from the top: in
                // an image 8 high, a source y of 2 starts at row 5.
                const int64_t srcRowFromTop = rep.pixelsHigh() - 1 - (syUp0 + j);
                for (int64_t i = 0; i < sw; ++i)
                {
                    const NSPixelRGBA p = rep.pixelAt(NSInteger(sx0 + i), NSInteger(srcRowFromTop));
                    if (p.alpha == 0)
                        continue;
                    plot(dx0 + i, dyUp0 + j, p, op.fraction);
                }
            }
        }
        else if (op.kind == NSDrawOperation::Stroke)
        {
            const NSPixelRGBA colour{toByte(op.color.red), toByte(op.color.green), toByte(op.color.blue),
                                     toByte(op.color.alpha)};
            NSPoint from{};
            for (const NSBezierPath::Element& e : op.path)
            {
                if (e.kind == NSBezierPath::LineTo)
                {
                    // One-pixel line between the pixel centres (the grid's lines are axis-aligned
                    // or diagonal, which this draws exactly).
                    int64_t x0 = int64_t(std::floor(from.x)), y0 = int64_t(std::floor(from.y));
                    const int64_t x1 = int64_t(std::floor(e.point.x)), y1 = int64_t(std::floor(e.point.y));
                    // Bresenham's line, with dy kept negative so that err weighs both axes. From
                    // (0,0) to (3,1), dx is 3, dy is -1 and err starts at 2, which plots (0,0),
                    // (1,0), (2,1) and (3,1).
                    const int64_t dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
                    const int64_t stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
                    int64_t err = dx + dy;
                    // The loop normally ends at the end point; the bound, the sum of both
                    // distances, is never less than the steps a line needs.
                    for (int64_t guard = 0; guard <= dx - dy; ++guard)
                    {
                        plot(x0, y0, colour, 1);
                        if (x0 == x1 && y0 == y1)
                            break;
                        const int64_t e2 = 2 * err;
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
                // Updated for every element, so one that is not a line just moves the start of the
                // next line.
                from = e.point;
            }
        }
    }
    return out;
}

// The previous context is saved before the body replaces it. Nested scopes must end in reverse
// order, or an outdated pointer is put back.
NSGraphicsContextScope::NSGraphicsContextScope(NSGraphicsContext* context) : m_previous(gCurrent)
{
    gCurrent = context;
}

NSGraphicsContextScope::~NSGraphicsContextScope()
{
    gCurrent = m_previous;
}
