/*
 * Checks EspionageMission records: three texts of 128, 64 and 32 bytes, then the performer flags
 * and the base cost.
 */
#include "gamedata/espionagemission.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(EspionageMission, DefaultAndSpiesOnlyRecords)
{
    EXPECT_EQ(savedBytes(EspionageMission()), ByteBuilder().zeros(224).u32(0).i32(0).record());
    EspionageMission m;
    m.m_dwPerformers |= ESPN_PERFORMER_SPIES;
    EXPECT_EQ(m.m_dwPerformers, 2u);
    // The description field has 128 bytes, so 200 characters are cut to 127 plus the terminator.
    m.setDescription(std::string(200, 'd').c_str());
    EXPECT_EQ(std::string(m.getDescription()).size(), 127u);
}

TEST(EspionageMission, FullRecordRoundTripsAndShortRecordKeepsDefaults)
{
    expectFaithfulRecord<EspionageMission>(
        ByteBuilder().text("Steal a technology", 128).text("Steal", 64).text("ESPN_Steal", 32).u32(3).i32(250));
    EspionageMission m;
    // The record ends after the second text, so flags and cost stay 0.
    ASSERT_EQ(loadFrom(m, ByteBuilder().text("d", 128).text("n", 64).record()), 0);
    EXPECT_STREQ(m.getName(), "n");
    EXPECT_EQ(m.m_dwPerformers, 0u);
    EXPECT_EQ(m.m_nBaseCost, 0);
}

}  // namespace
