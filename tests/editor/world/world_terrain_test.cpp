// What a terrain change does to a tile, special terrain, and what a generation's terrain
// changes do (and do not do).
#include <gtest/gtest.h>

#include <cstdlib>

#include "gamedata/radius.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

namespace {

class WorldTerrainTest : public WorldTest
{
protected:
    void SetUp() override
    {
        newMap(0);
        paintAll(TERRAIN_GRASSLAND);
    }
};

TEST_F(WorldTerrainTest, WaterTakesTheLandOnlyOverlays)
{
    Tile* p = tile(4, 4);
    p->addOverlay(OVERLAY_RAILROAD);
    p->addOverlay(OVERLAY_FORTRESS);
    p->addOverlay(OVERLAY_POLLUTION);
    p->changeTerrain(TERRAIN_OCEAN, 4, 4);
    EXPECT_FALSE(p->isRoad());
    EXPECT_FALSE(p->isRail());
    EXPECT_FALSE(p->isFort());
    EXPECT_TRUE(p->isPollution());
}

TEST_F(WorldTerrainTest, AGoodItsNewTerrainRefusesLeavesAndIsUncounted)
{
    const int g = rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    world().ValidateGoods(FALSE);
    tile(4, 4)->setGood(g);
    world().ValidateGoods(FALSE);
    ASSERT_EQ(world().getGoods(g), 1);
    tile(4, 4)->changeTerrain(TERRAIN_PLAINS, 4, 4);
    EXPECT_EQ(tile(4, 4)->getGood(), -1);
    EXPECT_EQ(world().getGoods(g), 0);
}

TEST_F(WorldTerrainTest, ALandTileTakesTheRiverBitsItsNeighboursShowIt)
{
    // North-east neighbour: a river along its south-west edge; south neighbour: through its
    // north corner.
    tile(5, 3)->setRiver(RIVER_SW);
    tile(4, 6)->setRiver(RIVER_N);
    tile(4, 4)->changeTerrain(TERRAIN_DESERT, 4, 4);
    EXPECT_EQ(tile(4, 4)->getRiver(), RIVER_NE | RIVER_S);
    // A river makes a desert a flood plain.
    EXPECT_EQ(tile(4, 4)->getTerrain(), TERRAIN_FLOOD_PLAIN);
    // Nothing around: the river byte is left as it was.
    tile(10, 10)->setRiver(RIVER_E);
    tile(10, 10)->changeTerrain(TERRAIN_PLAINS, 10, 10);
    EXPECT_EQ(tile(10, 10)->getRiver(), RIVER_E);
}

TEST_F(WorldTerrainTest, SpecialTerrainValues)
{
    Tile* p = tile(4, 4);
    EXPECT_EQ(world().PlaceSpecialTerrain(CWorld::SPECIAL_BONUS_GRASSLAND, p, FALSE), TERRAIN_GRASSLAND);
    EXPECT_EQ(world().GetSpecialTerrain(p, false), CWorld::SPECIAL_BONUS_GRASSLAND);
    EXPECT_EQ(world().GetSpecialTerrain(p, true), TERRAIN_GRASSLAND);
    // Grassland without random shields clears the shield.
    EXPECT_EQ(world().PlaceSpecialTerrain(TERRAIN_GRASSLAND, p, FALSE), TERRAIN_GRASSLAND);
    EXPECT_FALSE(p->isShield());

    p->changeTerrain(TERRAIN_FOREST, 4, 4);
    EXPECT_EQ(world().GetSpecialTerrain(p, false), TERRAIN_FOREST);
    p->changeTerrain(world().PlaceSpecialTerrain(CWorld::SPECIAL_PINE_FOREST, p, FALSE), 4, 4);
    EXPECT_TRUE(p->isEvergreenForest());
    EXPECT_EQ(world().GetSpecialTerrain(p, false), CWorld::SPECIAL_PINE_FOREST);

    p->changeTerrain(world().PlaceSpecialTerrain(CWorld::SPECIAL_SNOWY_MOUNTAINS, p, FALSE), 4, 4);
    EXPECT_FALSE(p->isEvergreenForest());
    EXPECT_EQ(world().GetSpecialTerrain(p, false), CWorld::SPECIAL_SNOWY_MOUNTAINS);
    p->changeTerrain(TERRAIN_JUNGLE, 4, 4);
    EXPECT_EQ(world().GetSpecialTerrain(p, false), TERRAIN_JUNGLE);
}

TEST_F(WorldTerrainTest, RandomShieldsAndClearingToSpecialTerrain)
{
    std::srand(7);
    world().ClearSpecialTerrain(TERRAIN_GRASSLAND, false, TRUE);
    int nShields = 0;
    for (int i = 0; i < world().numTiles(); ++i)
    {
        ASSERT_EQ(world().getTilePtr(i)->getTerrain(), TERRAIN_GRASSLAND);
        nShields += world().getTilePtr(i)->isShield();
    }
    // About one in three.
    EXPECT_GT(nShields, world().numTiles() / 5);
    EXPECT_LT(nShields, world().numTiles() / 2);

    world().ClearSpecialTerrain(CWorld::SPECIAL_SNOWY_MOUNTAINS, false, TRUE);
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(world().GetSpecialTerrain(world().getTilePtr(i), false), CWorld::SPECIAL_SNOWY_MOUNTAINS);

    const int g = rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND});
    tile(4, 4)->setGood(g);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(world().CanRandomlyPlaceShieldOnTile(tile(4, 4)));
}

TEST_F(WorldTerrainTest, GenerationChangesTerrainWithoutAlertsUndoStepsOrModifiedBits)
{
    for (int t = 0; t < NUM_TERRAINS; ++t)
        rules().terrains[size_t(t)].setBonusFood(1);
    rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND, TERRAIN_PLAINS});
    const int nUndo = doc().GetUndoCount();
    const int nModified = doc().IsModified(0xFF);
    // Any alert here fails the test (nothing is scripted).
    world().getWorldCharacteristics().setWorldSize(1);
    world().buildWorld(1234);
    EXPECT_EQ(doc().GetUndoCount(), nUndo);
    EXPECT_EQ(doc().IsModified(0xFF), nModified);

    // What the terrain changes leave on the generated map: goods only where their terrain allows
    // them, and no land-only overlay on water.
    for (int i = 0; i < world().numTiles(); ++i)
    {
        Tile* p = world().getTilePtr(i);
        if (p->getGood() != -1)
        {
            EXPECT_TRUE(world().CanManuallyPlaceGoodAt(p, p->getGood(), false)) << i;
        }
        if (p->isWater())
        {
            EXPECT_FALSE(p->isRoad() || p->isRail() || p->isFort()) << i;
        }
    }
}

} // namespace
