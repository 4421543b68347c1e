/*
 * Checks the worker job record: default bytes, a full load and save, a payload that stops early,
 * the search through the required goods and the clearing of old text. Most tests pair the object
 * with a ByteBuilder payload and compare bytes or getters; the death tests pin down which good
 * numbers and slots are refused.
 */
#include "gamedata/terraformimprovement.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

TEST(TerraformImprovement, DefaultRecordIs116Bytes)
{
    TerraformImprovement job;
    ByteBuilder expected;
    expected.zeros(64).i32(1).i32(-1).i32(-1).i32(-1).zeros(32);
    ASSERT_EQ(expected.size(), 112u);
    EXPECT_EQ(savedBytes(job), expected.record());
}

TEST(TerraformImprovement, FullRecordRoundTrips)
{
    ByteBuilder b;
    b.text("Mine", 32).text("TFRM_Mine", 32).i32(10).i32(7).i32(2).i32(-1).text("Build Mine", 32);
    expectFaithfulRecord<TerraformImprovement>(b);

    TerraformImprovement job;
    ASSERT_EQ(loadFrom(job, b.record()), 0);
    EXPECT_STREQ(job.getName(), "Mine");
    EXPECT_STREQ(job.getLexKey(), "TFRM_Mine");
    EXPECT_EQ(job.getTurns(), 10);
    EXPECT_EQ(job.getTechPreq(), 7);
    EXPECT_EQ(job.getGoodPreq(0), 2);
    EXPECT_EQ(job.getGoodPreq(1), -1);
    EXPECT_STREQ(job.getOrder(), "Build Mine");
}

TEST(TerraformImprovement, RecordEndingAfterThePrerequisiteKeepsTheRest)
{
    ByteBuilder b;
    // The two goods need eight bytes together, so one byte fills neither slot. load still moves on
    // to the record's end and returns 0.
    b.text("Road", 32).text("", 32).i32(3).i32(4).u8(9);  // a stray byte too short for the goods
    TerraformImprovement job;
    MemFile f(b.record());
    EXPECT_EQ(job.load(f), 0);
    EXPECT_EQ(f.tell(), long(b.record().size()));
    EXPECT_EQ(job.getTurns(), 3);
    EXPECT_EQ(job.getTechPreq(), 4);
    EXPECT_EQ(job.getGoodPreq(0), -1);
    EXPECT_EQ(job.getGoodPreq(1), -1);
    EXPECT_STREQ(job.getOrder(), "");
}

TEST(TerraformImprovement, RequiresResourceLooksAtBothGoods)
{
    TerraformImprovement job;
    EXPECT_FALSE(job.requiresResource(3));
    // Filling the second slot alone shows that both are searched. Good 0 stays unmatched because
    // the empty first slot holds -1.
    job.setGoodPreq(1, 3);
    EXPECT_TRUE(job.requiresResource(3));
    EXPECT_FALSE(job.requiresResource(0));
}

TEST(TerraformImprovement, SettersCutAndClearTheOldTail)
{
    TerraformImprovement job;
    job.setOrder("A rather long order word of many letters");
    EXPECT_EQ(std::string(job.getOrder()).size(), 31u);
    job.setOrder("Dig");
    const Bytes b = savedBytes(job);
    // The order word starts 80 bytes into the payload, after two texts of 32, two numbers and two
    // goods; the 4 is the length prefix. The bytes behind Dig must be zero, or letters of the
    // longer word would reach the saved record.
    EXPECT_EQ(textAt(b, 4 + 80, 32), "Dig");
    for (size_t i = 3; i < 32; ++i)
        EXPECT_EQ(b.at(4 + 80 + i), 0) << i;
}

TEST(TerraformImprovementDeathTest, NoGoodIsFatalToAsk)
{
    TerraformImprovement job;
    EXPECT_DEATH(job.requiresResource(-1), "iGood > GOOD_NONE");
    EXPECT_DEATH(job.setGoodPreq(-1, 0), "nWhich >= 0");
    EXPECT_DEATH(job.setGoodPreq(2, 0), "nWhich < TFRM_GOOD_NUM");
}
