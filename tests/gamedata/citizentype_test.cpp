/*
 * Checks how CitizenType is saved and loaded, and the limits on its setters. The payload is a
 * default flag, three 32-byte texts, a prerequisite and three trade bonuses, 116 bytes in all. The
 * tests compare a default record, pass a full one through the shared helper and load a short one.
 */
#include "gamedata/citizentype.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(CitizenType, DefaultSavesTheDocumentedRecord)
{
    EXPECT_EQ(savedBytes(CitizenType()),
              ByteBuilder().i32(0).zeros(96).i32(-1).i32(0).i32(0).i32(0).record());
}

TEST(CitizenType, FullRecordRoundTripsAndSurplusIsSkipped)
{
    expectFaithfulRecord<CitizenType>(
        ByteBuilder().i32(1).text("Scientist", 32).text("CTZN_Sci", 32).text("Scientists", 32).i32(5).i32(-10).i32(3).i32(10));
}

TEST(CitizenType, RecordEndingAfterThePluralNameKeepsTheRest)
{
    CitizenType c;
    // The payload stops at byte 100, so the prerequisite and the bonuses must keep their
    // constructed values.
    ASSERT_EQ(loadFrom(c, ByteBuilder().i32(1).text("Tax", 32).text("", 32).text("Taxmen", 32).record()), 0);
    EXPECT_STREQ(c.getPluralName(), "Taxmen");
    EXPECT_EQ(c.m_bDefault, 1);
    EXPECT_EQ(c.getPreq(), TECH_NONE);
    for (TradeBenefits t : {TRADE_LUXURIES, TRADE_RESEARCH, TRADE_TAXES})
        EXPECT_EQ(c.getBonus(t), 0);
}

TEST(CitizenTypeDeathTest, BenefitIndexIsCheckedOnBothSides)
{
    CitizenType c;
    // The cast makes an index below the enum's first value, to reach the lower bound check.
    EXPECT_DEATH(c.setBonus(TradeBenefits(-1), 1), "which >= 0");
    EXPECT_DEATH(c.setBonus(NUM_TRADE_BENEFITS, 1), "which < NUM_TRADE_BENEFITS");
    EXPECT_DEATH(c.setPreq(-2), "preq >= TECH_NONE");
}

}  // namespace
