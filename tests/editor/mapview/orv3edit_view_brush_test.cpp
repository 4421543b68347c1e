// The map view in its document: the view the document makes, the brushes kept valid against the
// rules, and strokes with their undo steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "editor/app/command_ids.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/ui/dc.h"
#include "gamedata/tile.h"
#include "platform/cocoa/beep.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

namespace
{
using V = COrv3EditView;

class MapBrushTest : public WorldTest
{
protected:
    void SetUp() override
    {
        alerts.pressAlways("OK");
        ASSERT_NE(doc().GetView(), nullptr);
        ASSERT_TRUE(doc().OnNewDocument());
        // No art here: the missing art is reported in one alert and the sheets stay empty.
        const size_t before = alerts.count();
        view().InitView(&world());
        EXPECT_EQ(alerts.count() - before, 1u);
        newMap();
        paintAll(TERRAIN_GRASSLAND);
        world().fixWorld();
        view().ResetView();
        alertsAtStart = alerts.count();
    }
    COrv3EditView& view() { return *doc().GetView(); }
    // The view point at the centre of a tile's diamond.
    CPoint centre(int x, int y) { return CPoint(x * 64 - view().GetXOffset() + 64, y * 32 + 32); }
    void stroke(std::initializer_list<CPoint> tiles, bool vertexNearTop = false)
    {
        bool first = true;
        for (CPoint t : tiles)
        {
            CPoint p = centre(t.x, t.y);
            if (vertexNearTop)
                p.y -= 24;
            if (first)
                view().OnLButtonDown(0, p);
            else
                view().OnMouseMove(1, p);
            first = false;
        }
        view().OnLButtonUp(0, view().GetLastMousePosition());
    }

    ScriptedAlerts alerts;
    size_t alertsAtStart = 0;
};

TEST_F(MapBrushTest, TheDocumentMakesOneViewThatIsNotInItsViewList)
{
    EXPECT_EQ(view().GetDocument(), &doc());
    EXPECT_EQ(doc().GetFirstViewPosition(), nullptr);
    EXPECT_EQ(view().GetWorld(), &world());
    // The pass-throughs reach the view.
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    doc().Mac_DoLButtonDown(0, centre(4, 4));
    EXPECT_EQ(view().GetMode(), V::MODE_PAINTING);
    doc().Mac_DoMouseMove(1, centre(6, 4));
    doc().Mac_DoLButtonUp(0, centre(6, 4));
    EXPECT_EQ(view().GetMode(), V::MODE_IDLE);
    EXPECT_EQ(tile(6, 4)->getTerrain(), TERRAIN_DESERT);
    doc().Mac_DoContextMenu(nullptr, CPoint(1, 1));
    EXPECT_EQ(view().GetMode(), V::MODE_CONTEXT_MENU);
    doc().Mac_DoMouseMove(0, CPoint(2, 2));
    EXPECT_EQ(view().GetMode(), V::MODE_IDLE);
    CDC dc;
    doc().Mac_DoDrawRect(&dc);  // no view to draw into: nothing, and no alert
    EXPECT_EQ(alerts.count(), alertsAtStart);
}

TEST_F(MapBrushTest, ASizeThreeStrokeAtTheEdgeStaysOnTheMapAndWrapsInX)
{
    ASSERT_TRUE(world().wrapsX());
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    view().OnMapTerrainBrushSizeRadius3();
    EXPECT_EQ(view().GetBrushSize(), 3);
    stroke({CPoint(0, 2)});
    int changed = 0;
    for (int i = 0; i < world().numTiles(); ++i)
        changed += world().getTilePtr(i)->getTerrain() == TERRAIN_DESERT;
    // The 7 x 7 square of the diamond grid around (0, 2) loses the rows above y = 0.
    int expected = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            if (((dx + dy) & 1) == 0 && std::abs(dx) + std::abs(dy) <= 6 + 6 && std::abs(dx - dy) <= 6 &&
                std::abs(dx + dy) <= 6 && 2 + dy >= 0)
                ++expected;
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(tile(38, 2)->getTerrain(), TERRAIN_DESERT);  // across the seam
    EXPECT_EQ(tile(0, 0)->getTerrain(), TERRAIN_DESERT);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Place Desert");
    // The fixed-by-painting marks are gone once the stroke ends.
    for (int i = 0; i < world().numTiles(); ++i)
        EXPECT_EQ(world().getTilePtr(i)->getTerrainBits() & 0x400000u, 0u);

    // Without the wrap the stroke stops at the edge.
    world().setFlags(world().getFlags() & ~uint32_t(WMAP_WRAP_X));
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_TUNDRA, "Tundra");
    stroke({CPoint(0, 20)});
    EXPECT_NE(tile(38, 20)->getTerrain(), TERRAIN_TUNDRA);
    EXPECT_EQ(tile(4, 20)->getTerrain(), TERRAIN_TUNDRA);
    EXPECT_EQ(alerts.count(), alertsAtStart);
}

