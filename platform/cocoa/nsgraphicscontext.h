#pragma once
// The drawing destination of a view while it draws. Cocoa draws straight into a window's
// backing store; our model records what was drawn as a list of operations, in the view's own
// coordinates (origin at the lower left), which headless tests read and the Qt front replays
// with a real painter. A software rendering of the list into a bitmap serves tests that look at
// pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nscolor.h"
#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsobject.h"

// A retained reference that releases on destruction; copies retain again.
template <class T>
class NSStrongRef
{
public:
    NSStrongRef() = default;
    explicit NSStrongRef(T* object) : m_object(NSRetain(object)) {}
    NSStrongRef(const NSStrongRef& other) : m_object(NSRetain(other.m_object)) {}
    NSStrongRef(NSStrongRef&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    NSStrongRef& operator=(NSStrongRef other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~NSStrongRef() { NSRelease(m_object); }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

struct NSDrawOperation
{
    enum Kind
    {
        Stroke,  // path, lineWidth, color
        Text,    // text drawn with the default attributes, its lower-left corner at origin, or laid
             // out in textRect when that is not empty (see NSTextBoxStyle)
        Image,   // the source rectangle of image (bottom-up) composited at origin, source-over
    };
    Kind kind = Stroke;
    NSRGBA color;
    CGFloat lineWidth = 1;
    std::vector<NSBezierPath::Element> path;
    std::string text;
    NSPoint origin;
    NSStrongRef<NSBitmapImageRep> image;
    NSRect source;
    CGFloat fraction = 1;
    NSRect textRect;
    bool centreX = false;
    bool centreY = false;
    NSRGBA background{0, 0, 0, 0};  // the box behind the text; none while transparent
};

// One line of text laid out in a rectangle, as a string drawn in a rectangle with a paragraph
// alignment and a background colour: centred across and (or) down, else at the left and top;
// the box the line takes, a little wider than the glyphs, is filled with the background first.
struct NSTextBoxStyle
{
    bool centreX = false;
    bool centreY = false;
    NSRGBA background{0, 0, 0, 0};
};

class NSGraphicsContext : public NSObject
{
public:
    // A context for a view whose bounds are `bounds`; only `dirty` needs to be drawn.
    NSGraphicsContext(NSRect bounds, NSRect dirty) : m_bounds(bounds), m_dirty(dirty) {}

    // The context that drawing goes to; nil outside a view's drawing.
    static NSGraphicsContext* currentContext();

    void setColor(const NSRGBA& color) { m_color = color; }
    const NSRGBA& color() const { return m_color; }

    void strokePath(const NSBezierPath& path);
    void drawText(const std::string& text, NSPoint origin);
    // The text on one line in rect (bottom-up); the layout needs the font, so the front does it.
    void drawText(const std::string& text, NSRect rect, const NSTextBoxStyle& style);
    // Composites source (bottom-up rectangle of the representation) with its lower-left corner
    // at destination, source-over; `fraction` scales the image's alpha.
    void compositeImage(NSBitmapImageRep* image, NSRect source, NSPoint destination, CGFloat fraction = 1);

    NSRect bounds() const { return m_bounds; }
    NSRect dirtyRect() const { return m_dirty; }

    // The window's own image under the dirty rectangle, when the drawing lands straight on it:
    // words 0xFFRRGGBB, the first at the dirty rectangle's top-left pixel, rows `strideWords`
    // apart. A view may put its pixels there, saying so with drewInPlace, instead of compositing
    // a picture of them; what it draws afterwards goes over them. Null when there is none.
    void setSurface(uint32_t* pixels, size_t strideWords)
    {
        m_surface = pixels;
        m_surfaceStride = strideWords;
    }
    uint32_t* surface() const { return m_surface; }
    size_t surfaceStride() const { return m_surfaceStride; }
    void drewInPlace() { m_bDrewInPlace = true; }
    bool didDrawInPlace() const { return m_bDrewInPlace; }
    const std::vector<NSDrawOperation>& operations() const { return m_operations; }

    // Renders the image and stroke operations into a new RGBA bitmap of the bounds' size, rows
    // from the top (texts are left out: no fonts here). The caller owns the result.
    NSBitmapImageRep* render(NSPixelRGBA background = NSPixelRGBA{}) const;

    const char* className() const override { return "NSGraphicsContext"; }

private:
    friend class NSGraphicsContextScope;
    NSRect m_bounds;
    NSRect m_dirty;
    NSRGBA m_color;
    uint32_t* m_surface = nullptr;
    size_t m_surfaceStride = 0;
    bool m_bDrewInPlace = false;
    std::vector<NSDrawOperation> m_operations;
};

// Makes a context current for the lifetime of the scope (scopes nest).
class NSGraphicsContextScope
{
public:
    explicit NSGraphicsContextScope(NSGraphicsContext* context);
    ~NSGraphicsContextScope();
    NSGraphicsContextScope(const NSGraphicsContextScope&) = delete;
    NSGraphicsContextScope& operator=(const NSGraphicsContextScope&) = delete;

private:
    NSGraphicsContext* m_previous;
};
