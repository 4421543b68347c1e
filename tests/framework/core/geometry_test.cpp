/*
 * Checks the point, size and rectangle values through their members, their operators and the free
 * functions that take plain records. The tests share no state and can run in any order. Most
 * results are compared with the rectangle, point and size operators, so a fault in those can show
 * up in several tests at once; the comparison test works out its expected answers from the single
 * fields instead.
 */
#include "framework/core/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, DefaultsAreZero)
{
    CPoint pt;
    CSize size;
    CRect rect;
    EXPECT_EQ(0, pt.x);
    EXPECT_EQ(0, pt.y);
    EXPECT_EQ(0, size.cx);
    EXPECT_EQ(0, size.cy);
    EXPECT_TRUE(rect == CRect(0, 0, 0, 0));
}

// The left and top edges belong to the rectangle, the right and bottom do not: with edges 0 and
// 10, 9 is inside and 10 is outside. The free function and the member must agree.
TEST(Geometry, PtInRectExcludesRightAndBottom)
{
    const CRect rect(0, 0, 10, 10);
    struct Case { int x, y; BOOL inside; } cases[] = {
        {0, 0, TRUE}, {9, 9, TRUE}, {10, 5, FALSE}, {5, 10, FALSE}, {-1, 0, FALSE}, {0, -1, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.inside, PtInRect(&rect, tagPOINT{c.x, c.y})) << c.x << "," << c.y;
        EXPECT_EQ(c.inside, rect.PtInRect(CPoint(c.x, c.y))) << c.x << "," << c.y;
    }
}

TEST(Geometry, IntersectRect)
{
    // Starts with other values, so the zeros below prove that a failed intersection clears the
    // destination.
    CRect dst(1, 2, 3, 4);
    // These two share only the edge x = 10: the common left is 10 and the common right is 10,
    // which leaves no width.
    const CRect a(0, 0, 10, 10), touching(10, 0, 20, 10);
    EXPECT_FALSE(IntersectRect(&dst, &a, &touching));
    EXPECT_TRUE(dst == CRect(0, 0, 0, 0));

    // Left and top take the larger value, right and bottom the smaller: max(0, 5), max(0, -5),
    // min(10, 15) and min(10, 5) give 5, 0, 10, 5.
    const CRect overlap(5, -5, 15, 5);
    EXPECT_TRUE(IntersectRect(&dst, &a, &overlap));
    EXPECT_TRUE(dst == CRect(5, 0, 10, 5));

    // The destination may be one of the sources.
    CRect inner(2, 3, 4, 5);
    inner &= a;
    EXPECT_TRUE(inner == CRect(2, 3, 4, 5));
    CRect second = overlap;
    EXPECT_TRUE(IntersectRect(&second, &a, &second));
    EXPECT_TRUE(second == CRect(5, 0, 10, 5));

    // Inverted rectangles are empty: no normalisation.
    const CRect inverted(10, 10, 0, 0);
    EXPECT_FALSE(IntersectRect(&dst, &a, &inverted));
    EXPECT_TRUE(dst == CRect(0, 0, 0, 0));
}

TEST(Geometry, PackedValuesAreSignedHalves)
{
    // The low half 0x0001 is x, and the high half 0xFFFF, read as a signed 16-bit number, is y =
    // -1.
    const CPoint pt(0xFFFF0001UL);
    EXPECT_EQ(1, pt.x);
    EXPECT_EQ(-1, pt.y);
    const CSize size(0x00020003UL);
    EXPECT_EQ(3, size.cx);
    EXPECT_EQ(2, size.cy);
    EXPECT_TRUE(CSize(1, 2) != CSize(1, 3));
    EXPECT_FALSE(CSize(1, 2) != CSize(1, 2));
}

