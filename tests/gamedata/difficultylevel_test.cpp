/*
 * Checks the saved form of DifficultyLevel and what a short record leaves untouched. The payload
 * is a 64-byte name and 13 words, 116 bytes, which the length word brings to 120.
 */
#include "gamedata/difficultylevel.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

TEST(DifficultyLevel, DefaultSavesTheDocumentedRecord)
{
    ByteBuilder expected;
    expected.zeros(64);
    for (int n : {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 100, 100, 100})
        expected.i32(n);
    const Bytes b = savedBytes(DifficultyLevel());
    EXPECT_EQ(b.size(), 120u);
    EXPECT_EQ(b, expected.record());
}

TEST(DifficultyLevel, FullRecordRoundTripsAndShortRecordKeepsDefaults)
{
    ByteBuilder p;
    p.text("Emperor", 64);
    for (int i = 0; i < 13; ++i)
        p.i32(10 + i);
    expectFaithfulRecord<DifficultyLevel>(p);

    DifficultyLevel d;
    // Ten of the 13 words are present. The tenth replaces the default cost factor of 1 with 7, and
    // the three words after it stay at 100.
    ASSERT_EQ(loadFrom(d, ByteBuilder().text("Chieftain", 64).i32(4).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0)
                              .i32(0).i32(0).i32(7).record()), 0);
    EXPECT_STREQ(d.getName(), "Chieftain");
    EXPECT_EQ(d.m_nContentCitizens, 4);
    EXPECT_EQ(d.m_nCostFactor, 7);
    EXPECT_EQ(d.m_nOptimalCities, 100);
    EXPECT_EQ(d.m_nCorruption, 100);
}

}  // namespace
