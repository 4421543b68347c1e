/*
 * Runs the real layer routines of the painter over a map while the sprite, grid, text and city
 * hooks only note that they were called. A paint starts at realPaint, reaches delegatePaint, which
 * logs the request and walks the positions, and goes on through drawVertTile and the layer
 * routines to the hooks. Hooks such as the road one receive no map position, so the earlier steps
 * leave the position in m_nX and m_nY and the pass in m_nPass, and rec stamps them on each call. A
 * map has to be set before painting, and clear separates one paint's records from the next.
 */
#pragma once
// A concrete painter for tests: it walks every position of the map (or a chosen list) row by
// row, as the map view does, and records every hook call with its arguments, the position being
// drawn, the pixel point and the pass. Layer routines are recorded too, then run as usual.
#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/worldmap.h"
#include "gamedata/worldpainter.h"

// One flat shape for hooks with different signatures, so that a test can compare and print them
// alike. A number the hook does not have is -1, but a real argument may be -1 too, so a, b and c
// are read according to the hook's name.
struct PaintCall
{
    std::string hook; // the hook's name without "draw" and "Sprite": "Road", "BaseTerrain", ...
    int a = -1;       // sheet, style, owner, base type, icon or variant: the first number argument
    int b = -1;       // frame, arms, ridges, links or edge: the second
    int c = -1;       // a third (raised, flags), when there is one
    int x = -1, y = -1; // the position being drawn
    int px = 0, py = 0;
    int pass = -1; // which delegatePaint of the current paint (0..4)

    // A road frame 5 at position (3,2), pixel point (192,64), in the second pass prints as
    // "Road(-1,5,-1) (3,2) @192,64 p1".
    std::string str() const
    {
        // snprintf cuts at the buffer's size, so a very long hook name shortens the text rather
        // than overrunning it.
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s(%d,%d,%d) (%d,%d) @%d,%d p%d", hook.c_str(), a, b, c, x, y, px, py, pass);
        return buf;
    }
    bool operator==(const PaintCall& o) const
    {
        // Place and pass count as well as the arguments: the same sprite drawn in two passes gives
        // two unequal calls.
        return hook == o.hook && a == o.a && b == o.b && c == o.c && x == o.x && y == o.y && px == o.px &&
               py == o.py && pass == o.pass;
    }
};

// The arguments of one delegatePaint call. The member order matters, because delegatePaint fills
// it as a braced list.
struct PaintRequest
{
    int nWho, width, height;
    // Only the pointer is kept, so the rectangle may be read through it no longer than the
    // caller's object lives.
    tagRECT* rect;
    int x, y;
    unsigned int layers;
};

// Overrides fall into two groups: layer routines record and then call the base class, while hooks
// record and stop there, so nothing is drawn and no sprites are needed.
class RecordingPainter : public WorldPainter
{
public:
    explicit RecordingPainter(WorldMap* pMap = nullptr)
    {
        // With no map the painter stays uninitialised, and the test has to call initPainter itself
        // before painting, since delegatePaint dereferences the map. The call sits in the
        // constructor body, when the members below already hold their initial values.
        if (pMap != nullptr)
            initPainter(pMap);
    }

    // --- set-up
    bool clean = false;             // what shouldDrawClean answers
    // Visited in the order given, without a range check; a position listed twice is drawn twice.
    std::vector<std::pair<int, int>> positions; // when not empty, the walk visits only these
    bool recordRoutines = true;

    // --- what was seen
    std::vector<PaintCall> calls;    // sprite, grid, text and city hooks
    // Filled only while recordRoutines is set; turning that off still runs the routines and still
    // updates the current position.
    std::vector<PaintCall> routines; // layer routines (a = layers or -1, b = flags or -1)
    // Its size also yields the pass number, so it must only be emptied between paints.
    std::vector<PaintRequest> requests;

