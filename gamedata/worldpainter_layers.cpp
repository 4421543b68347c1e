// The layer routines of the painter: which sprite hook, with which sheet, frame or variant, at
// which pixel point, for the state of one position. Data from a file that no sheet can show is
// skipped with one trace per paint: painting never stops the program.
#include "gamedata/check.h"
#include "gamedata/good.h"
#include "gamedata/radius.h"
#include "gamedata/tile.h"
#include "gamedata/trace.h"
#include "gamedata/utils.h"
#include "gamedata/worldmap.h"
#include "gamedata/worldpainter.h"

namespace
{
// Offsets of the diagonal neighbours, in the order of the diagonal mask bits (NW, NE, SW, SE).
constexpr int kDiagX[4] = {-1, 1, -1, 1};
constexpr int kDiagY[4] = {-1, -1, 1, 1};

// Highest sheet and frame of the terrain blend art.
constexpr uint32_t kLastBlendSheet = 8;
constexpr uint32_t kLastBlendFrame = 80;

// Forest and jungle sprites stand 12 pixels above the tile box, zoomed or not.
constexpr int kForestRaise = 12;

bool isHillyTerrain(int t)
{
    return t == TERRAIN_HILLS || t == TERRAIN_MOUNTAINS;
}
} // namespace

#define CHECK_WHO(nWho) GD_CHECK(( nWho >= 0 ) && ( nWho < MAX_PLAYERS ))

void WorldPainter::drawBaseTerrain(int x, int y, CDC* pbufBuffer, int px, int py, unsigned int flags)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    WorldMap& map = *m_pwmWorldMap;

    // The vertex is the north corner of the tile below it, whose art vertex names the blend.
    int sx = x, sy = y + 1;
    if (map.wrapsY() && sy >= map.getHeight())
        sy -= map.getHeight();
    if (map.onMap(sx, sy))
    {
        Tile* pSouth = map.getWrappedTile(sx, sy);
        if (pSouth != NULL)
        {
            const uint32_t v = pSouth->getArtVert();
            if ((v >> 8) <= kLastBlendSheet && (v & 0xFF) <= kLastBlendFrame)
                drawBaseTerrainSprite(int(v >> 8), int(v & 0xFF), pbufBuffer, px, py, flags);
            else if (firstSkipThisPaint(SKIP_ART_VERTEX))
                AfxTrace("Map painter: tile (%d, %d) has art vertex 0x%X, which no blend sheet holds; not drawn\n",
                         sx, sy, unsigned(v));
        }
    }

    if (map.wrapsY() || (map.getFlags() & WMAP_POLAR_ICE) == 0)
        return;
    const int h = map.getHeight();
    if (y != 0 && y != 1 && y != h - 2 && y != h - 1)
        return;
    Random_Orv3 r = positionRandom(x, y, RANDOM_POLAR_ICE, 0);
    const int frame = r.get(8);
    const int hw = halfTileWidth(), hh = halfTileHeight();
    if (y == 0)
        drawPolarIceSprite(frame, pbufBuffer, px - hw, py - hh);
    if (y == 1)
        drawPolarIceSprite(frame + 8, pbufBuffer, px - hw, py - hh);
    if (y == h - 1)
        drawPolarIceSprite(frame + 16, pbufBuffer, px - hw, py + hh);
    if (y == h - 2)
        drawPolarIceSprite(frame + 24, pbufBuffer, px - hw, py + hh);
}

