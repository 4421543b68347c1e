// The parts of a view marked for display: parts far apart stay apart, parts that cost nothing to
// draw as one become one, and however many are marked the set stays small and covers them all.
#include <gtest/gtest.h>

#include <vector>

#include "platform/cocoa/display_region.h"

namespace
{
bool contains(const NSRect& outer, const NSRect& inner)
{
    return outer.origin.x <= inner.origin.x && outer.origin.y <= inner.origin.y &&
           outer.origin.x + outer.size.width >= inner.origin.x + inner.size.width &&
           outer.origin.y + outer.size.height >= inner.origin.y + inner.size.height;
}

TEST(DisplayRegion, MergesPartsOnlyWhereOneRectangleCostsNoMore)
{
    struct Case
    {
        const char* what;
        std::vector<NSRect> marked;
        std::vector<NSRect> parts;
    };
    const Case cases[] = {
        {"two parts at both ends of a strip", {NSMakeRect(0, 0, 50, 40), NSMakeRect(950, 0, 50, 40)},
         {NSMakeRect(0, 0, 50, 40), NSMakeRect(950, 0, 50, 40)}},
        {"two that overlap by more than the corners the union adds",
         {NSMakeRect(0, 0, 100, 100), NSMakeRect(10, 10, 100, 100)}, {NSMakeRect(0, 0, 110, 110)}},
        {"two that overlap at a corner only", {NSMakeRect(0, 0, 100, 100), NSMakeRect(90, 90, 100, 100)},
         {NSMakeRect(0, 0, 100, 100), NSMakeRect(90, 90, 100, 100)}},
        {"a part inside another", {NSMakeRect(0, 0, 100, 100), NSMakeRect(20, 20, 10, 10)},
         {NSMakeRect(0, 0, 100, 100)}},
        {"a part round another", {NSMakeRect(20, 20, 10, 10), NSMakeRect(0, 0, 100, 100)},
         {NSMakeRect(0, 0, 100, 100)}},
        {"side by side, the same height", {NSMakeRect(0, 0, 10, 10), NSMakeRect(10, 0, 10, 10)},
         {NSMakeRect(0, 0, 20, 10)}},
        // The last takes in the first; grown, it is worth joining to the part above, and then
        // covers the one beside.
        {"a merge that takes in earlier parts",
         {NSMakeRect(0, 0, 10, 10), NSMakeRect(0, 20, 10, 10), NSMakeRect(20, 0, 10, 10), NSMakeRect(0, 0, 30, 28)},
         {NSMakeRect(0, 0, 30, 30)}},
        {"an empty part", {NSMakeRect(5, 5, 0, 10), NSMakeRect(5, 5, 10, -1)}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NSDisplayRegion region;
        for (const NSRect& r : c.marked)
            region.add(r);
        EXPECT_EQ(region.rects(), c.parts);
        EXPECT_EQ(region.isEmpty(), c.parts.empty());
    }
}

TEST(DisplayRegion, ManyPartsStayFewAndCoverEverythingMarked)
{
    NSDisplayRegion region;
    std::vector<NSRect> marked;
    // A grid of small parts far apart: none is worth merging with another until there are too many.
    for (int i = 0; i < 40; ++i)
    {
        const NSRect r = NSMakeRect((i % 8) * 100, (i / 8) * 100, 10, 10);
        marked.push_back(r);
        region.add(r);
        ASSERT_LE(region.rects().size(), NSDisplayRegion::kMaxRects);
    }
    EXPECT_EQ(region.rects().size(), NSDisplayRegion::kMaxRects);
    for (const NSRect& r : marked)
    {
        bool bCovered = false;
        for (const NSRect& part : region.rects())
            bCovered |= contains(part, r);
        EXPECT_TRUE(bCovered) << r.origin.x << ", " << r.origin.y;
    }
    EXPECT_EQ(region.bounds(), NSMakeRect(0, 0, 710, 410));
    region.clear();
    EXPECT_TRUE(region.isEmpty());
    EXPECT_EQ(region.bounds(), NSZeroRect);
}

}  // namespace
