// Land and water, coasts, hills and mountains, and the regions the climate phase paints.
#include <vector>

#include "gamedata/check.h"
#include "gamedata/fractal.h"
#include "gamedata/worldmap.h"
#include "gamedata/worldmap_build.h"

using mapgen::neighbourAt;

namespace {

// Turns fractal height fields into land, water and high ground, then divides the land into
// regions. buildContinents lays down land and sea, buildContGap widens the water between the first
// two continents, buildOceans grades the water by its distance from land, and buildHills raises
// grassland. Steps that swap land and water end with findContinents, because later steps go by
// continent numbers. buildRegions compares hilliness as well, so it needs the hills in place.
const int kLandPercent[3] = {82, 72, 62};
// Indexed by ocean coverage like the land table, and 15 points below it, which leaves a band of
// heights for shallow sea.
const int kShallowPercent[3] = {67, 57, 47};
const int kLakePercent = 96;

// Hill thresholds a..e by world age.
const int kHillPercent[3][5] = {
    {18, 28, 55, 65, 77},
    {20, 25, 63, 70, 77},
    {21, 24, 66, 70, 74},
};

// Marks a tile that has no region yet, so no region may carry this number.
const unsigned short kNoRegion = 0xFFFF;

} // namespace

// Tries fields until one is accepted, then sets terrain by comparing heights with three
// thresholds. Tiles that match no rule keep the terrain they came with.
void WorldMap::buildContinents()
{
    GD_CHECK(isValid());
    const int nOcean = m_wcWorldChar.getOceanCoverage();
    GD_CHECK(( nOcean >= 0 ) && ( nOcean < 3 ));
    const int nLandPct = kLandPercent[nOcean];
    const int nShallowPct = kShallowPercent[nOcean];
    const int nLandmass = m_wcWorldChar.getLandmass();

    // Lakes have a generator of their own, so the number of fields tried does not shift their
    // draws.
    Random_Orv3 rLakes = mapgen::phaseRandom(m_dwSeed + 52376u, 2);

    int nMainFlags = PlasmaFractal::FRAC_WRAP_X | (wrapsY() ? PlasmaFractal::FRAC_WRAP_Y : PlasmaFractal::FRAC_SEA_BORDER);
    if (nLandmass == WorldCharacteristics::eLANDMASS_CONTINENTS)
        nMainFlags |= PlasmaFractal::FRAC_SECOND_RIFT;
    const int nGuideFlags = wrapsY() ? PlasmaFractal::FRAC_WRAP_Y : 0;

    PlasmaFractal main;
    PlasmaFractal guide;
    PlasmaFractal second;
    int nLake = 0;
    int nLand = 0;
    int nShallow = 0;
    for (int i = 0; i < 16; ++i)
    {
        // The tries step the seed by 113, and within one try the fields use s, ~s and s + 12345,
        // so they do not repeat each other.
        const uint32_t s = m_dwSeed + 113u * uint32_t(i);
        if (nLandmass == WorldCharacteristics::eLANDMASS_ARCHIPELAGO)
            main.fracInit(m_nWidth, m_nHeight, 3, nMainFlags, ~s, nullptr);
        else
        {
            guide.fracInit(m_nWidth, m_nHeight, 2, nGuideFlags, s + 12345u, nullptr);
            main.fracInit(m_nWidth, m_nHeight, 2, nMainFlags, ~s, &guide);
            if (nLandmass == WorldCharacteristics::eLANDMASS_CONTINENTS)
            {
                second.fracInit(m_nWidth, m_nHeight, 3, nMainFlags, s, &guide);
                // The continents setting averages two fields grown from the same guide, so cells
                // of 200 and 101 become 150. It has to happen before the thresholds are read,
                // since they are taken from the averaged cells.
                for (int cx = 0; cx < PlasmaFractal::GRID_COLS; ++cx)
                    for (int cy = 0; cy < PlasmaFractal::GRID_ROWS; ++cy)
                        main.setCell(cx, cy, static_cast<unsigned char>((main.getCell(cx, cy) + second.getCell(cx, cy)) >> 1));
            }
        }
        nLake = main.getHeightFromPercent(kLakePercent);
        nLand = main.getHeightFromPercent(static_cast<unsigned char>(nLandPct));
        nShallow = main.getHeightFromPercent(static_cast<unsigned char>(nShallowPct));
        if (m_pBuildState != nullptr)
            m_pBuildState->landHeights.push_back(nLand);
        // The refused range of nLand narrows from 70..130 to 80..120 after ten tries, and the
        // sixteenth field is taken whatever it gives, so the loop ends.
        if (i <= 9 ? (nLand < 70 || nLand > 130) : (i <= 14 ? (nLand < 80 || nLand > 120) : true))
            break;
    }

    const int n = numTiles();
    for (int t = 0; t < n; ++t)
    {
        int x, y;
        tileCoords(t, x, y);
        Tile* pTile = getTilePtr(t);
        const int h = main.getHeight(x, y);
        // Tested before land because the lake threshold lies above the land threshold: about one
        // in 50 of the highest tiles becomes water inside the land.
        if (h > nLake && rLakes.get(50) == 0)
        {
            pTile->changeTerrain(TERRAIN_SEA, -1, -1);
            continue;
        }
        if (h > nLand)
        {
            // A high tile becomes land only if a neighbour is high too, so a lone peak makes no
            // one-tile island.
            for (int k = 1; k <= 8; ++k)
            {
                int nx, ny;
                if (neighbourAt(*this, x, y, k, nx, ny) && main.getHeight(nx, ny) > nLand)
                {
                    pTile->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
                    break;
                }
            }
        }
        else if (h > nShallow)
            pTile->changeTerrain(TERRAIN_SEA, -1, -1);
    }
    findContinents();
}

