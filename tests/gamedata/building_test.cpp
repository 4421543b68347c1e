/*
 * Pins the byte layout of a Building record and the accessors that guard it. Expected bytes are
 * built by hand with ByteBuilder and compared with what savedBytes returns, or fed through
 * loadFrom to see which fields a record fills. A record is a 4-byte length followed by the
 * payload, so payload offset n sits at n + 4 in the saved bytes. firstFields gives a payload that
 * stops before the flag words, for the tests that extend it or load it short.
 */
#include "gamedata/building.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

// The payload up to and including the required resources (232 bytes), with distinct values.
ByteBuilder firstFields()
{
    // 64 reserved bytes, two 32-byte texts and 26 words make 64 + 64 + 104 = 232.
    ByteBuilder b;
    for (int i = 0; i < 64; ++i)
        b.u8(uint8_t(0x80 + i));  // the reserved block is carried as it is
    b.text("Temple", 32).text("BLDG_Temple", 32);
    for (int i = 0; i < 24; ++i)
        b.i32(100 + i);
    return b.i32(3).i32(-1);
}

TEST(Building, DefaultSavesTheDocumentedRecord)
{
    const Bytes b = savedBytes(Building());
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(i32At(b, 0), 252);
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 68), Bytes(64, 0));
    EXPECT_EQ(textAt(b, 68, 32), "New Building");
    // The name takes 12 characters, so the other 20 bytes of its field must be zero.
    EXPECT_EQ(Bytes(b.begin() + 68 + 12, b.begin() + 100), Bytes(20, 0));
    const int32_t expected[] = {-1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, -1, -1, -1,
                                -1, -1, 0, 0, 0, 0, 0};
    // 31 words from payload offset 128 end at 128 + 124 = 252, the stored length.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(i32At(b, 4 + 128 + 4 * i), expected[i]) << "payload offset " << 128 + 4 * i;
}

TEST(Building, FullRecordRoundTripsAndSurplusIsSkipped)
{
    expectFaithfulRecord<Building>(firstFields().u32(0x01FFFFFF).u32(0x3FF).u32(0x7FF).u32(0xFFFFFFFF).i32(50));
}

TEST(Building, RecordWithoutTheFlagWordsKeepsThemZero)
{
    ByteBuilder p = firstFields();
    ASSERT_EQ(p.size(), 232u);
    Building b;
    ASSERT_EQ(loadFrom(b, p.record()), 0);
    EXPECT_STREQ(b.getName(), "Temple");
    EXPECT_EQ(b.m_abyReserved[63], 0x80 + 63);
    EXPECT_EQ(b.m_nDoublesHappiness, 100);
    EXPECT_EQ(b.getTechObsolete(), 123);
    EXPECT_EQ(b.getRequiredResource(0), 3);
    EXPECT_EQ(b.m_dwImprovementFlags, 0u);
    EXPECT_EQ(b.m_dwCharacteristics, 0u);
    EXPECT_EQ(b.m_dwSmallWonderFlags, 0u);
    EXPECT_EQ(b.m_dwWonderFlags, 0u);
    EXPECT_EQ(b.m_nRequiredArmies, 0);
}

TEST(Building, InitKeepsTheReservedBlock)
{
    Building b;
    ASSERT_EQ(loadFrom(b, firstFields().record()), 0);
    // Init resets the loaded name and resources but must leave the reserved bytes as they were
    // read.
    b.BuildingInit();
    EXPECT_EQ(b.m_abyReserved[0], 0x80);
    EXPECT_STREQ(b.getName(), "New Building");
    EXPECT_EQ(b.m_nNumRequiredBuildings, 1);
    EXPECT_EQ(b.getRequiredResource(0), GOOD_NONE);
}

TEST(Building, RequiresResourceLooksAtBothSlots)
{
    Building b;
    b.setRequiredResource(1, 4);
    EXPECT_TRUE(b.requiresResource(4));
    // Slot 0 still holds GOOD_NONE, which must not match good 0.
    EXPECT_FALSE(b.requiresResource(0));
    b.setRequiredResource(0, 0);
    EXPECT_TRUE(b.requiresResource(0));
}

TEST(BuildingDeathTest, ChecksThatMatter)
{
    Building b;
    EXPECT_DEATH(b.requiresResource(GOOD_NONE), "iGood > GOOD_NONE");
    EXPECT_DEATH(b.setRequiredResource(2, 0), "nWhich < BLDG_GOODS_NUM");
    EXPECT_DEATH(b.getRequiredResource(-1), "nWhich >= 0");
    EXPECT_DEATH(b.setTechPreq(-2), "nTech >= TECH_NONE");
}

}  // namespace
