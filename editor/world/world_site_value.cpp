// The random map's measure of a tile as a player's starting location: food and production in
// the city radius, goods, fresh water and coast, with heavy penalties for poor surroundings.
// The larger the better, never below 1.
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "gamedata/radius.h"

namespace {

// Radius table walks: 25 entries make radius 2, 45 radius 3 without its tips, 77 radius 4
// without its tips; 1..20 is the city radius without its centre.
constexpr int kCityRadius = 21;
constexpr int kRadius2 = 25;
constexpr int kRadius3NoTips = 45;
constexpr int kRadius4NoTips = 77;

} // namespace

// The work runs in three stages: early checks and a first pass over the city radius rule sites
// out, a second pass adds up the tiles on top of a base of a million, and then each poor trait
// divides that sum. The divisions compound, so the tile sum mainly ranks sites that share the same
// penalties. An answer of 1 covers a tile off the map, a site ruled out, a missing record and a
// score divided down to nothing.
int CWorld::startLocSiteValue(int x, int y)
{
    if (!isValid() || !onMap(x, y))
        return 1;

    // A missing terrain or good record makes the site unusable for the score (it gets 1).
    bool bMissing = false;
    auto terr = [&](int t) -> const TerrainInfo* {
        const TerrainInfo* p = TerrainRecord(t);
        if (p == nullptr)
            bMissing = true;
        return p;
    };
    // A tile without a good and a good without a record both give nullptr, but only the second
    // sets bMissing.
    auto good = [&](const Tile* pTile) -> const Good* {
        if (pTile->getGood() == -1)
            return nullptr;
        const Good* p = Record<const Good>(FOURCC_GOOD, pTile->getGood());
        if (p == nullptr)
            bMissing = true;
        return p;
    };
    auto at = [&](int k) -> Tile* { return getWrappedTile(x + radius_x[k], y + radius_y[k]); };
    auto waterBody = [&](const Tile* p) { return continentSize(p->getCont()); };
    auto resource = [](const TerrainInfo* p, BasicResource r) { return p != nullptr ? p->getResourceValue(r) : 0; };
    auto bonus = [](const Good* p, BasicResource r) { return p != nullptr ? p->getBonus(r) : 0; };

    Tile* pCentre = getTilePtr((unsigned short)x, (unsigned short)y);
    int value = 1;
    if (validCitySite(x, y, 0) != 0)
        value = 0;
    else
    {
        const TerrainInfo* pBase = terr(pCentre->getBaseType());
        if (pBase == nullptr || pBase->getBonusFood() == 0)
            value = 0;
    }

    // The loop condition skips the search when the site is already ruled out and ends it at the
    // first city found.
    for (int k = 0; value == 1 && k < kRadius2; ++k)
    {
        const Tile* p = at(k);
        if (p != nullptr && p->isCity())
            value = 0;
    }

    int nFoodTiles = 0;
    int nProductionTiles = 0;
    if (value == 1)
    {
        for (int k = 1; k < kCityRadius; ++k)
        {
            const Tile* p = at(k);
            if (p == nullptr)
                continue;
            const TerrainInfo* pT = terr(p->getTerrain());
            const Good* pG = good(p);
            const bool bFreeGood = pG != nullptr && pG->getTechPreq() == -1;
            int food = resource(pT, RESOURCE_FOOD);
            // In this pass only water bodies of at most 20 tiles earn the extra food; the scoring
            // pass gives it to all water.
            if (p->isWater() && waterBody(p) <= 20)
                food += 1;
            if (bFreeGood)
                food += pG->getBonus(RESOURCE_FOOD);
            if (food >= 2)
            {
                ++nFoodTiles;
                // Production is tested only on tiles that already have 2 food, so nProductionTiles
                // never exceeds nFoodTiles. A site with one food tile therefore takes both the 64
                // and the 128 penalty below.
                if (resource(pT, RESOURCE_SHIELDS) > 0 || (p->getTerrain() == TERRAIN_GRASSLAND && p->isShield()) ||
                    (bFreeGood && pG->getBonus(RESOURCE_SHIELDS) >= 1))
                    ++nProductionTiles;
            }
        }
        if (nFoodTiles == 0)
            value = 0;
    }
    // The record check stands first, so a missing record is checked for even when the site is
    // already ruled out.
    if (!AFX_CHECK(!bMissing) || value == 0)
        return 1;

    const bool bFreshWater = onLakeOrRiver(x, y);
    int nGoods = 0, nLuxuries = 0, nRivers = 0;
    int nRich = 0, nFertile = 0, nFair = 0, nMeagre = 0, nBarren = 0;
    int nCentreClass = 0;
    for (int k = 0; k < kCityRadius; ++k)
    {
        const Tile* p = at(k);
        if (p == nullptr)
            continue;
        const Good* pG = good(p);
        if (pG != nullptr)
        {
            if (pG->isTradable())
            {
                nGoods += k <= 8 ? 4 : 2;
                if (pG->isLuxury())
                    ++nLuxuries;
            }
            else
                nGoods += 1;
        }
        if (p->isRiver())
            ++nRivers;

        int t = p->getTerrain();
        // A centre tile with a terrain to change to is scored by its base type, the same type the
        // food bonus check above used.
        if (k == 0 && p->getTerrainChangeTo() != -1)
            t = p->getBaseType();
        const TerrainInfo* pT = terr(t);
        // Unlike the first pass, goods count here whatever technology they need.
        const int food = resource(pT, RESOURCE_FOOD) + bonus(pG, RESOURCE_FOOD) + (pT ? pT->getBonusFood() : 0) +
                         (p->isWater() ? 1 : 0);
        const int shields = resource(pT, RESOURCE_SHIELDS) + bonus(pG, RESOURCE_SHIELDS) +
                            (pT ? pT->getBonusShields() : 0) +
                            (((p->isWater() && waterBody(p) > 20) ||
                              (p->getTerrain() == TERRAIN_GRASSLAND && p->isShield()))
                                 ? 1
                                 : 0);
        const int commerce =
            resource(pT, RESOURCE_COMMERCE) + bonus(pG, RESOURCE_COMMERCE) + 2 * (pT ? pT->getBonusCommerce() : 0);

        int nClass = 0;
        // The first match wins, so the order matters: 3 food with a shield is class 5, 3 food with
        // only commerce is class 4, and 3 food with neither falls through to class 1. A tile
        // without food is barren whatever else it yields.
        if (food > 2 && shields > 0)
            nClass = 5, ++nRich;
        else if (food > 2 && commerce > 0)
            nClass = 4, ++nFertile;
        else if (food > 1 && (shields > 0 || commerce > 0))
            nClass = 3, ++nFair;
        else if (food > 0 && (shields > 0 || commerce > 0))
            nClass = 2, ++nMeagre;
        else if (food > 0)
            nClass = 1;
        else
            ++nBarren;
        if (k == 0)
            nCentreClass = nClass;
    }

    // For example, centre class 3, 2 rivers, fresh water, 4 for goods, 1 luxury, 4 rich, 2
    // fertile, 5 fair, 4 meagre and 3 barren tiles add 3+2+4+4+1+8+2+2+1-3 = 24, giving 1000024.
    value = 1000000 + nCentreClass + nRivers + (bFreshWater ? 4 : 0) + nGoods + nLuxuries + 2 * nRich + nFertile +
            nFair / 2 + nMeagre / 3 - nBarren;

    int nLand = 0;
    for (int k = 1; k <= 8; ++k)
    {
        const Tile* p = at(k);
        if (p != nullptr && !p->isWater())
            ++nLand;
    }
    // The divisor runs from 1, with land all round, to 9 with none; neighbours off the map count
    // as not land. With 6 land tiles 1000024 becomes 333341.
    value /= 9 - nLand;

    bool bLuxuryNear = false;
    for (int k = 0; k < kRadius3NoTips && !bLuxuryNear; ++k)
    {
        const Tile* p = at(k);
        const Good* pG = p != nullptr ? good(p) : nullptr;
        bLuxuryNear = pG != nullptr && pG->isLuxury();
    }
    if (!bLuxuryNear)
        value /= 16;

    int nJungles = 0;
    for (int k = 1; k < kCityRadius; ++k)
    {
        const Tile* p = at(k);
        if (p != nullptr && p->getTerrain() == TERRAIN_JUNGLE)
            ++nJungles;
    }
    // Integer division makes the steps uneven: 1 jungle divides by 2, 2 by 4 and 5 by 9.
    value /= (32 * nJungles) / 20 + 1;

    if (nFoodTiles == 1)
        value /= 64;
    if (nProductionTiles < 2)
        value /= 128;

    // The wider searches matter only when the site itself has no fresh water; a river or lake
    // further out halves the penalty.
    if (!bFreshWater)
        value /= (isRiverInRadius(x, y, kRadius3NoTips) || isLakeInRadius(x, y, kRadius4NoTips)) ? 256 : 512;

    switch (pCentre->getTerrain())
    {
    case TERRAIN_JUNGLE: value /= 1024; break;
    case TERRAIN_DESERT: value /= 2048; break;
    case TERRAIN_TUNDRA: value /= 4096; break;
    default: break;
    }

    // The second check is needed because the scoring pass and the luxury search look up records
    // the first pass did not, such as the centre's good and goods beyond the city radius.
    if (!AFX_CHECK(!bMissing))
        return 1;
    // Stacked penalties can bring the integer to 0: 1000000 / 9 / 16 / 64 / 128 already does.
    return value > 1 ? value : 1;
}