TEST_F(MapBrushTest, BonusGrasslandLabelAndSwitchingBrushesKeepsEachBrush)
{
    view().SelectBrush(V::BRUSH_TERRAIN, V::TERRAIN_BRUSH_BONUS_GRASSLAND, "Bonus Grassland");
    view().OnMapTerrainBrushSizeRadius1();
    stroke({CPoint(10, 10)});
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Place Bonus Grassland");
    EXPECT_TRUE(tile(10, 10)->isShield());
    EXPECT_TRUE(tile(12, 10)->isShield());

    view().SelectBrush(V::BRUSH_OVERLAY, OVERLAY_ROAD, "Road");
    view().OnMapTerrainBrushSizeRadius3();  // only the terrain brush has a size
    EXPECT_EQ(view().GetBrushSize(), 0);
    view().SelectBrush(V::BRUSH_TERRAIN, view().GetCurrentBrush(V::BRUSH_TERRAIN), "Bonus Grassland");
    EXPECT_EQ(view().GetCurrentBrush(), V::TERRAIN_BRUSH_BONUS_GRASSLAND);
    EXPECT_EQ(view().GetBrushSize(), 1);
    EXPECT_EQ(view().GetCurrentBrush(V::BRUSH_OVERLAY), int(OVERLAY_ROAD));
}

TEST_F(MapBrushTest, ARightClickDuringAStrokeEndsTheStrokeFirst)
{
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    stroke({CPoint(2, 2)});
    ASSERT_TRUE(doc().Undo());
    ASSERT_TRUE(doc().CanRedo());
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    const int nBefore = tile(4, 4)->getTerrain();
    ASSERT_NE(nBefore, TERRAIN_DESERT);

    // A stroke that changed the map is committed: its step is the last, the redo list is gone.
    view().OnLButtonDown(0, centre(4, 4));
    doc().Mac_DoContextMenu(nullptr, centre(4, 4));
    EXPECT_EQ(view().GetMode(), V::MODE_CONTEXT_MENU);
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Place Desert");
    EXPECT_FALSE(doc().CanRedo());
    // The release after the menu belongs to no stroke.
    view().OnLButtonUp(0, centre(4, 4));
    EXPECT_EQ(doc().GetUndoCount(), 1);
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(tile(4, 4)->getTerrain(), nBefore);
    ASSERT_TRUE(doc().Redo());
    EXPECT_EQ(tile(4, 4)->getTerrain(), TERRAIN_DESERT);

    // A stroke that changed nothing leaves no step, empty or not.
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    view().OnLButtonDown(0, centre(4, 4));
    doc().Mac_DoContextMenu(nullptr, centre(4, 4));
    EXPECT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Place Desert");
    EXPECT_EQ(alerts.count(), alertsAtStart);
}

// Undo and Redo come from the keyboard as well, with the button still down: each ends the stroke
// as a release would, then works on the steps as they are then, the stroke's own included, and
// the release after it belongs to no stroke.
struct CommandDuringStroke
{
    const char* what;
    bool bChanges;  // the pressed tile gets another terrain
    UINT nCommand;
    int nUndoAfter, nRedoAfter;
    int nAt22, nAt44;  // the terrain of the earlier step's tile and of the pressed one after it
};

void PrintTo(const CommandDuringStroke& c, std::ostream* os)
{
    *os << c.what;
}

class MapBrushCommandTest : public MapBrushTest, public ::testing::WithParamInterface<CommandDuringStroke>
{
};

