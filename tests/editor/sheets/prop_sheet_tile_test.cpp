// The tile sheet through the document: what the tile page shows and allows, changes that OK keeps
// as one undo step and Cancel takes back, and the pages a tile with a city or units gets.
#include <gtest/gtest.h>

#include "editor/sheets/prop_sheet_tile.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "tests/editor/sheets/sheet_test_support.h"

namespace
{
// These tests drive the tile sheet as a user would and check both its controls and the document
// behind it. The fixture fills the fake rules first and then paints a map that is grassland except
// for one ocean tile. A test prepares a tile, queues a script with whenShown and only then calls
// ShowTileProperties, whose modal run plays the script against the shown window. Edits reach the
// live tile while the sheet is open, so the scripts can check the tile itself, and the checks
// after the call cover what OK or Escape left in the tile, the undo list and the modified flags.
class TileSheetTest : public SheetTest
{
protected:
    TileSheetTest()
    {
        // Indexed by terrain number, so the order has to match the TERRAIN_ constants and there
        // must be at least NUM_TERRAINS names for the loop below.
        const char* kNames[] = {"Desert", "Plains", "Grassland", "Tundra", "Flood Plain", "Hills",
                                "Mountains", "Forest", "Jungle", "Coast", "Sea", "Ocean"};
        for (int t = 0; t < NUM_TERRAINS; ++t)
            rules().terrains[size_t(t)].setName(kNames[t]);
        rules().terrains[TERRAIN_GRASSLAND].setBonusFood(1);  // irrigation, no mine
        // The terrain lists decide which goods the pop-up offers: grassland gets Wheat and Wine,
        // desert only Oil, and ocean none.
        m_nWheat = rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
        m_nWine = rules().addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND, TERRAIN_HILLS});
        m_nOil = rules().addGood(GOOD_STRATEGIC, {TERRAIN_DESERT});
        rules().goods[size_t(m_nWheat)].setName("Wheat");
        rules().goods[size_t(m_nWine)].setName("Wine");
        rules().goods[size_t(m_nOil)].setName("Oil");
        rules().barbarianTribes = {"Goths", "Huns", "Vandals"};
        // The order matters: Barbarians become race 0, Romans 1 and Greeks 2, which the start
        // location test relies on.
        rules().addRace("Barbarians");
        rules().addRace("Romans");
        rules().addRace("Greeks");
        newMap();
        paintAll(TERRAIN_GRASSLAND);
        // Has to follow paintAll, which would otherwise turn this tile back into grassland.
        paint(2, 0, TERRAIN_OCEAN);
    }

    // Returns the entries in pop-up order, so that one comparison checks the texts, their number
    // and the positions the scripts select by.
    static std::vector<std::string> titles(NSPopUpButton* pPopUp)
    {
        std::vector<std::string> out;
        for (NSInteger i = 0; i < pPopUp->numberOfItems(); ++i)
            out.push_back(pPopUp->itemTitleAtIndex(i));
        return out;
    }

    int m_nWheat = -1, m_nWine = -1, m_nOil = -1;
};

