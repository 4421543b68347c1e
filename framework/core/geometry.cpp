#include "framework/core/geometry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

BOOL SetRect(tagRECT* lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    lprc->left = xLeft;
    lprc->top = yTop;
    lprc->right = xRight;
    lprc->bottom = yBottom;
    return TRUE;
}

BOOL OffsetRect(tagRECT* lprc, int dx, int dy)
{
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL PtInRect(const tagRECT* lprc, tagPOINT pt)
{
    return lprc->left <= pt.x && pt.x < lprc->right && lprc->top <= pt.y && pt.y < lprc->bottom;
}

BOOL IntersectRect(tagRECT* lprcDst, const tagRECT* lprcSrc1, const tagRECT* lprcSrc2)
{
    if (!(lprcSrc1 && lprcSrc2 && lprcDst)) {
        // A port-layer consistency check: a NULL rectangle here is a programming error.
        fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", __FILE__, __LINE__, __func__,
                "lprcSrc1 && lprcSrc2 && lprcDst");
        abort();
    }
    // Each edge is written right after its two sources are read: the destination may be a source.
    lprcDst->left = std::max(lprcSrc1->left, lprcSrc2->left);
    lprcDst->right = std::min(lprcSrc1->right, lprcSrc2->right);
    lprcDst->top = std::max(lprcSrc1->top, lprcSrc2->top);
    lprcDst->bottom = std::min(lprcSrc1->bottom, lprcSrc2->bottom);
    if (lprcDst->left < lprcDst->right && lprcDst->top < lprcDst->bottom)
        return TRUE;
    lprcDst->left = lprcDst->top = lprcDst->right = lprcDst->bottom = 0;
    return FALSE;
}
