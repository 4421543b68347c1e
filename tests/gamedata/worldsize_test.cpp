/*
 * Checks the binary record of WorldSize both ways: a record laid out by hand with ByteBuilder is
 * compared with what the object saves, or loaded and read back through the getters. The tests pin
 * the field order, the defaults and what a short record leaves alone.
 */
#include "gamedata/worldsize.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

TEST(WorldSize, DefaultRecordIs84BytesWithZeroCarriedBytes)
{
    WorldSize w;
    ByteBuilder expected;
    expected.i32(16).i32(1000).zeros(24).zeros(32).i32(100).i32(1).i32(8).i32(100);
    ASSERT_EQ(expected.size(), 80u);
    EXPECT_EQ(savedBytes(w), expected.record());
}

TEST(WorldSize, CarriedBytesAndHeightBeforeWidthRoundTrip)
{
    Bytes carried;
    // The values wrap past 0xFF (i = 5 gives 255, i = 6 gives 2). All 24 differ and none is zero,
    // so a lost or shifted byte shows.
    for (int i = 0; i < 24; ++i)
        carried.push_back(uint8_t(0xF0 + i * 3));
    ByteBuilder b;
    b.i32(12).i32(800).raw(carried).text("HUGE", 32).i32(130).i32(7).i32(16).i32(160);
    expectFaithfulRecord<WorldSize>(b);

    WorldSize w;
    ASSERT_EQ(loadFrom(w, b.record()), 0);
    EXPECT_EQ(Bytes(w.getCarriedBytes(), w.getCarriedBytes() + 24), carried);
    EXPECT_STREQ(w.getName(), "HUGE");
    EXPECT_EQ(w.getHeight(), 130);
    EXPECT_EQ(w.getMinStartDistance(), 7);
    EXPECT_EQ(w.getNumPlayers(), 16);
    EXPECT_EQ(w.getWidth(), 160);

    // A copy carries the bytes too.
    WorldSize copy;
    copy = w;
    EXPECT_EQ(savedBytes(copy), b.record());
}

TEST(WorldSize, RecordEndingAfterTheNameKeepsTheMapDefaults)
{
    ByteBuilder b;
    // The body stops after 64 of the 80 bytes, so the last four integers keep their constructed
    // values.
    b.i32(4).i32(10).zeros(24).text("TINY", 32);
    WorldSize w;
    EXPECT_EQ(loadFrom(w, b.record()), 0);
    EXPECT_EQ(w.getNumCities(), 4);
    EXPECT_STREQ(w.getName(), "TINY");
    EXPECT_EQ(w.getHeight(), 100);
    EXPECT_EQ(w.getMinStartDistance(), 1);
    EXPECT_EQ(w.getNumPlayers(), 8);
    EXPECT_EQ(w.getWidth(), 100);
}
