#pragma once
// CWorldChange: the tiles one edit of the map changed, in map coordinates, each once. A view
// redraws those tiles and the neighbours whose pictures depend on them instead of the whole map;
// an empty change means the edit left the map as it was.
// The tiles are kept row by row (y, then x).
#include <vector>

#include "framework/core/geometry.h"

class CWorldChange
{
public:
    // An edit the placement rules refused (which changed nothing), as against one they allowed
    // that found the map already so.
    static CWorldChange Refusal()
    {
        CWorldChange change;
        change.m_bRefused = true;
        return change;
    }
    bool IsRefused() const { return m_bRefused; }

    void Add(CPoint tile);
    void Add(const CWorldChange& other);

    bool IsEmpty() const { return m_tiles.empty(); }
    explicit operator bool() const { return !IsEmpty(); }
    bool Contains(CPoint tile) const;
    // Row by row.
    const std::vector<CPoint>& Tiles() const { return m_tiles; }
    // The smallest rectangle of map coordinates holding every changed tile (right and bottom
    // exclusive); empty when nothing changed. On a map that wraps, tiles on both sides of a seam
    // make it span the map: a view should use Tiles().
    CRect Bounds() const;

private:
    std::vector<CPoint> m_tiles;
    bool m_bRefused = false;
};
