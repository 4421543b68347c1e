/*
 * Feeds hand-built bytes to the loaders for world settings, continents, the map and its tiles,
 * then checks the values read and, in the round trips, that saving gives the same bytes back. A
 * record is a four-byte length word followed by its fields, and ByteBuilder's record() puts that
 * word in front. A whole map is several records in one stream: the map record, then the tiles,
 * then the continents, read back in that order after resetWorld and judged by checkLoadedMap at
 * the end. Bad input ends in one of three ways: a value is replaced, the load reports an early end
 * of stream, or it reports corruption.
 */
#include <gtest/gtest.h>

#include "record_builder.h"
#include "test_world_host.h"

namespace
{
// Without goods the payload is 4 bytes for N, 28 for the seven single values, 4 per player slot,
// and 8 for seed and flags; the 168 bytes expected below therefore mean 32 slots. nGoods is
// written as given and not compared with counts, so a caller can write N = -1 with no counts
// behind it.
ByteBuilder mapRecordFields(int nGoods, const std::vector<int>& counts, int width = 16, int height = 20)
{
    ByteBuilder b;
    b.i32(nGoods);
    for (int c : counts)
        b.i32(c);
    b.i32(1).i32(height).i32(3).i32(4).i32(11).i32(-9).i32(width);
    // Slots 0 to 3 get 0, 10, 20 and 30 and the rest get -1, so a loader that shifted the slots by
    // one would be noticed.
    for (int p = 0; p < MAX_PLAYERS; ++p)
        b.i32(p < 4 ? p * 10 : -1);
    b.u32(0xDEADBEEF).u32(7);
    return b;
}
} // namespace

TEST(WorldCharacteristicsRecord, RoundTripsByteForByte)
{
    ByteBuilder b;
    // Thirteen values of 4 bytes make 52, and the length word brings the record to 56. Several sit
    // at the edge of their range, such as 3 for the saved aridity and -1 for the barbarian
    // activity, and must come back unchanged.
    const int values[13] = {3, 0, 4, -1, 3, 2, 3, 1, 0, 2, 3, 0, 4};
    for (int v : values)
        b.i32(v);
    const Bytes rec = b.record();
    ASSERT_EQ(rec.size(), 56u);
    WorldCharacteristics wc;
    EXPECT_EQ(loadFrom(wc, rec), 0);
    EXPECT_EQ(wc.getSavedAridity(), 3);
    EXPECT_EQ(wc.getBarbarianActivity(), -1);
    EXPECT_EQ(wc.getWorldSize(), 4);
    EXPECT_EQ(savedBytes(wc), rec);
}

TEST(WorldCharacteristicsRecord, ShortRecordAndOutOfRangeValues)
{
    WorldCharacteristics wc;
    // The record that follows holds 8 bytes, enough for the two aridity values. The landmass set
    // here lies beyond its end and must survive the load.
    wc.setSavedLandmass(3);
    loadFrom(wc, ByteBuilder().i32(0).i32(2).record());
    EXPECT_EQ(wc.getSavedAridity(), 0);
    EXPECT_EQ(wc.getAridity(), 2);
    EXPECT_EQ(wc.getSavedLandmass(), 3);

    // Values the generator would stop on are brought back into range.
    ByteBuilder b;
    // Saved and current values have different limits: a saved aridity of 3 is kept in the round
    // trip above, while a current aridity of 3 becomes 1 here. The replacement is a fixed value
    // and not the nearest limit, since 9 for the landmass gives 1 and 5 for the world size gives
    // 2.
    const int values[13] = {4, 3, 5, 4, -1, 9, 0, 0, 0, 0, 0, 0, 5};
    for (int v : values)
        b.i32(v);
    testing::internal::CaptureStdout();
    loadFrom(wc, b.record());
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(wc.getSavedAridity(), 1);
    EXPECT_EQ(wc.getAridity(), 1);
    EXPECT_EQ(wc.getSavedBarbarianActivity(), 1);
    EXPECT_EQ(wc.getBarbarianActivity(), 1);
    EXPECT_EQ(wc.getSavedLandmass(), 1);
    EXPECT_EQ(wc.getLandmass(), 1);
    EXPECT_EQ(wc.getWorldSize(), 2);
}

