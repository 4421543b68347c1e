#include "platform/cocoa/display_region.h"

#include <algorithm>

namespace
{
CGFloat area(const NSRect& r)
{
    return r.size.width * r.size.height;
}

// What drawing the two as one costs beyond drawing each: negative when they overlap enough.
CGFloat mergeCost(const NSRect& a, const NSRect& b)
{
    return area(NSUnionRect(a, b)) - area(a) - area(b);
}
}  // namespace

NSRect NSUnionRect(NSRect a, NSRect b)
{
    if (NSIsEmptyRect(a))
        return b;
    if (NSIsEmptyRect(b))
        return a;
    const CGFloat left = std::min(a.origin.x, b.origin.x);
    const CGFloat bottom = std::min(a.origin.y, b.origin.y);
    const CGFloat right = std::max(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const CGFloat top = std::max(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return NSMakeRect(left, bottom, right - left, top - bottom);
}

void NSDisplayRegion::add(NSRect rect)
{
    if (NSIsEmptyRect(rect))
        return;
    // A merge makes a larger part that may now be worth merging with another: go round again.
    for (bool bMerged = true; bMerged;)
    {
        bMerged = false;
        for (auto it = m_rects.begin(); it != m_rects.end(); ++it)
            if (mergeCost(*it, rect) <= 0)
            {
                rect = NSUnionRect(*it, rect);
                m_rects.erase(it);
                bMerged = true;
                break;
            }
    }
    m_rects.push_back(rect);
    if (m_rects.size() <= kMaxRects)
        return;
    size_t bestA = 0, bestB = 1;
    CGFloat best = mergeCost(m_rects[0], m_rects[1]);
    for (size_t a = 0; a < m_rects.size(); ++a)
        for (size_t b = a + 1; b < m_rects.size(); ++b)
            if (const CGFloat cost = mergeCost(m_rects[a], m_rects[b]); cost < best)
            {
                best = cost;
                bestA = a;
                bestB = b;
            }
    const NSRect merged = NSUnionRect(m_rects[bestA], m_rects[bestB]);
    m_rects.erase(m_rects.begin() + std::ptrdiff_t(bestB));
    m_rects.erase(m_rects.begin() + std::ptrdiff_t(bestA));
    // The merged part may now cover others or be worth merging with them.
    add(merged);
}

NSRect NSDisplayRegion::bounds() const
{
    NSRect all = NSZeroRect;
    for (const NSRect& r : m_rects)
        all = NSUnionRect(all, r);
    return all;
}