TEST_P(MapBrushCommandTest, UndoAndRedoDuringAStrokeEndTheStrokeFirst)
{
    const CommandDuringStroke& c = GetParam();
    // Steps to undo, one to redo: desert at (2, 2) kept, desert at (8, 8) undone. The first
    // stroke makes the map the document's own, so that the steps after it hold the map.
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    stroke({CPoint(20, 20)});
    stroke({CPoint(2, 2)});
    stroke({CPoint(8, 8)});
    ASSERT_TRUE(doc().Undo());
    view().SyncWithDocument();
    ASSERT_EQ(doc().GetUndoCount(), 2);
    ASSERT_EQ(doc().GetRedoCount(), 1);

    view().SelectBrush(V::BRUSH_TERRAIN, c.bChanges ? TERRAIN_DESERT : TERRAIN_GRASSLAND,
                       c.bChanges ? "Desert" : "Grassland");
    view().SetBonusGrasslandRandomized(false);
    view().OnLButtonDown(0, centre(4, 4));
    ASSERT_EQ(view().GetMode(), V::MODE_PAINTING);
    doc().Mac_DoMenuCmd(int(c.nCommand));
    EXPECT_NE(view().GetMode(), V::MODE_PAINTING);
    view().OnMouseMove(1, centre(6, 4));
    view().OnLButtonUp(0, centre(6, 4));

    EXPECT_EQ(doc().GetUndoCount(), c.nUndoAfter);
    EXPECT_EQ(doc().GetRedoCount(), c.nRedoAfter);
    EXPECT_EQ(tile(2, 2)->getTerrain(), c.nAt22);
    EXPECT_EQ(tile(4, 4)->getTerrain(), c.nAt44);
    EXPECT_EQ(tile(6, 4)->getTerrain(), TERRAIN_GRASSLAND);
    EXPECT_EQ(tile(8, 8)->getTerrain(), TERRAIN_GRASSLAND);
    // No tile keeps the stroke's painted mark.
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(world().getTilePtr(i)->getMiscBits() & TILE_FIXED, 0u) << "tile " << i;
    EXPECT_EQ(alerts.count(), alertsAtStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapBrushCommandTest,
    ::testing::Values(
        CommandDuringStroke{"UndoAfterAChange", true, ID_EDIT_UNDO, 2, 1, TERRAIN_DESERT, TERRAIN_GRASSLAND},
        CommandDuringStroke{"UndoAfterNoChange", false, ID_EDIT_UNDO, 1, 2, TERRAIN_GRASSLAND, TERRAIN_GRASSLAND},
        CommandDuringStroke{"RedoAfterAChange", true, ID_EDIT_REDO, 3, 0, TERRAIN_DESERT, TERRAIN_DESERT}),
    [](const ::testing::TestParamInfo<CommandDuringStroke>& info) { return std::string(info.param.what); });

TEST_F(MapBrushTest, ASaveDuringAStrokeWritesTheMapAsTheStrokesEndLeavesIt)
{
    auto bytesOf = [](const std::string& path) {
        std::vector<unsigned char> bytes;
        if (std::FILE* f = std::fopen(path.c_str(), "rb"))
        {
            for (int ch; (ch = std::fgetc(f)) != EOF;)
                bytes.push_back(static_cast<unsigned char>(ch));
            std::fclose(f);
        }
        return bytes;
    };
    const std::string during = ::testing::TempDir() + "orv3-save-during-stroke.qsx";
    const std::string after = ::testing::TempDir() + "orv3-save-after-stroke.qsx";
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    view().OnLButtonDown(0, centre(4, 4));
    ASSERT_TRUE(doc().OnSaveDocument(during.c_str()));
    // The stroke ended before the file was written, and the release after it belongs to no
    // stroke: the document holds what its file holds.
    EXPECT_NE(view().GetMode(), V::MODE_PAINTING);
    view().OnLButtonUp(0, centre(4, 4));
    EXPECT_FALSE(doc().IsModified());
    ASSERT_TRUE(doc().OnSaveDocument(after.c_str()));
    const std::vector<unsigned char> saved = bytesOf(during);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, bytesOf(after));
    std::remove(during.c_str());
    std::remove(after.c_str());
}