TEST(WorldCharacteristicsDeathTest, SettersCheckTheirRanges)
{
    WorldCharacteristics wc;
    // The saved temperature accepts 3 although the current one stops on it, and -1 is the lowest
    // barbarian activity accepted. Both calls must return normally before the death checks start.
    wc.setSavedTemperature(3);
    wc.setBarbarianActivity(-1);
    EXPECT_DEATH(wc.setTemperature(3), "eTemperature");
    EXPECT_DEATH(wc.setSavedWorldAge(4), "eWorldAge");
    EXPECT_DEATH(wc.setBarbarianActivity(-2), "eBarbarianActivity");
    EXPECT_DEATH(wc.setWorldSize(5), "eWorldSize");
}

TEST(ContinentRecord, RoundTripKindAndCopies)
{
    const Bytes rec = ByteBuilder().i32(1).i32(321).record();
    Continent c;
    c.init(1);
    EXPECT_EQ(loadFrom(c, rec), 0);
    EXPECT_TRUE(c.isLand());
    EXPECT_EQ(c.getSize(), 321);
    EXPECT_EQ(savedBytes(c), rec);

    loadFrom(c, ByteBuilder().i32(5).i32(2).record());
    EXPECT_EQ(c.getKind(), 5); // stored as read
    // Loading keeps an unknown kind, but copying turns any such value into plain land: 5 becomes 1
    // while the size of 2 is carried over.
    Continent copy = c;
    EXPECT_EQ(copy.getKind(), 1);
    EXPECT_EQ(copy.getSize(), 2);

    // This record ends after the kind. The size becomes 0 and does not keep the 2 from the
    // previous load, unlike the world settings, which keep what a short record omits.
    loadFrom(c, ByteBuilder().i32(0).record());
    EXPECT_FALSE(c.isLand());
    EXPECT_EQ(c.getSize(), 0);
    loadFrom(c, ByteBuilder().i32(0).i32(-4).record()); // a negative size is not kept
    EXPECT_EQ(c.getSize(), 0);
    Continent bad = c; // and copying stays safe
    EXPECT_EQ(bad.getSize(), 0);
}

TEST(MapRecord, RoundTripsByteForByte)
{
    TestWorldHost host;
    host.addGood(GOOD_BONUS);
    host.addGood(GOOD_LUXURY);
    const Bytes rec = mapRecordFields(2, {5, 6}).record();
    ASSERT_EQ(rec.size(), 4u + 168 + 8);
    host.resetWorld();
    EXPECT_EQ(loadFrom(host, rec), WorldMap::LOAD_OK);
    EXPECT_EQ(host.getGoods(0), 5);
    EXPECT_EQ(host.getGoods(1), 6);
    EXPECT_EQ(host.getFirstWaterCont(), 1);
    EXPECT_EQ(host.getHeight(), 20);
    EXPECT_EQ(host.getDistBetweenPlayers(), 3);
    EXPECT_EQ(host.getNumPlayers(), 4);
    EXPECT_EQ(host.getTileCountRoot(), 11);
    EXPECT_EQ(host.getReserved(), -9);
    EXPECT_EQ(host.getWidth(), 16);
    EXPECT_EQ(host.getStartLoc(3), 30);
    EXPECT_EQ(host.getStartLoc(4), -1);
    EXPECT_EQ(host.getSeed(), 0xDEADBEEFu);
    EXPECT_EQ(host.getFlags(), 7u);
    EXPECT_EQ(savedBytes(host), rec);
}

TEST(MapRecord, WithoutGoodTypesThePayloadIs168)
{
    TestWorldHost host;
    // The saved bytes start with the length word, so 168 of payload gives 172 in all, and bytes[0]
    // is the low byte of that length. Further down, two[4] is the low byte of N, and two counts
    // add 8 bytes to reach 180.
    const Bytes bytes = savedBytes(host);
    ASSERT_EQ(bytes.size(), 172u);
    EXPECT_EQ(bytes[0], 168);
    // Good types but no counts array: the record still carries a count per good type.
    host.addGood(GOOD_BONUS);
    host.addGood(GOOD_BONUS);
    const Bytes two = savedBytes(host);
    EXPECT_EQ(two.size(), 180u);
    EXPECT_EQ(two[4], 2);
}

