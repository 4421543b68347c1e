// What a terrain change does to the tile's good, overlays and rivers, and the three special
// terrain values of the terrain brush.
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "gamedata/radius.h"

namespace {

constexpr uint32_t kSpecialBits = TILE_SHIELD | TILE_SNOW | TILE_PINE;

// The radius table entry of the neighbour in river direction k (0 N, 1 NE, ... 7 NW).
int directionEntry(int k) { return k == 0 ? 8 : k; }

// The terrain type and tile bit a special terrain value stands for.
void specialTerrain(int nValue, BOOL bRandomShields, int& eTerrain, uint32_t& dwBit)
{
    switch (nValue)
    {
    case CWorld::SPECIAL_BONUS_GRASSLAND: eTerrain = TERRAIN_GRASSLAND; dwBit = TILE_SHIELD; break;
    case CWorld::SPECIAL_SNOWY_MOUNTAINS: eTerrain = TERRAIN_MOUNTAINS; dwBit = TILE_SNOW; break;
    case CWorld::SPECIAL_PINE_FOREST: eTerrain = TERRAIN_FOREST; dwBit = TILE_PINE; break;
    case TERRAIN_GRASSLAND: eTerrain = TERRAIN_GRASSLAND; dwBit = bRandomShields ? uint32_t(TILE_SHIELD) : 0u; break;
    default: eTerrain = nValue; dwBit = 0; break;
    }
}

} // namespace

void CWorld::onChangeTerrain(int x, int y)
{
    if (!isValid() || !onMap(x, y))
        return;
    Tile* pTile = getTilePtr((unsigned short)x, (unsigned short)y);

    const int g = pTile->getGood();
    if (g != -1 && !CanManuallyPlaceGoodAt(pTile, g, false))
    {
        pTile->setGood(-1);
        if (m_pnGoods != nullptr && g >= 0 && g < m_nNumGoodsCounts && m_pnGoods[g] > 0)
            --m_pnGoods[g];
    }

    for (int o = OVERLAY_RIVER; o < MAX_OVERLAYS; ++o)
    {
        const EOverlayTypes eOverlay = EOverlayTypes(o);
        if (pTile->hasOverlay(eOverlay) && !CanManuallyPlaceOverlayAt(pTile, eOverlay, CPoint(-1, -1), false))
            pTile->removeOverlay(eOverlay);
    }

    if (pTile->isWater())
        return;
    // A land tile carries the halves of the rivers its neighbours show towards it.
    uint8_t byRiver = 0;
    for (int k = 0; k < 8; ++k)
    {
        const int e = directionEntry(k);
        const Tile* pNext = getWrappedTile(x + radius_x[e], y + radius_y[e]);
        if (pNext != nullptr && (pNext->getRiver() >> ((k + 4) % 8)) & 1)
            byRiver |= uint8_t(1u << k);
    }
    if (byRiver != 0)
        pTile->setRiver(byRiver);
}

int CWorld::GetSpecialTerrain(Tile* pTile, bool bBonusGrasslandAsGrassland)
{
    if (!AFX_CHECK(pTile != nullptr))
        return TERRAIN_OCEAN;
    const int t = pTile->getTerrain();
    if (t == TERRAIN_MOUNTAINS && pTile->isSnowyMtn())
        return SPECIAL_SNOWY_MOUNTAINS;
    if (t == TERRAIN_FOREST && pTile->isEvergreenForest())
        return SPECIAL_PINE_FOREST;
    if (t == TERRAIN_GRASSLAND && pTile->isShield() && !bBonusGrasslandAsGrassland)
        return SPECIAL_BONUS_GRASSLAND;
    return t;
}

int CWorld::PlaceSpecialTerrain(int nValue, Tile* pTile, BOOL bRandomShields)
{
    if (!AFX_CHECK(pTile != nullptr) || !AFX_CHECK(nValue >= 0 && nValue < NUM_SPECIAL_TERRAINS))
        return pTile != nullptr ? pTile->getTerrain() : TERRAIN_OCEAN;
    pTile->clearBits(kSpecialBits);
    int eTerrain = nValue;
    uint32_t dwBit = 0;
    specialTerrain(nValue, FALSE, eTerrain, dwBit);
    if (nValue == TERRAIN_GRASSLAND && bRandomShields && CanRandomlyPlaceShieldOnTile(pTile))
        dwBit = TILE_SHIELD;
    if (dwBit != 0)
        pTile->setBits(dwBit);
    return eTerrain;
}

void CWorld::ClearSpecialTerrain(int nValue, bool bFix, BOOL bRandomShields)
{
    if (!AFX_CHECK(nValue >= 0 && nValue < NUM_SPECIAL_TERRAINS) || !AFX_CHECK(isValid()))
        return;
    int eTerrain = nValue;
    uint32_t dwBit = 0;
    specialTerrain(nValue, bRandomShields, eTerrain, dwBit);
    clearAll(eTerrain, bFix);
    if (dwBit == 0)
        return;
    // Shields drawn at random only where the draw says so; a chosen special terrain everywhere.
    const bool bDraw = nValue == TERRAIN_GRASSLAND && bRandomShields;
    for (int i = 0; i < numTiles(); ++i)
    {
        Tile* pTile = getTilePtr(i);
        if (!bDraw || CanRandomlyPlaceShieldOnTile(pTile))
            pTile->setBits(dwBit);
    }
}
