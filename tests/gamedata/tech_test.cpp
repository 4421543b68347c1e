/*
 * Checks the technology record: default bytes, a full load and save, payloads that stop early, and
 * the range checks on prerequisite slots. The load tests build a payload, load it and read the
 * getters back, so the order of the ByteBuilder calls is the field order under test.
 */
#include "gamedata/tech.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

TEST(Tech, DefaultRecordIs108Bytes)
{
    Tech t;
    ByteBuilder expected;
    // Two texts and five numbers make 84 bytes; four prerequisites and the flags add 20, giving
    // 104 before the length prefix.
    expected.text("Tech Name", 32).zeros(32).i32(0).i32(-1).i32(0).i32(0).i32(0);
    expected.i32(-1).i32(-1).i32(-1).i32(-1).u32(0);
    ASSERT_EQ(expected.size(), 104u);
    EXPECT_EQ(savedBytes(t), expected.record());
}

TEST(Tech, FullRecordRoundTrips)
{
    ByteBuilder b;
    b.text("Bronze Working", 32).text("TECH_Bronze", 32).i32(30).i32(0).i32(5).i32(-4000).i32(120);
    b.i32(2).i32(-1).i32(7).i32(-1).u32(0x40001);
    expectFaithfulRecord<Tech>(b);

    Tech t;
    ASSERT_EQ(loadFrom(t, b.record()), 0);
    EXPECT_STREQ(t.getName(), "Bronze Working");
    EXPECT_EQ(t.getCost(), 30);
    EXPECT_EQ(t.getEra(), 0);
    EXPECT_EQ(t.getIconIndex(), 5);
    EXPECT_EQ(t.getX(), -4000);
    EXPECT_EQ(t.getY(), 120);
    EXPECT_EQ(t.getPreq(0), 2);
    EXPECT_EQ(t.getPreq(2), 7);
    EXPECT_EQ(t.getFlags(), 0x40001u);
}

TEST(Tech, PrerequisitesAreOneField)
{
    // Ending after y: prerequisites and flags keep their defaults.
    ByteBuilder afterY;
    afterY.text("A", 32).text("", 32).i32(1).i32(1).i32(1).i32(1).i32(1);
    // Twelve bytes left inside the prerequisites: none of them is read, but the flags field fits
    // and is taken from where the prerequisites would start.
    ByteBuilder inside = afterY;
    inside.i32(3).i32(4).i32(5);
    for (const ByteBuilder* b : {&afterY, &inside}) {
        Tech t;
        MemFile f(b->record());
        EXPECT_EQ(t.load(f), 0);
        EXPECT_EQ(f.tell(), long(b->record().size()));
        for (int i = 0; i < TECH_PREQ_NUM; ++i)
            EXPECT_EQ(t.getPreq(i), -1);
        // Four prerequisites need 16 bytes, so 12 are too few and the slots stay -1. The flags
        // then take the first of the three numbers, 3, and the last eight bytes are skipped, which
        // leaves the file at the record's end.
        EXPECT_EQ(t.getFlags(), b == &inside ? 3u : 0u);
    }
}

TEST(TechDeathTest, PrerequisiteSlotsAreChecked)
{
    Tech t;
    EXPECT_DEATH(t.setPreq(4, 0), "nWhichPreq < TECH_PREQ_NUM");
    EXPECT_DEATH(t.getPreq(-1), "prerequisite >= 0");
    EXPECT_DEATH(t.setPreq(0, -2), "nPreq >= TECH_NONE");
}