TEST_F(MapBrushTest, ANewOrOpenedDocumentEndsTheStrokeOfTheOneBefore)
{
    // The file opened: the map as it is now, grassland at (4, 4) and (6, 4).
    const std::string path = ::testing::TempDir() + "orv3-open-during-stroke.qsx";
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    stroke({CPoint(20, 20)});
    ASSERT_TRUE(doc().OnSaveDocument(path.c_str()));
    for (const bool bOpen : {true, false})
    {
        SCOPED_TRACE(bOpen ? "open" : "new");
        view().OnLButtonDown(0, centre(4, 4));
        ASSERT_EQ(tile(4, 4)->getTerrain(), TERRAIN_DESERT);
        ASSERT_TRUE(bOpen ? doc().OnOpenDocument(path.c_str()) : doc().OnNewDocument());
        EXPECT_NE(view().GetMode(), V::MODE_PAINTING);
        // A release the file panel took leaves the pointer's moves over the map painting nothing.
        view().OnMouseMove(0, centre(6, 4));
        EXPECT_NE(tile(6, 4)->getTerrain(), TERRAIN_DESERT);
        EXPECT_NE(tile(4, 4)->getTerrain(), TERRAIN_DESERT);
        EXPECT_FALSE(doc().IsModified());
        EXPECT_EQ(doc().GetUndoCount(), 0);
    }
    std::remove(path.c_str());
}

TEST_F(MapBrushTest, ARefusedStrokeBeepsOnceAndLeavesNoStep)
{
    // A good that grows on no terrain of this map.
    rules().addGood(GOOD_LUXURY, {TERRAIN_DESERT});
    world().allocateMemoryForGoods(1);
    view().InitBrushes();
    view().SelectBrush(V::BRUSH_GOOD, 0, "Spice");
    size_t beeps = 0;
    const NSBeepService previous = NSSetBeepService([&beeps] { ++beeps; });
    ::testing::internal::CaptureStderr();
    stroke({CPoint(4, 4), CPoint(6, 4), CPoint(8, 4)});
    // The beep is the system's sound, not a line on standard error.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    NSSetBeepService(previous);
    EXPECT_EQ(beeps, 1u);
    EXPECT_EQ(doc().GetUndoCount(), 0);

    // Allowed where it grows: one step, the count of placed goods follows.
    paint(8, 4, TERRAIN_DESERT);
    stroke({CPoint(8, 4)});
    EXPECT_EQ(tile(8, 4)->getGood(), 0);
    EXPECT_EQ(world().getGoods(0), 1);
    EXPECT_EQ(doc().GetUndoCount(), 1);
}

TEST_F(MapBrushTest, AStrokeThatChangesNothingKeepsTheRedoSteps)
{
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    stroke({CPoint(4, 4)});
    ASSERT_EQ(doc().GetUndoCount(), 1);
    ASSERT_TRUE(doc().Undo());
    ASSERT_EQ(doc().GetRedoCount(), 1);
    view().SyncWithDocument();
    // The brush of what the tile already is.
    const int nSame = world().GetSpecialTerrain(tile(4, 4), false);
    view().SelectBrush(V::BRUSH_TERRAIN, nSame, "Same");
    view().SetBonusGrasslandRandomized(false);
    stroke({CPoint(4, 4)});
    EXPECT_EQ(doc().GetUndoCount(), 0);
    EXPECT_EQ(doc().GetRedoCount(), 1);
}

TEST_F(MapBrushTest, DraggingTheRiverBrushAddsSegmentsAtTheNearestVertices)
{
    view().SelectBrush(V::BRUSH_OVERLAY, OVERLAY_RIVER, "River");
    // Near the top corner of tile (10, 10): vertex (10, 9); then near the left corner of tile
    // (12, 10): vertex (11, 10), the next vertex down the south-east arm.
    const CPoint first = centre(10, 10) + CPoint(0, -24);
    const CPoint second = centre(12, 10) + CPoint(-50, 0);
    EXPECT_EQ(view().PixelToVertex(first), CPoint(10, 9));
    EXPECT_EQ(view().PixelToVertex(second), CPoint(11, 10));
    view().OnLButtonDown(0, first);
    view().OnMouseMove(1, second);
    view().OnLButtonUp(0, second);
    EXPECT_EQ(doc().GetUndoCount(), 1);
    EXPECT_NE(world().GetRiverAtVertex(CPoint(10, 9)), -1);
    EXPECT_NE(world().GetRiverAtVertex(CPoint(11, 10)), -1);
    // The two points are joined: an edge of the tiles between them carries the river.
    int withRiver = 0;
    for (int i = 0; i < world().numTiles(); ++i)
        withRiver += world().getTilePtr(i)->getRiver() != 0;
    EXPECT_GT(withRiver, 0);
}

