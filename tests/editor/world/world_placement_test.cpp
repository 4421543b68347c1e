// What may stand where: overlays, goods, huts, camps and starting locations; goods validation and
// the goods list's deletions; the drawing offset.
#include <gtest/gtest.h>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

namespace {

// Asks a small world what may stand on a grassland, a hills and a coast tile, and checks how the
// map's goods follow changes to the goods list. The fixture sets rules and map before each test;
// the tests then alter the rules, or put overlays and goods straight on tiles, before asking. A
// placement question carries a flag for new placement, which also refuses a tile that already
// holds the thing asked about. The message tests hand over a record whose data pointer or index
// tells the world what to fill in or renumber.
class WorldPlacementTest : public WorldTest
{
protected:
    void SetUp() override
    {
        // These bonuses decide two rows of the overlay table: food lets grassland be irrigated,
        // shields let hills be mined, and neither terrain is given the other's bonus.
        rules().terrains[TERRAIN_GRASSLAND].setBonusFood(1);
        rules().terrains[TERRAIN_HILLS].setBonusShields(2);
        newMap(0);
        paint(2, 2, TERRAIN_GRASSLAND);
        paint(4, 2, TERRAIN_HILLS);
        paint(6, 2, TERRAIN_COAST);
    }
    Tile* grass() { return tile(2, 2); }
    Tile* hills() { return tile(4, 2); }
    Tile* coast() { return tile(6, 2); }
    // The vertex is (-1, -1) throughout, so a river question here is about the tile and not about
    // the arms at a real vertex.
    bool can(Tile* p, EOverlayTypes e, bool bNew = true) { return world().CanManuallyPlaceOverlayAt(p, e, CPoint(-1, -1), bNew); }
};

TEST_F(WorldPlacementTest, OverlayTable)
{
    struct Case { EOverlayTypes overlay; bool onGrass, onHills, onCoast; };
    const Case kCases[] = {
        {OVERLAY_RIVER, true, true, false},
        {OVERLAY_GOODY_HUT, true, true, false},
        {OVERLAY_BARB_CAMP, true, true, false},
        {OVERLAY_FORTRESS, true, true, false},
        {OVERLAY_IRRIGATION, true, false, false},
        {OVERLAY_MINE, false, true, false},
        {OVERLAY_RAILROAD, true, true, false},
        {OVERLAY_ROAD, true, true, false},
        {OVERLAY_POLLUTION, true, true, true},
        {OVERLAY_START_LOC, false, false, false}, // no start units
    };
    // Nothing is placed between the questions, so no row depends on the one before it.
    for (const Case& c : kCases)
    {
        EXPECT_EQ(can(grass(), c.overlay), c.onGrass) << c.overlay;
        EXPECT_EQ(can(hills(), c.overlay), c.onHills) << c.overlay;
        EXPECT_EQ(can(coast(), c.overlay), c.onCoast) << c.overlay;
    }
}

TEST_F(WorldPlacementTest, PlacingNewRefusesWhatIsThereAndHutsAndCampsExcludeEachOther)
{
    grass()->addOverlay(OVERLAY_ROAD);
    EXPECT_FALSE(can(grass(), OVERLAY_ROAD));
    // With bNew false, an overlay already on the tile no longer counts against itself.
    EXPECT_TRUE(can(grass(), OVERLAY_ROAD, false));

    grass()->addOverlay(OVERLAY_GOODY_HUT);
    EXPECT_FALSE(can(grass(), OVERLAY_GOODY_HUT));
    EXPECT_TRUE(can(grass(), OVERLAY_GOODY_HUT, false));
    EXPECT_FALSE(can(grass(), OVERLAY_BARB_CAMP));
    // The flag lifts only the check for the same overlay. A hut still keeps a camp out, and below
    // a camp keeps a hut out.
    EXPECT_FALSE(can(grass(), OVERLAY_BARB_CAMP, false));

    hills()->addOverlay(OVERLAY_BARB_CAMP);
    EXPECT_FALSE(can(hills(), OVERLAY_GOODY_HUT, false));
}

// A land unit opens land, a sea unit opens water and an air unit opens both. The permissions of
// the two start units add up, so units 0 and 1 together open grass and coast, while -1 in both
// slots opens nothing.
TEST_F(WorldPlacementTest, StartingLocationsFollowTheStartUnitsClasses)
{
    rules().units.resize(3);
    rules().units[0].setTriad(TRIAD_LAND);
    rules().units[1].setTriad(TRIAD_SEA);
    rules().units[2].setTriad(TRIAD_AIR);
    struct Case { int unit1, unit2; bool onLand, onWater; };
    const Case kCases[] = {
        {-1, -1, false, false}, {0, -1, true, false}, {-1, 1, false, true},
        {0, 1, true, true},     {2, -1, true, true},
    };
    for (const Case& c : kCases)
    {
        rules().rules.setValue(RULES_START_UNIT_1, c.unit1);
        rules().rules.setValue(RULES_START_UNIT_2, c.unit2);
        EXPECT_EQ(can(grass(), OVERLAY_START_LOC), c.onLand) << c.unit1 << " " << c.unit2;
        EXPECT_EQ(can(coast(), OVERLAY_START_LOC), c.onWater) << c.unit1 << " " << c.unit2;
    }
    // The last row left the air unit in the rules, so the terrain is still permitted and the
    // refusal can only come from the overlay just added.
    grass()->addOverlay(OVERLAY_START_LOC);
    EXPECT_FALSE(can(grass(), OVERLAY_START_LOC));
    EXPECT_TRUE(can(grass(), OVERLAY_START_LOC, false));
    hills()->addOverlay(OVERLAY_GOODY_HUT);
    EXPECT_FALSE(can(hills(), OVERLAY_START_LOC, false));
}

TEST_F(WorldPlacementTest, MissingRecordsRefuseWithoutCrashing)
{
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    // Failed checks raise alerts, and the script must answer them for the test to run on.
    alerts.pressAlways("OK");
    // A start unit the unit list lacks gives no permission.
    rules().rules.setValue(RULES_START_UNIT_1, 7);
    EXPECT_FALSE(can(grass(), OVERLAY_START_LOC));
    // No general rules record.
    rules().counts[FOURCC_RULE] = 0;
    // Unit 0 now exists and is named as a start unit, so the refusal no longer rests on a missing
    // unit.
    rules().units.resize(1);
    rules().rules.setValue(RULES_START_UNIT_1, 0);
    EXPECT_FALSE(can(grass(), OVERLAY_START_LOC));
    // No terrain records at all.
    rules().terrains.clear();
    EXPECT_FALSE(can(grass(), OVERLAY_IRRIGATION));
    EXPECT_FALSE(world().CanManuallyPlaceGoodAt(grass(), 0, true));
    // Only a lower bound: the test asks that the missing records be reported, not how often.
    EXPECT_GE(alerts.checkCount(), 1u);
}

// Wheat becomes good 0 and gems good 1. Hills permit only gems, so wheat is refused at (4, 2)
// although that tile is free.
TEST_F(WorldPlacementTest, GoodsNeedTheTerrainsPermissionAndAFreeTile)
{
    const int wheat = rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    const int gems = rules().addGood(GOOD_LUXURY, {TERRAIN_GRASSLAND, TERRAIN_HILLS});
    EXPECT_TRUE(world().CanManuallyPlaceGoodAt(2, 2, wheat, true));
    EXPECT_FALSE(world().CanManuallyPlaceGoodAt(4, 2, wheat, true));
    grass()->setGood(wheat);
    EXPECT_FALSE(world().CanManuallyPlaceGoodAt(2, 2, gems, true));
    // Replacing skips the free-tile check but not the terrain's permission.
    EXPECT_TRUE(world().CanManuallyPlaceGoodAt(2, 2, gems, false));
    // A good beyond what the terrain record knows is not allowed there.
    EXPECT_FALSE(world().CanManuallyPlaceGoodAt(4, 2, 5, false));
    // As with good 5, the flag is false, so the index itself is what refuses.
    EXPECT_FALSE(world().CanManuallyPlaceGoodAt(4, 2, -1, false));
}

TEST_F(WorldPlacementTest, ValidateGoodsDropsGoodsTheListNoLongerHasAndRecounts)
{
    for (int g = 0; g < 6; ++g)
        rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND, TERRAIN_OCEAN});
    // Brings the map's counts up to six goods before any is put on a tile.
    world().ValidateGoods(FALSE);
    for (int g = 0; g < 6; ++g)
        world().getTilePtr(10 + g)->setGood(g);
    // A second tile with good 1, so that its recount must give 2 (tiles 11 and 20) while good 3
    // gives 1 (tile 13).
    world().getTilePtr(20)->setGood(1);
    // Goods 4 and 5 leave the list; they stand on tiles 14 and 15, which must end at -1.
    rules().goods.resize(4);
    world().ValidateGoods(FALSE);
    EXPECT_EQ(world().numGoodsCounts(), 4);
    EXPECT_EQ(world().getTilePtr(14)->getGood(), -1);
    EXPECT_EQ(world().getTilePtr(15)->getGood(), -1);
    EXPECT_EQ(world().getTilePtr(13)->getGood(), 3);
    EXPECT_EQ(world().getGoods(1), 2);
    EXPECT_EQ(world().getGoods(3), 1);

    // Nobody answering for goods is no goods at all.
    rules().listed.erase(FOURCC_GOOD);
    world().ValidateGoods(FALSE);
    EXPECT_EQ(world().numGoodsCounts(), 0);
    EXPECT_EQ(world().getTilePtr(10)->getGood(), -1);
}

