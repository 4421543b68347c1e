// The map's tools on a world without a view or art: what each changes, what it asks to redraw
// and when it tells of a refusal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/mapview/brush.h"
#include "editor/mapview/map_tools.h"
#include "gamedata/tile.h"
#include "tests/editor/world/world_test_support.h"

namespace
{
// Stands in for the view the tools report to: it hands them the world, keeps each change they
// announce in order, and counts refusals instead of showing them. It holds the world by reference,
// so the world must outlive it. Its counters are never reset here; a test that reuses one host has
// to clear them itself.
class FakeToolHost : public IMapToolHost
{
public:
    explicit FakeToolHost(CWorld& world) : m_world(world) {}
    CWorld* ToolWorld() override { return &m_world; }
    void ToolChangedMap(const CWorldChange& change) override
    {
        ++m_nChanges;
        m_changes.push_back(change);
    }
    void ToolRefused() override { ++m_nRefusals; }
    bool ToolRandomizesBonusGrassland() const override { return false; }
    int ToolRuleGoods() const override { return m_nRuleGoods; }

    CWorld& m_world;
    int m_nChanges = 0;
    int m_nRefusals = 0;
    // The number of goods the rules are said to have, set by the test apart from the world's own
    // goods, so that a brush can name a good beyond it.
    int m_nRuleGoods = 0;
    std::vector<CWorldChange> m_changes;
};

class MapToolsTest : public WorldTest
{
protected:
    void SetUp() override
    {
        newMap();
        paintAll(TERRAIN_GRASSLAND);
        paint(20, 20, TERRAIN_OCEAN);
        world().fixWorld();
    }
    CMapBrush brush(int nIndex, unsigned long nSize = 0)
    {
        CMapBrush b;
        b.m_nMax = 20;
        b.Select(nIndex, "Item", nSize);
        return b;
    }
    // The base class is built before this member, so world() can already be called here.
    FakeToolHost host{world()};
};

TEST_F(MapToolsTest, TerrainPaintsTheRadiusOnceAndEndsItsStrokeWithTheMarksCleared)
{
    const CMapBrush desert = brush(TERRAIN_DESERT, 1);
    CTerrainTool tool(host, desert);
    EXPECT_EQ(std::string(tool.UndoLabel()), "Place Item");
    tool.Press(CPoint(10, 10), CPoint(-1, -1));
    EXPECT_EQ(tile(10, 10)->getTerrain(), TERRAIN_DESERT);
    // Tiles in one row are two apart in x, so (12, 10) is the next tile to (10, 10) and within
    // size 1, while (14, 10) is two steps away and keeps its grassland.
    EXPECT_EQ(tile(12, 10)->getTerrain(), TERRAIN_DESERT);
    EXPECT_EQ(tile(14, 10)->getTerrain(), TERRAIN_GRASSLAND);
    // The change names the painted radius: the centre and the tiles one step from it.
    ASSERT_EQ(host.m_changes.size(), 1u);
    for (const CPoint& t : {CPoint(10, 10), CPoint(12, 10), CPoint(8, 10), CPoint(10, 8), CPoint(11, 11)})
        EXPECT_TRUE(host.m_changes[0].Contains(t)) << t.x << "," << t.y;
    EXPECT_FALSE(host.m_changes[0].Contains(CPoint(14, 10)));
    // The same tiles again change nothing and ask for nothing.
    tool.Move(CPoint(10, 10), CPoint(-1, -1));
    EXPECT_EQ(host.m_nChanges, 1);
    EXPECT_EQ(host.m_changes.size(), 1u);
    tool.Release();
    // The whole map is searched, not just the painted radius, so a mark left on any tile fails the
    // test with that tile's index.
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(world().getTilePtr(i)->getTerrainBits() & 0x400000u, 0u) << i;
    EXPECT_EQ(host.m_nRefusals, 0);
}

TEST_F(MapToolsTest, GoodsAndOverlaysTellARefusalOnTheFirstTileOnly)
{
    rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    world().allocateMemoryForGoods(1);
    struct Case
    {
        const char* what;
        bool bGood;
        int nIndex;
        int nRuleGoods;
        CPoint tile;
        bool bPlaced;
    };
    // The index has to be below the number of goods in the rules: index 0 with 0 goods and index 1
    // with 1 good are both refused, on a tile where good 0 with 1 good is placed.
    const Case cases[] = {
        {"a good where it grows", true, 0, 1, CPoint(4, 4), true},
        {"a good the rules no longer have", true, 0, 0, CPoint(4, 4), false},
        {"a good past the list", true, 1, 1, CPoint(4, 4), false},
        {"a good on the ocean", true, 0, 1, CPoint(20, 20), false},
        {"a road on land", false, OVERLAY_ROAD, 0, CPoint(4, 4), true},
        {"a road on the ocean", false, OVERLAY_ROAD, 0, CPoint(20, 20), false},
        {"an overlay past the list", false, 10, 0, CPoint(4, 4), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        newMap();
        paintAll(TERRAIN_GRASSLAND);
        paint(20, 20, TERRAIN_OCEAN);
        world().fixWorld();
        world().allocateMemoryForGoods(1);
        // The host is shared by all the cases, so its counts start again from zero; its list of
        // changes is emptied at the end of each case.
        host.m_nChanges = host.m_nRefusals = 0;
        host.m_nRuleGoods = c.nRuleGoods;
        const CMapBrush b = brush(c.nIndex);
        std::unique_ptr<CMapTool> tool;
        if (c.bGood)
            tool = std::make_unique<CGoodTool>(host, b);
        else
            tool = std::make_unique<COverlayTool>(host, b);
        tool->Press(c.tile, CPoint(-1, -1));
        // The second try on the same tile must add neither a change nor a refusal, which is why
        // the counts below are exactly 1 or 0.
        tool->Move(c.tile, CPoint(-1, -1));
        tool->Release();
        EXPECT_EQ(host.m_nChanges, c.bPlaced ? 1 : 0);
        EXPECT_EQ(host.m_nRefusals, c.bPlaced ? 0 : 1);
        if (c.bGood)
        {
            // A tile without a good gives -1, so a refusal must leave both the tile and the
            // world's count of good 0 as they were.
            EXPECT_EQ(tile(c.tile.x, c.tile.y)->getGood(), c.bPlaced ? c.nIndex : -1);
            EXPECT_EQ(world().getGoods(0), c.bPlaced ? 1 : 0);
        }
        else if (c.nIndex <= 9)
        {
            // Index 10 is left out, as it names no overlay to ask the tile about; its case rests
            // on the counts alone.
            EXPECT_EQ(tile(c.tile.x, c.tile.y)->hasOverlay(c.nIndex), c.bPlaced);
        }
        if (c.bPlaced)
        {
            ASSERT_EQ(host.m_changes.size(), 1u);
            EXPECT_EQ(host.m_changes[0].Tiles(), std::vector<CPoint>{c.tile});
        }
        host.m_changes.clear();
    }
}

}  // namespace
