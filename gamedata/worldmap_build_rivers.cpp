// Lakes on continents without fresh water, rivers traced inland from the coast, flood plains.
//
// The river code works in doubled coordinates: tile (x, y) sits at (2x, 2y), the corner at map
// position (x, y) with x + y odd at (2x, 2y), and the midpoint of the edge between two tiles at
// the sum of their positions (both coordinates odd). Doubled positions are never wrapped.
#include <vector>

#include "gamedata/check.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"
#include "gamedata/worldmap_build.h"

using mapgen::neighbourAt;

namespace mapgen {

// Gives the map its rivers, lakes and flood plains. buildRivers shares a budget among the
// continents, lets chooseRiverSources fill slots with shore corners, and starts a trace at each
// usable one. oneStepOfARiver and continueRiver then call each other inland, with searchDir and
// tileValue scoring the ways ahead and delRiver taking back segments that lead nowhere.
// buildFreshWater and buildFloodPlains both read the river bits, so they depend on rivers already
// laid.
void riverCounts(const std::vector<int>& sizes, int nBudget, std::vector<uint8_t>& counts)
{
    const int n = int(sizes.size());
    // On return counts holds running totals, the end slot of each continent. Sizes 300, 100 and 20
    // with a budget of 10 first give 1, 1, 0 and leave 8; the shares make that 7, 3, 0, and the
    // totals 7, 10, 0.
    counts.assign(size_t(n), 0);
    // Unsigned: a 256 x 256 map's sizes add up to 32768.
    uint16_t wTotal = 0;
    for (int c = 0; c < n; ++c)
    {
        counts[size_t(c)] = sizes[size_t(c)] > 36 ? 1 : 0;
        wTotal = uint16_t(wTotal + sizes[size_t(c)]);
        nBudget -= counts[size_t(c)];
    }
    // Goes from the last continent to the first, measuring each share against the budget and tiles
    // still left. What rounding drops therefore passes on and ends with continent 0.
    for (int c = n - 1; c >= 1; --c)
    {
        const int nShare = wTotal != 0 ? nBudget * sizes[size_t(c)] / int(wTotal) : 0;
        counts[size_t(c)] = uint8_t(counts[size_t(c)] + nShare);
        nBudget -= nShare;
        wTotal = uint16_t(wTotal - sizes[size_t(c)]);
    }
    if (n > 0)
        counts[0] = uint8_t(counts[0] + nBudget);
    // A continent without rivers ends the running total. Its 0 must stay, because
    // chooseRiverSources skips a continent by it.
    for (int c = 1; c < n && counts[size_t(c)] != 0; ++c)
        counts[size_t(c)] = uint8_t(counts[size_t(c)] + counts[size_t(c - 1)]);
}

} // namespace mapgen

