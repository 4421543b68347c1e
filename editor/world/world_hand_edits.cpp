// The map edited by hand, a tile or a brush's radius at a time: each edit applies the placement
// rules and answers the tiles it changed, so that its caller redraws only those. An edit that
// reaches beyond its tile (the terrain fix-ups, a river joining the vertices around it) compares
// the tiles it may have changed before and after: those the fix-ups write, and the positions
// around a river's vertex.
#include <algorithm>
#include <vector>

#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "gamedata/mapconstants.h"
#include "gamedata/radius.h"
#include "gamedata/tile.h"

namespace
{
// Marks a tile whose terrain a stroke set, so that fixWorld leaves it as painted; the stroke's
// end clears the marks.
constexpr uint32_t kFixedByPainting = 0x400000;

// A river at a vertex reaches the tiles around it and those around its four diagonal neighbour
// vertices: all within this many positions of it.
constexpr int kRiverReach = 2;

// Everything of a tile an edit can change, but its continent number: that is found again once a
// stroke ends and is never drawn.
struct TileState
{
    uint32_t dwBits;
    uint32_t dwArtVert;
    int nGood;
    int nStack;
    int16_t sBarbCamp;
    int16_t sCity;
    int16_t sSatellite;
    uint8_t byRiver;
    uint8_t byTerritory;
    uint8_t byWho;
    bool operator==(const TileState&) const = default;
};

TileState StateOf(const Tile& t)
{
    return {t.getTerrainBits() | t.getMiscBits() | t.getLeaderBits(), t.getArtVert(), t.getGood(), t.getStackIndex(),
            t.getBarbCampID(), t.getCityIndex(), t.getSatelliteIndex(), t.getRiver(), t.getTerritory(), t.getWho()};
}

// The tiles of a part of the map as they were, to be compared with what an edit left.
class CTileSnapshot
{
public:
    // None yet: the edit says which before it writes them.
    explicit CTileSnapshot(CWorld& world) : m_world(world) {}
    // The tiles within nReach positions of the centre, across the seams the map wraps.
    CTileSnapshot(CWorld& world, CPoint centre, int nReach) : m_world(world)
    {
        std::vector<int> indices;
        for (int dy = -nReach; dy <= nReach; ++dy)
            for (int dx = -nReach; dx <= nReach; ++dx)
            {
                int x = int(centre.x) + dx;
                int y = int(centre.y) + dy;
                if (((x + y) & 1) == 0 && world.wrapCoords(x, y))
                    indices.push_back(world.tileIndex(x, y));
            }
        for (const int i : indices)
            Take(i);
    }

    // The tile as it is now, unless it was taken before.
    void Take(int nIndex)
    {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), nIndex,
                                         [](const Entry& e, int i) { return e.nIndex < i; });
        if (at != m_entries.end() && at->nIndex == nIndex)
            return;
        if (const Tile* pTile = m_world.getTilePtr(nIndex))
            m_entries.insert(at, {nIndex, StateOf(*pTile)});
    }

    CWorldChange Changes() const
    {
        CWorldChange change;
        for (const Entry& e : m_entries)
        {
            const Tile* pTile = m_world.getTilePtr(e.nIndex);
            if (pTile && !(StateOf(*pTile) == e.state))
            {
                int x = 0, y = 0;
                m_world.tileCoords(e.nIndex, x, y);
                change.Add(CPoint(x, y));
            }
        }
        return change;
    }

private:
    struct Entry
    {
        int nIndex;
        TileState state;
    };

    CWorld& m_world;
    // By index, which is row by row: the changes come out in order.
    std::vector<Entry> m_entries;
};

CWorldChange OneTile(CPoint tile)
{
    CWorldChange change;
    change.Add(tile);
    return change;
}
}  // namespace

