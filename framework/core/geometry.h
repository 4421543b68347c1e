/*
 * Plain records hold the coordinates, and the value classes derive from them and add only
 * operators, so a CRect can be passed wherever a tagRECT or a pointer to one is expected. CRect
 * builds its results from CPoint and CSize, and hands hit tests, moves and intersections to the
 * global functions, which work on the edges in place. On a non-const CRect the corner accessors
 * answer a CPointRef bound to two of its edges. Empty and inverted rectangles are legal values
 * throughout, so callers test for them where it matters.
 */
#pragma once
// Integer geometry: the Win32 POINT/SIZE/RECT records and the CPoint/CSize/CRect values over them.
// A rectangle's right and bottom edges are exclusive; nothing is ever normalised.
#include <cstdint>

#include "framework/core/win_types.h"

struct tagPOINT {
    int x = 0;
    int y = 0;
};

struct tagSIZE {
    int cx = 0;
    int cy = 0;
};

// The field order matters: CRect's constructors fill the record by position, as left, top, right,
// bottom.
struct tagRECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

typedef tagPOINT POINT;
typedef tagSIZE SIZE;
typedef tagRECT RECT;
typedef tagPOINT* LPPOINT;
typedef tagRECT* LPRECT;
typedef const tagRECT* LPCRECT;

BOOL SetRect(tagRECT* lprc, int xLeft, int yTop, int xRight, int yBottom);
BOOL OffsetRect(tagRECT* lprc, int dx, int dy);
// With edges 0, 0, 10, 10 the point (0, 0) is inside and (10, 5) is outside, so of two rectangles
// sharing an edge only one claims a point on it. An empty or inverted rectangle contains no point.
BOOL PtInRect(const tagRECT* lprc, tagPOINT pt);
// TRUE only when the overlap has an area; otherwise the destination becomes all zeros, not the
// bare shared edge. A null pointer aborts the program.
BOOL IntersectRect(tagRECT* lprcDst, const tagRECT* lprcSrc1, const tagRECT* lprcSrc2);

namespace afx_geometry {
// The signed 16-bit halves of a packed 32-bit coordinate pair.
constexpr int LowHalf(uint64_t dw) { return static_cast<int16_t>(static_cast<uint16_t>(dw & 0xFFFF)); }
// The mask drops bits above the low 32, and the 16-bit cast restores the sign: 0xFFFE0003 gives -2
// here and 3 from LowHalf.
constexpr int HighHalf(uint64_t dw) { return static_cast<int16_t>(static_cast<uint16_t>((dw >> 16) & 0xFFFF)); }
}

