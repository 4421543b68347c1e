// Terrain fix-ups: compatible base types between neighbours, and the art vertex of every tile.
#include "gamedata/check.h"
#include "gamedata/radius.h"
#include "gamedata/random.h"
#include "gamedata/trace.h"
#include "gamedata/worldmap.h"

namespace
{
bool isWaterBase(int t)
{
    return t == TERRAIN_COAST || t == TERRAIN_SEA || t == TERRAIN_OCEAN;
}

// A base type the art knows: desert, plains, grassland, tundra, coast, sea or ocean. A raw value
// from a file that is none of these is drawn as grassland.
int drawableBase(int t)
{
    // The range test relies on desert through tundra being consecutive terrain values.
    return (t >= TERRAIN_DESERT && t <= TERRAIN_TUNDRA) || isWaterBase(t) ? t : int(TERRAIN_GRASSLAND);
}

// Seeds both the tile's own stream and the corner streams in fixVertexAt; changing it changes the
// random art picks.
constexpr uint32_t kVertexSeedBase = 121299;
// Four corner digits of 0 to 2 form a base 3 number from 0 to 80. Digits 2, 0, 1, 0 give 2 + 9 =
// 11.
constexpr int kCornerWeight[4] = {1, 3, 9, 27};
// Sheet and index of a vertex the rules do not cover.
constexpr int kFallbackSheet = 6;
constexpr int kFallbackIndex = 80;

// Called just before the tile at nIndex is written, so the callback can still see its old state.
void watch(const WorldMap::FixupWatch* pWatch, int nIndex)
{
    if (pWatch != nullptr)
        (*pWatch)(nIndex);
}
} // namespace

void WorldMap::fixWorld()
{
    fixWorldWhole(nullptr);
}

void WorldMap::unfixTiles()
{
    for (int i = 0; i < numTiles(); ++i)
        m_ppvTiles[i]->clearBits(TILE_FIXED, -1, -1);
}

void WorldMap::fixTiles()
{
    GD_CHECK(isValid());
    for (int i = 0; i < numTiles(); ++i)
        fixTileAt(i, nullptr);
    m_fixupRest.bAtRest = false;
}

// Enforces two rules on the eight neighbours: tundra may touch only tundra or grassland on land,
// and sea or ocean may not touch land. The tile itself gives way unless it carries TILE_FIXED, in
// which case the neighbours do. Tiles are changed in place, so tiles handled later see the
// results.
void WorldMap::fixTileAt(int i, const FixupWatch* pWatch)
{
    Tile* T = m_ppvTiles[i];
    int x, y;
    tileCoords(i, x, y);
    const int base = T->getBaseType();
    const bool bTundra = base == TERRAIN_TUNDRA;
    const bool bDeepWater = base == TERRAIN_SEA || base == TERRAIN_OCEAN;
    if (!bTundra && !bDeepWater)
        return;
    for (int e = 1; e <= 8; ++e)
    {
        int nx = x + radius_x[e];
        int ny = y + radius_y[e];
        if (!wrapCoords(nx, ny))
            continue;
        Tile* N = getTilePtr(tileIndex(nx, ny));
        if (N->isWater())
            continue;
        if (bTundra)
        {
            const int nb = N->getBaseType();
            if (nb == TERRAIN_TUNDRA || nb == TERRAIN_GRASSLAND)
                continue;
            // Whatever is not painted gives way; a forest keeps its trees on a grassland floor.
            const bool bFixed = (T->getMiscBits() & TILE_FIXED) != 0;
            Tile* pChange = bFixed ? N : T;
            const int cx = bFixed ? nx : x, cy = bFixed ? ny : y;
            // Must be read before changeTerrain replaces the terrain with grassland.
            const bool bForest = pChange->getTerrain() == TERRAIN_FOREST;
            watch(pWatch, bFixed ? tileIndex(nx, ny) : i);
            pChange->changeTerrain(TERRAIN_GRASSLAND, cx, cy);
            if (bForest)
                pChange->changeTerrain(TERRAIN_FOREST, cx, cy);
            // Once the tile is no longer tundra, its other neighbours need no check; a fixed tile
            // has to go through all eight.
            if (!bFixed)
                break;
        }
        else
        {
            if ((T->getMiscBits() & TILE_FIXED) == 0)
            {
                watch(pWatch, i);
                T->changeTerrain(TERRAIN_COAST, x, y);
                break;
            }
            watch(pWatch, tileIndex(nx, ny));
            N->changeTerrain(TERRAIN_COAST, nx, ny);
        }
    }
}