    CDC* dc() { return reinterpret_cast<CDC*>(&m_dcToken); }
    void paint(int nWho = 0) { realPaint(nWho, 0, 0, dc(), nullptr, -1, -1); }
    // Emptying requests also restarts the pass count at 0. The set-up fields and loadSpritesCalls
    // keep their values.
    void clear()
    {
        calls.clear();
        routines.clear();
        requests.clear();
    }
    // The calls of one hook, in order.
    std::vector<PaintCall> of(const std::string& hook) const
    {
        std::vector<PaintCall> out;
        for (const PaintCall& c : calls)
            if (c.hook == hook)
                out.push_back(c);
        return out;
    }
    // Selects by the position that was being drawn, over all passes and in call order, not by
    // coordinates a hook such as City got as arguments.
    std::vector<PaintCall> at(int x, int y) const
    {
        std::vector<PaintCall> out;
        for (const PaintCall& c : calls)
            if (c.x == x && c.y == y)
                out.push_back(c);
        return out;
    }
    // The names alone, for checking drawing order at a position without spelling out frames and
    // pixel points.
    std::vector<std::string> hooksAt(int x, int y) const
    {
        std::vector<std::string> out;
        for (const PaintCall& c : calls)
            if (c.x == x && c.y == y)
                out.push_back(c.hook);
        return out;
    }

    // --- the walk
    bool shouldDrawClean() override { return clean; }

    void delegatePaint(int nWho, int width, int height, CDC* pDC, tagRECT* rect, int x, int y,
                       unsigned int layers) override
    {
        // Taken before the request is stored, so the first call is pass 0, the fifth is 4 and the
        // sixth starts again at 0. This counts on five delegatePaint calls to each paint.
        m_nPass = int(requests.size()) % 5;
        requests.push_back({nWho, width, height, rect, x, y, layers});
        WorldMap& map = *m_pwmWorldMap;
        // Half a tile in pixels: position (3,2) lands at (192,64) in the normal view and at
        // (96,32) when zoomed out.
        const int hw = map.isZoomed() ? 32 : 64, hh = map.isZoomed() ? 16 : 32;
        if (!positions.empty())
        {
            // px and py are map positions here; only their products with hw and hh are pixels.
            for (auto [px, py] : positions)
                drawVertTile(nWho, px * hw, py * hh, pDC, 0, px, py, layers);
            return;
        }
        // Rows on the outside, so a northern row is complete before the one below it overlaps it.
        for (int row = 0; row < map.getHeight(); ++row)
            for (int col = 0; col < map.getWidth(); ++col)
                drawVertTile(nWho, col * hw, row * hh, pDC, 0, col, row, layers);
    }

    void drawVertTile(int nWho, int px, int py, CDC* pDC, unsigned int flags, int x, int y,
                      unsigned int layers) override
    {
        // Set before the base class runs, because the hooks it leads to can learn the position
        // only from these members.
        m_nX = x;
        m_nY = y;
        WorldPainter::drawVertTile(nWho, px, py, pDC, flags, x, y, layers);
    }

