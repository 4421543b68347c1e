#include "gamedata/rules.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

// A general-settings payload: nParts numbers 10, 11, ... (as stored, nStoredParts as the count),
// the 33 plain numbers 100, 101, ..., and nLevels culture level names.
ByteBuilder rulesPayload(int32_t nStoredParts, int nParts, int nLevels)
{
    ByteBuilder b;
    b.text("Town", 32).text("City", 32).text("Metropolis", 32).i32(nStoredParts);
    for (int i = 0; i < nParts; ++i)
        b.i32(10 + i);
    for (int i = 0; i < NUM_RULES_VALUES; ++i)
        b.i32(100 + i);
    b.i32(50).i32(75).i32(100);  // city defence
    b.i32(6).i32(12).i32(1000);  // maximum sizes
    b.i32(25).i32(nLevels);
    for (int i = 0; i < nLevels; ++i)
        b.text("Level " + std::to_string(i), 64);
    b.i32(2).i32(3).i32(400).i32(20).i32(40).i32(4);
    return b;
}

}  // namespace

TEST(Rules, FreshRecordIs288BytesAndRoundTrips)
{
    ByteBuilder expected;
    expected.zeros(96).i32(0);                       // level names, no part types
    expected.i32(-1).i32(-1).i32(-1).i32(1);         // barbarian units, cities per army
    expected.i32(0).i32(0).i32(1).i32(0).i32(1);     // riot, draft, shield cost, fortress, happy face
    expected.i32(0).i32(0);                          // spare A and B start as 0
    expected.i32(0).i32(1).i32(1).i32(0);            // forest, hurry shield, hurry citizen, difficulty
    expected.i32(-1).i32(-1).i32(0).i32(0).i32(-1);  // battle-created, army, building, citizen, money
    expected.i32(0).i32(0).i32(0).i32(0);            // interceptions, treasury, spare C
    expected.i32(1).i32(0).i32(0);                   // food consumption, river, sacrifice
    expected.i32(-1).i32(-1).i32(1).i32(-1).i32(-1); // scout, captured, movement, start units
    expected.i32(0).zeros(24).i32(0).i32(0);         // minimum population, bonuses, sizes, fortification, no levels
    expected.i32(1).i32(1).i32(0).i32(0).i32(1).i32(1);
    ASSERT_EQ(expected.size(), 288u);

    Rules rules;
    const Bytes b = savedBytes(rules);
    EXPECT_EQ(b, expected.record());

    Rules other;
    ASSERT_EQ(loadFrom(other, b), 0);
    EXPECT_EQ(savedBytes(other), b);
}

TEST(Rules, ListsSizeThePayload)
{
    const ByteBuilder payload = rulesPayload(3, 3, 4);
    ASSERT_EQ(payload.size(), 556u);
    EXPECT_EQ(i32At(payload.bytes(), 532), 2);  // the culture multiplier follows the names
    expectFaithfulRecord<Rules>(payload);

    Rules rules;
    ASSERT_EQ(loadFrom(rules, payload.record()), 0);
    EXPECT_STREQ(rules.getPopLevelName(POP_METROPOLIS), "Metropolis");
    ASSERT_EQ(rules.getNumSpaceshipPartTypes(), 3);
    EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(2), 12);
    EXPECT_EQ(rules.getValue(RULES_ADVANCED_BARBARIAN), 100);
    EXPECT_EQ(rules.getValue(RULES_SPARE_C), 100 + RULES_SPARE_C);
    EXPECT_EQ(rules.getValue(RULES_MINIMUM_POPULATION), 132);
    EXPECT_EQ(rules.getCityDefensiveBonus(POP_CITY), 75);
    EXPECT_EQ(rules.getMaxPopLevelSize(POP_METROPOLIS), 1000);
    EXPECT_EQ(rules.getFortificationDefenceBonus(), 25);
    ASSERT_EQ(rules.getNumCulturalLevels(), 4);
    EXPECT_STREQ(rules.getCulturalLevelName(3), "Level 3");
    EXPECT_EQ(rules.getCultureMultiplier(), 2);
    EXPECT_EQ(rules.getTechCost(), 400);
    EXPECT_EQ(rules.getMinResearchTime(), 4);
}

TEST(Rules, NegativeCountsLoadAsEmptyLists)
{
    // Only the counts are consumed; the fields behind them still load.
    for (int32_t nStored : {-5, INT32_MIN}) {
        ByteBuilder b;
        b.text("", 96).i32(nStored);
        for (int i = 0; i < NUM_RULES_VALUES; ++i)
            b.i32(100 + i);
        b.zeros(28).i32(nStored).i32(7);
        Rules rules;
        EXPECT_EQ(loadFrom(rules, b.record()), 0);
        EXPECT_EQ(rules.getNumSpaceshipPartTypes(), 0);
        EXPECT_EQ(rules.getValue(RULES_ADVANCED_BARBARIAN), 100);
        EXPECT_EQ(rules.getNumCulturalLevels(), 0);
        EXPECT_EQ(rules.getCultureMultiplier(), 7);
    }
}