void WorldPainter::drawRivers(int x, int y, CDC* pbufBuffer, int px, int py, unsigned int layers)
{
    GD_CHECK(m_pwmWorldMap != NULL);

    // Arms leaving the vertex: 1 NW, 2 NE, 4 SW, 8 SE. Per tile round the vertex: its offset, the
    // two river edges that meet here with the arm each adds, whether the vertex is looked at as
    // coast from it, and its corner mark for this corner.
    struct Side
    {
        int dx, dy;
        uint8_t edge1;
        int arm1;
        uint8_t edge2;
        int arm2;
        bool bCoastSide;
        uint32_t dwMark;
    };
    static constexpr Side kSides[4] = {
        {0, -1, RIVER_SE, 2, RIVER_SW, 1, false, TILE_RIVER_MARK_S}, // N
        {-1, 0, RIVER_NE, 1, RIVER_SE, 4, true, TILE_RIVER_MARK_E},  // W
        {1, 0, RIVER_SW, 8, RIVER_NW, 2, true, TILE_RIVER_MARK_W},   // E
        {0, 1, RIVER_NE, 8, RIVER_NW, 4, true, TILE_RIVER_MARK_N},   // S
    };

    int arms = 0, flood = 0;
    bool bUnder = false, bCoast = false, bMarked = false;
    for (int s = 0; s < 4; ++s)
    {
        const Side& side = kSides[s];
        Tile* pTile = neighbourTile(x + side.dx, y + side.dy);
        if (pTile == NULL)
            continue;
        const uint8_t river = pTile->getRiver();
        const bool bFlood = pTile->getTerrain() == TERRAIN_FLOOD_PLAIN;
        const bool bMountains = pTile->getTerrain() == TERRAIN_MOUNTAINS;
        if (river & side.edge1)
        {
            arms |= side.arm1;
            if (bFlood)
                flood |= side.arm1;
        }
        if (river & side.edge2)
        {
            arms |= side.arm2;
            if (bFlood)
                flood |= side.arm2;
        }
        // Mountains cover the rivers along their upper edges; cities cover every river they touch.
        switch (s)
        {
        case 0: bUnder |= pTile->isCity(); break;
        case 1: bUnder |= ((river & RIVER_NE) && bMountains) || pTile->isCity(); break;
        case 2: bUnder |= ((river & RIVER_NW) && bMountains) || pTile->isCity(); break;
        default: bUnder |= bMountains || pTile->isCity(); break;
        }
        if (side.bCoastSide && pTile->getBaseType() == TERRAIN_COAST)
            bCoast = true;
        if (pTile->getMiscBits() & side.dwMark)
            bMarked = true;
    }

    if (arms == 0 && !bMarked)
        return;
    // The generator belongs to the tile north of the vertex, taken as plain numbers.
    Random_Orv3 r = positionRandom(x, y - 1, RANDOM_RIVERS, 4);
    int style = r.get(2);
    if (flood != 0)
    {
        if (layers & PAINT_FLOOD_PLAINS)
            drawFloodPlainSprite(flood, pbufBuffer, px, py);
        style = 0;
    }
    // A river's end runs out into the delta at the coast and comes down from the hills elsewhere.
    if (bit_count(arms) == 1)
        style = bCoast ? 0 : 1;
    if ((arms != 0 || bMarked) &&
        (((layers & PAINT_RIVERS_OVER) && !bUnder) || ((layers & PAINT_RIVERS_UNDER) && bUnder)))
        drawRiverSprite(arms, style, pbufBuffer, px, py);
}