CWorldChange CWorld::PaintTerrain(CPoint centre, int nRadius, int nTerrain, bool bRandomizeBonusGrassland)
{
    if (!AFX_CHECK(nRadius >= 0 && nRadius <= 3))
        return {};
    const int w = getWidth();
    const int h = getHeight();
    // A tile of bonus grassland is already what a grassland brush with random shields paints.
    const bool bGrasslandAsBonus = bRandomizeBonusGrassland && nTerrain == TERRAIN_GRASSLAND;
    std::vector<Tile*> toPaint;
    std::vector<CPoint> at;
    for (int i = 0; i < g_radius[nRadius]; ++i)
    {
        int x = centre.x + radius_x[i];
        int y = centre.y + radius_y[i];
        if (wrapsX())
            x = x < 0 ? x + w : (x >= w ? x - w : x);
        if (wrapsY())
            y = y < 0 ? y + h : (y >= h ? y - h : y);
        if (!onMap(x, y))
            continue;
        Tile* pTile = getTilePtr(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
        if (!pTile || GetSpecialTerrain(pTile, bGrasslandAsBonus) == nTerrain)
            continue;
        toPaint.push_back(pTile);
        at.emplace_back(x, y);
    }
    if (toPaint.empty())
        return {};
    CTileSnapshot before(*this);
    std::vector<int> painted;
    for (size_t i = 0; i < toPaint.size(); ++i)
    {
        painted.push_back(tileIndex(at[i].x, at[i].y));
        before.Take(painted.back());
        const int t = PlaceSpecialTerrain(nTerrain, toPaint[i], bRandomizeBonusGrassland);
        toPaint[i]->changeTerrain(t, at[i].x, at[i].y);
        toPaint[i]->setBits(kFixedByPainting, -1, -1);
    }
    fixWorldAfter(painted, [&before](int nIndex) { before.Take(nIndex); });
    CWorldChange change = before.Changes();
    // A painted tile counts even where the fix-ups happened to give it back its old look.
    for (const CPoint& tile : at)
        change.Add(tile);
    return change;
}

void CWorld::EndTerrainStroke()
{
    findContinents();
    unfixTiles();
}

CWorldChange CWorld::PlaceGood(CPoint tile, int nGood, int nRuleGoods)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)))
        return {};
    // A good the rules no longer have (the list shrank under the brush) is refused, never
    // looked up in the terrain records.
    const bool bKnown = nGood >= 0 && nGood < nRuleGoods && nGood < numGoodsCounts();
    if (!bKnown || !CanManuallyPlaceGoodAt(tile.x, tile.y, nGood, true))
        return CWorldChange::Refusal();
    getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y))->setGood(nGood);
    setGoods(nGood, getGoods(nGood) + 1);
    return OneTile(tile);
}

CWorldChange CWorld::PlaceOverlay(CPoint tile, CPoint vertex, int nOverlay)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)))
        return {};
    if (nOverlay < 0 || nOverlay > 9 ||
        !CanManuallyPlaceOverlayAt(tile.x, tile.y, EOverlayTypes(nOverlay), vertex, true))
        return CWorldChange::Refusal();
    if (nOverlay == OVERLAY_RIVER)
    {
        const CTileSnapshot before(*this, vertex, kRiverReach);
        AddRiverToVertex(vertex);
        return before.Changes();
    }
    getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y))->addOverlay(nOverlay);
    return OneTile(tile);
}

CWorldChange CWorld::RemoveGood(CPoint tile)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)))
        return {};
    Tile* pTile = getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y));
    const int nGood = pTile ? pTile->getGood() : -1;
    if (nGood < 0)
        return {};
    pTile->setGood(-1);
    // A count the world does not keep (a good past its list) is left alone.
    if (nGood < numGoodsCounts() && getGoods(nGood) > 0)
        setGoods(nGood, getGoods(nGood) - 1);
    return OneTile(tile);
}

CWorldChange CWorld::RemoveOverlay(CPoint tile, CPoint vertex, int nOverlay)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)) || !AFX_CHECK(nOverlay >= 0 && nOverlay <= 9))
        return {};
    if (nOverlay == OVERLAY_RIVER)
    {
        if (GetRiverAtVertex(vertex) == -1)
            return {};
        const CTileSnapshot before(*this, vertex, kRiverReach);
        RemoveRiverFromVertex(vertex);
        return before.Changes();
    }
    Tile* pTile = getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y));
    if (!pTile || !pTile->hasOverlay(nOverlay))
        return {};
    pTile->removeOverlay(nOverlay);
    return OneTile(tile);
}

CWorldChange CWorld::ClearTile(CPoint tile, CPoint vertex)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)))
        return {};
    CWorldChange change = RemoveGood(tile);
    for (int nOverlay = OVERLAY_RIVER; nOverlay <= OVERLAY_START_LOC; ++nOverlay)
        change.Add(RemoveOverlay(tile, vertex, nOverlay));
    return change;
}
