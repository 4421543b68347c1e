/*
 * Checks Good records, the predicates derived from the type, and the index and stream checks. The
 * payload is a 24-byte name, a 32-byte key and eight words, 88 bytes in all. Setters and getters
 * are checked against each other and against the saved bytes, and a short record shows that fields
 * beyond its end keep their defaults.
 */
#include "gamedata/good.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(Good, DefaultSavesTheDocumentedRecord)
{
    const Bytes expected = ByteBuilder()
                               .text("Good Name", 24)
                               .text("", 32)
                               .i32(0).i32(0).i32(0).i32(0)
                               .i32(-1)
                               .i32(0).i32(0).i32(0)
                               .record();
    ASSERT_EQ(expected.size(), 92u);
    EXPECT_EQ(savedBytes(Good()), expected);
}

TEST(Good, PredicatesFollowTheType)
{
    struct Case { GoodTypes type; bool luxury, resource, tradable; };
    // A bonus good answers no to all three questions. Luxury and strategic goods differ in the
    // first two, but both are tradable.
    for (const Case c : {Case{GOOD_BONUS, false, false, false}, Case{GOOD_LUXURY, true, false, true},
                         Case{GOOD_STRATEGIC, false, true, true}}) {
        Good g;
        g.setType(c.type);
        EXPECT_EQ(g.isLuxury(), c.luxury) << c.type;
        EXPECT_EQ(g.isResource(), c.resource) << c.type;
        EXPECT_EQ(g.isTradable(), c.tradable) << c.type;
    }
}

TEST(Good, FullRecordRoundTripsAndSurplusIsSkipped)
{
    // The key has an 'x' after its terminator. Eight bytes and 24 zeros fill the 32-byte field,
    // and the stray byte must survive the round trip.
    expectFaithfulRecord<Good>(ByteBuilder()
                                   .text("Silks", 24)
                                   .raw({'G', 'O', 'O', 'D', '_', 'S', 0, 'x'}).zeros(24)
                                   .i32(1).i32(150).i32(4000).i32(7).i32(12)
                                   .i32(-3).i32(0).i32(25));
    Good g;
    // Each word has its own value, so two fields read in the wrong order would show up in the
    // getters.
    ASSERT_EQ(loadFrom(g, ByteBuilder().text("Silks", 24).text("K", 32).i32(2).i32(150).i32(4000).i32(7)
                              .i32(12).i32(-3).i32(0).i32(25).record()), 0);
    EXPECT_STREQ(g.getName(), "Silks");
    EXPECT_STREQ(g.getLexKey(), "K");
    EXPECT_TRUE(g.isResource());
    EXPECT_EQ(g.getAppearanceRatio(), 150);
    EXPECT_EQ(g.getDisappearanceProbability(), 4000);
    EXPECT_EQ(g.getIconIndex(), 7);
    EXPECT_EQ(g.getTechPreq(), 12);
    EXPECT_EQ(g.getBonus(RESOURCE_FOOD), -3);
    EXPECT_EQ(g.getBonus(RESOURCE_COMMERCE), 25);
}

TEST(Good, RecordEndingAfterTheTypeKeepsTheRest)
{
    Good g;
    // The payload ends at 24 + 32 + 4 = 60 bytes. The prerequisite must stay TECH_NONE, since 0
    // would be a valid index.
    ASSERT_EQ(loadFrom(g, ByteBuilder().text("Iron", 24).text("", 32).i32(2).record()), 0);
    EXPECT_STREQ(g.getName(), "Iron");
    EXPECT_TRUE(g.isResource());
    EXPECT_EQ(g.getAppearanceRatio(), 0);
    EXPECT_EQ(g.getDisappearanceProbability(), 0);
    EXPECT_EQ(g.getIconIndex(), 0);
    EXPECT_EQ(g.getTechPreq(), TECH_NONE);
    for (BasicResource e : {RESOURCE_FOOD, RESOURCE_SHIELDS, RESOURCE_COMMERCE})
        EXPECT_EQ(g.getBonus(e), 0);
}

TEST(Good, NameIsCutAtTwentyThreeCharacters)
{
    Good g;
    g.setName("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_STREQ(g.getName(), "ABCDEFGHIJKLMNOPQRSTUVW");
    // 4 bytes of length plus 23 give the last byte of the name field, which must be the
    // terminator.
    EXPECT_EQ(savedBytes(g).at(4 + 23), 0);
}

TEST(GoodDeathTest, BonusIndexIsCheckedOnBothSides)
{
    Good g;
    // The cast reaches the lower bound, and NUM_RESOURCES is the first index past the end.
    EXPECT_DEATH(g.setBonus(BasicResource(-1), 1), "eBasicResource >= 0");
    EXPECT_DEATH(g.setBonus(NUM_RESOURCES, 1), "eBasicResource < NUM_RESOURCES");
}

TEST(GoodDeathTest, NullStreamNamesTheRecordsFileAndFunction)
{
    Good g;
    // The message has to name the record's own source file and function, so that a failed check
    // points to the record type. The dot in the file name is escaped because the pattern is a
    // regular expression.
    EXPECT_DEATH(g.save(nullptr), "pfiFile != NULL, file .*good\\.cpp, function save, line");
    EXPECT_DEATH(g.load(nullptr), "pfiFile != NULL, file .*good\\.cpp, function load, line");
}

}  // namespace