// Cuts a strait by turning to sea the tiles of continent 1 that lie near continent 0. Continent 0
// loses nothing.
void WorldMap::buildContGap()
{
    GD_CHECK(isValid());
    // The gap grows with the map: 100 x 100 gives r = 2, and 256 x 256 gives 5, which is cut to 4.
    // r + 4 then picks how many radius entries are searched.
    int r = ((m_nWidth + m_nHeight) / 2) / 50;
    if (r > 4)
        r = 4;
    const int nEntries = g_radius[r + 4];
    const int n = numTiles();
    for (int t = 0; t < n; ++t)
    {
        Tile* pTile = getTilePtr(t);
        if (pTile->getCont() != 1)
            continue;
        int x, y;
        tileCoords(t, x, y);
        // Further hits would change nothing, so the walk may stop at the first.
        for (int k = 1; k < nEntries; ++k)
        {
            int nx, ny;
            if (neighbourAt(*this, x, y, k, nx, ny) && getTilePtr(nx, ny)->getCont() == 0)
            {
                pTile->changeTerrain(TERRAIN_SEA, -1, -1);
                break;
            }
        }
    }
    // The cut may have split continent 1 or removed it, so the numbers are worked out again.
    findContinents();
}

// Water beside land becomes coast, then ocean beside coast becomes sea. The second loop needs the
// first one finished, or it would miss coasts still to come. It makes no new coast, so the sea
// does not spread further.
void WorldMap::buildOceans()
{
    GD_CHECK(isValid());
    const int n = numTiles();
    for (int t = 0; t < n; ++t)
    {
        Tile* pTile = getTilePtr(t);
        if (!pTile->isWater())
            continue;
        int x, y;
        tileCoords(t, x, y);
        for (int k = 1; k <= 8; ++k)
        {
            int nx, ny;
            if (neighbourAt(*this, x, y, k, nx, ny) && !getTilePtr(nx, ny)->isWater())
            {
                pTile->changeTerrain(TERRAIN_COAST, -1, -1);
                break;
            }
        }
    }
    for (int t = 0; t < n; ++t)
    {
        Tile* pTile = getTilePtr(t);
        if (pTile->getTerrain() != TERRAIN_OCEAN || (pTile->getMiscBits() & TILE_FIXED) != 0)
            continue;
        int x, y;
        tileCoords(t, x, y);
        for (int k = 1; k <= 8; ++k)
        {
            int nx, ny;
            if (neighbourAt(*this, x, y, k, nx, ny) && getTilePtr(nx, ny)->getTerrain() == TERRAIN_COAST)
            {
                pTile->changeTerrain(TERRAIN_SEA, -1, -1);
                break;
            }
        }
    }
}