    // --- layer routines, recorded and run
#define REC_ROUTINE(name, lay, flg) \
    m_nX = x;                       \
    m_nY = y;                       \
    if (recordRoutines)             \
        routines.push_back(PaintCall{name, int(lay), int(flg), -1, x, y, px, py, m_nPass});
    // The macro picks up x, y, px and py by name, so each routine using it must call its
    // parameters exactly that. It sets the position again, which keeps the records right when a
    // test calls a routine directly, without drawVertTile.
    void drawBaseTerrain(int x, int y, CDC* pDC, int px, int py, unsigned int flags) override
    {
        REC_ROUTINE("BaseTerrain", -1, flags);
        WorldPainter::drawBaseTerrain(x, y, pDC, px, py, flags);
    }
    void drawForestsAndJungles(int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("ForestsAndJungles", -1, -1);
        WorldPainter::drawForestsAndJungles(x, y, pDC, px, py);
    }
    // The viewer nWho is passed on but not recorded; the same goes for the other routines that
    // take one.
    void drawGoods(int nWho, int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("Goods", -1, -1);
        WorldPainter::drawGoods(nWho, x, y, pDC, px, py);
    }
    // The layer bits go into a, where a test can check which layers reached the routine.
    void drawHillsAndMountains(int x, int y, CDC* pDC, int px, int py, unsigned int layers) override
    {
        REC_ROUTINE("HillsAndMountains", layers, -1);
        WorldPainter::drawHillsAndMountains(x, y, pDC, px, py, layers);
    }
    void drawIrrigation(int nWho, int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("Irrigation", -1, -1);
        WorldPainter::drawIrrigation(nWho, x, y, pDC, px, py);
    }
    void drawMiscSprites(int nWho, int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("MiscSprites", -1, -1);
        WorldPainter::drawMiscSprites(nWho, x, y, pDC, px, py);
    }
    void drawPollution(int nWho, int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("Pollution", -1, -1);
        WorldPainter::drawPollution(nWho, x, y, pDC, px, py);
    }
    void drawRailroads(int nWho, int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("Railroads", -1, -1);
        WorldPainter::drawRailroads(nWho, x, y, pDC, px, py);
    }
    void drawRivers(int x, int y, CDC* pDC, int px, int py, unsigned int layers) override
    {
        REC_ROUTINE("Rivers", layers, -1);
        WorldPainter::drawRivers(x, y, pDC, px, py, layers);
    }
    void drawRoads(int nWho, int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("Roads", -1, -1);
        WorldPainter::drawRoads(nWho, x, y, pDC, px, py);
    }
    void drawTerritoryBoundaries(int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("TerritoryBoundaries", -1, -1);
        WorldPainter::drawTerritoryBoundaries(x, y, pDC, px, py);
    }
    void drawTuftsAndRocks(int x, int y, CDC* pDC, int px, int py) override
    {
        REC_ROUTINE("TuftsAndRocks", -1, -1);
        WorldPainter::drawTuftsAndRocks(x, y, pDC, px, py);
    }
#undef REC_ROUTINE

