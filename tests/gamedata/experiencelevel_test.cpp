/*
 * Checks ExperienceLevel records: a 32-byte name, hit points and a retreat bonus, 40 bytes after
 * the length word.
 */
#include "gamedata/experiencelevel.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(ExperienceLevel, DefaultSavesTheDocumentedRecord)
{
    const Bytes b = savedBytes(ExperienceLevel());
    EXPECT_EQ(b.size(), 44u);
    EXPECT_EQ(b, ByteBuilder().zeros(32).i32(1).i32(0).record());
}

TEST(ExperienceLevel, FullRecordRoundTripsAndShortRecordKeepsDefaults)
{
    expectFaithfulRecord<ExperienceLevel>(ByteBuilder().text("Elite", 32).i32(5).i32(50));
    ExperienceLevel x;
    // With only the name present, hit points must stay at the default of 1, not drop to 0.
    ASSERT_EQ(loadFrom(x, ByteBuilder().text("Green", 32).record()), 0);
    EXPECT_STREQ(x.getName(), "Green");
    EXPECT_EQ(x.m_nHitPoints, 1);
    EXPECT_EQ(x.m_nRetreatBonus, 0);
}

}  // namespace