TEST_F(MapBrushTest, InitBrushesFollowsTheGoodsList)
{
    rules().addGood(GOOD_LUXURY, {TERRAIN_DESERT});
    rules().goods[0].setName("Spice");
    rules().addGood(GOOD_LUXURY, {TERRAIN_DESERT});
    rules().goods[1].setName("Silk");
    view().InitBrushes();
    view().SelectBrush(V::BRUSH_GOOD, 5, "Silk");
    EXPECT_EQ(view().GetCurrentBrush(), 1);  // clamped to the last good
    // The goods list shrinks under the brush (a rules edit, an undo): the resync falls back.
    rules().goods.pop_back();
    view().SyncWithDocument();
    EXPECT_EQ(view().GetCurrentBrush(), 0);
    EXPECT_EQ(std::string(view().GetBrushName()), "Spice");
    // No goods at all: the terrain brush takes over.
    rules().goods.clear();
    view().OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(view().GetCurrentBrushType(), V::BRUSH_GOOD);  // other hints leave the brushes
    view().OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(view().GetCurrentBrushType(), V::BRUSH_TERRAIN);
    EXPECT_EQ(view().GetCurrentBrush(), 0);
}

TEST_F(MapBrushTest, GrasslandKeepsBonusGrasslandAndShieldsOneInThreeWhenRandomised)
{
    paintAll(TERRAIN_DESERT);
    tile(10, 10)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    tile(10, 10)->setBits(TILE_SHIELD, -1, -1);
    world().fixWorld();
    std::srand(7);
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_GRASSLAND, "Grassland");
    view().OnMapTerrainBrushSizeRadius3();
    ASSERT_TRUE(view().IsBonusGrasslandRandomized());
    for (int y = 6; y < 40; y += 12)
        for (int x = (y % 2); x < 40; x += 12)
            stroke({CPoint(x, y)});
    EXPECT_TRUE(tile(10, 10)->isShield());  // left alone
    int grass = 0, shields = 0;
    for (int i = 0; i < world().numTiles(); ++i)
    {
        Tile* t = world().getTilePtr(i);
        if (t->getTerrain() != TERRAIN_GRASSLAND || t == tile(10, 10))
            continue;
        ++grass;
        shields += t->isShield();
    }
    ASSERT_GT(grass, 300);
    EXPECT_GT(shields, grass / 5);
    EXPECT_LT(shields, grass / 2);

    // With the setting off, bonus grassland becomes plain grassland.
    view().SetBonusGrasslandRandomized(false);
    view().OnMapTerrainBrushSizeRadius0();
    stroke({CPoint(10, 10)});
    EXPECT_FALSE(tile(10, 10)->isShield());
    EXPECT_EQ(tile(10, 10)->getTerrain(), TERRAIN_GRASSLAND);
}

TEST_F(MapBrushTest, ASnapshotThatFailsStillPaintsAndIsReportedOnceTheStrokeEnds)
{
    // The snapshot folder is a file: no snapshot can be written.
    const std::string blocker = ::testing::TempDir() + "orv3-view-no-folder";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    doc().SetTempFolder(CString((blocker + "/TempUndo").c_str()));
    const size_t before = alerts.count();
    view().SelectBrush(V::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    view().OnLButtonDown(0, centre(4, 4));
    EXPECT_EQ(alerts.count(), before);  // nothing under the pressed button
    view().OnMouseMove(1, centre(6, 4));
    EXPECT_EQ(tile(4, 4)->getTerrain(), TERRAIN_DESERT);
    EXPECT_EQ(tile(6, 4)->getTerrain(), TERRAIN_DESERT);
    view().OnLButtonUp(0, centre(6, 4));
    ASSERT_EQ(alerts.count(), before + 1);
    EXPECT_FALSE(alerts[before].isCheck()) << alerts[before].message;
    EXPECT_EQ(doc().GetUndoCount(), 0);
    std::remove(blocker.c_str());
}

}  // namespace