TEST_F(TileSheetTest, ShowsTheTerrainTheGoodsThatMayStandAndWhichOverlaysMayBeSet)
{
    Tile* pTile = tile(0, 0);
    pTile->setGood(m_nOil);  // not allowed on grassland: the pop-up has no entry for it
    pTile->addOverlay(OVERLAY_START_LOC);
    whenShown("Tile", [&](NSWindow* w) {
        EXPECT_EQ(control<NSTextField>(w, "tile_terrainLabel")->stringValue(), "Grassland");
        NSPopUpButton* pGoods = control<NSPopUpButton>(w, "tile_goodCombo");
        EXPECT_EQ(titles(pGoods), (std::vector<std::string>{"None", "Wheat", "Wine"}));
        // The tile still holds Oil, but with no entry for it the selection rests on "None".
        EXPECT_EQ(pGoods->indexOfSelectedItem(), 0);
        NSPopUpButton* pStart = control<NSPopUpButton>(w, "tile_slocCombo");
        // Race 0 is left out and "None" takes entry 0, so a playable race's entry number equals
        // its race number.
        EXPECT_EQ(titles(pStart), (std::vector<std::string>{"None", "Romans", "Greeks"}));
        EXPECT_EQ(pStart->indexOfSelectedItem(), 1);  // race 1's entry
        EXPECT_FALSE(pStart->isEnabled());
        // A start location keeps camps and huts off the tile.
        EXPECT_FALSE(control<NSPopUpButton>(w, "tile_barbCombo")->isEnabled());
        EXPECT_FALSE(control<NSButton>(w, "tile_goodyCheck")->isEnabled());
        EXPECT_TRUE(control<NSButton>(w, "tile_irrigationCheck")->isEnabled());
        EXPECT_FALSE(control<NSButton>(w, "tile_mineCheck")->isEnabled());
        // The city and unit tabs are gone for a tile with neither.
        EXPECT_EQ(control<NSTabView>(w, "_tab")->numberOfTabViewItems(), 1);
        w->userPressEscape();
    });
    doc().ShowTileProperties(pTile, 0);
    // Proves that the script really ran. Its expectations sit inside the lambda and would be
    // skipped without a failure if the sheet had never been shown.
    EXPECT_EQ(driver()->sessions(), std::vector<std::string>{"Tile"});
    EXPECT_EQ(driver()->pending(), 0u);

    Tile* pWater = tile(2, 0);
    whenShown("Tile", [&](NSWindow* w) {
        EXPECT_EQ(control<NSTextField>(w, "tile_terrainLabel")->stringValue(), "Ocean");
        EXPECT_EQ(titles(control<NSPopUpButton>(w, "tile_goodCombo")), std::vector<std::string>{"None"});
        EXPECT_FALSE(control<NSPopUpButton>(w, "tile_barbCombo")->isEnabled());
        EXPECT_FALSE(control<NSButton>(w, "tile_roadCheck")->isEnabled());
        EXPECT_TRUE(control<NSButton>(w, "tile_pollutionCheck")->isEnabled());
        w->userPressEscape();
    });
    doc().ShowTileProperties(pWater, 0);
}

TEST_F(TileSheetTest, ARailroadChecksTheRoadAndACampPlacedOnTheMapShowsNoTribe)
{
    Tile* pTile = tile(0, 0);
    pTile->addOverlay(OVERLAY_BARB_CAMP);  // a camp from the map: tribe 75, past the three tribes
    whenShown("Tile", [&](NSWindow* w) {
        NSPopUpButton* pTribes = control<NSPopUpButton>(w, "tile_barbCombo");
        EXPECT_EQ(titles(pTribes), (std::vector<std::string>{"None", "Goths", "Huns", "Vandals"}));
        // A tribe number with no entry leaves the pop-up without a selection, which differs from
        // entry 0, "None", meaning no camp.
        EXPECT_EQ(pTribes->indexOfSelectedItem(), -1);
        NSButton* pRail = control<NSButton>(w, "tile_railroadCheck");
        NSButton* pRoad = control<NSButton>(w, "tile_roadCheck");
        EXPECT_EQ(pRoad->state(), NSOffState);
        // One click has to set two things: the road box in the window and the road on the live
        // tile, since a railroad includes a road.
        pRail->userClick();
        EXPECT_EQ(pRoad->state(), NSOnState);
        EXPECT_TRUE(pTile->isRoad());
        pTribes->userSelectItemAtIndex(2);
        // Tribe numbers are one less than their entries because "None" comes first: entry 2,
        // "Huns", is tribe 1.
        EXPECT_EQ(pTile->getBarbCampID(), 1);
        w->userPressReturn();
    });
    doc().ShowTileProperties(pTile, 0);
    EXPECT_TRUE(pTile->isRail());
    EXPECT_TRUE(pTile->isBarbCamp());
    EXPECT_EQ(pTile->getBarbCampID(), 1);
    // The railroad, the road and the tribe changed in one showing, yet they make a single step.
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Edit Tile Properties");
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
    // The good did not change: no goods validation was asked for.
    EXPECT_EQ(rules().offeredCount(SIBMSG_VALIDATEGOODS), 0u);

    // Removing the camp: entry 0.
    whenShown("Tile", [&](NSWindow* w) {
        control<NSPopUpButton>(w, "tile_barbCombo")->userSelectItemAtIndex(0);
        w->userPressReturn();
    });
    doc().ShowTileProperties(pTile, 0);
    EXPECT_FALSE(pTile->isBarbCamp());
    // Each showing that changes something adds its own step, so the removal does not merge with
    // the earlier edit.
    EXPECT_EQ(doc().GetUndoCount(), 2);
}

