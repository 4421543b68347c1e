// View points to map positions: the tile under a point and the vertex nearest to it.
#include "editor/orv3edit_view.h"
#include "editor/world.h"

namespace
{

// The cell of the W x H grid that holds a point, with the point's place inside it. The cell's
// corner is the top-left corner of tile (tx, ty)'s picture box.
struct Cell
{
    int tx, ty, rx, ry;
};

Cell cellOf(CPoint p, int xOffset, int w, int h)
{
    const int px = p.x + xOffset;
    return Cell{2 * (px / w), 2 * (p.y / h), px % w, p.y % h};
}

CPoint wrapped(const WorldMap* pWorld, CPoint r)
{
    if (!pWorld)
        return r;
    const int w = pWorld->getWidth();
    const int h = pWorld->getHeight();
    if (pWorld->wrapsX())
    {
        if (r.x < 0)
            r.x += w;
        else if (r.x >= w)
            r.x -= w;
    }
    if (pWorld->wrapsY())
    {
        if (r.y < 0)
            r.y += h;
        else if (r.y >= h)
            r.y -= h;
    }
    return r;
}

}  // namespace

CPoint COrv3EditView::PixelToTile(const CPoint& pt) const
{
    const CPoint scroll = GetScrollPosition();
    const CPoint p(pt.x + scroll.x, pt.y + scroll.y);
    if (!m_pWorld)
        return p;
    const int W = TileWidth(), H = TileHeight();
    const Cell c = cellOf(p, GetXOffset(), W, H);
    CPoint r(c.tx, c.ty);
    if (c.ry < H / 2)
    {
        if (c.rx < W / 2)
        {
            if (c.rx <= 2 * (H / 2 - c.ry))
                r = CPoint(c.tx - 1, c.ty - 1);
        }
        else if (c.rx - W / 2 > 2 * c.ry)
            r = CPoint(c.tx + 1, c.ty - 1);
    }
    else
    {
        if (c.rx < W / 2)
        {
            if (c.rx <= 2 * (c.ry - H / 2))
                r = CPoint(c.tx - 1, c.ty + 1);
        }
        else if (c.rx - W / 2 > 2 * (H - c.ry))
            r = CPoint(c.tx + 1, c.ty + 1);
    }
    return wrapped(m_pWorld, r);
}

CPoint COrv3EditView::PixelToVertex(const CPoint& pt) const
{
    const CPoint scroll = GetScrollPosition();
    const CPoint p(pt.x + scroll.x, pt.y + scroll.y);
    if (!m_pWorld)
        return p;
    const int W = TileWidth(), H = TileHeight();
    const Cell c = cellOf(p, GetXOffset(), W, H);
    CPoint r;
    if (c.ry < H / 2)
    {
        if (c.rx < W / 2)
            r = c.rx > 2 * c.ry ? CPoint(c.tx, c.ty - 1) : CPoint(c.tx - 1, c.ty);
        else
            r = c.rx - W / 2 > 2 * (H / 2 - c.ry) ? CPoint(c.tx + 1, c.ty) : CPoint(c.tx, c.ty - 1);
    }
    else
    {
        if (c.rx < W / 2)
            r = c.rx > 2 * (H - c.ry) ? CPoint(c.tx, c.ty + 1) : CPoint(c.tx - 1, c.ty);
        else
            r = c.rx - W / 2 > 2 * (c.ry - H / 2) ? CPoint(c.tx + 1, c.ty) : CPoint(c.tx, c.ty + 1);
    }
    return wrapped(m_pWorld, r);
}