// Raises grassland by bands of a height field, with the bands chosen by world age. Water is never
// touched.
void WorldMap::buildHills()
{
    GD_CHECK(isValid());
    const int nAge = m_wcWorldChar.getWorldAge();
    GD_CHECK(( nAge >= 0 ) && ( nAge < 3 ));
    PlasmaFractal field;
    field.fracInit(m_nWidth, m_nHeight, 2, PlasmaFractal::FRAC_WRAP_X, m_dwSeed + 10101010u, nullptr);
    const int a = field.getHeightFromPercent(static_cast<unsigned char>(kHillPercent[nAge][0]));
    const int b = field.getHeightFromPercent(static_cast<unsigned char>(kHillPercent[nAge][1]));
    const int c = field.getHeightFromPercent(static_cast<unsigned char>(kHillPercent[nAge][2]));
    const int d = field.getHeightFromPercent(static_cast<unsigned char>(kHillPercent[nAge][3]));
    const int e = field.getHeightFromPercent(static_cast<unsigned char>(kHillPercent[nAge][4]));

    const int n = numTiles();
    for (int t = 0; t < n; ++t)
    {
        Tile* pTile = getTilePtr(t);
        if (pTile->getTerrain() != TERRAIN_GRASSLAND)
            continue;
        int x, y;
        tileCoords(t, x, y);
        const int h = field.getHeight(x, y);
        // For age 0 the field from 65 to 77 percent becomes mountains, and 55 to 65 and 18 to 28
        // become hills. The gap between those hill bands, and what lies above 77, stays grassland.
        // d must be tested before c, because mountain heights pass the hill test too.
        if (h > e)
            continue;
        if (h >= d)
            pTile->changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
        else if (h >= c || (h >= a && h <= b))
            pTile->changeTerrain(TERRAIN_HILLS, -1, -1);
    }
}

// Region numbers start again at 0 on each continent, so a region is known only by continent and
// number together. Tiles are visited in shuffled order, and those already taken by an earlier
// region are skipped.
void WorldMap::buildRegions()
{
    GD_CHECK(isValid());
    const int n = numTiles();
    std::vector<unsigned short> order(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
    {
        setRegion(t, kNoRegion);
        order[size_t(t)] = static_cast<unsigned short>(t);
    }
    const int nConts = getNumConts();
    for (int c = 0; c < nConts; ++c)
        setNumRegions(c, 0);

    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 54321u, 0);
    mapgen::shuffle(r, order.data(), n);

    for (int i = 0; i < n; ++i)
    {
        const int t = order[size_t(i)];
        Tile* pTile = getTilePtr(t);
        if (getRegion(t) != kNoRegion || pTile->isWater())
            continue;
        int x, y;
        tileCoords(t, x, y);
        putRegion(x, y, static_cast<unsigned short>(getNumRegions(pTile->getCont())));
    }
}