// Tiles 10 to 14 hold goods 0 to 4. When good 2 goes, tile 12 loses its good, and the higher
// numbers move down by one: 3 becomes 2 on tile 13, and 4 becomes 3 on tile 14.
TEST_F(WorldPlacementTest, DeletingAGoodRenumbersTheMap)
{
    for (int g = 0; g < 5; ++g)
        rules().addGood(GOOD_BONUS, {TERRAIN_OCEAN});
    world().ValidateGoods(FALSE);
    for (int g = 0; g < 5; ++g)
        world().getTilePtr(10 + g)->setGood(g);
    // The record leaves the list and the terrains' permissions before the message goes out, so the
    // world renumbers against rules that are already shortened.
    rules().goods.erase(rules().goods.begin() + 2);
    for (TerrainInfo& t : rules().terrains)
        t.remGood(2);
    CMessageData md;
    md.SetData(FOURCC_GOOD, LPARAM(0), 2);
    EXPECT_EQ(doc().QuerySiblings(SIBMSG_RECORDDELETED, reinterpret_cast<LPARAM>(&md), CScenarioChunk::CHUNK_RULES), 0);
    EXPECT_EQ(world().getTilePtr(12)->getGood(), -1);
    EXPECT_EQ(world().getTilePtr(13)->getGood(), 2);
    EXPECT_EQ(world().getTilePtr(14)->getGood(), 3);
    ASSERT_EQ(world().numGoodsCounts(), 4);
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(world().getGoods(g), 1) << g;
}