namespace {

const TerrainInfo* terrainRecord(WorldMap& wm, int t)
{
    void* pv = nullptr;
    wm.scenarioData(FOURCC_TERR, t, &pv);
    return static_cast<const TerrainInfo*>(pv);
}

// The terrain a worker job turns the tile into, or -1, from this map's own records (a tile asks
// the last map constructed, which need not be this one).
int terrainChangeTo(WorldMap& wm, const Tile* pTile)
{
    const TerrainInfo* pTerr = terrainRecord(wm, pTile->getTerrain());
    if (pTerr == nullptr)
        return -1;
    const int job = pTerr->getTerraformType();
    if (job <= TERRAFORM_NONE || job >= NUM_TERRAFORM || !wm.getTerrainImpInfo(job).isInitialized())
        return -1;
    // TERRAIN_BASE stands for the tile's own base terrain and has to be resolved before the range
    // test.
    int to = wm.getTerrainImpInfo(job).getTerrainChangeTo();
    if (to == TERRAIN_BASE)
        to = pTile->getBaseType();
    return (to >= 0 && to < NUM_TERRAINS) ? to : -1;
}

// A tile that a worker job can change is judged by its base terrain, not by what covers it now or
// by what the job would make of it.
int bonusFoodOf(WorldMap& wm, const Tile* pTile)
{
    const int t = terrainChangeTo(wm, pTile) == -1 ? pTile->getTerrain() : pTile->getBaseType();
    const TerrainInfo* pTerr = terrainRecord(wm, t);
    GD_CHECK(pTerr != NULL);
    return pTerr->getBonusFood();
}

// The 16-bit position number the river code seeds its generators with.
uint32_t positionHash(int x, int y, int nWidth)
{
    // On a map 100 wide, (6, 4) gives 3 + 4 * 50 = 203. The 16-bit casts turn a negative
    // coordinate into a large positive one, so the result never goes negative.
    return (uint32_t(uint16_t(x)) / 2 + uint32_t(uint16_t(y)) * uint32_t(nWidth / 2)) & 0xFFFFu;
}

// Base score of a tile for a river of length len.
int riverBase(int nTerrain, int len)
{
    // The column follows the river's length: 0 to 3, 4 to 7, and 8 or more. Short rivers prefer
    // low ground and shun hills, while long ones are drawn to mountains, so a trace climbs inland.
    // Rows are indexed by terrain number and must keep that order.
    const int col = len < 4 ? 0 : (len < 8 ? 1 : 2);
    static const int kBase[9][3] = {
        {2, 0, -1},   // desert
        {4, 2, -1},   // plains
        {5, 2, -1},   // grassland
        {0, 0, -1},   // tundra
        {0, 0, -1},   // flood plain
        {-3, 5, 5},   // hills
        {-3, 10, 15}, // mountains
        {4, 2, -1},   // forest
        {4, 2, -1},   // jungle
    };
    if (nTerrain < 0 || nTerrain > TERRAIN_JUNGLE)
        return 0;
    return kBase[nTerrain][col];
}

// The four tiles round the corner below tile (x, y): N = the tile, W, E and S. bWrapped tells
// whether any of them was found only by wrapping round the map.
struct CornerTiles
{
    int ax[4], ay[4]; // N, W, E, S after wrapping
    // Callers test this before using ax and ay, since an entry that could not be wrapped may lie
    // off the map.
    bool bOnMap;
    bool bWrapped;
};

// Entries 0 and 3 face each other across the corner, as do 1 and 2. Callers rely on that order to
// tell neighbouring tiles from opposite ones.
CornerTiles cornerBelow(const WorldMap& wm, int x, int y)
{
    static const int kDx[4] = {0, -1, 1, 0};
    static const int kDy[4] = {0, 1, 1, 2};
    CornerTiles ct;
    ct.bOnMap = true;
    ct.bWrapped = false;
    for (int i = 0; i < 4; ++i)
    {
        int nx = x + kDx[i], ny = y + kDy[i];
        // Has to come before wrapCoords, which may rewrite nx and ny and so hide that wrapping was
        // needed.
        if (!wm.onMap(nx, ny))
            ct.bWrapped = true;
        if (!wm.wrapCoords(nx, ny))
            ct.bOnMap = false;
        ct.ax[i] = nx;
        ct.ay[i] = ny;
    }
    return ct;
}

} // namespace

