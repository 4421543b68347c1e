/*
 * Checks Era records and the list of up to five names they carry. Names are appended at the active
 * count, which is saved after the 160-byte name block, so the count decides which slots can be
 * read. Loading has to bring a bad count into range before addWiseMenName uses it as a position.
 */
#include "gamedata/era.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(Era, DefaultSavesTheDocumentedRecord)
{
    EXPECT_EQ(savedBytes(Era()), ByteBuilder().zeros(256).i32(0).record());
}

TEST(Era, NamesAreAddedInOrderAndReadBack)
{
    Era e;
    e.addWiseMenName("Ada");
    e.addWiseMenName("A name much longer than thirty-one characters");
    ASSERT_EQ(e.getNumActiveWiseMenNames(), 2);
    EXPECT_STREQ(e.getWiseMenName(0), "Ada");
    // A name slot has 32 bytes, one of them for the terminator.
    EXPECT_EQ(std::string(e.getWiseMenName(1)).size(), 31u);
    const Bytes b = savedBytes(e);
    EXPECT_EQ(textAt(b, 4 + 96, 32), "Ada");
    EXPECT_EQ(i32At(b, 4 + 256), 2);
}

TEST(Era, ResetKeepsTheTailOfTheOldNames)
{
    Era e;
    e.addWiseMenName("Bob");
    e.resetWiseMenNames();
    EXPECT_EQ(e.getNumActiveWiseMenNames(), 0);
    const Bytes b = savedBytes(e);
    // Reset clears only the first byte of the slot, so "Bob" is saved as 0, 'o', 'b', 0.
    EXPECT_EQ(Bytes(b.begin() + 4 + 96, b.begin() + 4 + 100), (Bytes{0, 'o', 'b', 0}));
}

TEST(Era, FullRecordRoundTripsAndSurplusIsSkipped)
{
    // The third name has bytes after its terminator, which must come back unchanged on saving.
    expectFaithfulRecord<Era>(ByteBuilder().text("Ancient", 64).text("ERA_Ancient", 32)
                                  .text("A", 32).text("B", 32).raw({0, 'x', 'y'}).zeros(29).text("", 32).text("E", 32)
                                  .i32(2));
}

TEST(Era, RecordEndingBeforeTheNameBlockKeepsNoNames)
{
    Era e;
    ASSERT_EQ(loadFrom(e, ByteBuilder().text("Medieval", 64).text("", 32).zeros(100).record()), 0);
    EXPECT_STREQ(e.getName(), "Medieval");
    EXPECT_EQ(e.getNumActiveWiseMenNames(), 0);
    // The 100 bytes were too few for the 160-byte block but enough for the count.
    EXPECT_EQ(e.m_dwDataLength, 96u);
}

TEST(Era, StoredCountIsBroughtIntoRange)
{
    struct Case { int32_t stored, loaded; };
    // Counts below 0 become 0 and counts above 5 become 5.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{5, 5}, Case{6, 5}, Case{INT32_MAX, 5}}) {
        Era e;
        ASSERT_EQ(loadFrom(e, ByteBuilder().text("", 64).text("", 32).text("N", 160).i32(c.stored).record()), 0);
        EXPECT_EQ(e.getNumActiveWiseMenNames(), c.loaded) << c.stored;
        if (c.loaded < ERAS_WISE_MEN_NAME_MAX)
            e.addWiseMenName("Z");  // must land inside the five names
    }
}

TEST(EraDeathTest, SixthNameAndIndexOutsideTheCountAreFatal)
{
    Era e;
    for (int i = 0; i < ERAS_WISE_MEN_NAME_MAX; ++i)
        e.addWiseMenName("N");
    // The pattern is a regular expression, so the parentheses of the call are escaped.
    EXPECT_DEATH(e.addWiseMenName("six"), "getNumActiveWiseMenNames\\(\\) < ERAS_WISE_MEN_NAME_MAX");
    EXPECT_DEATH(e.getWiseMenName(5), "nIndex < getNumActiveWiseMenNames\\(\\)");
    EXPECT_DEATH(e.getWiseMenName(-1), "nIndex >= 0");
}

}  // namespace