TEST(MapRecord, ShortRecords)
{
    TestWorldHost host;
    host.addGood(GOOD_BONUS);
    host.addGood(GOOD_BONUS);
    host.addGood(GOOD_BONUS);

    // Length 4: N only; the counts exist and are 0, everything else keeps resetWorld's value.
    host.setSeed(5);
    host.resetWorld();
    EXPECT_EQ(loadFrom(host, ByteBuilder().i32(3).record()), WorldMap::LOAD_OK);
    ASSERT_EQ(host.numGoodsCounts(), 3);
    EXPECT_EQ(host.getGoods(2), 0);
    EXPECT_EQ(host.getWidth(), 100);
    EXPECT_EQ(host.getSeed(), 0u);

    // Ending inside the start locations: all stay -1, and seed and flags come from the next bytes.
    ByteBuilder b;
    // After the width, 12 bytes remain, too few for the start locations, which are taken as one
    // block or not at all. The loader passes over them and still fills the smaller fields: 44 goes
    // to the seed, 55 to the flags, and the 9 is left unread.
    b.i32(0).i32(-1).i32(20).i32(1).i32(8).i32(0).i32(0).i32(16).i32(44).i32(55).u32(9);
    host.resetWorld();
    EXPECT_EQ(loadFrom(host, b.record()), WorldMap::LOAD_OK);
    EXPECT_EQ(host.getStartLoc(0), -1);
    EXPECT_EQ(host.getSeed(), 44u);
    EXPECT_EQ(host.getFlags(), 55u);
    EXPECT_EQ(host.getHeight(), 20);
}

TEST(MapRecord, ImpossibleValuesMakeTheLoadFailAsCorrupt)
{
    // The two huge counts fail for different reasons. 0x7FFFFFFF counts cannot fit a 4-byte
    // record, whereas 400000000 counts need 1.6 billion bytes, which the stated length of
    // 0xFFFFFFF0 would allow, so the length word alone cannot be the test.
    struct Case
    {
        const char* what;
        Bytes rec;
    } cases[] = {
        {"negative N", mapRecordFields(-1, {}).record()},
        {"huge N", ByteBuilder().i32(0x7FFFFFFF).record()},
        {"huge N with a lying length", ByteBuilder().i32(400000000).recordWithLength(0xFFFFFFF0)},
        {"odd width", mapRecordFields(0, {}, 17, 20).record()},
        {"width 0", mapRecordFields(0, {}, 0, 20).record()},
        {"width 258", mapRecordFields(0, {}, 258, 20).record()},
        {"height 14", mapRecordFields(0, {}, 16, 14).record()},
        {"negative height", mapRecordFields(0, {}, 16, -20).record()},
    };
    for (const auto& c : cases)
    {
        TestWorldHost host;
        host.resetWorld();
        testing::internal::CaptureStdout();
        MemFile f(c.rec);
        EXPECT_EQ(host.load(f), WorldMap::LOAD_CORRUPT) << c.what;
        testing::internal::GetCapturedStdout();
        // A refused count must not leave an array of that size behind.
        EXPECT_FALSE(host.hasGoodsCounts() && host.numGoodsCounts() > 4096) << c.what;
    }
}

TEST(MapRecord, PlayerCountBeyondTheSlotsIsReplaced)
{
    TestWorldHost host;
    ByteBuilder b;
    // The record stops right after the player count of 1000, which is replaced by 8 without
    // failing the load.
    b.i32(0).i32(-1).i32(20).i32(1).i32(1000);
    testing::internal::CaptureStdout();
    EXPECT_EQ(loadFrom(host, b.record()), WorldMap::LOAD_OK);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(host.getNumPlayers(), 8);
}

TEST(MapSections, TilesAndWholeMapRoundTrip)
{
    TestWorldHost host(16, 20, WMAP_WRAP_X | WMAP_WRAP_Y);
    host.addGood(GOOD_BONUS, {TERRAIN_PLAINS});
    host.allocateMemoryForGoods(1);
    host.paint({"", "", "..pppp", "...ppp", "..pFpp", "", "", "...ttt"});
    host.at(6, 4).setGood(0);
    host.at(8, 4).setRiver(RIVER_NE);
    host.at(7, 3).addOverlay(OVERLAY_BARB_CAMP);
    host.findContinents();
    host.fixWorld();
    host.synchGoods();
    host.setStartLoc(1, host.tileIndex(6, 4));

    // The three sections go into one stream with no marker between them. The reader has to be told
    // the number of tiles and continents, and must ask for them in the same order.
    MemFile f;
    ASSERT_EQ(host.save(f), 0);
    ASSERT_EQ(host.saveTiles(f), 0);
    for (Continent& c : host.conts)
        ASSERT_EQ(c.save(f), 0);
    const Bytes first = f.bytes();

    TestWorldHost copy;
    copy.addGood(GOOD_BONUS, {TERRAIN_PLAINS});
    MemFile in(first);
    copy.resetWorld();
    ASSERT_EQ(copy.load(in), WorldMap::LOAD_OK);
    ASSERT_EQ(copy.loadTiles(in, host.numTiles()), WorldMap::LOAD_OK);
    ASSERT_EQ(copy.loadContinents(in, int(host.conts.size())), WorldMap::LOAD_OK);
    EXPECT_EQ(copy.getFirstWaterCont(), host.getFirstWaterCont());
    EXPECT_EQ(copy.checkLoadedMap(), WorldMap::LOAD_OK);
    // Recounts the goods from the loaded tiles, where one tile carries good 0. The result must
    // equal the stored count, or the bytes compared below would differ.
    copy.synchGoods();
    EXPECT_EQ(copy.getGoods(0), 1);

    MemFile out;
    copy.save(out);
    copy.saveTiles(out);
    copy.saveContinents(out);
    EXPECT_EQ(out.bytes(), first);
}