// Keeps a list of the best shore corners for each continent, highest score first, in that
// continent's range of slots. A tile number of 0 marks an empty slot. Both arrays must start
// zeroed, because scores are compared with what is already there.
void mapgen::chooseRiverSources(WorldMap& wm, const std::vector<unsigned short>& order,
                                const std::vector<uint8_t>& counts, uint16_t* pwTiles, uint16_t* pwScores)
{
    const int n = int(order.size());
    const int nConts = int(counts.size());
    for (int i = 0; i < n; ++i)
    {
        const int t = order[size_t(i)];
        Tile* pTile = wm.getTilePtr(t);
        const int c = pTile->getCont();
        if (c < 0 || c >= nConts || counts[size_t(c)] == 0)
            continue;
        int x, y;
        wm.tileCoords(t, x, y);
        const CornerTiles ct = cornerBelow(wm, x, y);
        if (!ct.bOnMap)
            continue;
        bool abWater[4];
        int nWater = 0;
        for (int q = 0; q < 4; ++q)
        {
            abWater[q] = wm.getTilePtr(ct.ax[q], ct.ay[q])->isWater();
            nWater += abWater[q] ? 1 : 0;
        }
        // Two water tiles with N and S unlike each other means the water pair shares an edge, and
        // so does the land pair. The river's first segment can then run between the two land
        // tiles, straight away from the water.
        if (nWater != 2 || abWater[0] == abWater[3])
            continue;

        uint16_t wScore = 0;
        for (int k = 0; k <= 120; ++k)
        {
            int nx, ny;
            if (!neighbourAt(wm, x, y, k, nx, ny))
                continue;
            Tile* pNb = wm.getTilePtr(nx, ny);
            if (pNb->getCont() != c)
                continue;
            // Tiles of the same continent add 8 each, plus a bonus that shrinks with distance: 56
            // for the tile itself, 24 for entries 1 to 8, and 8 up to entry 24. Jungle doubles the
            // bonus; water and flood plain get none. The tile itself gives 64 as plains and 120 as
            // jungle. The sum stays far below the 16-bit limit.
            int nAdd = 8;
            const int nTerrain = pNb->getTerrain();
            int nBonus = 0;
            if (k == 0)
                nBonus += 32;
            if (k <= 8)
                nBonus += 16;
            if (k <= 24)
                nBonus += 8;
            if (nTerrain == TERRAIN_JUNGLE)
                nAdd += 2 * nBonus;
            else if (!pNb->isWater() && nTerrain != TERRAIN_FLOOD_PLAIN)
                nAdd += nBonus;
            wScore = uint16_t(wScore + nAdd);
        }

        int lo, hi;
        mapgen::riverSlotRange(counts, c, lo, hi);
        int nFound = -1;
        for (int s = lo; s < hi; ++s)
        {
            // The comparison is strict, so of two equal scores the tile met first in the shuffled
            // order stays ahead.
            if (pwScores[s] < wScore)
            {
                nFound = s;
                break;
            }
        }
        if (nFound < 0)
            continue;
        // Measured against every filled slot of the continent, weaker ones included. A better
        // corner too near one already kept is refused and does not replace it.
        bool bTooClose = false;
        for (int s = lo; s < hi && !bTooClose; ++s)
        {
            if (pwTiles[s] == 0)
                continue;
            int sx, sy;
            wm.tileCoords(pwTiles[s], sx, sy);
            const int dx = mapgen::wrapDelta(x, sx, wm.getWidth(), wm.wrapsX());
            const int dy = mapgen::wrapDelta(y, sy, wm.getHeight(), wm.wrapsY());
            if ((dx + dy) / 2 <= 3)
                bTooClose = true;
        }
        if (bTooClose)
            continue;
        // Shifts from the end so that no entry is overwritten before it is copied. The last entry
        // drops out.
        for (int s = hi - 1; s > nFound; --s)
        {
            pwTiles[s] = pwTiles[s - 1];
            pwScores[s] = pwScores[s - 1];
        }
        pwTiles[nFound] = static_cast<uint16_t>(t);
        pwScores[nFound] = wScore;
    }
}