TEST_F(WorldPlacementTest, WorldQueriesAnswerTheirSections)
{
    int n = -1;
    void* pv = nullptr;
    CMessageData md;
    // Returns 1 when the world owns the section and 0 when it does not; the answer itself arrives
    // through the pointer passed as data.
    auto ask = [&](UINT msg, DWORD code, int index, LPARAM data) {
        md.SetData(code, data, index);
        return world().OnQuerySiblings(msg, reinterpret_cast<LPARAM>(&md));
    };
    EXPECT_EQ(ask(SIBMSG_GETCOUNT, FOURCC_TILE, -1, LPARAM(&n)), 1);
    // A 40 x 40 map has a tile only where x + y is even: 40 * 40 / 2 = 800.
    EXPECT_EQ(n, 800);
    EXPECT_EQ(ask(SIBMSG_GETCOUNT, FOURCC_WCHR, -1, LPARAM(&n)), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ask(SIBMSG_GETDATA, FOURCC_TILE, 7, LPARAM(&pv)), 1);
    EXPECT_EQ(pv, world().getTilePtr(7));
    EXPECT_EQ(ask(SIBMSG_GETDATA, FOURCC_WMAP, -1, LPARAM(&pv)), 1);
    // The answer travels as a void pointer, so it must be compared with the address of the
    // WorldMap base, which need not equal that of the whole world object.
    EXPECT_EQ(pv, static_cast<WorldMap*>(&world()));
    EXPECT_EQ(ask(SIBMSG_GETDATA, FOURCC_TIMP, TERRAFORM_ROAD, LPARAM(&pv)), 1);
    EXPECT_EQ(pv, &world().getTerrainImpInfo(TERRAFORM_ROAD));
    EXPECT_EQ(ask(SIBMSG_GETCOUNT, FOURCC_TERR, -1, LPARAM(&n)), 0);

    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // Starts as a non-null pointer, so the null found below must have been written by the query.
    pv = &n;
    // Indices run from 0 to 799, so 800 is the first one out of range. The query still counts as
    // answered, with a null pointer and one failed check.
    EXPECT_EQ(ask(SIBMSG_GETDATA, FOURCC_TILE, 800, LPARAM(&pv)), 1);
    EXPECT_EQ(pv, nullptr);
    EXPECT_EQ(alerts.checkCount(), 1u);
}

TEST_F(WorldPlacementTest, XOffsetIsHalfATileWithoutXWrap)
{
    world().setFlags(WMAP_WRAP_X);
    EXPECT_EQ(world().GetXOffset(), 0);
    // setFlags replaces the whole set, so naming only polar ice also clears the x wrap.
    world().setFlags(WMAP_POLAR_ICE);
    EXPECT_EQ(world().GetXOffset(), 64);
}

} // namespace
