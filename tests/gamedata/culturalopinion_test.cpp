/*
 * Checks the ratio arithmetic of CulturalOpinion and its record layout. setRatio derives a
 * percentage from two terms, while load takes the stored percentage as it is. The record holds the
 * percentage, then the second term, then the first.
 */
#include "gamedata/culturalopinion.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(CulturalOpinion, RatioPercentageRoundsToNearest)
{
    struct Case { int first, second, percent; };
    // 2:3 is 66.67 and rounds to 67. A second term of 0 or below counts as 1, so 5:-4 gives 500,
    // and INT_MAX:1 stops at INT_MAX.
    for (const Case c : {Case{1, 1, 100}, Case{3, 2, 150}, Case{1, 3, 33}, Case{2, 3, 67}, Case{10, 1, 1000},
                         Case{1, 10, 10}, Case{5, 0, 500}, Case{5, -4, 500}, Case{INT_MAX, 1, INT_MAX}}) {
        CulturalOpinion o;
        o.setRatio(c.first, c.second);
        EXPECT_EQ(o.getRatioPercentage(), c.percent) << c.first << ":" << c.second;
        EXPECT_EQ(o.getRatioFirst(), c.first);
        EXPECT_EQ(o.getRatioSecond(), c.second);
    }
}

TEST(CulturalOpinion, DefaultSavesTheSecondTermBeforeTheFirst)
{
    CulturalOpinion o;
    EXPECT_EQ(o.getRatioPercentage(), 100);
    o.setRatio(2, 3);
    EXPECT_EQ(savedBytes(o), ByteBuilder().zeros(64).i32(0).i32(67).i32(3).i32(2).i32(0).i32(0).record());
}

TEST(CulturalOpinion, LoadKeepsTheStoredPercentage)
{
    CulturalOpinion o;
    // A ratio of 2:3 would give 67, so 999 shows that load does not recompute it.
    ASSERT_EQ(loadFrom(o, ByteBuilder().text("Content", 64).i32(20).i32(999).i32(3).i32(2).record()), 0);
    EXPECT_EQ(o.getRatioPercentage(), 999);
    EXPECT_EQ(o.getRatioFirst(), 2);
    EXPECT_EQ(o.getRatioSecond(), 3);
    EXPECT_EQ(o.m_nResist1, 0);
    expectFaithfulRecord<CulturalOpinion>(ByteBuilder().text("Content", 64).i32(20).i32(999).i32(3).i32(2).i32(40).i32(60));
}

}  // namespace
