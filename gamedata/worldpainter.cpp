// The painter's set-up, its five passes and the dispatch of one position to the layer routines.
#include "gamedata/worldpainter.h"

#include "gamedata/check.h"
#include "gamedata/tile.h"
#include "gamedata/worldmap.h"

WorldPainter::WorldPainter()
    : m_bShowGrid(FALSE), m_bShowHighlight(FALSE), m_crGrid(0xFFFFFFFF), m_nGridWidth(1), m_crHighlight(0xFFFFFFFF),
      m_nHighlightWidth(1), m_nHighlightRadius(0), m_nHighlightX(-1), m_nHighlightY(-1), m_pwmWorldMap(NULL),
      m_dwSkipsTraced(0)
{
}

bool WorldPainter::shouldDrawClean()
{
    return false;
}

void WorldPainter::toggleGrid()
{
    m_bShowGrid ^= 1;
}

// Replaces the constructor's line colours; 255 is pure red, as red is the low byte of a COLORREF.
// The show flags and the highlight position are left as they were.
void WorldPainter::initPainter(WorldMap* pwmWorldMap)
{
    GD_CHECK(pwmWorldMap != NULL);
    m_crGrid = 0x606060;
    m_nGridWidth = 1;
    m_crHighlight = 255;
    m_nHighlightWidth = 1;
    m_pwmWorldMap = pwmWorldMap;
}

void WorldPainter::paintTile(int nWho, int width, int height, CDC* pbufBuffer, int x, int y)
{
    GD_CHECK(pbufBuffer != NULL);
    realPaint(nWho, width, height, pbufBuffer, NULL, x, y);
}

void WorldPainter::paintWorld(int nWho, CDC* pbufDest, int w, int h, tagRECT* rect)
{
    // Checked before the call below, since the half-tile sizes in its arguments already read the
    // map.
    GD_CHECK(m_pwmWorldMap != NULL);
    GD_CHECK(pbufDest != NULL);
    // Neighbouring positions are half a tile apart and a tile is two halves wide, hence the extra
    // one: 10 positions unzoomed need 11 * 64 = 704 pixels. The -1, -1 stands for no single
    // position.
    realPaint(nWho, (w + 1) * halfTileWidth(), (h + 1) * halfTileHeight(), pbufDest, rect, -1, -1);
}

void WorldPainter::realPaint(int nWho, int width, int height, CDC* pbufBuffer, tagRECT* rect, int x, int y)
{
    GD_CHECK(m_pwmWorldMap != NULL);
    GD_CHECK(pbufBuffer != NULL);
    // Cleared once per paint, so bad data is traced again in the next paint but not again in each
    // pass.
    m_dwSkipsTraced = 0;
    if (!m_pwmWorldMap->isValid())
        return;

    // Each pass finishes the whole area before the next starts, so later passes cover earlier ones.
    const unsigned int tiles = shouldDrawClean() ? PAINT_PASS_TILES_CLEAN : PAINT_PASS_TILES;
    // drawRivers is reached in three of these passes, for flood plains, covered rivers and
    // uppermost rivers, and is told which by the layer bits.
    const unsigned int passes[5] = {PAINT_PASS_GROUND, PAINT_PASS_RIVERS_UNDER, tiles, PAINT_PASS_RIVERS_OVER,
                                    PAINT_PASS_GRID};
    for (unsigned int layers : passes)
        delegatePaint(nWho, width, height, pbufBuffer, rect, x, y, layers);
}