TEST(Rules, MoreThanAHundredPartTypesKeepTheFieldsBehindInLine)
{
    Rules rules;
    ASSERT_EQ(loadFrom(rules, rulesPayload(103, 103, 1).record()), 0);
    ASSERT_EQ(rules.getNumSpaceshipPartTypes(), 100);
    EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(99), 109);
    EXPECT_EQ(i32At(savedBytes(rules), 4 + 96), 100);  // saved back as readers keep it
    EXPECT_EQ(rules.getValue(RULES_ADVANCED_BARBARIAN), 100);
    EXPECT_STREQ(rules.getCulturalLevelName(0), "Level 0");
    EXPECT_EQ(rules.getMinResearchTime(), 4);
}

TEST(Rules, AHugePartTypeCountLoadsAsAHundredEmptyPartTypes)
{
    // A count far above 100 with no numbers behind it: the record's own clamp to 100 holds, not the
    // general bound that takes implausible counts for 0.
    for (int32_t nStored : {4097, 5000, 0x40000000, 0x7FFFFFFF}) {
        ByteBuilder b;
        b.text("Town", 32).text("City", 32).text("Metropolis", 32).i32(nStored);
        Rules rules;
        loadFrom(rules, b.record());
        ASSERT_EQ(rules.getNumSpaceshipPartTypes(), 100) << nStored;
        EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(0), 0);
        EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(99), 0);
        EXPECT_STREQ(rules.getPopLevelName(POP_METROPOLIS), "Metropolis");
    }
    // A hundred numbers held, the surplus not: the hundred load.
    ByteBuilder b;
    b.text("", 96).i32(5000);
    for (int i = 0; i < 100; ++i)
        b.i32(10 + i);
    Rules rules;
    loadFrom(rules, b.record());
    ASSERT_EQ(rules.getNumSpaceshipPartTypes(), 100);
    EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(99), 109);
}

TEST(Rules, CultureNamesThatDoNotFitLeaveEmptyNamesAndDefaults)
{
    ByteBuilder b;
    b.text("", 96).i32(0);
    for (int i = 0; i < NUM_RULES_VALUES; ++i)
        b.i32(0);
    b.zeros(28).i32(3).u8(1).u8(2);
    Rules rules;
    EXPECT_EQ(loadFrom(rules, b.record()), 0);
    ASSERT_EQ(rules.getNumCulturalLevels(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(rules.getCulturalLevelName(i), "");
    EXPECT_EQ(rules.getCultureMultiplier(), 1);
    EXPECT_EQ(rules.getMinResearchTime(), 1);
}

TEST(Rules, HostileCultureCountAllocatesNothing)
{
    ByteBuilder b;
    b.text("", 96).i32(0);
    for (int i = 0; i < NUM_RULES_VALUES; ++i)
        b.i32(0);
    b.zeros(28).i32(0x7FFFFFFF).i32(9);
    Rules rules;
    EXPECT_EQ(loadFrom(rules, b.record()), 0);
    EXPECT_EQ(rules.getNumCulturalLevels(), 0);
    EXPECT_EQ(rules.getCultureMultiplier(), 9);
}

TEST(Rules, InitKeepsTheSpareNumbers)
{
    Rules rules;
    ASSERT_EQ(loadFrom(rules, rulesPayload(2, 2, 2).record()), 0);
    rules.init();
    EXPECT_EQ(rules.getValue(RULES_SPARE_A), 100 + RULES_SPARE_A);
    EXPECT_EQ(rules.getValue(RULES_SPARE_B), 100 + RULES_SPARE_B);
    EXPECT_EQ(rules.getValue(RULES_SPARE_C), 100 + RULES_SPARE_C);
    EXPECT_EQ(rules.getValue(RULES_SCOUT_UNIT), -1);
    EXPECT_EQ(rules.getNumSpaceshipPartTypes(), 0);
    EXPECT_EQ(rules.getNumCulturalLevels(), 0);
    EXPECT_STREQ(rules.getPopLevelName(POP_TOWN), "");
}

TEST(Rules, ResizingPartTypesKeepsTheirNumbers)
{
    Rules rules;
    rules.setNumSpaceshipPartTypes(2);
    rules.setNumSpaceshipPartsNeeded(1, 8);
    rules.setNumSpaceshipPartTypes(4);
    EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(1), 8);
    EXPECT_EQ(rules.getNumSpaceshipPartsNeeded(3), 0);
}

TEST(RulesDeathTest, IndexesAreCheckedOnBothSides)
{
    Rules rules;
    rules.setNumCulturalLevels(1);
    EXPECT_DEATH(rules.setPopLevelName(PopLevelType(-1), "x"), "ePopLevel >= 0");
    EXPECT_DEATH(rules.setCityDefensiveBonus(NUM_POP_LEVELS, 0), "ePopLevel < NUM_POP_LEVELS");
    EXPECT_DEATH(rules.setCulturalLevelName(1, "x"), "nLevel < getNumCulturalLevels");
    EXPECT_DEATH(rules.getNumSpaceshipPartsNeeded(0), "nPartType < getNumSpaceshipPartTypes");
    // A record with more part types than readers keep would shift every field behind them.
    EXPECT_DEATH(rules.setNumSpaceshipPartTypes(Rules::MAX_SPACESHIP_PART_TYPES + 1),
                 "nNum <= MAX_SPACESHIP_PART_TYPES");
    rules.setNumSpaceshipPartTypes(Rules::MAX_SPACESHIP_PART_TYPES);
    EXPECT_EQ(i32At(savedBytes(rules), 4 + 96), Rules::MAX_SPACESHIP_PART_TYPES);
}