void WorldPainter::drawHillsAndMountains(int x, int y, CDC* pbufBuffer, int px, int py, unsigned int layers)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL)
        return;
    const int terrain = pTile->getTerrain();
    if (!isHillyTerrain(terrain))
        return;

    int ridges = 0;
    for (int d = 0; d < 4; ++d)
    {
        int nx, ny;
        Tile* pNext = neighbourTile(x + kDiagX[d], y + kDiagY[d], &nx, &ny);
        if (pNext != NULL && isHillyTerrain(pNext->getTerrain()) && diagonalLinkHolds(x, y, nx, ny, Diagonal(d)))
            ridges |= 1 << d;
    }

    int style;
    if (pTile->isSnowyMtn())
        style = 3;
    else
    {
        // The hills take the colour of the woods round them, unless open land touches them.
        static constexpr int kStyleOrder[4] = {DIAG_NE, DIAG_SE, DIAG_SW, DIAG_NW};
        int forests = 0, jungles = 0;
        bool bOpen = false;
        for (int d : kStyleOrder)
        {
            Tile* pNext = neighbourTile(x + kDiagX[d], y + kDiagY[d]);
            if (pNext == NULL)
                continue;
            const int t = pNext->getTerrain();
            if (t == TERRAIN_FOREST)
                ++forests;
            else if (t == TERRAIN_JUNGLE)
                ++jungles;
            else if (!isHillyTerrain(t))
                bOpen = true;
        }
        if (bOpen || (forests == 0 && jungles == 0))
            style = 0;
        else if (forests > jungles)
            style = 1;
        else if (jungles > forests)
            style = 2;
        else
        {
            Random_Orv3 r = positionRandom(x, y, RANDOM_HILLS, 4);
            style = r.get(2) != 0 ? 2 : 1;
        }
    }

    const bool bZoomed = m_pwmWorldMap->isZoomed();
    if ((layers & PAINT_MOUNTAINS) && terrain == TERRAIN_MOUNTAINS)
        drawMountainSprite(style, ridges, pbufBuffer, px, py - (bZoomed ? 12 : 24));
    else if ((layers & PAINT_HILLS) && terrain == TERRAIN_HILLS)
        drawHillSprite(style, ridges, pbufBuffer, px, py - (bZoomed ? 4 : 8));
}

void WorldPainter::drawIrrigation(int nWho, int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    CHECK_WHO(nWho);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL || !pTile->isIrrigation(nWho))
        return;
    int links = 0;
    for (int d = 0; d < 4; ++d)
    {
        int nx, ny;
        Tile* pNext = neighbourTile(x + kDiagX[d], y + kDiagY[d], &nx, &ny);
        if (pNext != NULL && pNext->isIrrigation(nWho) && diagonalLinkHolds(x, y, nx, ny, Diagonal(d)))
            links |= 1 << d;
    }
    drawIrrigationSprite(pTile->getBaseType(), links, pbufBuffer, px, py);
}

void WorldPainter::drawTuftsAndRocks(int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL)
        return;
    const int terrain = pTile->getTerrain();
    if (terrain > TERRAIN_FLOOD_PLAIN)
        return;
    Random_Orv3 r = positionRandom(x, y, RANDOM_TUFTS, 4);
    const int variant = r.get(3);
    switch (terrain)
    {
    case TERRAIN_DESERT: drawTuftsAndRocksDesertSprite(variant, pbufBuffer, px, py); break;
    case TERRAIN_PLAINS: drawTuftsAndRocksPlainsSprite(variant, pbufBuffer, px, py); break;
    case TERRAIN_GRASSLAND:
        if (pTile->isShield())
            drawTuftsAndRocksGrasslandShieldSprite(variant, pbufBuffer, px, py);
        else
            drawTuftsAndRocksGrasslandSprite(variant, pbufBuffer, px, py);
        break;
    case TERRAIN_TUNDRA: drawTuftsAndRocksTundraSprite(variant, pbufBuffer, px, py); break;
    case TERRAIN_FLOOD_PLAIN: drawTuftsAndRocksFloodPlainSprite(variant, pbufBuffer, px, py); break;
    default: break;
    }
}

