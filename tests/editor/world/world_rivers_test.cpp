// Rivers drawn from vertex to vertex, with their mirrored arms, marks and refusals.
#include <gtest/gtest.h>

#include "tests/editor/world/world_test_support.h"

namespace {

class WorldRiversTest : public WorldTest
{
protected:
    void SetUp() override
    {
        newMap(0);
        paintAll(TERRAIN_GRASSLAND);
    }
};

TEST_F(WorldRiversTest, APointThenItsSouthEastNeighbourMakeOneArmEach)
{
    const CPoint a(5, 4), b(6, 5);
    EXPECT_EQ(world().GetRiverAtVertex(a), -1);
    world().AddRiverToVertex(a);
    EXPECT_EQ(world().GetRiverAtVertex(a), 0);
    EXPECT_TRUE(tile(5, 3)->getMiscBits() & TILE_RIVER_MARK_S);
    world().AddRiverToVertex(b);
    EXPECT_EQ(world().GetRiverAtVertex(a), 8);
    EXPECT_EQ(world().GetRiverAtVertex(b), 1);
    // The arm runs between the tile right of a and the tile below it.
    EXPECT_EQ(tile(6, 4)->getRiver() & RIVER_SW, RIVER_SW);
    EXPECT_EQ(tile(5, 5)->getRiver() & RIVER_NE, RIVER_NE);
}

TEST_F(WorldRiversTest, AVertexWithFourArmsRefusesANewRiver)
{
    const CPoint v(5, 4);
    world().AddRiverToVertex(15, v);
    EXPECT_EQ(world().GetRiverAtVertex(v), 15);
    EXPECT_FALSE(world().CanManuallyPlaceOverlayAt(tile(5, 3), OVERLAY_RIVER, v, true));
    EXPECT_TRUE(world().CanManuallyPlaceOverlayAt(tile(5, 3), OVERLAY_RIVER, v, false));
    world().RemoveRiverFromVertex(8, v);
    EXPECT_EQ(world().GetRiverAtVertex(v), 7);
    EXPECT_TRUE(world().CanManuallyPlaceOverlayAt(tile(5, 3), OVERLAY_RIVER, v, true));
}

TEST_F(WorldRiversTest, WaterTilesGetNeitherEdgesNorMarks)
{
    paint(5, 3, TERRAIN_OCEAN);
    world().AddRiverToVertex(CPoint(5, 4));
    EXPECT_FALSE(tile(5, 3)->hasOverlay(OVERLAY_RIVER));
    EXPECT_TRUE(tile(4, 4)->getMiscBits() & TILE_RIVER_MARK_E);
    world().AddRiverToVertex(3, CPoint(5, 4));
    EXPECT_EQ(tile(5, 3)->getRiver(), 0);
    EXPECT_EQ(tile(4, 4)->getRiver() & RIVER_NE, RIVER_NE);
}

TEST_F(WorldRiversTest, DeletingAVertexRemovesTheArmsToItAndTheMarksLeftAlone)
{
    // A line of three vertices from north-west to south-east.
    const CPoint a(5, 4), b(6, 5), c(7, 6);
    world().AddRiverToVertex(a);
    world().AddRiverToVertex(b);
    world().AddRiverToVertex(c);
    EXPECT_EQ(world().GetRiverAtVertex(b), 1 | 8);
    world().RemoveRiverFromVertex(b);
    EXPECT_EQ(world().GetRiverAtVertex(b), -1);
    // a and c keep their marks as river points, or nothing is left of them.
    EXPECT_LE(world().GetRiverAtVertex(a), 0);
    EXPECT_LE(world().GetRiverAtVertex(c), 0);
    for (int x = 4; x <= 8; ++x)
        for (int y = 3; y <= 7; ++y)
            if ((x + y) % 2 == 0)
            {
                EXPECT_EQ(tile(x, y)->getRiver() & (RIVER_NE | RIVER_SE | RIVER_SW | RIVER_NW), 0) << x << "," << y;
            }
}

} // namespace