// Gives a continent of at least 75 tiles one lake if no food-bearing tile of it touches a lake or
// river. If no tile fits in either pass, the continent stays dry.
void WorldMap::buildFreshWater()
{
    GD_CHECK(isValid());
    const int n = numTiles();
    std::vector<uint32_t> order(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        order[size_t(t)] = uint32_t(t);
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 1984u, 3);
    mapgen::shuffle(r, order.data(), n);

    // One pass finds every continent's watered flag: a lake made on one continent never lies
    // next to another's land, so the continents cannot see each other's lakes.
    const int nConts = getNumConts();
    std::vector<char> bigEnough(size_t(nConts), 0);
    std::vector<char> watered(size_t(nConts), 0);
    for (int c = 0; c < nConts; ++c)
        bigEnough[size_t(c)] = getContinent(c).getSize() >= 75;
    for (int t = 0; t < n; ++t)
    {
        Tile* pTile = getTilePtr(t);
        const int c = pTile->getCont();
        if (c < 0 || c >= nConts || !bigEnough[size_t(c)] || watered[size_t(c)])
            continue;
        int x, y;
        tileCoords(t, x, y);
        if (onLakeOrRiver(x, y) && bonusFoodOf(*this, pTile) > 0)
            watered[size_t(c)] = 1;
    }

    // The tiles of each dry continent, in the shuffled order.
    std::vector<std::vector<int>> dryTiles(static_cast<size_t>(nConts));
    for (int i = 0; i < n; ++i)
    {
        const int t = int(order[size_t(i)]);
        const int c = getTilePtr(t)->getCont();
        if (c >= 0 && c < nConts && bigEnough[size_t(c)] && !watered[size_t(c)])
            dryTiles[size_t(c)].push_back(t);
    }

    for (int c = 0; c < nConts; ++c)
    {
        if (!bigEnough[size_t(c)] || watered[size_t(c)])
            continue;
        for (int nPass = 0; nPass < 2; ++nPass)
        {
            bool bMade = false;
            for (int t : dryTiles[size_t(c)])
            {
                Tile* pTile = getTilePtr(t);
                if (pTile->getRiver() != 0)
                    continue;
                int x, y;
                tileCoords(t, x, y);
                bool bFits = true;
                // Entry 0 is the tile itself. With no water among its neighbours, the new lake
                // cannot join the sea or another lake. The first pass also wants bonus food on
                // every tile around, and the second drops that wish.
                for (int k = 0; k <= 8 && bFits; ++k)
                {
                    int nx, ny;
                    if (!neighbourAt(*this, x, y, k, nx, ny))
                        continue;
                    Tile* pNb = getTilePtr(nx, ny);
                    if (pNb->isWater() || (nPass == 0 && bonusFoodOf(*this, pNb) == 0))
                        bFits = false;
                }
                if (bFits)
                {
                    pTile->changeTerrain(TERRAIN_COAST, -1, -1);
                    bMade = true;
                    break;
                }
            }
            if (bMade)
                break;
        }
    }
    // A lake turns land into water, so the continents are worked out again.
    findContinents();
}

// Counts, source slots and traces come first. The corner bits are set last, because they are
// derived from the finished edge bits.
void WorldMap::buildRivers()
{
    GD_CHECK(isValid());
    mapgen::StateGuard guard(m_pBuildState);
    const int n = numTiles();
    const int nBudget = mapgen::riverBudget(n);

    std::vector<unsigned short> order(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        order[size_t(t)] = static_cast<unsigned short>(t);
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 555777u, 0);
    mapgen::shuffle(r, order.data(), n);

    const int nConts = getNumConts();
    std::vector<int> sizes(static_cast<size_t>(nConts));
    for (int c = 0; c < nConts; ++c)
        sizes[size_t(c)] = getContinent(c).getSize();
    std::vector<uint8_t> counts;
    mapgen::riverCounts(sizes, nBudget, counts);

    uint16_t awSlotTile[256] = {};
    uint16_t awSlotScore[256] = {};
    mapgen::chooseRiverSources(*this, order, counts, awSlotTile, awSlotScore);

    for (int s = 0; s < 256; ++s)
    {
        if (awSlotTile[s] == 0)
            continue;
        int x, y;
        tileCoords(awSlotTile[s], x, y);
        const CornerTiles ct = cornerBelow(*this, x, y);
        // A corner found across the wrap seam has no doubled position of its own: the first
        // segment would land in the middle of the map.
        if (!ct.bOnMap || ct.bWrapped)
            continue;
        bool abWater[4];
        for (int q = 0; q < 4; ++q)
            abWater[q] = getTilePtr(ct.ax[q], ct.ay[q])->isWater();
        // The two land positions add up to the doubled midpoint of the edge they share. With land
        // at N (4, 2) and W (3, 3) the sum is (7, 5), both odd as oneStepOfARiver requires.
        int mx = 0, my = 0;
        for (int q = 0; q < 4; ++q)
        {
            if (!abWater[q])
            {
                mx += ct.ax[q];
                my += ct.ay[q];
            }
        }
        // The direction leads away from the water pair: water at N and W gives 1, water at E and S
        // gives 3.
        int d;
        if (abWater[0] && abWater[1])
            d = 1;
        else if (abWater[0] && abWater[2])
            d = 2;
        else if (abWater[3] && abWater[1])
            d = 0;
        else
            d = 3;
        // The result can be ignored, because a trace that fails has already taken back its own
        // segments.
        oneStepOfARiver(mx, my, d, 0, 0, 0, 0);
    }

    static const int kCornerEntry[4] = {8, 2, 4, 6};
    static const uint8_t kCornerBit[4] = {RIVER_N, RIVER_E, RIVER_S, RIVER_W};
    // Marks the tile corners that a river passes through. crossingRiver tests only odd-numbered
    // edge bits, and it needs the edges of neighbouring tiles to be complete.
    for (int t = 0; t < n; ++t)
    {
        int x, y;
        tileCoords(t, x, y);
        for (int k = 0; k < 4; ++k)
        {
            int nx, ny;
            if (neighbourAt(*this, x, y, kCornerEntry[k], nx, ny) && crossingRiver(x, y, nx, ny))
                getTilePtr(t)->setRiver(kCornerBit[k]);
        }
    }
}

