#pragma once
// The abstract isometric map painter: decides what is drawn at every map position and in which
// order, and hands each sprite to a concrete painter through pure virtual hooks. It owns no
// images and knows no drawing surface; the concrete painter walks the visible positions
// (delegatePaint), holds the sprite sheets and draws.
//
// Map positions (x, y) with x + y even are tiles; with x + y odd they are vertices, the points
// where four tiles meet. Base terrain, flood plains and rivers are drawn at vertices, everything
// else at tiles. Every variant that carries no meaning is drawn from a generator seeded from the
// map seed and the position, so painting any part of the map gives the same picture as painting
// all of it, and the painter keeps no state between paints.
#include <cstdint>

#include "framework/core/basetypes.h"
#include "gamedata/random.h"

class Tile;
class WorldMap;
// The framework's drawing context and rectangle: only passed through to the hooks.
class CDC;
struct tagRECT;

// Layer bits of a drawing request: each selects one layer routine.
enum : unsigned int
{
    PAINT_BASE_TERRAIN = 0x0001, // vertex: terrain blend and polar ice
    PAINT_RIVERS_OVER = 0x0002,  // vertex: rivers drawn over the tile layers
    PAINT_RIVERS_UNDER = 0x0004, // vertex: rivers that mountains and cities cover
    PAINT_FLOOD_PLAINS = 0x0008, // vertex
    PAINT_MOUNTAINS = 0x0010,
    PAINT_FORESTS = 0x0020,
    PAINT_TUFTS = 0x0040,
    PAINT_IMPROVEMENTS = 0x0080, // mine, fortress, goody hut, camp, colony, airfield, tower, outpost
    PAINT_GRID = 0x0100,         // grid, highlight and (unless drawing clean) text
    PAINT_TERRITORY = 0x0200,
    PAINT_ROADS = 0x0400, // roads, then railroads
    PAINT_IRRIGATION = 0x0800,
    PAINT_GOODS = 0x1000,
    PAINT_CITY = 0x2000,
    PAINT_HILLS = 0x4000,
    PAINT_POLLUTION = 0x8000,

    // What each kind of position keeps of a request.
    PAINT_VERTEX_MASK = 0xFFFF000F,
    PAINT_TILE_MASK = 0xFFFFFFF0,

    // The five passes of a paint, in order.
    PAINT_PASS_GROUND = PAINT_BASE_TERRAIN | PAINT_FLOOD_PLAINS,
    PAINT_PASS_RIVERS_UNDER = PAINT_RIVERS_UNDER,
    PAINT_PASS_TILES = 0xFEF0,
    PAINT_PASS_TILES_CLEAN = PAINT_MOUNTAINS | PAINT_FORESTS | PAINT_TUFTS | PAINT_GOODS | PAINT_HILLS,
    PAINT_PASS_RIVERS_OVER = PAINT_RIVERS_OVER,
    PAINT_PASS_GRID = PAINT_GRID,
};

class WorldPainter
{
public:
    WorldPainter();
    // Hosts derive from the painter as a second base; deleting one through the painter is safe.
    virtual ~WorldPainter() = default;

    // --- virtual operations
    // True while only the terrain shapes and goods are to be drawn (no improvements, no text).
    virtual bool shouldDrawClean();