void WorldMap::fixVertices()
{
    GD_CHECK(isValid());
    bool bNeedContinents = false;
    for (int i = 0; i < numTiles(); ++i)
        fixVertexAt(i, bNeedContinents, nullptr);
    // Runs once after the loop, so the fill sees the final terrain; a repair may have turned water
    // into land.
    if (bNeedContinents)
        findContinents();
    m_fixupRest.bAtRest = false;
}

// Picks the art for the vertex shared by this tile, the two tiles diagonally above it and the one
// two rows up. Returns true only when terrain was repaired, not when the art vertex changed.
// bNeedContinents is set but never cleared here, so a caller can collect it over many tiles.
bool WorldMap::fixVertexAt(int i, bool& bNeedContinents, const FixupWatch* pWatch)
{
    // The order is top, left, right, own tile, and it decides which weight in kCornerWeight each
    // corner gets.
    const int dx[4] = {0, -1, 1, 0};
    const int dy[4] = {-2, -1, -1, 0};
    bool bRepaired = false;
    Tile* T = m_ppvTiles[i];
    int x, y;
    tileCoords(i, x, y);

    // Seeding from tile index and map seed makes the draws independent of the order in which tiles
    // are visited.
    Random_Orv3 rng(uint32_t(i) * 101u + m_dwSeed + kVertexSeedBase);
    for (int k = 0; k < 5; ++k)
        rng.get();

    int ter[4];
    bool onMapCorner[4];
    int cornerIndex[4];
    auto readCorners = [&]() {
        int distinct = 0;
        bool seen[NUM_TERRAINS] = {};
        for (int c = 0; c < 4; ++c)
        {
            int cx = x + dx[c], cy = y + dy[c];
            onMapCorner[c] = wrapCoords(cx, cy);
            if (onMapCorner[c])
            {
                cornerIndex[c] = tileIndex(cx, cy);
                ter[c] = drawableBase(m_ppvTiles[cornerIndex[c]]->getBaseType());
            }
            else
            {
                cornerIndex[c] = -1;
                ter[c] = TERRAIN_COAST;
            }
            if (!seen[ter[c]])
            {
                seen[ter[c]] = true;
                ++distinct;
            }
        }
        return distinct;
    };

    int D = readCorners();
    // Sheets 0 to 4 tell apart two named types and one "other", so four different types cannot be
    // drawn. Copying the type of another corner onto this tile brings the count down to three.
    if (D == 4)
    {
        AfxTrace("* * * * * * * * * * * * * * * * Problem at tile (%d, %d)\n", x, y);
        // Odd rows try the right neighbour first, even rows the left.
        const int firstDx = (y % 2 != 0) ? 1 : -1;
        bool bFixed = false;
        for (int attempt = 0; attempt < 2 && !bFixed; ++attempt)
        {
            int nx = x + (attempt == 0 ? firstDx : -firstDx);
            int ny = y - 1;
            if (!wrapCoords(nx, ny))
                continue;
            Tile* N = m_ppvTiles[tileIndex(nx, ny)];
            // Copying only between two water or two land tiles leaves the continents as they are.
            if (N->isWater() == T->isWater())
            {
                watch(pWatch, i);
                bRepaired = true;
                T->changeTerrain(N->getBaseType(), x, y);
                AfxTrace(attempt == 0 ? "* * * * * * * * * * * * * * * * Fixed on 1st try!\n"
                                      : "* * * * * * * * * * * * * * * * Fixed on 2nd try!\n");
                bFixed = true;
            }
        }
        if (!bFixed)
        {
            int nx = x, ny = y - 2;
            if (!T->isWater())
                AfxTrace("* * * * * * * * * * * * * * * * Land tile (%d, %d) left unrepaired\n", x, y);
            else if (wrapCoords(nx, ny))
            {
                watch(pWatch, i);
                bRepaired = true;
                T->changeTerrain(m_ppvTiles[tileIndex(nx, ny)]->getBaseType(), x, y);
                // The copied type may be land, so water two rows below becomes coast to keep sea
                // and ocean away from it.
                int sx = x, sy = y + 2;
                if (wrapCoords(sx, sy))
                {
                    Tile* S = m_ppvTiles[tileIndex(sx, sy)];
                    if (S->isWater())
                    {
                        watch(pWatch, tileIndex(sx, sy));
                        S->changeTerrain(TERRAIN_COAST, sx, sy);
                    }
                }
                bNeedContinents = true;
                AfxTrace("* * * * * * * * * * * * * * * * Fixed on 3rd try!\n");
            }
        }
        // The repair changed a corner, so types and count must be read again. An unrepaired land
        // tile still counts 4 and ends in the fallback.
        D = readCorners();
    }

    int sheet = -1;
    int index = 0;
    if (D < 4)
    {
        bool has[NUM_TERRAINS] = {};
        int W = 0;
        for (int c = 0; c < 4; ++c)
        {
            has[ter[c]] = true;
            if (isWaterBase(ter[c]))
                ++W;
        }
        // Digits of the sheets 0..4: first value 0, second 1, anything else 2.
        auto digitsFor = [&](int first, int second) {
            // With plains first and grassland second, corners plains, grassland, coast, plains
            // give 0 + 3 + 18 + 0 = 21.
            int sum = 0;
            for (int c = 0; c < 4; ++c)
                sum += kCornerWeight[c] * (ter[c] == first ? 0 : ter[c] == second ? 1 : 2);
            return sum;
        };
        // Both arrays are indexed by sheet: the types that get digit 0 and digit 1 there.
        const int sheetFirst[5] = {TERRAIN_TUNDRA, TERRAIN_PLAINS, TERRAIN_DESERT, TERRAIN_DESERT, TERRAIN_DESERT};
        const int sheetSecond[5] = {TERRAIN_GRASSLAND, TERRAIN_GRASSLAND, TERRAIN_GRASSLAND, TERRAIN_PLAINS,
                                    TERRAIN_GRASSLAND};
        bool bDigitsDone = false;

        if (W == 4)
        {
            // Coast, sea and ocean must be consecutive values here, giving digits 0, 1 and 2. All
            // sea adds up to 40 and all ocean to 80; these uniform cells are replaced by a random
            // one from their own sheet.
            sheet = 6;
            for (int c = 0; c < 4; ++c)
                index += kCornerWeight[c] * (ter[c] - TERRAIN_COAST);
            if (index == 80)
            {
                sheet = 8;
                index = rng.get(81);
            }
            else if (index == 40)
            {
                sheet = 7;
                index = rng.get(81);
            }
            bDigitsDone = true;
        }
        else if (has[TERRAIN_TUNDRA])
            sheet = 0;
        else if (D == 3)
        {
            // Without water the three types are desert, grassland and plains, which sheet 4 codes
            // as 0, 1 and 2. With water, the sheet is chosen by the land types and water takes
            // digit 2.
            if (W == 0)
                sheet = 4;
            else if (has[TERRAIN_GRASSLAND] && has[TERRAIN_DESERT])
                sheet = 2;
            else if (has[TERRAIN_GRASSLAND] && has[TERRAIN_PLAINS])
                sheet = 1;
            else if (!has[TERRAIN_GRASSLAND])
                sheet = 3;
        }
        else if (D == 2 && !has[TERRAIN_GRASSLAND])
        {
            // Two sheets can show the same pair, and the index follows the sheet drawn. Plains on
            // top with three coast corners is 78 on sheet 1 but 79 on sheet 3.
            if (has[TERRAIN_PLAINS] && has[TERRAIN_COAST])
                sheet = 1 + 2 * rng.get(2);
            else if (has[TERRAIN_DESERT] && has[TERRAIN_COAST])
                sheet = 2 + rng.get(2);
            else if (has[TERRAIN_DESERT] && has[TERRAIN_PLAINS])
                sheet = 3 + rng.get(2);
        }
        else if (D == 2)
        {
            if (has[TERRAIN_PLAINS])
                sheet = 1 + 3 * rng.get(2);
            else if (has[TERRAIN_DESERT])
                sheet = 2 + 2 * rng.get(2);
            else if (has[TERRAIN_COAST])
            {
                // Grassland meeting coast: pure grassland corners get the variant sheet.
                const int fallback = rng.get(3);
                bool bPure = false;
                int variant = 0;
                for (int c = 0; c < 4; ++c)
                {
                    int digit;
                    // Has to come before the water test: corners off the map are stored as coast,
                    // which would yield 2, and their cornerIndex of -1 must not reach the tile
                    // array.
                    if (!onMapCorner[c])
                        digit = 0;
                    else if (isWaterBase(ter[c]))
                        digit = 2;
                    else if (m_ppvTiles[cornerIndex[c]]->isHilly())
                        digit = 1;
                    else
                    {
                        int cx, cy;
                        tileCoords(cornerIndex[c], cx, cy);
                        // Clean means the corner tile and its eight neighbours are all coast or
                        // flat grassland; positions off the map are ignored.
                        bool bClean = true;
                        for (int e = 0; e < 9 && bClean; ++e)
                        {
                            int nx = cx + radius_x[e], ny = cy + radius_y[e];
                            if (!wrapCoords(nx, ny))
                                continue;
                            const Tile* N = m_ppvTiles[tileIndex(nx, ny)];
                            if (N->getBaseType() != TERRAIN_COAST &&
                                (N->getBaseType() != TERRAIN_GRASSLAND || N->isHilly()))
                                bClean = false;
                        }
                        if (bClean)
                        {
                            // Seeded by the corner's index rather than this tile's, so tiles
                            // sharing the corner get the same draw. A separate generator also
                            // leaves rng undisturbed.
                            Random_Orv3 cornerRng(uint32_t(cornerIndex[c]) * 101u + m_dwSeed + kVertexSeedBase);
                            for (int k = 0; k < 5; ++k)
                                cornerRng.get();
                            bClean = cornerRng.get(4) != 0;
                        }
                        digit = bClean ? 0 : 1;
                        bPure |= bClean;
                    }
                    variant += kCornerWeight[c] * digit;
                }
                // If no corner is clean, the sheet drawn earlier (0, 1 or 2) is used. Grassland is
                // the second type on all three, so the index is the same whichever was drawn.
                if (bPure)
                {
                    sheet = 5;
                    index = variant;
                    bDigitsDone = true;
                }
                else
                    sheet = fallback;
            }
        }
        else if (D == 1)
        {
            if (has[TERRAIN_PLAINS])
            {
                const int r = rng.get(3);
                // Uniform plains become index 0 on sheet 1, 40 on sheet 3 and 80 on sheet 4.
                sheet = r == 0 ? 1 : r == 1 ? 3 : 4;
            }
            else if (has[TERRAIN_DESERT])
                sheet = 2 + rng.get(3);
            else if (has[TERRAIN_GRASSLAND])
            {
                sheet = 5;
                // Each corner draws digit 0 or 1 on its own, so the index never exceeds 40.
                for (int c = 0; c < 4; ++c)
                    index += kCornerWeight[c] * rng.get(2);
                bDigitsDone = true;
            }
        }

        // Sheets 5 to 8 already have their index; only sheets 0 to 4 use the two-type digits.
        if (sheet >= 0 && sheet <= 4 && !bDigitsDone)
            index = digitsFor(sheetFirst[sheet], sheetSecond[sheet]);
    }

    if (sheet < 0)
    {
        // Only odd data gets here (fixTiles leaves no such vertex): keep going with the
        // plain water cell rather than stopping the editor.
        AfxTrace("Art vertex of tile (%d, %d): no sheet for its corners, using the fallback\n", x, y);
        sheet = kFallbackSheet;
        index = kFallbackIndex;
    }
    watch(pWatch, i);
    // The index stays below 256, so sheet and index remain separable: the fallback packs to 6 *
    // 256 + 80 = 1616.
    T->setArtVert(uint32_t(sheet) * 256u + uint32_t(index));
    return bRepaired;
}
