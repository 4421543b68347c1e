/*
 * Checks the version record of a scenario: its bytes after construction, a full load and save,
 * loads of payloads that stop early, and what init and the text setters leave behind. Expected
 * bytes come from ByteBuilder, whose record() puts a four-byte length in front of the payload, so
 * 720 bytes of payload make a 724-byte record. loadFrom and savedBytes carry such records into and
 * out of the object.
 */
#include "gamedata/scenarioversioninfo.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

TEST(ScenarioVersionInfo, RecordAfterInitIs724BytesOfVersion308)
{
    ScenarioVersionInfo v;
    ByteBuilder expected;
    // Two flags and two version numbers take 16 bytes, the texts 640 and 64, together 720.
    expected.i32(0).i32(0).u32(3).u32(8).zeros(640).zeros(64);
    ASSERT_EQ(expected.size(), 720u);
    EXPECT_EQ(savedBytes(v), expected.record());
    EXPECT_DOUBLE_EQ(v.getVersion(), 3.08);
}

TEST(ScenarioVersionInfo, FullRecordRoundTrips)
{
    ByteBuilder b;
    b.i32(1).i32(1).u32(2).u32(11).text("A long war.", 640).text("The Old World", 64);
    expectFaithfulRecord<ScenarioVersionInfo>(b);
    ScenarioVersionInfo v;
    ASSERT_EQ(loadFrom(v, b.record()), 0);
    EXPECT_EQ(v.getMajorVersion(), 2u);
    EXPECT_EQ(v.getMinorVersion(), 11u);
    EXPECT_STREQ(v.getTitle(), "The Old World");
    EXPECT_STREQ(v.getDescription(), "A long war.");
}

TEST(ScenarioVersionInfo, SecondFlagOnlyWhenMoreThanFourBytesRemain)
{
    struct Case {
        ByteBuilder payload;
        BOOL_WIN32 first, second;
        uint32_t major, minor;
    };
    // After the first flag, a payload of 8 leaves exactly four bytes, so they go to the major
    // version; a payload of 12 leaves eight, so the second flag is read too.
    const Case cases[] = {
        {ByteBuilder().i32(5).u32(2), 5, 0, 2, 8},         // 8 bytes: flag, then the major version
        {ByteBuilder().i32(5).i32(6).u32(2), 5, 6, 2, 8},  // 12 bytes: both flags, major
        {ByteBuilder().i32(5), 5, 0, 3, 8},                // only the first flag
        {ByteBuilder(), 0, 0, 3, 8},                       // empty payload
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.size());
        ScenarioVersionInfo v;
        MemFile f(c.payload.record());
        EXPECT_EQ(v.load(f), 0);
        EXPECT_EQ(f.tell(), long(c.payload.size() + 4));
        EXPECT_EQ(v.getFirstFlag(), c.first);
        EXPECT_EQ(v.getSecondFlag(), c.second);
        EXPECT_EQ(v.getMajorVersion(), c.major);
        EXPECT_EQ(v.getMinorVersion(), c.minor);
    }
}

TEST(ScenarioVersionInfo, InitKeepsTheFirstFlagAndTextsAreCut)
{
    ScenarioVersionInfo v;
    ASSERT_EQ(loadFrom(v, ByteBuilder().i32(1).i32(1).u32(2).u32(0).record()), 0);
    v.init();
    EXPECT_EQ(v.getFirstFlag(), 1);
    EXPECT_EQ(v.getSecondFlag(), 0);
    EXPECT_EQ(v.getMajorVersion(), 3u);

    // Both texts give up their last byte to the terminator: 640 bytes hold 639 letters, 64 hold
    // 63.
    v.setDescription(std::string(700, 'd').c_str());
    EXPECT_EQ(std::string(v.getDescription()), std::string(639, 'd'));
    v.setTitle(std::string(100, 't').c_str());
    EXPECT_EQ(std::string(v.getTitle()).size(), 63u);
}
