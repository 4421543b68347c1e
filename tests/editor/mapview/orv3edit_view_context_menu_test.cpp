// The map's context menu through the document: its items and their numbers on a tile with a
// good, with overlays and with neither, and what each chosen item does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/mapview/orv3edit_view.h"
#include "editor/sheets/sheet_windows.h"
#include "framework/bridge/resource.h"
#include "gamedata/tile.h"
#include "platform/cocoa/context_menu.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nswindow.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

namespace
{
using V = COrv3EditView;

// Plays the map's context menu from right click to finished command. A first call to the document
// builds the menu for the tile under the point, a scripted pop-up picks an item or dismisses it,
// and a second call carries the item's number back to be performed. The tests compare the titles
// and numbers shown, then check the tile, the goods count and the undo and redo steps. The view,
// world and rules all belong to the one document, so setup must attach the view and lay out the
// map before a menu is opened.
class ContextMenuTest : public WorldTest
{
protected:
    void SetUp() override
    {
        // The view reports its missing art in an alert, which has to be answered for setup to go
        // on.
        alerts.pressAlways("OK");
        ASSERT_TRUE(doc().OnNewDocument());
        view().InitView(&world());
        newMap();
        paintAll(TERRAIN_GRASSLAND);
        world().fixWorld();
        view().ResetView();
        // Good 0 grows on grassland, the terrain just painted everywhere, so any tile can hold it.
        rules().addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND});
        rules().goods[0].setName("Spice");
        world().synchGoods();
        NSScriptedContextMenu()->reset();
    }
    void TearDown() override
    {
        // Problems the scripted menu recorded would otherwise pass unnoticed; the reset keeps
        // leftover choices out of the next test.
        EXPECT_TRUE(NSScriptedContextMenu()->failures().empty());
        NSScriptedContextMenu()->reset();
    }
    COrv3EditView& view() { return *doc().GetView(); }
    // Columns step by 64 pixels and rows by 32: tile (10, 10) gives x = 704 less the view's offset
    // and y = 352.
    CPoint centre(int x, int y) { return CPoint(x * 64 - view().GetXOffset() + 64, y * 32 + 32); }
    // The title is built from the view's own overlay names, so the expectations hold whatever
    // those names are.
    std::string overlay(int n) { return "Delete " + std::string(view().GetOverlayNames().GetAt(n)); }

    // Opens the menu at the point as the map's scroll view does and chooses the item (or none);
    // answers the items shown, separators as ("", 0).
    std::vector<std::pair<std::string, long>> open(CPoint p, long choice = NSContextMenuDismiss)
    {
        doc().Mac_DoContextMenu(nullptr, p);
        NSMenu* menu = doc().Mac_GetContextMenu();
        // ASSERT_NE cannot be used in a function that returns a value, hence the separate early
        // return.
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        // With automatic enabling on, AppKit decides by each item's target and action whether it
        // can be chosen.
        menu->setAutoenablesItems(false);
        // The choice has to be queued first, because the pop-up call below takes it and returns at
        // once.
        NSScriptedContextMenu()->pushChoice(choice);
        // A dismissed menu answers null and no second call is made. The window argument is not a
        // window here: it carries the item's number, cast to a pointer.
        if (NSMenuItem* chosen = NSMenuPopUpContextMenu(menu, NSPoint{}, nullptr))
            doc().Mac_DoContextMenu(reinterpret_cast<CWnd*>(static_cast<uintptr_t>(chosen->tag())), p);
        std::vector<std::pair<std::string, long>> items;
        // The record grows with each pop-up since the last reset, so the last entry is the menu
        // just shown.
        const auto& shown = NSScriptedContextMenu()->shown().back();
        for (size_t i = 0; i < shown.titles.size(); ++i)
            items.push_back({shown.titles[i], shown.titles[i].empty() ? 0 : shown.tags[i]});
        return items;
    }
    void putGood(int x, int y, int good)
    {
        // Setting the good changes the tile directly, without an undo step; the sync then brings
        // the world's goods count into line.
        tile(x, y)->setGood(good);
        world().synchGoods();
    }

    ScriptedAlerts alerts;
};

using Items = std::vector<std::pair<std::string, long>>;