// Lays one segment with its midpoint at doubled (x, y) and tries to carry the river on from its
// far end. It returns true if the river stands and false if the segment was taken back. len is the
// depth, turn the right turns less the left turns, straight the run of straight steps, and forks
// the steps counted since a split in two.
bool WorldMap::oneStepOfARiver(int x, int y, int dir, int len, int forks, int turn, int straight)
{
    if (((x & 1) * (y & 1)) == 0)
        gdCheckFailed("( nXe & 1 ) * ( nYe & 1 )", __FILE__, __func__, __LINE__);
    GD_CHECK(( dir >= 0 ) && ( dir < 4 ));
    if (m_pBuildState != nullptr)
    {
        ++m_pBuildState->nRiverSteps;
        if (len > m_pBuildState->nMaxRiverDepth)
            m_pBuildState->nMaxRiverDepth = len;
    }
    // This bounds the recursion. A river that gets this far is a success and ends at the corner it
    // has reached, so no segment is laid for this call.
    if (len > 20)
    {
        endRiver(x, y, dir);
        return true;
    }
    const bool bEven = (dir & 1) == 0;
    addRiver(x, y, bEven);
    // The corner at the far end of the segment. Adding a direction to it gives the midpoint of the
    // next segment.
    const int vx = x + cardX[dir];
    const int vy = y + cardY[dir];
    const int nLeft = (dir + 3) % 4;
    const int nRight = (dir + 1) % 4;

    int anValues[3];
    // A river that has turned left once on balance gets half the score for another left, and after
    // two the way is closed. Right turns mirror this, so a river cannot curl back on itself. A
    // straight run is divided by 2, 4, 8 and so on from the second step.
    anValues[0] = turn < -1 ? -1 : searchDir(vx + cardX[nLeft], vy + cardY[nLeft], nLeft, len, turn < 0 ? 2 : 0);
    anValues[1] = searchDir(vx + cardX[dir], vy + cardY[dir], dir, len, straight >= 2 ? (1 << (straight - 1)) : 0);
    anValues[2] = turn > 1 ? -1 : searchDir(vx + cardX[nRight], vy + cardY[nRight], nRight, len, turn > 0 ? 2 : 0);

    // A negative sum of tile values closes a way just as -1 does.
    if (anValues[0] < 0 && anValues[1] < 0 && anValues[2] < 0)
    {
        if (len >= 4 && forks >= 2)
        {
            // endRiver steps back against the direction it is given, so the reversed one leads it
            // to the far corner of this segment.
            endRiver(x, y, (dir + 2) % 4);
            return true;
        }
        delRiver(x, y, bEven);
        return false;
    }
    if (!continueRiver(vx, vy, dir, len, forks, turn, straight, anValues))
    {
        // By now the failed branches have removed their own segments, so the newest mark belongs
        // to this one.
        delRiver(x, y, bEven);
        return false;
    }
    return true;
}