void WorldPainter::drawForestsAndJungles(int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL)
        return;
    const int terrain = pTile->getTerrain();
    if (terrain != TERRAIN_FOREST && terrain != TERRAIN_JUNGLE)
        return;

    // Trees thin out at the shore and below hills to the north, which would hide tall ones.
    bool bSmall = false;
    for (int d = 0; d < 4; ++d)
    {
        Tile* pNext = neighbourTile(x + kDiagX[d], y + kDiagY[d]);
        if (pNext == NULL)
            continue;
        const int t = pNext->getTerrain();
        if (t == TERRAIN_COAST || ((d == DIAG_NW || d == DIAG_NE) && isHillyTerrain(t)))
            bSmall = true;
    }

    // The jungle cuts exist only on the grassland sheet, and a base type without a forest sheet
    // (possible in a file) is drawn from the grassland sheet too.
    const int base = pTile->getBaseType();
    int sheet = 0;
    if (terrain == TERRAIN_FOREST && base == TERRAIN_PLAINS)
        sheet = 1;
    else if (terrain == TERRAIN_FOREST && base == TERRAIN_TUNDRA)
        sheet = 2;
    else if (base != TERRAIN_GRASSLAND && firstSkipThisPaint(SKIP_FOREST_BASE))
        AfxTrace("Map painter: %s at (%d, %d) on base type %d has no sheet of its own; drawn from the grassland "
                 "sheet\n",
                 terrain == TERRAIN_FOREST ? "forest" : "jungle", x, y, base);

    Random_Orv3 r = positionRandom(x, y, RANDOM_FORESTS, 4);
    const int fy = py - kForestRaise;
    if (terrain == TERRAIN_FOREST)
    {
        if (pTile->isEvergreenForest())
            drawForestPineSprite(sheet, r.get(12), pbufBuffer, px, fy);
        else if (bSmall)
            drawForestSmallSprite(sheet, r.get(10), pbufBuffer, px, fy);
        else
            drawForestLargeSprite(sheet, r.get(8), pbufBuffer, px, fy);
    }
    else if (bSmall)
        drawJungleSmallSprite(sheet, r.get(12), pbufBuffer, px, fy);
    else
        drawJungleLargeSprite(sheet, r.get(8), pbufBuffer, px, fy);
}

void WorldPainter::drawTerritoryBoundaries(int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL)
        return;
    const int owner = pTile->getTerritory();
    if (owner == 0)
        return;
    if (owner >= MAX_PLAYERS)
    {
        // Kept as the file has it, but no player owns it.
        if (firstSkipThisPaint(SKIP_TERRITORY_OWNER))
            AfxTrace("Map painter: tile (%d, %d) has territory owner %d, beyond the last player; no boundary drawn\n",
                     x, y, owner);
        return;
    }
    const bool bHilly = isHillyTerrain(pTile->getTerrain());
    const int by = py - (m_pwmWorldMap->isZoomed() ? 4 : 8);
    for (int d = 0; d < 4; ++d)
    {
        int nx, ny;
        Tile* pNext = neighbourTile(x + kDiagX[d], y + kDiagY[d], &nx, &ny);
        if (pNext == NULL || pNext->getTerritory() == owner)
            continue;
        const bool bRaised =
            bHilly && isHillyTerrain(pNext->getTerrain()) && diagonalLinkHolds(x, y, nx, ny, Diagonal(d));
        drawTerritoryBoundarySprite(owner, d, bRaised, pbufBuffer, px, by);
    }
}

void WorldPainter::drawRoads(int nWho, int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    CHECK_WHO(nWho);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL || !pTile->isRoad(nWho))
        return;
    const bool bRail = pTile->isRail(nWho);
    unsigned int links = 0;
    for (int k = 1; k <= 8; ++k)
    {
        Tile* pNext = neighbourTile(x + radius_x[k], y + radius_y[k]);
        // Where both ends have a railroad, the railroad layer draws the link.
        if (pNext != NULL && pNext->isRoad(nWho) && !(bRail && pNext->isRail(nWho)))
            links |= 1u << (k - 1);
    }
    if (links == 0 && (pTile->isCity() || bRail))
        return;
    drawRoadSprite(links, pbufBuffer, px, py);
}

