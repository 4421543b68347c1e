// The world's size from the world size rules, new maps, record queries and generation.
#include <gtest/gtest.h>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

namespace {

using WorldSizeTest = WorldTest;

// InitWorldSize takes the record that the characteristics' world size selects and brings its
// figures into range: width and height into 16 to 256 and down to an even number, the start
// distance into 1 to 256 with odd values kept.
TEST_F(WorldSizeTest, SizeRecordIsClampedAndMadeEven)
{
    struct Case { int w, h, dist; int wantW, wantH, wantDist; };
    // The rows reach both ends of the ranges: 3 and 15 rise to 16, 300 and 257 fall to 256, 17 and
    // 99 round down to 16 and 98, and the distances 0 and -5 become 1. The distance 7 stays, as it
    // need not be even.
    const Case kCases[] = {
        {17, 300, 0, 16, 256, 1},
        {3, 15, 300, 16, 16, 256},
        {257, 99, 7, 256, 98, 7},
        {64, 32, -5, 64, 32, 1},
    };
    for (const Case& c : kCases)
    {
        rules().worldSizes[1].setWidth(c.w);
        rules().worldSizes[1].setHeight(c.h);
        rules().worldSizes[1].setMinStartDistance(c.dist);
        world().getWorldCharacteristics().setWorldSize(1);
        ASSERT_TRUE(world().InitWorldSize());
        EXPECT_EQ(world().getWidth(), c.wantW) << c.w;
        EXPECT_EQ(world().getHeight(), c.wantH) << c.h;
        EXPECT_EQ(world().getDistBetweenPlayers(), c.wantDist) << c.dist;
    }
}

TEST_F(WorldSizeTest, MissingSizeRecordChangesNothing)
{
    // Records 0 and 1 are left, so size 3 has none. InitWorldSize must fail before it writes a
    // figure, and OnNewDocument passes the failure on. The fixture has made no map yet, so the
    // world stays invalid.
    rules().worldSizes.resize(2);
    world().getWorldCharacteristics().setWorldSize(3);
    const int w = world().getWidth();
    EXPECT_FALSE(world().InitWorldSize());
    EXPECT_FALSE(world().OnNewDocument());
    EXPECT_EQ(world().getWidth(), w);
    EXPECT_FALSE(world().isValid());
}

TEST_F(WorldSizeTest, PlayerCountIsAnnouncedOnlyWhenItChanges)
{
    world().setNumPlayers(8);
    world().getWorldCharacteristics().setWorldSize(2); // 8 players
    // Cleared here so that the count below covers only what InitWorldSize offers.
    rules().offered.clear();
    ASSERT_TRUE(world().InitWorldSize());
    EXPECT_EQ(rules().offeredCount(SIBMSG_SETNUMPLAYERS), 0u);

    rules().worldSizes[3].setNumPlayers(40); // clamped to 16
    world().getWorldCharacteristics().setWorldSize(3);
    ASSERT_TRUE(world().InitWorldSize());
    ASSERT_EQ(rules().offeredCount(SIBMSG_SETNUMPLAYERS), 1u);
    EXPECT_EQ(world().getNumPlayers(), 16);
    // The message carries the clamped count in its index, not the record's 40.
    for (const auto& m : rules().offered)
        if (m.message == SIBMSG_SETNUMPLAYERS)
        {
            EXPECT_EQ(m.fourCC, FOURCC_WMAP);
            EXPECT_EQ(m.index, 16);
            EXPECT_EQ(m.data, 0);
        }
}

TEST_F(WorldSizeTest, CustomPlayersKeepTheirCount)
{
    // With customised players the record still sets the size, 40 wide for size 0, but its player
    // count is passed over and nothing is announced.
    doc().SetCustomPlayers(TRUE);
    world().setNumPlayers(8);
    world().getWorldCharacteristics().setWorldSize(0); // 4 players
    rules().offered.clear();
    ASSERT_TRUE(world().InitWorldSize());
    EXPECT_EQ(world().getNumPlayers(), 8);
    EXPECT_EQ(world().getWidth(), 40);
    EXPECT_EQ(rules().offeredCount(SIBMSG_SETNUMPLAYERS), 0u);
}

TEST_F(WorldSizeTest, ClearMapTakesTheCurrentSizeAndResetsCharacteristics)
{
    // The three values start away from their default of 1 so that the reset shows. World size 4
    // has to survive the reset, since it selects the record. The reference is read again after
    // newMap, as the characteristics are reset in place.
    WorldCharacteristics& wc = world().getWorldCharacteristics();
    wc.setSavedAridity(0);
    wc.setLandmass(2);
    wc.setTemperature(0);
    newMap(4);
    EXPECT_EQ(world().getWidth(), 160);
    EXPECT_EQ(world().getHeight(), 150);
    // One tile for every two grid positions, here 12000.
    EXPECT_EQ(world().numTiles(), 160 * 150 / 2);
    EXPECT_EQ(wc.getWorldSize(), 4);
    EXPECT_EQ(wc.getSavedAridity(), 1);
    EXPECT_EQ(wc.getLandmass(), 1);
    EXPECT_EQ(wc.getTemperature(), 1);
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(world().getTilePtr(i)->getTerrain(), TERRAIN_OCEAN);
}

TEST_F(WorldSizeTest, QueryScenarioDataCountsAndFetches)
{
    rules().addGood(GOOD_BONUS, {});
    rules().addGood(GOOD_LUXURY, {});
    rules().addGood(GOOD_STRATEGIC, {});
    // A marker that is never followed: it tells a pointer set to null from one left alone.
    void* pv = reinterpret_cast<void*>(0x1);
    // The result is the number of records even when the fetch finds nothing. Index 5 is past the
    // three goods and nulls the pointer; -1 asks for the count alone and leaves the pointer as it
    // was.
    EXPECT_EQ(world().queryScenarioData(FOURCC_GOOD, 5, &pv), 3);
    EXPECT_EQ(pv, nullptr);
    pv = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(world().queryScenarioData(FOURCC_GOOD, -1, &pv), 3);
    EXPECT_EQ(pv, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(world().queryScenarioData(FOURCC_GOOD, 1, &pv), 3);
    EXPECT_EQ(pv, &rules().goods[1]);
    // A type nobody owns.
    EXPECT_EQ(world().queryScenarioData(makeFourCC("ZZZZ"), 0, &pv), -1);
    EXPECT_EQ(pv, nullptr);
}

TEST_F(WorldSizeTest, GenerationWithASeedIsReproducibleAndKeepsTheSeed)
{
    world().getWorldCharacteristics().setWorldSize(0);
    world().buildWorld(4242);
    ASSERT_TRUE(world().isValid());
    EXPECT_EQ(world().getSeed(), 4242u);
    std::vector<uint32_t> first;
    // The river goes in from bit 16 upwards, so one comparison per tile covers terrain and river.
    for (int i = 0; i < world().numTiles(); ++i)
        first.push_back(world().getTilePtr(i)->getTerrainBits() | (uint32_t(world().getTilePtr(i)->getRiver()) << 16));
    // This build runs over the first one's map, so a match also shows that no old tile or
    // generator state affects the result.
    world().buildWorld(4242);
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(first[size_t(i)],
                  world().getTilePtr(i)->getTerrainBits() | (uint32_t(world().getTilePtr(i)->getRiver()) << 16));
}

TEST_F(WorldSizeTest, SeedZeroDrawsAFreshSeedThatRebuildsTheSameMap)
{
    world().getWorldCharacteristics().setWorldSize(0);
    world().buildWorld(0);
    // Seed 0 is a request, not a seed: getSeed gives the number drawn in its place, which is what
    // a rebuild needs.
    const uint32_t seed = world().getSeed();
    EXPECT_NE(seed, 0u);
    std::vector<uint32_t> first;
    for (int i = 0; i < world().numTiles(); ++i)
        first.push_back(world().getTilePtr(i)->getTerrainBits());
    // A different map in between keeps the last comparison from passing on tiles left over from
    // the first build.
    world().buildWorld(0);
    const uint32_t other = world().getSeed();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, seed);
    world().buildWorld(seed);
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(first[size_t(i)], world().getTilePtr(i)->getTerrainBits());
}

} // namespace