TEST(MapSections, LoadedMapsThatDoNotFitAreRefused)
{
    TestWorldHost host;
    testing::internal::CaptureStdout();
    MemFile empty;
    EXPECT_EQ(host.loadTiles(empty, 0), WorldMap::LOAD_CORRUPT);
    EXPECT_EQ(host.loadTiles(empty, 40000), WorldMap::LOAD_CORRUPT);
    EXPECT_EQ(host.loadTiles(empty, -3), WorldMap::LOAD_CORRUPT);
    EXPECT_FALSE(host.isValid());

    // The records say 16 x 20 but 100 tiles follow.
    host.setWidth(16);
    host.setHeight(20);
    EXPECT_EQ(host.loadTiles(empty, 100), WorldMap::LOAD_STREAM_ERROR); // the stream ends early
    EXPECT_EQ(host.checkLoadedMap(), WorldMap::LOAD_CORRUPT);

    host.makeMap(16, 20);
    EXPECT_EQ(host.checkLoadedMap(), WorldMap::LOAD_OK);
    // more continents than tiles, or continents holding more tiles than the map
    host.conts.resize(161);
    EXPECT_EQ(host.checkLoadedMap(), WorldMap::LOAD_CORRUPT);
    host.conts.resize(2);
    // 100 + 61 is one more than the 160 tiles, while 100 + 60 fits exactly and passes.
    host.conts[0].setSize(100);
    host.conts[1].setSize(61);
    EXPECT_EQ(host.checkLoadedMap(), WorldMap::LOAD_CORRUPT);
    host.conts[1].setSize(60);
    // a stale first water continent and start locations off the map are dropped, not fatal
    host.setFirstWaterCont(7);
    host.setStartLoc(2, 160);
    EXPECT_EQ(host.checkLoadedMap(), WorldMap::LOAD_OK);
    EXPECT_EQ(host.getFirstWaterCont(), -1);
    EXPECT_EQ(host.getStartLoc(2), -1);
    testing::internal::GetCapturedStdout();

    // a continent count beyond any map, and a section that ends early
    EXPECT_EQ(host.loadContinents(empty, -1), WorldMap::LOAD_CORRUPT);
    EXPECT_EQ(host.loadContinents(empty, 0x7FFFFFFF), WorldMap::LOAD_CORRUPT);
    // A refused count leaves the existing list as it was, whereas the early end below leaves the
    // one continent that was read completely.
    EXPECT_EQ(host.conts.size(), 2u);
    MemFile one(ByteBuilder().i32(1).i32(5).record());
    EXPECT_EQ(host.loadContinents(one, 3), WorldMap::LOAD_STREAM_ERROR);
    ASSERT_EQ(host.conts.size(), 1u);
    EXPECT_EQ(host.conts[0].getSize(), 5);

    // forest on a desert floor gets grassland when read
    host.at(2, 2).changeTerrain(TERRAIN_DESERT, -1, -1);
    MemFile tile;
    host.at(2, 2).save(tile);
    Bytes rec = tile.bytes();
    // The terrain word starts at byte 14, after the length word (4), river (1), territory (1),
    // good (4) and art value (4). Its second byte holds the terrain in the high nibble and the
    // base type in the low one, so 0x70 is terrain 7 on base 0.
    rec[14 + 1] = 0x70; // terrain nibble: forest, base type desert
    MemFile in(rec);
    host.makeMap(2, 2);
    // The first tile is kept and corrected even though the second is missing.
    EXPECT_EQ(host.loadTiles(in, 2), WorldMap::LOAD_STREAM_ERROR); // one record of two
    EXPECT_EQ(host.getTilePtr(0)->getTerrain(), TERRAIN_FOREST);
    EXPECT_EQ(host.getTilePtr(0)->getBaseType(), TERRAIN_GRASSLAND);
}
