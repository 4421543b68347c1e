// View points to map positions: the tile under a point and the vertex nearest to it.
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"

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

// The position a rule chooses in the cell under a view point, wrapped by the world; the point
// itself (scrolled) without a world.
template <class Choose>
CPoint pick(const COrv3EditView& view, const WorldMap* pWorld, const CPoint& pt, Choose choose)
{
    const CPoint scroll = view.GetScrollPosition();
    const CPoint p(pt.x + scroll.x, pt.y + scroll.y);
    if (!pWorld)
        return p;
    const int W = view.TileWidth(), H = view.TileHeight();
    return wrapped(pWorld, choose(cellOf(p, view.GetXOffset(), W, H), W, H));
}

}  // namespace

CPoint COrv3EditView::PixelToTile(const CPoint& pt) const
{
    return pick(*this, m_pWorld, pt, [](const Cell& c, int W, int H) {
        if (c.ry < H / 2)
        {
            if (c.rx < W / 2)
                return c.rx <= 2 * (H / 2 - c.ry) ? CPoint(c.tx - 1, c.ty - 1) : CPoint(c.tx, c.ty);
            return c.rx - W / 2 > 2 * c.ry ? CPoint(c.tx + 1, c.ty - 1) : CPoint(c.tx, c.ty);
        }
        if (c.rx < W / 2)
            return c.rx <= 2 * (c.ry - H / 2) ? CPoint(c.tx - 1, c.ty + 1) : CPoint(c.tx, c.ty);
        return c.rx - W / 2 > 2 * (H - c.ry) ? CPoint(c.tx + 1, c.ty + 1) : CPoint(c.tx, c.ty);
    });
}

CPoint COrv3EditView::PixelToVertex(const CPoint& pt) const
{
    return pick(*this, m_pWorld, pt, [](const Cell& c, int W, int H) {
        if (c.ry < H / 2)
        {
            if (c.rx < W / 2)
                return c.rx > 2 * c.ry ? CPoint(c.tx, c.ty - 1) : CPoint(c.tx - 1, c.ty);
            return c.rx - W / 2 > 2 * (H / 2 - c.ry) ? CPoint(c.tx + 1, c.ty) : CPoint(c.tx, c.ty - 1);
        }
        if (c.rx < W / 2)
            return c.rx > 2 * (H - c.ry) ? CPoint(c.tx, c.ty + 1) : CPoint(c.tx - 1, c.ty);
        return c.rx - W / 2 > 2 * (c.ry - H / 2) ? CPoint(c.tx + 1, c.ty) : CPoint(c.tx, c.ty + 1);
    });
}