    // The layer routines: each turns the state of one position into hook calls.
    virtual void drawBaseTerrain(int x, int y, CDC* pbufBuffer, int px, int py, unsigned int flags);
    virtual void drawForestsAndJungles(int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawGoods(int nWho, int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawHillsAndMountains(int x, int y, CDC* pbufBuffer, int px, int py, unsigned int layers);
    virtual void drawIrrigation(int nWho, int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawMiscSprites(int nWho, int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawPollution(int nWho, int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawRailroads(int nWho, int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawRivers(int x, int y, CDC* pbufBuffer, int px, int py, unsigned int layers);
    virtual void drawRoads(int nWho, int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawTerritoryBoundaries(int x, int y, CDC* pbufBuffer, int px, int py);
    virtual void drawTuftsAndRocks(int x, int y, CDC* pbufBuffer, int px, int py);

    // Draws one position: masks the layers by the kind of position and calls the layer routines
    // in their fixed order. (px, py) is the top-left corner of the position's tile box.
    virtual void drawVertTile(int nWho, int px, int py, CDC* pbufBuffer, unsigned int flags, int x, int y,
                              unsigned int layers);
    // The five passes over the area the host chooses from the arguments.
    virtual void realPaint(int nWho, int width, int height, CDC* pbufBuffer, tagRECT* rect, int x, int y);

    // --- hooks of the concrete painter
    // Visits the positions to paint, rows from the top, each row left to right, and calls
    // drawVertTile for each position on the map.
    virtual void delegatePaint(int nWho, int width, int height, CDC* pbufBuffer, tagRECT* rect, int x, int y,
                               unsigned int layers) = 0;
    virtual void drawAirfieldSprite(int nWho, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawBarbarianCampSprite(short campId, CDC* pbufBuffer, int px, int py) = 0;
    // Frame 0..80 of blend sheet 0..8.
    virtual void drawBaseTerrainSprite(int sheet, int frame, CDC* pbufBuffer, int px, int py, unsigned int flags) = 0;
    virtual void drawCity(int nWho, int x, int y, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawColonySprite(int nWho, CDC* pbufBuffer, int px, int py) = 0;
    // Frame 1..15: the flood-plain arms.
    virtual void drawFloodPlainSprite(int frame, CDC* pbufBuffer, int px, int py) = 0;
    // Forest sheets 0..2 (grassland, plains, tundra); frames 0..7, 0..11 and 0..9.
    virtual void drawForestLargeSprite(int sheet, int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawForestPineSprite(int sheet, int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawForestSmallSprite(int sheet, int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawFortressSprite(int nWho, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawGoodSprite(int icon, int nWho, int x, int y, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawGoodyHutSprite(int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawGrid(CDC* pbufBuffer, int x, int y, int px, int py) = 0;
    virtual void drawHighlight(CDC* pbufBuffer, int x, int y, int px, int py) = 0;
    // Style 0..2 (plain, forest, jungle), ridges 0..15.
    virtual void drawHillSprite(int style, int ridges, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawIrrigationSprite(int baseType, int links, CDC* pbufBuffer, int px, int py) = 0;
    // The jungle cuts exist on sheet 0 only; frames 0..7 and 0..11.
    virtual void drawJungleLargeSprite(int sheet, int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawJungleSmallSprite(int sheet, int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawMineSprite(CDC* pbufBuffer, int px, int py) = 0;
    // Style 0..3 (plain, forest, jungle, snow), ridges 0..15.
    virtual void drawMountainSprite(int style, int ridges, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawOutpostSprite(int nWho, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawPolarIceSprite(int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawPollutionSprite(int frame, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawRailroadSprite(unsigned int frame, CDC* pbufBuffer, int px, int py) = 0;
    // Arms 0..15; style 0 delta, 1 mountain.
    virtual void drawRiverSprite(int arms, int style, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawRoadSprite(unsigned int frame, CDC* pbufBuffer, int px, int py) = 0;
    // Owner 1..31, edge 0 NW, 1 NE, 2 SW, 3 SE.
    virtual void drawTerritoryBoundarySprite(int owner, int edge, bool raised, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawText(int nWho, CDC* pbufBuffer, int x, int y, int px, int py) = 0;
    virtual void drawTowerSprite(int nWho, CDC* pbufBuffer, int px, int py) = 0;
    // Variant 0..2.
    virtual void drawTuftsAndRocksDesertSprite(int variant, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawTuftsAndRocksFloodPlainSprite(int variant, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawTuftsAndRocksGrasslandSprite(int variant, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawTuftsAndRocksGrasslandShieldSprite(int variant, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawTuftsAndRocksPlainsSprite(int variant, CDC* pbufBuffer, int px, int py) = 0;
    virtual void drawTuftsAndRocksTundraSprite(int variant, CDC* pbufBuffer, int px, int py) = 0;
    // Not called by the painter.
    virtual void drawWaterfallSprite(int frame, CDC* pbufBuffer, int px, int py) = 0;

    virtual void toggleGrid();
    // Attaches the map (not owned) and sets the line colours; before any painting.
    virtual void initPainter(WorldMap* pwmWorldMap);
    // Paints around one position.
    virtual void paintTile(int nWho, int width, int height, CDC* pbufBuffer, int x, int y);
    // Paints a map of w by h positions.
    virtual void paintWorld(int nWho, CDC* pbufDest, int w, int h, tagRECT* rect);
    // The host loads its sprite sheets; the painter never calls it.
    virtual void loadSprites() = 0;

    // --- link rules, shared with hosts and tests
    // Diagonal neighbours, numbered as the bits of the diagonal masks.
    enum Diagonal
    {
        DIAG_NW = 0,
        DIAG_NE = 1,
        DIAG_SW = 2,
        DIAG_SE = 3,
    };
    // Whether ridges, irrigation and raised boundaries may run between tile (x, y) and its
    // diagonal neighbour (nx, ny) (wrapped coordinates) in direction d.
    static bool diagonalLinkHolds(int x, int y, int nx, int ny, Diagonal d);

    // Multipliers and warm-up counts of the per-position generators.
    static constexpr uint32_t RANDOM_POLAR_ICE = 21031;
    static constexpr uint32_t RANDOM_RIVERS = 8675309;
    static constexpr uint32_t RANDOM_HILLS = 121472;
    static constexpr uint32_t RANDOM_TUFTS = 64536;
    static constexpr uint32_t RANDOM_FORESTS = 1313;
    static constexpr uint32_t RANDOM_RAILROADS = 15221;
    static constexpr uint32_t RANDOM_MISC = 134269;
    static constexpr uint32_t RANDOM_POLLUTION = 21030;

    // --- fields read by the host's grid and highlight hooks
    BOOL m_bShowGrid;
    BOOL m_bShowHighlight;
    uint32_t m_crGrid; // COLORREF, 0x00BBGGRR
    int m_nGridWidth;
    uint32_t m_crHighlight; // COLORREF
    int m_nHighlightWidth;
    int m_nHighlightRadius;
    int m_nHighlightX;
    int m_nHighlightY;
    WorldMap* m_pwmWorldMap;

protected:
    // The generator of position (x, y) for a routine: seeded with the map seed plus the
    // position number times k, then warmed up.
    Random_Orv3 positionRandom(int x, int y, uint32_t k, int warmups) const;
    // The tile at (x, y) after wrapping by the map's flags, or NULL off the map.
    Tile* neighbourTile(int x, int y, int* pnx = nullptr, int* pny = nullptr) const;
    int halfTileWidth() const;
    int halfTileHeight() const;

    // Data from a file that cannot be drawn is skipped and traced once per paint and kind.
    enum SkipKind : uint32_t
    {
        SKIP_ART_VERTEX = 1,
        SKIP_STALE_GOOD = 2,
        SKIP_TERRITORY_OWNER = 4,
        SKIP_FOREST_BASE = 8,
        SKIP_GOOD_ICON = 16,
    };
    // True the first time a kind is met in the current paint.
    bool firstSkipThisPaint(SkipKind kind);

private:
    uint32_t m_dwSkipsTraced;
};