TEST_F(ContextMenuTest, ItemsAndTheirNumbersFollowTheTile)
{
    // Outside the map: only the grid.
    EXPECT_EQ(open(CPoint(-500, -500)), (Items{{"Toggle Grid", 1}}));
    // Dismissing the menu does not end the mode; the next mouse move does.
    EXPECT_EQ(view().GetMode(), V::MODE_CONTEXT_MENU);
    view().OnMouseMove(0, centre(10, 10));
    EXPECT_EQ(view().GetMode(), V::MODE_IDLE);
    // A bare tile: the grid and the properties.
    EXPECT_EQ(open(centre(10, 10)), (Items{{"Toggle Grid", 1}, {"", 0}, {"Properties", 4}}));
    // A good and two overlays.
    putGood(10, 10, 0);
    // The road goes on first but the menu lists the mine first, so the order does not follow the
    // order of adding. Overlay n has the number 5 + n.
    tile(10, 10)->addOverlay(OVERLAY_ROAD);
    tile(10, 10)->addOverlay(OVERLAY_MINE);
    EXPECT_EQ(open(centre(10, 10)),
              (Items{{"Toggle Grid", 1}, {"", 0}, {"Delete Spice", 2}, {"", 0}, {overlay(OVERLAY_MINE), 5 + OVERLAY_MINE},
                     {overlay(OVERLAY_ROAD), 5 + OVERLAY_ROAD}, {"", 0}, {"Clear Tile", 3}, {"", 0}, {"Properties", 4}}));
    // A good the rules have no record of is left out; the overlays still offer Clear Tile.
    tile(10, 10)->setGood(3);
    EXPECT_EQ(open(centre(10, 10)),
              (Items{{"Toggle Grid", 1}, {"", 0}, {overlay(OVERLAY_MINE), 5 + OVERLAY_MINE},
                     {overlay(OVERLAY_ROAD), 5 + OVERLAY_ROAD}, {"", 0}, {"Clear Tile", 3}, {"", 0}, {"Properties", 4}}));
    tile(10, 10)->removeOverlay(OVERLAY_ROAD);
    tile(10, 10)->removeOverlay(OVERLAY_MINE);
    // Good 3 is still on the tile, yet an unknown good alone brings neither a delete item nor
    // Clear Tile.
    EXPECT_EQ(open(centre(10, 10)), (Items{{"Toggle Grid", 1}, {"", 0}, {"Properties", 4}}));
    EXPECT_EQ(doc().GetUndoCount(), 0);
}

TEST_F(ContextMenuTest, EachChoiceHasItsEffectAndUndoStep)
{
    putGood(10, 10, 0);
    tile(10, 10)->addOverlay(OVERLAY_ROAD);
    tile(10, 10)->addOverlay(OVERLAY_FORTRESS);
    // Cleared after the direct edits, so that the modified flag checked below can only come from
    // the menu item.
    doc().SetModifiedFlag(FALSE);

    open(centre(10, 10), 2);
    EXPECT_EQ(tile(10, 10)->getGood(), -1);
    EXPECT_EQ(world().getGoods(0), 0);
    EXPECT_TRUE(doc().IsModified());
    // Steps are indexed from the oldest, so each later command's label is found at the next higher
    // index.
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Delete Spice");
    EXPECT_EQ(doc().Mac_GetContextMenu(), nullptr);  // destroyed once carried out

    open(centre(10, 10), 5 + OVERLAY_ROAD);
    EXPECT_FALSE(tile(10, 10)->hasOverlay(OVERLAY_ROAD));
    EXPECT_TRUE(tile(10, 10)->hasOverlay(OVERLAY_FORTRESS));
    ASSERT_EQ(doc().GetUndoCount(), 2);
    EXPECT_EQ(std::string(doc().GetUndoLabel(1)), overlay(OVERLAY_ROAD));

    // The fortress is still there from the start; with the good put back, Clear Tile has both
    // kinds of thing to remove.
    putGood(10, 10, 0);
    open(centre(10, 10), 3);
    EXPECT_EQ(tile(10, 10)->getGood(), -1);
    EXPECT_FALSE(tile(10, 10)->hasOverlay(OVERLAY_FORTRESS));
    EXPECT_EQ(world().getGoods(0), 0);
    ASSERT_EQ(doc().GetUndoCount(), 3);
    EXPECT_EQ(std::string(doc().GetUndoLabel(2)), "Clear Tile");

    // Undo brings the cleared tile back.
    ASSERT_TRUE(doc().Undo());
    // The good was put back by hand after the previous step, so finding it here shows that the
    // step holds the map as it was just before the clearing.
    EXPECT_EQ(world().getTilePtr(10, 10)->getGood(), 0);
    EXPECT_TRUE(world().getTilePtr(10, 10)->hasOverlay(OVERLAY_FORTRESS));

    // The grid toggles without an undo step; a dismissed menu does nothing.
    const int steps = doc().GetUndoCount();
    const bool grid = view().m_bShowGrid != 0;
    open(centre(10, 10), 1);
    EXPECT_NE((view().m_bShowGrid != 0), grid);
    open(centre(10, 10));
    EXPECT_EQ(doc().GetUndoCount(), steps);
}

