// The map edited by hand, a tile or a brush's radius at a time: each edit applies the placement
// rules and answers whether it changed the map, so that its caller redraws only what changed.
#include <algorithm>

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
}  // namespace

bool CWorld::PaintTerrain(CPoint centre, int nRadius, int nTerrain, bool bRandomizeBonusGrassland)
{
    if (!AFX_CHECK(nRadius >= 0 && nRadius <= 3))
        return false;
    const int w = getWidth();
    const int h = getHeight();
    // A tile of bonus grassland is already what a grassland brush with random shields paints.
    const bool bGrasslandAsBonus = bRandomizeBonusGrassland && nTerrain == TERRAIN_GRASSLAND;
    bool bChanged = false;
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
        const int t = PlaceSpecialTerrain(nTerrain, pTile, bRandomizeBonusGrassland);
        pTile->changeTerrain(t, x, y);
        pTile->setBits(kFixedByPainting, -1, -1);
        bChanged = true;
    }
    if (bChanged)
        fixWorld();
    return bChanged;
}

void CWorld::EndTerrainStroke()
{
    findContinents();
    unfixTiles();
}

bool CWorld::PlaceGood(CPoint tile, int nGood, int nRuleGoods)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)))
        return false;
    // A good the rules no longer have (the list shrank under the brush) is refused, never
    // looked up in the terrain records.
    const bool bKnown = nGood >= 0 && nGood < nRuleGoods && nGood < numGoodsCounts();
    if (!bKnown || !CanManuallyPlaceGoodAt(tile.x, tile.y, nGood, true))
        return false;
    getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y))->setGood(nGood);
    setGoods(nGood, getGoods(nGood) + 1);
    return true;
}

bool CWorld::PlaceOverlay(CPoint tile, CPoint vertex, int nOverlay)
{
    if (!AFX_CHECK(isValid() && onMap(tile.x, tile.y)))
        return false;
    if (nOverlay < 0 || nOverlay > 9 ||
        !CanManuallyPlaceOverlayAt(tile.x, tile.y, EOverlayTypes(nOverlay), vertex, true))
        return false;
    if (nOverlay == OVERLAY_RIVER)
        AddRiverToVertex(vertex);
    else
        getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y))->addOverlay(nOverlay);
    return true;
}
