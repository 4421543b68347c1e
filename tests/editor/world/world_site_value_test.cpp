// The start-site score of the random map.
#include <gtest/gtest.h>

#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

namespace {

class WorldSiteValueTest : public WorldTest
{
protected:
    void SetUp() override
    {
        for (int t = 0; t < NUM_TERRAINS; ++t)
        {
            rules().terrains[size_t(t)].setBonusFood(1);
            rules().terrains[size_t(t)].setResourceValue(RESOURCE_FOOD, 2);
            rules().terrains[size_t(t)].setResourceValue(RESOURCE_SHIELDS, 1);
        }
        newMap(0);
        paintAll(TERRAIN_GRASSLAND);
        world().findContinents();
    }
    int score(int x, int y) { return world().startLocSiteValue(x, y); }
};

TEST_F(WorldSiteValueTest, UnusableSitesScoreOne)
{
    const int good = score(10, 10);
    EXPECT_GT(good, 1);
    paint(10, 10, TERRAIN_MOUNTAINS);
    EXPECT_EQ(score(10, 10), 1);
    paint(10, 10, TERRAIN_GRASSLAND);
    tile(12, 10)->setCityIndex(0);
    EXPECT_EQ(score(10, 10), 1);
    tile(12, 10)->setCityIndex(-1);
    rules().terrains[TERRAIN_GRASSLAND].setBonusFood(0);
    EXPECT_EQ(score(10, 10), 1);
    rules().terrains[TERRAIN_GRASSLAND].setBonusFood(1);
    for (int t = 0; t < NUM_TERRAINS; ++t)
        rules().terrains[size_t(t)].setResourceValue(RESOURCE_FOOD, 0);
    EXPECT_EQ(score(10, 10), 1);
}

TEST_F(WorldSiteValueTest, WaterNeighboursDivideTheScore)
{
    // All land around: divided by 1. Three water neighbours: by 4. A river on the site gives both
    // fresh water, and water's extra food keeps it in the same class as the land, so the rest of
    // the score is the same for both.
    tile(10, 10)->setRiver(RIVER_NE);
    const int inland = score(10, 10);
    paint(11, 9, TERRAIN_COAST);
    paint(12, 10, TERRAIN_COAST);
    paint(11, 11, TERRAIN_COAST);
    world().findContinents();
    const int coastal = score(10, 10);
    EXPECT_GT(inland, 1000);
    EXPECT_EQ(coastal, inland / 4);
}

TEST_F(WorldSiteValueTest, MissingRecordsScoreOne)
{
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    tile(12, 10)->setGood(3); // no such good
    EXPECT_EQ(score(10, 10), 1);
    tile(12, 10)->setGood(-1);
    rules().terrains.resize(2); // no grassland record
    EXPECT_EQ(score(10, 10), 1);
    EXPECT_GE(alerts.checkCount(), 1u);
}

} // namespace
