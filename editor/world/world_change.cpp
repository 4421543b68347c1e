/*
 * Keeps a change's tiles as a sorted vector without duplicates. Insertion and lookup both search
 * it by the same ordering, so they must go on sharing it.
 */
#include "editor/world/world_change.h"

#include <algorithm>

namespace
{
// Row by row, as the map stores its tiles: a change found by walking the map only appends.
bool Before(const CPoint& a, const CPoint& b)
{
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}
}  // namespace

void CWorldChange::Add(CPoint tile)
{
    const auto at = std::lower_bound(m_tiles.begin(), m_tiles.end(), tile, Before);
    if (at == m_tiles.end() || *at != tile)
        m_tiles.insert(at, tile);
}

void CWorldChange::Add(const CWorldChange& other)
{
    // Only the tiles are merged; the other change's refused mark is not taken over.
    for (const CPoint& tile : other.m_tiles)
        Add(tile);
}

bool CWorldChange::Contains(CPoint tile) const
{
    return std::binary_search(m_tiles.begin(), m_tiles.end(), tile, Before);
}

CRect CWorldChange::Bounds() const
{
    if (m_tiles.empty())
        return CRect(0, 0, 0, 0);
    CRect bounds(m_tiles.front().x, m_tiles.front().y, m_tiles.front().x + 1, m_tiles.front().y + 1);
    // Every tile is visited because the order sorts y first, leaving the x extremes anywhere. A
    // lone tile (4, 6) gives left 4, top 6, right 5, bottom 7.
    for (const CPoint& tile : m_tiles)
    {
        bounds.left = std::min(bounds.left, int(tile.x));
        bounds.top = std::min(bounds.top, int(tile.y));
        bounds.right = std::max(bounds.right, int(tile.x) + 1);
        bounds.bottom = std::max(bounds.bottom, int(tile.y) + 1);
    }
    return bounds;
}