void WorldMap::putRegion(int x, int y, unsigned short region)
{
    // The seed depends on the region number alone, so regions with the same number on different
    // continents draw the same series.
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 29u * region, 4);
    uint8_t byPlaced = 0;
    Tile* pStart = getTilePtr(x, y);
    const bool bHilly = pStart->isHilly();
    const int nCont = pStart->getCont();

    // Growth: each attempt adds at most one tile, at most two moves from the region's tiles.
    bool bBoxedIn = false;
    // Each attempt walks from the start tile again. The first one claims that tile itself, since
    // it has no region yet.
    for (int nAttempt = 0; nAttempt < 16 && !bBoxedIn; ++nAttempt)
    {
        int cx = x, cy = y;
        wrapCoords(cx, cy);
        int nSteps = 0;
        for (;;)
        {
            const int nCur = tileIndex(cx, cy);
            if (getRegion(nCur) == kNoRegion)
            {
                setRegion(nCur, region);
                ++byPlaced;
                break;
            }
            const int d = r.get(4);
            const int nCurCont = getTilePtr(nCur)->getCont();
            bool bMoved = false;
            // All four directions are tried from a random first one. Failure therefore means the
            // tile is truly shut in, and further attempts from the same start would fail too.
            for (int dd = 0; dd < 4 && !bMoved; ++dd)
            {
                const int dir = (d + dd) % 4;
                int nx = cx + cardX[dir], ny = cy + cardY[dir];
                if (!wrapCoords(nx, ny))
                    continue;
                const int nNext = tileIndex(nx, ny);
                Tile* pNext = getTilePtr(nNext);
                const unsigned short nReg = getRegion(nNext);
                // A walk keeps to one continent and to either hilly or flat ground, and may cross
                // only free tiles or tiles of its own region.
                if (pNext->getCont() == nCurCont && pNext->isHilly() == bHilly && (nReg == kNoRegion || nReg == region))
                {
                    cx = nx;
                    cy = ny;
                    bMoved = true;
                }
            }
            if (!bMoved)
            {
                bBoxedIn = true;
                break;
            }
            // The third move ends the walk before its tile is looked at, which is what keeps
            // growth within two moves of the start.
            if (++nSteps >= 3)
                break;
        }
    }

    // Hand a region of fewer than four tiles over to its neighbours, tile by tile.
    if (byPlaced < 4)
    {
        uint8_t byLast;
        do
        {
            byLast = byPlaced;
            // Works from the outermost entry inward, so the start tile is the last to be offered.
            for (int k = 24; k >= 0; --k)
            {
                int tx, ty;
                if (!neighbourAt(*this, x, y, k, tx, ty))
                    continue;
                const int nTile = tileIndex(tx, ty);
                if (getTilePtr(nTile)->getCont() != nCont || getRegion(nTile) != region)
                    continue;
                // An entry stays kNoRegion where the side is off the map, on another continent, in
                // this same region or not yet assigned.
                unsigned short an[4];
                for (int dir = 0; dir < 4; ++dir)
                {
                    an[dir] = kNoRegion;
                    int nx = tx + cardX[dir], ny = ty + cardY[dir];
                    if (!wrapCoords(nx, ny))
                        continue;
                    const int nNb = tileIndex(nx, ny);
                    const unsigned short nReg = getRegion(nNb);
                    if (getTilePtr(nNb)->getCont() == nCont && nReg != region)
                        an[dir] = nReg;
                }
                // A region that touches the tile on two or more sides wins; otherwise the highest
                // direction that has one does. Sides 5, 7, 7, none give 7, and so do 5, 7, none,
                // none. Hilliness is not compared here.
                unsigned short nChoice = kNoRegion;
                if (an[0] != kNoRegion && (an[0] == an[1] || an[0] == an[2] || an[0] == an[3]))
                    nChoice = an[0];
                else if (an[1] != kNoRegion && (an[1] == an[2] || an[1] == an[3]))
                    nChoice = an[1];
                else if (an[2] != kNoRegion && an[2] == an[3])
                    nChoice = an[2];
                else
                {
                    for (int dir = 3; dir >= 0 && nChoice == kNoRegion; --dir)
                        nChoice = an[dir];
                }
                // A tile with no other region beside it stays for now. Another round may reach it
                // once a neighbour has changed hands, and a round that moves nothing ends the
                // loop.
                if (nChoice != kNoRegion)
                {
                    setRegion(nTile, nChoice);
                    --byPlaced;
                }
            }
        } while (byPlaced < 4 && byPlaced != byLast);
    }

    // A region handed over completely is not counted, so the next region on this continent reuses
    // its number. A small remainder that found no taker does count.
    if (byPlaced != 0)
        incNumRegions(nCont, 1);
}