// Each value compares with its own kind and with the plain record on either side, and every
// field takes part: equal values are equal both ways round, and a difference in any one field
// makes them unequal.
TEST(Geometry, ComparisonsReadTheSameEitherWayRound)
{
    const CPoint point(3, 4);
    // The first record is equal and each of the others differs in one field, so a comparison that
    // skips a field is caught.
    const tagPOINT points[] = {{3, 4}, {9, 4}, {3, 9}};
    for (const tagPOINT& other : points) {
        const bool same = other.x == 3 && other.y == 4;
        EXPECT_EQ(same, bool(point == CPoint(other)));
        EXPECT_EQ(same, bool(point == other));
        EXPECT_EQ(same, bool(other == point));
        EXPECT_EQ(!same, bool(point != CPoint(other)));
        EXPECT_EQ(!same, bool(other != point));
    }
    const CSize size(3, 4);
    const tagSIZE sizes[] = {{3, 4}, {9, 4}, {3, 9}};
    for (const tagSIZE& other : sizes) {
        const bool same = other.cx == 3 && other.cy == 4;
        EXPECT_EQ(same, bool(size == CSize(other)));
        EXPECT_EQ(same, bool(other == size));
        EXPECT_EQ(!same, bool(size != CSize(other)));
        EXPECT_EQ(!same, bool(other != size));
    }
    const CRect rect(1, 2, 3, 4);
    const tagRECT rects[] = {{1, 2, 3, 4}, {9, 2, 3, 4}, {1, 9, 3, 4}, {1, 2, 9, 4}, {1, 2, 3, 9}};
    for (const tagRECT& other : rects) {
        const bool same = other.left == 1 && other.top == 2 && other.right == 3 && other.bottom == 4;
        EXPECT_EQ(same, bool(rect == CRect(other)));
        EXPECT_EQ(same, bool(other == rect));
        EXPECT_EQ(!same, bool(rect != CRect(other)));
        EXPECT_EQ(!same, bool(other != rect));
    }
    CRect corners(3, 4, 5, 6);
    EXPECT_TRUE(corners.TopLeft() == point);
    EXPECT_FALSE(corners.BottomRight() == point);
}

TEST(Geometry, RectArithmetic)
{
    // The width is right minus left, 5 - 10, and keeps its sign.
    CRect rect(10, 0, 5, 0);
    EXPECT_EQ(-5, rect.Width());
    EXPECT_EQ(0, rect.Height());

    rect.SetRect(1, 2, 11, 22);
    // Adding a point moves all four edges: 1 + 3, 2 - 2, 11 + 3 and 22 - 2.
    rect += CPoint(3, -2);
    EXPECT_TRUE(rect == CRect(4, 0, 14, 20));

    // The corner pairs write through to the edges.
    rect.TopLeft() = CPoint(0, 1);
    // Only right and bottom change, from 14 and 20 to 15 and 21.
    rect.BottomRight() += CPoint(1, 1);
    EXPECT_TRUE(rect == CRect(0, 1, 15, 21));
    const CPoint corner = rect.BottomRight();
    EXPECT_EQ(15, corner.x);
    EXPECT_EQ(21, corner.y);

    CPoint pt(1, 2);
    pt += CPoint(10, 20);
    pt -= CPoint(1, 1);
    EXPECT_TRUE(pt == CPoint(10, 21));
    EXPECT_TRUE(pt + CPoint(1, 1) == CPoint(11, 22));
    // The difference of two points is a size, which can be added to a point again.
    const CSize delta = CPoint(5, 7) - CPoint(2, 3);
    EXPECT_TRUE(delta == CSize(3, 4));
    EXPECT_TRUE(CPoint(1, 1) + delta == CPoint(4, 5));
    // A point and a size give the far corner by addition: 1 + 3 and 2 + 4.
    EXPECT_TRUE(CRect(CPoint(1, 2), CSize(3, 4)) == CRect(1, 2, 4, 6));
    CRect grown(2, 2, 4, 4);
    // Each side moves outwards, so the width grows by 2 and the height by 4, and the centre stays
    // at (3, 3).
    grown.InflateRect(1, 2);
    EXPECT_TRUE(grown == CRect(1, 0, 5, 6));
    EXPECT_TRUE(grown.CenterPoint() == CPoint(3, 3));

    // A CRect stands wherever a RECT* is taken.
    EXPECT_TRUE(OffsetRect(rect, 1, 1));
    EXPECT_EQ(1, rect.left);
}

}  // namespace