// Ranks the three ways, decides how many to follow, and traces each one. Returns true if at least
// one of them held.
bool WorldMap::continueRiver(int x, int y, int dir, int len, int forks, int turn, int straight, int* values)
{
    GD_CHECK(values != NULL);
    // Seeded by the corner's position, so the draws here do not depend on which branches were
    // traced earlier.
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 42u * positionHash(x, y, m_nWidth), 4);

    static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const int* pOrder = kOrders[5];
    // Takes the first order that runs from high to low, so on equal scores left comes before
    // straight and straight before right.
    for (const auto& o : kOrders)
    {
        if (values[o[0]] >= values[o[1]] && values[o[1]] >= values[o[2]])
        {
            pOrder = o;
            break;
        }
    }
    const int nBest = values[pOrder[0]];
    const int nSecond = values[pOrder[1]];
    const int nThird = values[pOrder[2]];

    // Before two steps have been counted, only the best way is followed. After that, a lead of
    // more than an eighth gives one branch or two. With a best of 80 the margin is 10: a second of
    // 69 is clearly behind, while 70 is close and gives two or three. A close second cannot be
    // negative, so that case needs no test.
    int nBranches = 1;
    if (forks >= 2)
    {
        if (nBest - nSecond > (nBest >> 3))
            nBranches = nSecond >= 0 ? 1 + r.get(2) : 1;
        else
            nBranches = nThird >= 0 ? 2 + r.get(2) : 2;
    }

    bool bAny = false;
    for (int i = 0; i < nBranches; ++i)
    {
        int nDir, nTurn, nStraight;
        switch (pOrder[i])
        {
        case 0:
            nDir = (dir + 3) % 4;
            nTurn = turn - 1;
            nStraight = 0;
            break;
        case 1:
            nDir = dir;
            nTurn = turn;
            nStraight = straight + 1;
            break;
        default:
            nDir = (dir + 1) % 4;
            nTurn = turn + 1;
            nStraight = 0;
            break;
        }
        // A split in two resets forks, so neither branch can split again for two steps. Later
        // branches are traced even when an earlier one held, and they meet the segments it laid.
        if (oneStepOfARiver(x + cardX[nDir], y + cardY[nDir], nDir, len + 1, nBranches == 2 ? 0 : forks + 1, nTurn,
                            nStraight))
            bAny = true;
    }
    return bAny;
}

// Scores the way ahead from a segment midpoint, or returns -1 if it is closed. It looks along a
// straight line of further segments, on both sides, before anything is laid.
int WorldMap::searchDir(int x, int y, int dir, int len, int divisor)
{
    const int s = (dir & 1) ? 0 : 1;
    const int aSide[2] = {s, s + 2};
    const int cx = cardX[dir], cy = cardY[dir];

    // The tile touching the segment on the given side: midpoint (7, 5) and side 0, one right and
    // one up, give (8, 4) / 2 = (4, 2). outerTile goes one tile further, to (5, 1). Neither wraps,
    // so rivers stop at the map's edge even where the map itself wraps.
    auto innerTile = [&](int px, int py, int side, int& tx, int& ty) {
        tx = (px + cardX[side]) / 2;
        ty = (py + cardY[side]) / 2;
        return onMap(tx, ty);
    };
    auto outerTile = [&](int px, int py, int side, int& tx, int& ty) {
        tx = (px + 3 * cardX[side]) / 2;
        ty = (py + 3 * cardY[side]) / 2;
        return onMap(tx, ty);
    };

    // One bad tile on either side closes the way. The first segment is tested for water only,
    // because after a turn one of its tiles already carries the river's own last segment.
    for (int side : aSide)
    {
        int tx, ty;
        // p0: the segment itself runs between land.
        if (!innerTile(x, y, side, tx, ty) || getTilePtr(tx, ty)->isWater())
            return -1;
        // p1: land without rivers beside it, and no river one tile further out.
        if (!innerTile(x + 2 * cx, y + 2 * cy, side, tx, ty))
            return -1;
        Tile* pInner = getTilePtr(tx, ty);
        if (pInner->isWater() || pInner->getRiver() != 0)
            return -1;
        if (!outerTile(x + 2 * cx, y + 2 * cy, side, tx, ty) || getTilePtr(tx, ty)->getRiver() != 0)
            return -1;
        // p2: no river beside the segment after it either.
        if (!innerTile(x + 4 * cx, y + 4 * cy, side, tx, ty) || getTilePtr(tx, ty)->getRiver() != 0)
            return -1;
        if (!outerTile(x + 4 * cx, y + 4 * cy, side, tx, ty) || getTilePtr(tx, ty)->getRiver() != 0)
            return -1;
        // p3: the tiles scored lie on the map.
        if (!innerTile(x + 6 * cx, y + 6 * cy, side, tx, ty))
            return -1;
    }

    // Adds up 49 entries round each of the two far tiles. The areas overlap, so shared tiles count
    // twice, and tiles off the map add nothing. tx and ty are known to be on the map from the loop
    // above.
    int nSum = 0;
    for (int side : aSide)
    {
        int tx, ty;
        innerTile(x + 6 * cx, y + 6 * cy, side, tx, ty);
        for (int k = 0; k < 49; ++k)
        {
            const int nx = tx + radius_x[k];
            const int ny = ty + radius_y[k];
            if (onMap(nx, ny))
                nSum += tileValue(nx, ny, len, k + 1);
        }
    }
    // A divisor of 0 means that the score is taken whole.
    return divisor >= 1 ? nSum / divisor : nSum;
}

