/*
 * Checks GameInfo records and the list of playable races. The payload is two words, a count, that
 * many race indexes and an option word, so a wrong count would move the options. An empty list
 * means that every race can be played, which makes removing the last entry a change of meaning.
 * withRaces builds a list through the setters for the comparison tests.
 */
#include "gamedata/gameinfo.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

GameInfo withRaces(std::initializer_list<int> races)
{
    GameInfo g;
    // The size must be set first, because the setter writes into existing positions.
    g.setNumPlayableRaces(int(races.size()));
    int i = 0;
    for (int r : races)
        g.setPlayableRace(i++, r);
    return g;
}

TEST(GameInfo, DefaultSavesTheDocumentedRecord)
{
    // With no races the payload is 16 bytes and the options follow the count directly.
    EXPECT_EQ(savedBytes(GameInfo()), ByteBuilder().i32(1).i32(1).i32(0).u32(0).record());
}

TEST(GameInfo, FullRecordRoundTripsAndSurplusIsSkipped)
{
    expectFaithfulRecord<GameInfo>(ByteBuilder().i32(0).i32(1).i32(3).i32(4).i32(0).i32(9).u32(0x111));
    GameInfo g;
    ASSERT_EQ(loadFrom(g, ByteBuilder().i32(0).i32(1).i32(2).i32(4).i32(9).u32(0x111).record()), 0);
    ASSERT_EQ(g.getNumPlayableRaces(), 2);
    EXPECT_EQ(g.getPlayableRace(0), 4);
    EXPECT_EQ(g.getPlayableRace(1), 9);
    EXPECT_EQ(g.m_bDefaultRules, 0);
    EXPECT_EQ(g.m_dwOptions, GAME_VICTORY_DOMINATION | GAME_VICTORY_CULTURAL | GAME_RULE_PRESERVE_RANDOM_SEED);
}

TEST(GameInfo, EmptyListMakesEveryRacePlayable)
{
    GameInfo g;
    for (int r : {0, 1, 31, 1000})
        EXPECT_TRUE(g.isRacePlayable(r));
    g = withRaces({3});
    EXPECT_TRUE(g.isRacePlayable(3));
    EXPECT_FALSE(g.isRacePlayable(0));
    // Removing a race that is not in the list changes nothing.
    g.removePlayableRace(5);
    EXPECT_EQ(g.getNumPlayableRaces(), 1);
    g.removePlayableRace(3);
    EXPECT_EQ(g.getNumPlayableRaces(), 0);
    // Taking out the last race makes race 0 playable again.
    EXPECT_TRUE(g.isRacePlayable(0));
}

TEST(GameInfo, RemovingARaceHeldTwiceDropsEveryCopy)
{
    GameInfo g = withRaces({2, 5, 2, 7});
    g.removePlayableRace(2);
    EXPECT_EQ(g, withRaces({5, 7}));
}

TEST(GameInfo, EqualityIsPositionByPosition)
{
    EXPECT_TRUE(withRaces({1, 2}) == withRaces({1, 2}));
    EXPECT_FALSE(withRaces({1, 2}) == withRaces({2, 1}));
    GameInfo a = withRaces({1});
    GameInfo b = a;
    b.m_dwOptions = 1;
    EXPECT_FALSE(a == b);
    // Self-assignment must not lose the list.
    a = a;
    EXPECT_EQ(a, withRaces({1}));
}

TEST(GameInfo, IndexesThatDoNotFitLeaveDefaultEntries)
{
    GameInfo g;
    // Three indexes need 12 bytes but only 4 are left. The count stays, the entries become
    // RACE_NONE, and the 4 bytes are read as the options.
    ASSERT_EQ(loadFrom(g, ByteBuilder().i32(1).i32(1).i32(3).u32(0x1F).record()), 0);
    ASSERT_EQ(g.getNumPlayableRaces(), 3);
    EXPECT_EQ(g.getPlayableRace(2), RACE_NONE);
    EXPECT_EQ(g.m_dwOptions, 0x1Fu);
}

TEST(GameInfo, BadCountsLoadAsAnEmptyList)
{
    for (int32_t n : {-1, INT_MIN, INT_MAX}) {
        GameInfo g;
        // After a rejected count the options are read from the next word.
        ASSERT_EQ(loadFrom(g, ByteBuilder().i32(1).i32(0).i32(n).u32(0x20).record()), 0);
        EXPECT_EQ(g.getNumPlayableRaces(), 0) << n;
        EXPECT_EQ(g.m_dwOptions, 0x20u) << n;
    }
}

TEST(GameInfoDeathTest, ChecksThatMatter)
{
    GameInfo g;
    EXPECT_DEATH(g.setNumPlayableRaces(-1), "nNum >= 0");
    EXPECT_DEATH(g.getPlayableRace(0), "nIndex < getNumPlayableRaces\\(\\)");
    EXPECT_DEATH(g.isRacePlayable(RACE_NONE), "nRace > RACE_NONE");
}

}  // namespace
