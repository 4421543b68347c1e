#pragma once
// Cocoa's geometry values. Coordinates are in points with the origin at the lower left, as on
// the Mac; code that wants a top-left origin flips them itself.
typedef double CGFloat;

struct NSPoint
{
    CGFloat x = 0;
    CGFloat y = 0;
    bool operator==(const NSPoint&) const = default;
};

struct NSSize
{
    CGFloat width = 0;
    CGFloat height = 0;
    bool operator==(const NSSize&) const = default;
};

struct NSRect
{
    NSPoint origin;
    NSSize size;
    bool operator==(const NSRect&) const = default;
};

constexpr NSPoint NSMakePoint(CGFloat x, CGFloat y) { return NSPoint{x, y}; }
constexpr NSSize NSMakeSize(CGFloat w, CGFloat h) { return NSSize{w, h}; }
constexpr NSRect NSMakeRect(CGFloat x, CGFloat y, CGFloat w, CGFloat h) { return NSRect{{x, y}, {w, h}}; }
constexpr NSRect NSZeroRect{};
constexpr bool NSIsEmptyRect(const NSRect& r) { return r.size.width <= 0 || r.size.height <= 0; }