int WorldMap::tileValue(int x, int y, int len, int k)
{
    if (m_pBuildState != nullptr)
        ++m_pBuildState->nTileValueCalls;
    // Seeded by the tile, so a tile gives the same two draws whenever it is scored; only len and k
    // change its value.
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 666u * positionHash(x, y, m_nWidth), 4);
    if (!onMap(x, y))
        return -10;
    Tile* pTile = getTilePtr(x, y);
    if (pTile->isWater())
        return -10;
    // The first draw of -5 to 5 is multiplied along with the base score, and the second is not.
    // The nearest entry counts four times and the next one twice: hills at length 5 and k = 1 with
    // draws of 2 and -1 give (5 + 2) * 4 - 1 = 27.
    int v = riverBase(pTile->getTerrain(), len) + r.get(11) - 5;
    if (k <= 2)
        v *= 2;
    if (k <= 1)
        v *= 2;
    v += r.get(11) - 5;
    return v;
}

// Closes a river with a mountain on the tile directly above the corner that lies one step back
// from (x, y). Corner (8, 6) gives tile (4, 2). That tile must be land.
void WorldMap::endRiver(int x, int y, int dir)
{
    if (dir < 0 || dir > 3)
        GD_CHECK(false);
    const int px = x - cardX[dir];
    const int py = y - cardY[dir];
    int nX = px / 2;
    int nY = py / 2 - 1;
    wrapCoords(nX, nY);
    GD_CHECK(onMap( nX, nY ) && !getTilePtr( nX, nY )->isWater());
    getTilePtr(nX, nY)->changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
}

// An edge is stored twice, as one bit on each of the two tiles beside it. The segment's direction,
// odd or even, decides which pair of bits that is.
void WorldMap::addRiver(int x, int y, bool even)
{
    const int b = even ? 1 : 0;
    const uint8_t byBitA = b == 0 ? RIVER_SW : RIVER_NW;
    const uint8_t byBitB = b == 0 ? RIVER_NE : RIVER_SE;
    WorldBuildState::RiverMark mark{-1, 0, -1, 0};
    int tx = (x + cardX[b]) / 2, ty = (y + cardY[b]) / 2;
    if (onMap(tx, ty))
    {
        Tile* pTile = getTilePtr(tx, ty);
        mark.nTile1 = tileIndex(tx, ty);
        // Worked out before the bit is set, so the mark holds only what this call adds. An edge
        // that was already there leaves 0.
        mark.byBits1 = uint8_t(byBitA & ~pTile->getRiver());
        pTile->setRiver(byBitA);
    }
    tx = (x + cardX[b + 2]) / 2;
    ty = (y + cardY[b + 2]) / 2;
    if (onMap(tx, ty))
    {
        Tile* pTile = getTilePtr(tx, ty);
        mark.nTile2 = tileIndex(tx, ty);
        mark.byBits2 = uint8_t(byBitB & ~pTile->getRiver());
        pTile->setRiver(byBitB);
    }
    // Pushed even when neither tile is on the map, so that each delRiver finds its own mark on
    // top.
    if (m_pBuildState != nullptr)
        m_pBuildState->riverMarks.push_back(mark);
}

