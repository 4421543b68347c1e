// The fix-ups after a hand edit, over the tiles the edit can reach instead of the whole map.
//
// How far they reach, on a map at rest (no tundra beside land other than tundra or grassland, no
// sea or ocean beside land, every art vertex as its corners give it). In (u, v) = ((x + y) / 2,
// (x - y) / 2) a tile's eight neighbours are the offsets -1..1 in u and v.
// - The terrain pass acts only on two neighbours that break one of its rules, and changes one of
//   them. What it makes (grassland of tundra or of land beside painted tundra, coast of land or
//   of deep water) breaks no rule anew, so it changes only tiles within one position of a changed
//   tile, and only those read anything changed.
// - A tile's art vertex reads the four tiles at its north corner, offsets -1..0 in u and 0..1 in
//   v, and the neighbours of each: offsets -2..1 in u and -1..2 in v. A changed tile therefore
//   reaches the vertices at offsets -1..2 in u and -2..1 in v of it.
// - The vertex repair (four kinds of ground at one corner) changes the tile's own terrain, and
//   may turn the tile two rows below it to coast; the vertices after it in the sweep that read
//   either are visited too, as a sweep of the whole map would reach them. A vertex before it in
//   the sweep keeps what it was given, in both.
// Each pass visits its tiles in index order, as fixWorld does, so every visited tile sees the
// neighbours fixWorld would have shown it; a tile not visited would have been left as it is.
#include <algorithm>
#include <set>

#include "gamedata/check.h"
#include "gamedata/worldmap.h"

namespace
{
// The tiles at offsets u0..u1, v0..v1 of a tile, across the seams the map wraps.
void addTilesAround(const WorldMap& map, int nIndex, int u0, int u1, int v0, int v1, std::vector<int>& out)
{
    int x = 0, y = 0;
    map.tileCoords(nIndex, x, y);
    for (int du = u0; du <= u1; ++du)
        for (int dv = v0; dv <= v1; ++dv)
        {
            int nx = x + du + dv;
            int ny = y + du - dv;
            if (map.wrapCoords(nx, ny))
                out.push_back(map.tileIndex(nx, ny));
        }
}

void sortUnique(std::vector<int>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// What a changed tile reaches in the terrain pass, and the vertices that read a changed tile.
constexpr int kTerrainReach = 1;
constexpr int kVertexU0 = -1, kVertexU1 = 2, kVertexV0 = -2, kVertexV1 = 1;
}  // namespace

void WorldMap::fixWorldAfter(const std::vector<int>& changed, const FixupWatch& beforeWrite)
{
    GD_CHECK(isValid());
    if (!fixupsAtRest())
    {
        fixWorldWhole(&beforeWrite);
        return;
    }
    std::vector<int> near;
    for (const int c : changed)
        if (c >= 0 && c < numTiles())
            addTilesAround(*this, c, -kTerrainReach, kTerrainReach, -kTerrainReach, kTerrainReach, near);
    sortUnique(near);
    for (const int i : near)
        fixTileAt(i, &beforeWrite);

    std::vector<int> vertices;
    for (const int c : near)
        addTilesAround(*this, c, kVertexU0, kVertexU1, kVertexV0, kVertexV1, vertices);
    sortUnique(vertices);
    // The vertices a repair reaches beyond those, still to come in the sweep.
    std::set<int> further;
    size_t next = 0;
    bool bNeedContinents = false;
    bool bRepaired = false;
    while (next < vertices.size() || !further.empty())
    {
        int i = 0;
        if (further.empty() || (next < vertices.size() && vertices[next] <= *further.begin()))
        {
            i = vertices[next++];
            further.erase(i);
        }
        else
        {
            i = *further.begin();
            further.erase(further.begin());
        }
        if (!fixVertexAt(i, bNeedContinents, &beforeWrite))
            continue;
        bRepaired = true;
        std::vector<int> reached;
        addTilesAround(*this, i, kVertexU0, kVertexU1, kVertexV0, kVertexV1, reached);
        int x = 0, y = 0;
        tileCoords(i, x, y);
        int sx = x, sy = y + 2;
        if (wrapCoords(sx, sy))
            addTilesAround(*this, tileIndex(sx, sy), kVertexU0, kVertexU1, kVertexV0, kVertexV1, reached);
        for (const int t : reached)
            if (t > i && !std::binary_search(vertices.begin(), vertices.end(), t))
                further.insert(t);
    }
    if (bNeedContinents)
        findContinents();
    noteFixupsDone(bRepaired);
}

void WorldMap::fixWorldWhole(const FixupWatch* pWatch)
{
    GD_CHECK(isValid());
    for (int i = 0; i < numTiles(); ++i)
        fixTileAt(i, pWatch);
    bool bNeedContinents = false;
    bool bRepaired = false;
    for (int i = 0; i < numTiles(); ++i)
        bRepaired |= fixVertexAt(i, bNeedContinents, pWatch);
    if (bNeedContinents)
        findContinents();
    noteFixupsDone(bRepaired);
}

bool WorldMap::fixupsAtRest() const
{
    const FixupRest now = fixupRestNow();
    const FixupRest& then = m_fixupRest;
    return isValid() && then.bAtRest && then.dwSeed == now.dwSeed && then.dwWrap == now.dwWrap &&
           then.nWidth == now.nWidth && then.nHeight == now.nHeight && then.ppTiles == now.ppTiles &&
           then.wNumTiles == now.wNumTiles;
}

void WorldMap::noteFixupsDone(bool bRepairedTerrain)
{
    m_fixupRest = fixupRestNow();
    // A repair changed terrain that vertices earlier in the sweep had already read.
    m_fixupRest.bAtRest = !bRepairedTerrain;
}

WorldMap::FixupRest WorldMap::fixupRestNow() const
{
    FixupRest now;
    now.bAtRest = true;
    now.dwSeed = m_dwSeed;
    now.dwWrap = m_dwFlags & (WMAP_WRAP_X | WMAP_WRAP_Y);
    now.nWidth = m_nWidth;
    now.nHeight = m_nHeight;
    now.ppTiles = m_ppvTiles;
    now.wNumTiles = m_wNumTiles;
    return now;
}