// Default-constructed values are zero: nothing may depend on reading an unset value.
class CSize : public tagSIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int initCX, int initCY) : tagSIZE{initCX, initCY} {}
    constexpr CSize(tagSIZE initSize) : tagSIZE(initSize) {}
    // Explicit, so that a plain integer never turns into a size unnoticed.
    constexpr explicit CSize(unsigned long dwSize)
        : tagSIZE{afx_geometry::LowHalf(dwSize), afx_geometry::HighHalf(dwSize)} {}

    // Comparisons take both sides alike, so that C++20's reversed candidates are no better or
    // worse than the written one and a comparison of two values is never ambiguous.
    friend constexpr BOOL operator==(const tagSIZE& a, const tagSIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
    friend constexpr BOOL operator!=(const tagSIZE& a, const tagSIZE& b) { return a.cx != b.cx || a.cy != b.cy; }
    constexpr CSize& operator+=(tagSIZE size) { cx += size.cx; cy += size.cy; return *this; }
    constexpr CSize& operator-=(tagSIZE size) { cx -= size.cx; cy -= size.cy; return *this; }
    constexpr CSize operator+(tagSIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    constexpr CSize operator-(tagSIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
};

class CPoint : public tagPOINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY) : tagPOINT{initX, initY} {}
    constexpr CPoint(tagPOINT initPt) : tagPOINT(initPt) {}
    constexpr explicit CPoint(unsigned long dwPoint)
        : tagPOINT{afx_geometry::LowHalf(dwPoint), afx_geometry::HighHalf(dwPoint)} {}

    constexpr CPoint& operator+=(tagPOINT point) { x += point.x; y += point.y; return *this; }
    constexpr CPoint& operator-=(tagPOINT point) { x -= point.x; y -= point.y; return *this; }
    constexpr CPoint& operator+=(tagSIZE size) { x += size.cx; y += size.cy; return *this; }
    constexpr CPoint& operator-=(tagSIZE size) { x -= size.cx; y -= size.cy; return *this; }
    constexpr void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
    constexpr CPoint operator+(tagPOINT point) const { return CPoint(x + point.x, y + point.y); }
    constexpr CPoint operator+(tagSIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    constexpr CPoint operator-(tagSIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    // The distance between two points.
    constexpr CSize operator-(tagPOINT point) const { return CSize(x - point.x, y - point.y); }
    friend constexpr BOOL operator==(const tagPOINT& a, const tagPOINT& b) { return a.x == b.x && a.y == b.y; }
    friend constexpr BOOL operator!=(const tagPOINT& a, const tagPOINT& b) { return a.x != b.x || a.y != b.y; }
};

// Two edges of a rectangle seen as a point: reads and writes go to the edges.
class CPointRef {
public:
    CPointRef(int& rx, int& ry) : x(rx), y(ry) {}
    // A copy stays bound to the same edges, so a variable declared auto still follows the
    // rectangle and must not outlive it. Convert to CPoint for a snapshot.
    CPointRef(const CPointRef&) = default;
    operator CPoint() const { return CPoint(x, y); }
    CPointRef& operator=(tagPOINT point) { x = point.x; y = point.y; return *this; }
    // Needed because reference members rule out a default assignment. It copies values, without
    // rebinding, and reads both before writing either.
    CPointRef& operator=(const CPointRef& other) { return *this = tagPOINT{other.x, other.y}; }
    CPointRef& operator+=(tagPOINT point) { x += point.x; y += point.y; return *this; }
    CPointRef& operator-=(tagPOINT point) { x -= point.x; y -= point.y; return *this; }
    BOOL operator==(tagPOINT point) const { return x == point.x && y == point.y; }

    int& x;
    int& y;
};

class CRect : public tagRECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : tagRECT{l, t, r, b} {}
    constexpr CRect(const tagRECT& srcRect) : tagRECT(srcRect) {}
    // Point (10, 20) with size (30, 40) gives edges 10, 20, 40, 60; a negative size gives an
    // inverted rectangle.
    constexpr CRect(tagPOINT topLeft, tagSIZE size)
        : tagRECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(tagPOINT topLeft, tagPOINT bottomRight)
        : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative for an inverted rectangle.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr BOOL IsRectEmpty() const { return left >= right || top >= bottom; }

    // Both write through to the rectangle's own edges. They answer a reference-like pair rather
    // than a CPoint& laid over the edges, which the optimiser's aliasing rules would not honour.
    CPointRef TopLeft() { return CPointRef(left, top); }
    CPointRef BottomRight() { return CPointRef(right, bottom); }
    // A const rectangle answers detached copies of its corners.
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }

    BOOL PtInRect(tagPOINT point) const { return ::PtInRect(this, point); }
    void SetRect(int x1, int y1, int x2, int y2) { ::SetRect(this, x1, y1, x2, y2); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    // Every side moves, so the width grows by twice dx: left 10 and right 20 with dx 2 become 8
    // and 22.
    void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    // Not clamped: a width of 10 deflated by 6 ends with left 2 past right, which IsRectEmpty
    // reports as empty.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    // Division truncates toward zero: edges 0 and 5 give 2, but -5 and 0 give -2, not -3.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    void operator+=(tagPOINT point) { ::OffsetRect(this, point.x, point.y); }
    // The rectangle is both source and destination, which IntersectRect allows.
    void operator&=(const tagRECT& rect) { ::IntersectRect(this, this, &rect); }

    // Compares raw edges, so two empty rectangles at different places are unequal.
    friend constexpr BOOL operator==(const tagRECT& a, const tagRECT& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend constexpr BOOL operator!=(const tagRECT& a, const tagRECT& b)
    {
        return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
    }

    // The pointer is to the rectangle itself, so a callee's writes change these edges.
    operator tagRECT*() { return this; }
    operator const tagRECT*() const { return this; }
};

static_assert(sizeof(CPoint) == sizeof(tagPOINT) && sizeof(CSize) == sizeof(tagSIZE) &&
              sizeof(CRect) == sizeof(tagRECT), "the value classes add no member");