// Undoes the latest addRiver, so calls must come in reverse order with the same arguments. Without
// marks it clears both bits outright.
void WorldMap::delRiver(int x, int y, bool even)
{
    const int b = even ? 1 : 0;
    uint8_t byBitA = b == 0 ? RIVER_SW : RIVER_NW;
    uint8_t byBitB = b == 0 ? RIVER_NE : RIVER_SE;
    const int tx1 = (x + cardX[b]) / 2, ty1 = (y + cardY[b]) / 2;
    const int tx2 = (x + cardX[b + 2]) / 2, ty2 = (y + cardY[b + 2]) / 2;
    // Inside a generation, clear only what the matching addRiver set: an edge another river
    // owned before this branch was laid stays.
    if (m_pBuildState != nullptr && !m_pBuildState->riverMarks.empty())
    {
        const WorldBuildState::RiverMark mark = m_pBuildState->riverMarks.back();
        m_pBuildState->riverMarks.pop_back();
        // Fails if the mark on top belongs to another segment, which would mean that adds and
        // removals are out of step.
        GD_CHECK(mark.nTile1 == (onMap(tx1, ty1) ? tileIndex(tx1, ty1) : -1));
        GD_CHECK(mark.nTile2 == (onMap(tx2, ty2) ? tileIndex(tx2, ty2) : -1));
        byBitA = mark.byBits1;
        byBitB = mark.byBits2;
    }
    if (onMap(tx1, ty1) && byBitA != 0)
        getTilePtr(tx1, ty1)->clearRiver(byBitA);
    if (onMap(tx2, ty2) && byBitB != 0)
        getTilePtr(tx2, ty2)->clearRiver(byBitB);
}

// Tells whether a river separates two tiles that meet only at a corner. It does when both ways
// round the corner, through either shared neighbour, cross a river edge. At the map's edge a
// missing neighbour makes the answer false.
bool WorldMap::crossingRiver(int fromX, int fromY, int toX, int toY)
{
    GD_CHECK(onMap( fromX, fromY ));
    GD_CHECK(onMap( toX, toY ));
    const int dir = radiusMove(fromX, fromY, toX, toY, 9);
    GD_CHECK(dir > 0);
    GD_CHECK(!( dir & 1 ));
    // The directions on either side of the corner: dir 2 gives 1 and 3, and dir 8 gives 7 and 1.
    const int a = (dir + 7) % 8;
    const int b = (dir + 1) % 8;
    const uint8_t byFrom = getTilePtr(fromX, fromY)->getRiver();
    int px, py, qx, qy;
    const bool bP = neighbourAt(*this, fromX, fromY, a, px, py);
    const bool bQ = neighbourAt(*this, fromX, fromY, b, qx, qy);
    // The way through this neighbour crosses either the starting tile's edge a or the neighbour's
    // edge b.
    const bool bSide1 = bP && ((byFrom & (1 << a)) != 0 || (getTilePtr(px, py)->getRiver() & (1 << b)) != 0);
    const bool bSide2 = bQ && ((byFrom & (1 << b)) != 0 || (getTilePtr(qx, qy)->getRiver() & (1 << a)) != 0);
    return bSide1 && bSide2;
}

void WorldMap::buildFloodPlains()
{
    GD_CHECK(isValid());
    const int n = numTiles();
    for (int t = 0; t < n; ++t)
    {
        Tile* pTile = getTilePtr(t);
        // Corner bits count as well, so a desert tile that a river touches only at a corner also
        // becomes flood plain.
        if (pTile->getRiver() != 0 && pTile->getTerrain() == TERRAIN_DESERT)
            pTile->changeTerrain(TERRAIN_FLOOD_PLAIN, -1, -1);
    }
}