void WorldPainter::drawRailroads(int nWho, int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    CHECK_WHO(nWho);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL || !pTile->isRail(nWho))
        return;
    unsigned int links = 0;
    for (int k = 1; k <= 8; ++k)
    {
        Tile* pNext = neighbourTile(x + radius_x[k], y + radius_y[k]);
        if (pNext != NULL && pNext->isRail(nWho))
            links |= 1u << (k - 1);
    }
    if (links == 0 && pTile->isCity())
        return;
    unsigned int frame = links;
    if (links == 0xFF)
    {
        // A railroad junction on all sides has variants of its own.
        Random_Orv3 r = positionRandom(x, y, RANDOM_RAILROADS, 3);
        frame = 255 + unsigned(r.get(17));
    }
    drawRailroadSprite(frame, pbufBuffer, px, py);
}

void WorldPainter::drawMiscSprites(int nWho, int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    CHECK_WHO(nWho);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL)
        return;
    if (pTile->isMine(nWho))
        drawMineSprite(pbufBuffer, px, py);
    if (pTile->isFort(nWho))
        drawFortressSprite(nWho, pbufBuffer, px, py);
    if (pTile->isGoodyHut(nWho))
    {
        Random_Orv3 r = positionRandom(x, y, RANDOM_MISC, 4);
        drawGoodyHutSprite(r.get(8), pbufBuffer, px, py);
    }
    if (pTile->isBarbCamp(0) && pTile->isBarbCamp(nWho))
        drawBarbarianCampSprite(pTile->getBarbCampID(), pbufBuffer, px, py);
    if (pTile->isColony())
        drawColonySprite(nWho, pbufBuffer, px, py);
    if (pTile->isAirfield(0))
        drawAirfieldSprite(nWho, pbufBuffer, px, py);
    if (pTile->isTower(0))
        drawTowerSprite(nWho, pbufBuffer, px, py);
    if (pTile->isOutpost(0))
        drawOutpostSprite(nWho, pbufBuffer, px, py);
}

void WorldPainter::drawPollution(int nWho, int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    CHECK_WHO(nWho);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL || !pTile->isPollution(nWho))
        return;
    // The pollution art numbers its links NW, NE, SE, SW.
    static constexpr int kPollutionOrder[4] = {DIAG_NW, DIAG_NE, DIAG_SE, DIAG_SW};
    int links = 0;
    for (int bit = 0; bit < 4; ++bit)
    {
        const int d = kPollutionOrder[bit];
        Tile* pNext = neighbourTile(x + kDiagX[d], y + kDiagY[d]);
        if (pNext != NULL && pNext->isPollution(nWho))
            links |= 1 << bit;
    }
    int frame;
    if (links != 0)
        frame = links + 9;
    else
    {
        Random_Orv3 r = positionRandom(x, y, RANDOM_POLLUTION, 4);
        frame = r.get(10);
    }
    drawPollutionSprite(frame, pbufBuffer, px, py);
}

void WorldPainter::drawGoods(int nWho, int x, int y, CDC* pbufBuffer, int px, int py)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    CHECK_WHO(nWho);
    Tile* pTile = neighbourTile(x, y);
    if (pTile == NULL)
        return;
    const int good = pTile->getGood();
    if (good == -1)
        return;
    void* pRecord = NULL;
    if (good >= 0)
        m_pwmWorldMap->queryScenarioData(FOURCC_GOOD, good, &pRecord);
    const Good* pGood = static_cast<const Good*>(pRecord);
    if (pGood == NULL)
    {
        // A good the rules no longer define (a stale file, or rules changed under the map).
        if (firstSkipThisPaint(SKIP_STALE_GOOD))
            AfxTrace("Map painter: tile (%d, %d) carries good %d, which the rules do not define; not drawn\n", x, y,
                     good);
        return;
    }
    const int icon = pGood->getIconIndex();
    if (icon < 0)
    {
        // Read from a file as it stood; no icon sheet has a cell before the first.
        if (firstSkipThisPaint(SKIP_GOOD_ICON))
            AfxTrace("Map painter: good %d on tile (%d, %d) has icon %d; not drawn\n", good, x, y, icon);
        return;
    }
    drawGoodSprite(icon, nWho, x, y, pbufBuffer, px, py);
}