    // --- hooks
    void drawAirfieldSprite(int nWho, CDC*, int px, int py) override { rec("Airfield", nWho, -1, -1, px, py); }
    // From here on the base class is not called: the recording stands in for the drawing.
    void drawBarbarianCampSprite(short campId, CDC*, int px, int py) override
    {
        rec("BarbarianCamp", campId, -1, -1, px, py);
    }
    void drawBaseTerrainSprite(int sheet, int frame, CDC*, int px, int py, unsigned int flags) override
    {
        rec("BaseTerrain", sheet, frame, int(flags), px, py);
    }
    // The position passed in goes to b and c, next to the one rec adds, so a test can see whether
    // the two agree.
    void drawCity(int nWho, int x, int y, CDC*, int px, int py) override { rec("City", nWho, x, y, px, py); }
    void drawColonySprite(int nWho, CDC*, int px, int py) override { rec("Colony", nWho, -1, -1, px, py); }
    void drawFloodPlainSprite(int frame, CDC*, int px, int py) override { rec("FloodPlain", -1, frame, -1, px, py); }
    void drawForestLargeSprite(int sheet, int frame, CDC*, int px, int py) override
    {
        rec("ForestLarge", sheet, frame, -1, px, py);
    }
    void drawForestPineSprite(int sheet, int frame, CDC*, int px, int py) override
    {
        rec("ForestPine", sheet, frame, -1, px, py);
    }
    void drawForestSmallSprite(int sheet, int frame, CDC*, int px, int py) override
    {
        rec("ForestSmall", sheet, frame, -1, px, py);
    }
    void drawFortressSprite(int nWho, CDC*, int px, int py) override { rec("Fortress", nWho, -1, -1, px, py); }
    // The position arguments are left out of the record; x and y of the entry come from the walk.
    void drawGoodSprite(int icon, int nWho, int x, int y, CDC*, int px, int py) override
    {
        rec("Good", icon, nWho, -1, px, py);
        (void)x;
        (void)y;
    }
    void drawGoodyHutSprite(int frame, CDC*, int px, int py) override { rec("GoodyHut", -1, frame, -1, px, py); }
    void drawGrid(CDC*, int x, int y, int px, int py) override { rec("Grid", x, y, -1, px, py); }
    void drawHighlight(CDC*, int x, int y, int px, int py) override { rec("Highlight", x, y, -1, px, py); }
    void drawHillSprite(int style, int ridges, CDC*, int px, int py) override
    {
        rec("Hill", style, ridges, -1, px, py);
    }
    void drawIrrigationSprite(int baseType, int links, CDC*, int px, int py) override
    {
        rec("Irrigation", baseType, links, -1, px, py);
    }
    void drawJungleLargeSprite(int sheet, int frame, CDC*, int px, int py) override
    {
        rec("JungleLarge", sheet, frame, -1, px, py);
    }
    void drawJungleSmallSprite(int sheet, int frame, CDC*, int px, int py) override
    {
        rec("JungleSmall", sheet, frame, -1, px, py);
    }
    void drawMineSprite(CDC*, int px, int py) override { rec("Mine", -1, -1, -1, px, py); }
    void drawMountainSprite(int style, int ridges, CDC*, int px, int py) override
    {
        rec("Mountain", style, ridges, -1, px, py);
    }
    void drawOutpostSprite(int nWho, CDC*, int px, int py) override { rec("Outpost", nWho, -1, -1, px, py); }
    void drawPolarIceSprite(int frame, CDC*, int px, int py) override { rec("PolarIce", -1, frame, -1, px, py); }
    void drawPollutionSprite(int frame, CDC*, int px, int py) override { rec("Pollution", -1, frame, -1, px, py); }
    void drawRailroadSprite(unsigned int frame, CDC*, int px, int py) override
    {
        rec("Railroad", -1, int(frame), -1, px, py);
    }
    // The arguments change places: style goes to a and arms to b, in line with the hill and
    // mountain records.
    void drawRiverSprite(int arms, int style, CDC*, int px, int py) override
    {
        rec("River", style, arms, -1, px, py);
    }
    void drawRoadSprite(unsigned int frame, CDC*, int px, int py) override { rec("Road", -1, int(frame), -1, px, py); }
    void drawTerritoryBoundarySprite(int owner, int edge, bool raised, CDC*, int px, int py) override
    {
        rec("TerritoryBoundary", owner, edge, raised ? 1 : 0, px, py);
    }
    void drawText(int nWho, CDC*, int x, int y, int px, int py) override { rec("Text", nWho, x, y, px, py); }
    void drawTowerSprite(int nWho, CDC*, int px, int py) override { rec("Tower", nWho, -1, -1, px, py); }
    void drawTuftsAndRocksDesertSprite(int variant, CDC*, int px, int py) override
    {
        rec("TuftsDesert", variant, -1, -1, px, py);
    }
    void drawTuftsAndRocksFloodPlainSprite(int variant, CDC*, int px, int py) override
    {
        rec("TuftsFloodPlain", variant, -1, -1, px, py);
    }
    void drawTuftsAndRocksGrasslandSprite(int variant, CDC*, int px, int py) override
    {
        rec("TuftsGrassland", variant, -1, -1, px, py);
    }
    void drawTuftsAndRocksGrasslandShieldSprite(int variant, CDC*, int px, int py) override
    {
        rec("TuftsGrasslandShield", variant, -1, -1, px, py);
    }
    void drawTuftsAndRocksPlainsSprite(int variant, CDC*, int px, int py) override
    {
        rec("TuftsPlains", variant, -1, -1, px, py);
    }
    void drawTuftsAndRocksTundraSprite(int variant, CDC*, int px, int py) override
    {
        rec("TuftsTundra", variant, -1, -1, px, py);
    }
    void drawWaterfallSprite(int frame, CDC*, int px, int py) override { rec("Waterfall", -1, frame, -1, px, py); }
    // Loads nothing and only counts, so a test can tell how often sprites were asked for.
    void loadSprites() override { ++loadSpritesCalls; }
    int loadSpritesCalls = 0;

    using WorldPainter::diagonalLinkHolds;

private:
    // The single place where hook calls are stored. It adds the position and pass last set, so a
    // hook called outside a walk gets whatever was left there, or -1 at the start.
    void rec(const char* hook, int a, int b, int c, int px, int py)
    {
        calls.push_back(PaintCall{hook, a, b, c, m_nX, m_nY, px, py, m_nPass});
    }

    int m_dcToken = 0;
    int m_nPass = -1;
    int m_nX = -1, m_nY = -1;
};