TEST_F(TileSheetTest, CancelPutsTheTileBackAndOkWithoutAChangeLeavesNoStep)
{
    Tile* pTile = tile(1, 1);
    pTile->setGood(m_nWine);
    // A copy by value, because pTile points at the live tile that the script is about to change.
    const Tile before = *pTile;
    whenShown("Tile", [&](NSWindow* w) {
        NSPopUpButton* pGoods = control<NSPopUpButton>(w, "tile_goodCombo");
        // Wine is the third entry, after "None" and "Wheat", so its index is 2; the script then
        // picks Wheat at index 1.
        EXPECT_EQ(pGoods->indexOfSelectedItem(), 2);
        pGoods->userSelectItemAtIndex(1);
        control<NSButton>(w, "tile_irrigationCheck")->userClick();
        EXPECT_EQ(pTile->getGood(), m_nWheat);  // the live tile follows at once
        w->userPressEscape();
    });
    doc().ShowTileProperties(pTile, 0);
    EXPECT_EQ(pTile->getGood(), m_nWine);
    EXPECT_EQ(pTile->getMiscBits(), before.getMiscBits());
    EXPECT_FALSE(pTile->isIrrigation());
    EXPECT_EQ(doc().GetUndoCount(), 0);
    // The live tile did change while the sheet was open, so Cancel must leave neither a step nor a
    // modified flag behind.
    EXPECT_FALSE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));

    // OK alone must not count as an edit: a step is kept only when the tile differs.
    whenShown("Tile", [&](NSWindow* w) { w->userPressReturn(); });
    doc().ShowTileProperties(pTile, 0);
    EXPECT_EQ(doc().GetUndoCount(), 0);
    EXPECT_FALSE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
}

TEST_F(TileSheetTest, AnotherGoodAndOkRevalidatesTheGoodsAndUndoBringsTheOldGoodBack)
{
    Tile* pTile = tile(1, 1);
    whenShown("Tile", [&](NSWindow* w) {
        control<NSPopUpButton>(w, "tile_goodCombo")->userSelectItemAtIndex(2);
        w->userPressReturn();
    });
    doc().ShowTileProperties(pTile, 0);
    EXPECT_EQ(pTile->getGood(), m_nWine);
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Edit Tile Properties");
    // The world recounted its goods (it asked the rules for the goods list on the way).
    EXPECT_EQ(world().getGoods(m_nWine), 1);
    ASSERT_TRUE(doc().Undo());
    // The tile is looked up again instead of read through pTile, so the check holds even if undo
    // rebuilds the map's tiles. -1 means no good, as the tile had before the edit.
    EXPECT_EQ(world().getTilePtr(1, 1)->getGood(), -1);
}

TEST_F(TileSheetTest, ATileWithACityOrUnitsShowsTheirTabsAndTheLastPageIsRemembered)
{
    Tile* pTile = tile(0, 0);
    // Setting the indexes on the tile is enough for the tabs to appear. With both set, the order
    // is tile 0, city 1, unit 2.
    pTile->setCityIndex(0);
    pTile->setStackIndex(3);
    whenShown("Tile", [&](NSWindow* w) {
        NSTabView* pTabs = control<NSTabView>(w, "_tab");
        ASSERT_EQ(pTabs->numberOfTabViewItems(), 3);
        EXPECT_EQ(pTabs->indexOfSelectedTabViewItem(), 2);
        // Leaves the sheet on the city page, which is the page the next showing has to remember.
        pTabs->userSelectTabViewItemAtIndex(1);
        w->userPressReturn();
    });
    doc().ShowTileProperties(pTile, CPropSheetTile::TILEPAGE_UNIT);

    Tile* pCityOnly = tile(1, 1);
    pCityOnly->setCityIndex(1);
    whenShown("Tile", [&](NSWindow* w) {
        NSTabView* pTabs = control<NSTabView>(w, "_tab");
        ASSERT_EQ(pTabs->numberOfTabViewItems(), 2);
        EXPECT_EQ(pTabs->tabViewItemAtIndex(1)->label(), "City");
        EXPECT_EQ(pTabs->indexOfSelectedTabViewItem(), 1);  // the city page, last shown
        w->userPressEscape();
    });
    // -1 asks for the page shown last instead of naming one; the earlier calls passed a fixed
    // page.
    doc().ShowTileProperties(pCityOnly, -1);
    // A tile without a city shows the tile page for it.
    whenShown("Tile", [&](NSWindow* w) {
        // The remembered city page has no tab here, so the selection falls back to the first one.
        EXPECT_EQ(control<NSTabView>(w, "_tab")->indexOfSelectedTabViewItem(), 0);
        w->userPressEscape();
    });
    doc().ShowTileProperties(tile(3, 1), -1);
    // Switching tabs is not an edit, even though the first showing was closed with OK.
    EXPECT_EQ(doc().GetUndoCount(), 0);
}
}  // namespace