TEST_F(ContextMenuTest, AChoiceThatFindsNothingLeftLeavesNoStepAndKeepsTheRedoSteps)
{
    putGood(10, 10, 0);
    tile(10, 10)->addOverlay(OVERLAY_ROAD);
    open(centre(10, 10), 5 + OVERLAY_ROAD);
    // Undoing the road's deletion leaves no undo step and one redo step, the state each pass below
    // must preserve.
    ASSERT_TRUE(doc().Undo());
    ASSERT_EQ(doc().GetRedoCount(), 1);
    // Each item, chosen from a menu built while the tile still had it and carried out once
    // something else has taken it away.
    for (const long item : {long(V::CONTEXT_DELETE_GOOD), long(V::CONTEXT_DELETE_OVERLAY) + OVERLAY_ROAD,
                            long(V::CONTEXT_CLEAR_TILE)})
    {
        SCOPED_TRACE(item);
        // The pass before stripped the tile, so it is furnished again by direct edits, which leave
        // the step lists alone.
        putGood(10, 10, 0);
        tile(10, 10)->addOverlay(OVERLAY_ROAD);
        // Only builds the menu. open() would carry the item out straight away, with no chance to
        // empty the tile in between.
        doc().Mac_DoContextMenu(nullptr, centre(10, 10));
        tile(10, 10)->setGood(-1);
        tile(10, 10)->removeOverlay(OVERLAY_ROAD);
        doc().SetModifiedFlag(FALSE);
        doc().Mac_DoContextMenu(reinterpret_cast<CWnd*>(static_cast<uintptr_t>(item)), centre(10, 10));
        EXPECT_EQ(doc().GetUndoCount(), 0);
        EXPECT_EQ(doc().GetRedoCount(), 1);
        EXPECT_FALSE(doc().IsModified());
    }
}

TEST_F(ContextMenuTest, DeletingTheRiverTakesItFromTheNearestVertex)
{
    // The point lies 24 pixels above the centre, still inside the diamond, whose half height is
    // 32, but close to its top corner.
    const CPoint p = centre(10, 10) + CPoint(0, -24);
    const CPoint vertex = view().PixelToVertex(p);
    world().AddRiverToVertex(vertex);
    ASSERT_NE(world().GetRiverAtVertex(vertex), -1);
    const Items items = open(p);
    // Stops the test before items[2] could index past the end of a shorter list.
    ASSERT_GE(items.size(), 4u);
    // The river is overlay 0, so its number is 5 + 0; it follows the grid item and a separator.
    EXPECT_EQ(items[2], (std::pair<std::string, long>{overlay(OVERLAY_RIVER), 5}));
    open(p, 5);
    EXPECT_EQ(world().GetRiverAtVertex(vertex), -1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(doc().GetUndoCount() - 1)), overlay(OVERLAY_RIVER));
}

}  // namespace

namespace
{
TEST_F(ContextMenuTest, PropertiesShowsTheTileSheet)
{
    RegisterSheetWindows();
    MFC_ResetControllers();
    auto& driver = *NSApp()->scriptedModalDriver();
    driver.clear();
    driver.clearRecords();
    // The answer must be queued before the menu item runs, since the sheet is modal and is dealt
    // with inside that call.
    driver.push("Tile", [](NSWindow* w) { w->userPressEscape(); });
    open(centre(10, 10), 4);
    EXPECT_EQ(driver.sessions(), std::vector<std::string>{"Tile"});
    // Nothing pending means the queued Escape was used by the sheet.
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(driver.failures().empty());
    EXPECT_EQ(doc().GetUndoCount(), 0);
    driver.clear();
    MFC_ResetControllers();
}
}  // namespace
