#pragma once
// The parts of a view marked for its next display: a few rectangles, so that two small parts far
// apart (a tile shown at both sides of a map's seam) are drawn as two, not as the strip between
// them. A part is merged with another only where drawing their bounding rectangle costs no more
// than drawing both (no more area); past kMaxRects the two whose merge adds the least area are
// merged, so the set stays small whatever is marked.
#include <cstddef>
#include <vector>

#include "platform/cocoa/nsgeometry.h"

class NSDisplayRegion
{
public:
    static constexpr size_t kMaxRects = 16;

    // An empty rectangle adds nothing.
    void add(NSRect rect);
    void clear() { m_rects.clear(); }
    bool isEmpty() const { return m_rects.empty(); }
    // No two of them are worth merging; in the order they were made.
    const std::vector<NSRect>& rects() const { return m_rects; }
    // The bounding rectangle of every part; NSZeroRect when there is none.
    NSRect bounds() const;

private:
    std::vector<NSRect> m_rects;
};

// The smallest rectangle holding both (either may be empty).
NSRect NSUnionRect(NSRect a, NSRect b);
