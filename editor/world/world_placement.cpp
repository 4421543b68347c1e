// What the designer may put where: overlays, goods, goody huts, barbarian camps and starting
// locations; random grassland shields; goods re-validation after the rules changed; the map's
// drawing offset. A check never changes the map.
#include <cstdlib>

#include "editor/document/orv3edit_doc.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "gamedata/proto.h"
#include "gamedata/rules.h"

bool CWorld::CanManuallyPlaceOverlayAt(int x, int y, EOverlayTypes eOverlay, CPoint ptVertex, bool bPlacingNew)
{
    if (!AFX_CHECK(isValid() && onMap(x, y)))
        return false;
    return CanManuallyPlaceOverlayAt(getTilePtr((unsigned short)x, (unsigned short)y), eOverlay, ptVertex, bPlacingNew);
}

bool CWorld::CanManuallyPlaceOverlayAt(Tile* pTile, EOverlayTypes eOverlay, CPoint ptVertex, bool bPlacingNew)
{
    // Both are limits the callers keep; a caller that breaks them gets a refusal, not a stop.
    if (!AFX_CHECK(( eOverlay > OVERLAY_NONE ) && ( eOverlay < MAX_OVERLAYS )) || !AFX_CHECK(pTile != nullptr))
        return false;
    if (bPlacingNew && eOverlay != OVERLAY_RIVER && pTile->hasOverlay(eOverlay))
        return false;

    switch (eOverlay)
    {
    case OVERLAY_RIVER:
        return !pTile->isWater() && (!bPlacingNew || GetRiverAtVertex(ptVertex) != 15);
    case OVERLAY_GOODY_HUT: return CanManuallyPlaceGoodyHutAt(pTile, bPlacingNew);
    case OVERLAY_BARB_CAMP: return CanManuallyPlaceBarbCampAt(pTile, bPlacingNew);
    case OVERLAY_FORTRESS:
    case OVERLAY_RAILROAD:
    case OVERLAY_ROAD: return !pTile->isWater();
    case OVERLAY_IRRIGATION:
    case OVERLAY_MINE:
    {
        const TerrainInfo* pTerr = TerrainRecord(pTile->getTerrain());
        if (!AFX_CHECK(pTerr != nullptr))
            return false;
        return eOverlay == OVERLAY_IRRIGATION ? pTerr->getBonusFood() != 0 : pTerr->getBonusShields() != 0;
    }
    case OVERLAY_POLLUTION: return true;
    default: return CanManuallyPlaceStartingLocAt(pTile, bPlacingNew);
    }
}

bool CWorld::CanManuallyPlaceGoodyHutAt(Tile* pTile, bool bPlacingNew)
{
    if (!AFX_CHECK(pTile != nullptr))
        return false;
    if (bPlacingNew && pTile->isGoodyHut())
        return false;
    return !pTile->isWater() && !pTile->isStartLoc() && !pTile->isBarbCamp();
}

bool CWorld::CanManuallyPlaceBarbCampAt(Tile* pTile, bool bPlacingNew)
{
    if (!AFX_CHECK(pTile != nullptr))
        return false;
    if (bPlacingNew && pTile->isBarbCamp())
        return false;
    return !pTile->isWater() && !pTile->isStartLoc() && !pTile->isGoodyHut();
}

bool CWorld::CanManuallyPlaceStartingLocAt(Tile* pTile, bool bPlacingNew)
{
    if (!AFX_CHECK(pTile != nullptr))
        return false;
    if (bPlacingNew && pTile->isStartLoc())
        return false;
    if (pTile->isGoodyHut() || pTile->isBarbCamp())
        return false;

    // Where the players' start units can stand decides where a player can start.
    const Rules* pRules = Record<const Rules>(FOURCC_RULE, 0);
    if (pRules == nullptr)
        return false;
    bool bLand = false;
    bool bWater = false;
    for (RulesValue eUnit : {RULES_START_UNIT_1, RULES_START_UNIT_2})
    {
        const int nUnit = pRules->getValue(eUnit);
        if (nUnit == -1)
            continue;
        const Proto* pUnit = Record<const Proto>(FOURCC_PRTO, nUnit);
        if (!AFX_CHECK(pUnit != nullptr))
            continue;
        switch (pUnit->getTriad())
        {
        case TRIAD_LAND: bLand = true; break;
        case TRIAD_SEA: bWater = true; break;
        default: bLand = bWater = true; break;
        }
    }
    return pTile->isWater() ? bWater : bLand;
}

bool CWorld::CanManuallyPlaceGoodAt(int x, int y, int nGood, bool bPlacingNew)
{
    if (!AFX_CHECK(isValid() && onMap(x, y)))
        return false;
    return CanManuallyPlaceGoodAt(getTilePtr((unsigned short)x, (unsigned short)y), nGood, bPlacingNew);
}

bool CWorld::CanManuallyPlaceGoodAt(Tile* pTile, int nGood, bool bPlacingNew)
{
    if (!AFX_CHECK(pTile != nullptr))
        return false;
    if (bPlacingNew && pTile->getGood() != -1)
        return false;
    const TerrainInfo* pTerr = TerrainRecord(pTile->getTerrain());
    if (!AFX_CHECK(pTerr != nullptr))
        return false;
    // A terrain record from a file may know fewer goods than the goods list: those it does not
    // know are not allowed on it.
    if (nGood < 0 || nGood >= pTerr->getNumGoods() || pTerr->getGoodsAllowed() == nullptr)
        return false;
    return pTerr->isGoodAllowed(nGood);
}

bool CWorld::CanRandomlyPlaceShieldOnTile(Tile* pTile)
{
    if (!AFX_CHECK(pTile != nullptr))
        return false;
    if (pTile->getGood() != -1)
        return false;
    return std::rand() % 3 == 0;
}

void CWorld::ValidateGoods(BOOL bRedraw)
{
    // Nobody answering the goods count means there are no goods.
    int n = scenarioData(FOURCC_GOOD, -1, nullptr);
    if (n < 0)
        n = 0;
    allocateMemoryForGoods(n);

    // One pass asks for the same few terrain records again and again: keep them while it runs
    // (unless a generation already holds its own snapshot).
    const bool bCache = m_pBuildState == nullptr;
    if (bCache)
        beginRecordCache();
    for (int i = 0; isValid() && i < numTiles(); ++i)
    {
        Tile* pTile = getTilePtr(i);
        if (!AFX_CHECK(pTile != nullptr))
            continue;
        const int g = pTile->getGood();
        if (g == -1)
            continue;
        if (g < 0 || g >= n || !CanManuallyPlaceGoodAt(pTile, g, false))
            pTile->setGood(-1);
        else
            ++m_pnGoods[g];
    }
    if (bCache)
        endRecordCache();

    if (bRedraw)
    {
        if (!AFX_CHECK(m_pDoc != nullptr))
            return;
        m_pDoc->UpdateAllViews(nullptr, 1, nullptr);
        // The map view is in no view list: it is told on its own.
        m_pDoc->SyncViews();
    }
}

int CWorld::GetXOffset()
{
    if (wrapsX())
        return 0;
    return (isZoomed() ? 64 : 128) / 2;
}