void WorldPainter::drawVertTile(int nWho, int px, int py, CDC* pbufBuffer, unsigned int flags, int x, int y,
                                unsigned int layers)
{
    GD_CHECK(pbufBuffer != NULL);
    GD_CHECK(m_pwmWorldMap != NULL);
    // A host that strays off the map (or paints before the map has tiles) gets nothing drawn.
    if (!m_pwmWorldMap->isValid() || !m_pwmWorldMap->onMap(x, y))
        return;

    // Position (3, 4) sums to 7 and is a vertex. The tile pass 0xFEF0 shares no bit with the
    // vertex mask, so nothing is drawn there in that pass; the ground pass likewise leaves nothing
    // at tiles.
    const bool bVertex = ((x + y) & 1) != 0;
    const unsigned int lay = layers & (bVertex ? PAINT_VERTEX_MASK : PAINT_TILE_MASK);

    // Bottom-up within a position: ground, relief, then what stands on it.
    if (lay & PAINT_BASE_TERRAIN)
        drawBaseTerrain(x, y, pbufBuffer, px, py, flags);
    if (lay & (PAINT_HILLS | PAINT_MOUNTAINS))
        drawHillsAndMountains(x, y, pbufBuffer, px, py, lay);
    if (lay & PAINT_IRRIGATION)
        drawIrrigation(nWho, x, y, pbufBuffer, px, py);
    if (lay & (PAINT_RIVERS_OVER | PAINT_RIVERS_UNDER | PAINT_FLOOD_PLAINS))
        drawRivers(x, y, pbufBuffer, px, py, lay);
    if (lay & PAINT_TUFTS)
        drawTuftsAndRocks(x, y, pbufBuffer, px, py);
    if (lay & PAINT_FORESTS)
        drawForestsAndJungles(x, y, pbufBuffer, px, py);
    if (lay & PAINT_TERRITORY)
        drawTerritoryBoundaries(x, y, pbufBuffer, px, py);
    if (lay & PAINT_ROADS)
    {
        drawRoads(nWho, x, y, pbufBuffer, px, py);
        drawRailroads(nWho, x, y, pbufBuffer, px, py);
    }
    if (lay & PAINT_IMPROVEMENTS)
        drawMiscSprites(nWho, x, y, pbufBuffer, px, py);
    if (lay & PAINT_POLLUTION)
        drawPollution(nWho, x, y, pbufBuffer, px, py);
    if (lay & PAINT_GOODS)
        drawGoods(nWho, x, y, pbufBuffer, px, py);
    if (lay & PAINT_CITY)
        drawCity(nWho, x, y, pbufBuffer, px, py);
    if (lay & PAINT_GRID)
    {
        drawGrid(pbufBuffer, x, y, px, py);
        drawHighlight(pbufBuffer, x, y, px, py);
        // A clean drawing drops only the text here; the grid and highlight hooks are still called.
        if (!shouldDrawClean())
            drawText(nWho, pbufBuffer, x, y, px, py);
    }
}

// --- helpers of the layer routines

Random_Orv3 WorldPainter::positionRandom(int x, int y, uint32_t k, int warmups) const
{
    // The tile index cut to 16 bits, as the art was laid out with.
    const uint32_t halfWidth = uint32_t(m_pwmWorldMap->getWidth()) >> 1;
    // On a map 100 wide, tile (7, 3) gives 3 + 3 * 50 = 153; past 65535 the numbers start again
    // from 0. Changing this formula, a multiplier or a warm-up count changes how existing maps
    // look.
    const uint32_t n = (((uint32_t(x) & 0xFFFF) >> 1) + (uint32_t(y) & 0xFFFF) * halfWidth) & 0xFFFF;
    Random_Orv3 r(m_pwmWorldMap->getSeed() + n * k);
    for (int i = 0; i < warmups; ++i)
        r.get();
    return r;
}

Tile* WorldPainter::neighbourTile(int x, int y, int* pnx, int* pny) const
{
    // x and y are local copies, wrapped in place; off the map, the caller's pnx and pny stay
    // unwritten.
    if (!m_pwmWorldMap->wrapCoords(x, y))
        return NULL;
    if (pnx != NULL)
        *pnx = x;
    if (pny != NULL)
        *pny = y;
    return m_pwmWorldMap->getWrappedTile(x, y);
}

int WorldPainter::halfTileWidth() const
{
    return m_pwmWorldMap->isZoomed() ? 32 : 64;
}

int WorldPainter::halfTileHeight() const
{
    return m_pwmWorldMap->isZoomed() ? 16 : 32;
}

bool WorldPainter::firstSkipThisPaint(SkipKind kind)
{
    if (m_dwSkipsTraced & kind)
        return false;
    m_dwSkipsTraced |= kind;
    return true;
}

// Only the sums of the coordinates count, so both tiles get the same answer for their shared edge
// when they pass opposite directions. Tiles (10, 10) and (11, 9) give cx 10 and cy 9; 3 * 10 - 9 =
// 21 divides by 7, so there is no link.
bool WorldPainter::diagonalLinkHolds(int x, int y, int nx, int ny, Diagonal d)
{
    const int cx = (x + nx) / 2;
    const int cy = (y + ny) / 2;
    if (d == DIAG_NE || d == DIAG_SW)
        return (3 * cx - cy) % 7 != 0 && (cx + 2 * cy) % 5 != 0 && (cy + 7 * cx) % 11 != 0;
    return (3 * cx - cy) % 5 != 0 && (cx - 2 * cy) % 5 != 0;
}
