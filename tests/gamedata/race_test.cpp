/*
 * Checks how a Race record is loaded, saved, copied and moved. A payload starts with two counted
 * name lists, 24 bytes per city name and 32 per great leader, so its size varies; 2360 bytes of
 * fixed fields follow. racePayload builds a whole payload and raceTail only the fixed part, which
 * lets a test put unusual counts in front of it. Reading a field behind the lists, such as the
 * noun, shows whether load stayed in step with the bytes.
 */
#include "gamedata/race.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"
#include "tests/support/allocation_counter.h"

namespace {

// Everything of a race record after the two name lists.
ByteBuilder& raceTail(ByteBuilder& b, int32_t nCulture = CULTURE_ASIAN, int32_t nGender = GENDER_FEMALE,
                        int32_t nID = 3, int32_t nColour = 7)
{
    // These widths add up to 208 bytes; a change to one moves every field after it.
    b.text("Leader", 32).text("Queen", 24).text("RACE_X", 32).text("Xian", 40).text("Xians", 40).text("Xia", 40);
    for (int i = 0; i < MAX_ERAS; ++i)
        b.text("Art\\Fwd" + std::to_string(i) + ".flc", 260);
    for (int i = 0; i < MAX_ERAS; ++i)
        b.text("Art\\Bwd" + std::to_string(i) + ".flc", 260);
    // Culture, leader gender, noun gender 2, aggression 5, ID, two governments, then the default
    // and unique colours. Aggression 5 lies above the 2 that copies are cut to, so tests can tell
    // a loaded value from a copied one.
    b.i32(nCulture).i32(nGender).i32(2).i32(5).i32(nID).i32(1).i32(4).i32(nColour).i32(9);
    b.i32(0).i32(1).i32(-1).i32(2);
    // The second word, 0x13, is the governor settings and the closing 1 the noun plurality.
    b.u32(0x21).u32(0x13).u32(0x4000).u32(0x3).i32(1);
    return b;
}

ByteBuilder racePayload(int nCities, int nLeaders)
{
    ByteBuilder b;
    b.i32(nCities);
    for (int i = 0; i < nCities; ++i)
        b.text("City " + std::to_string(i), 24);
    b.i32(nLeaders);
    for (int i = 0; i < nLeaders; ++i)
        b.text("Great " + std::to_string(i), 32);
    // raceTail returns a reference to the local b; the by-value return type copies it before b is
    // destroyed.
    return raceTail(b);
}

}  // namespace

TEST(Race, DefaultRecordIs2372Bytes)
{
    ByteBuilder expected;
    expected.i32(0).i32(0);                    // no city names, no great leaders
    expected.zeros(208).zeros(2 * 4 * 260);    // names, then both sets of animations
    expected.i32(-1).i32(0).i32(0).i32(0);     // culture group, leader and noun gender, aggression
    expected.i32(0).i32(-1).i32(-1);           // ID, shunned and favourite government
    expected.i32(0).i32(0);                    // colours
    expected.i32(-1).i32(-1).i32(-1).i32(-1);  // free advances
    expected.u32(0).u32(0x11).u32(0).u32(0).i32(0);
    // Two counts (8), texts (208), animations (2080) and 18 four-byte numbers (72) make 2368; the
    // length in front brings the record to 2372.
    ASSERT_EQ(expected.size(), 2368u);
    Race race;
    EXPECT_EQ(savedBytes(race), expected.record());
}

TEST(Race, NameListsSizeThePayloadAndRoundTrip)
{
    const ByteBuilder payload = racePayload(3, 2);
    // 2368 + 3 * 24 + 2 * 32 = 2504.
    ASSERT_EQ(payload.size(), 2504u);
    expectFaithfulRecord<Race>(payload);

    Race race;
    ASSERT_EQ(loadFrom(race, payload.record()), 0);
    ASSERT_EQ(race.getNumCityNames(), 3);
    ASSERT_EQ(race.getNumGreatLeaders(), 2);
    EXPECT_FALSE(race.isCityNamesBorrowed());
    EXPECT_FALSE(race.isGreatLeadersBorrowed());
    EXPECT_STREQ(race.getCityName(2), "City 2");
    EXPECT_STREQ(race.getGreatLeader(1), "Great 1");
    EXPECT_STREQ(race.getLeaderTitle(), "Queen");
    EXPECT_STREQ(race.getNoun(), "Xia");
    EXPECT_STREQ(race.getFilenameLeaderAnim(ERA_MODERN, true), "Art\\Fwd3.flc");
    EXPECT_STREQ(race.getFilenameLeaderAnim(ERA_ANCIENT, false), "Art\\Bwd0.flc");
    EXPECT_EQ(race.getCultureGroup(), CULTURE_ASIAN);
    EXPECT_EQ(race.getLeaderGender(), GENDER_FEMALE);
    EXPECT_EQ(race.getNounGender(), 2);
    EXPECT_EQ(race.getAggression(), 5);  // loaded as it stands; only copies clamp it
    EXPECT_EQ(race.getID(), 3);
    EXPECT_EQ(race.getPaletteIDDefault(), 7);
    EXPECT_EQ(race.getPaletteIDUnique(), 9);
    EXPECT_EQ(race.getFreeTech(3), 2);
    EXPECT_EQ(race.getGovernorSettings(), 0x13u);
    EXPECT_EQ(race.getNounPlurality(), 1);
}

TEST(Race, CopiesAreDeepAndClampTheAggression)
{
    auto src = std::make_unique<Race>();
    ASSERT_EQ(loadFrom(*src, racePayload(10, 1).record()), 0);
    Race copy(*src);
    Race assigned;
    assigned = *src;
    EXPECT_EQ(copy.getAggression(), 2);
    EXPECT_EQ(assigned.getAggression(), 2);
    // Destroying the source first means that a copy still pointing into its lists would be caught
    // by the reads below.
    src.reset();  // the copies' names live on
    for (Race* p : {&copy, &assigned}) {
        ASSERT_EQ(p->getNumCityNames(), 10);
        EXPECT_STREQ(p->getCityName(9), "City 9");
        EXPECT_STREQ(p->getGreatLeader(0), "Great 0");
        EXPECT_STREQ(p->getFilenameLeaderAnim(ERA_INDUSTRIAL, false), "Art\\Bwd2.flc");
    }
    // If the two copies shared one list, this change would show up in assigned as well.
    copy.setCityName(0, "Changed");
    EXPECT_STREQ(assigned.getCityName(0), "City 0");

    Race& self = assigned;
    // Assigning a race to itself must not release the names before they have been copied.
    assigned = self;
    EXPECT_STREQ(assigned.getCityName(9), "City 9");

    // Moving keeps every value as it is, as the list does when it grows.
    Race loaded;
    ASSERT_EQ(loadFrom(loaded, racePayload(2, 0).record()), 0);
    Race moved(std::move(loaded));
    EXPECT_EQ(moved.getAggression(), 5);
    EXPECT_STREQ(moved.getCityName(1), "City 1");
    // The move hands the list over and sets the source's count to zero, so the source no longer
    // claims names it has lost.
    EXPECT_EQ(loaded.getNumCityNames(), 0);
    EXPECT_EQ(savedBytes(moved), racePayload(2, 0).record());
}

TEST(Race, RecordEndingAfterTheGreatLeadersKeepsTheLaterMembers)
{
    Race race;
    // Set before the load, because load leaves members beyond the record's end as they were
    // instead of resetting them to defaults.
    race.setLeaderName("Kept");
    race.setPaletteIDDefault(5);
    ByteBuilder b;
    // The payload is 4 + 24 + 4 = 32 bytes and ends with the zero leader count.
    b.i32(1).text("Only", 24).i32(0);
    EXPECT_EQ(loadFrom(race, b.record()), 0);
    EXPECT_STREQ(race.getCityName(0), "Only");
    EXPECT_STREQ(race.getLeaderName(), "Kept");
    EXPECT_EQ(race.getPaletteIDDefault(), 5);
}

TEST(Race, NamesThatDoNotFitLeaveTheListEmptyAndAreNotConsumed)
{
    // Two city names announced, none there: the next four bytes are the great-leader count.
    ByteBuilder b;
    // After the first count 36 bytes remain, but two city names need 48. Load therefore skips the
    // names and reads the 1 as the leader count, and the last 32 bytes hold exactly that one
    // leader.
    b.i32(2).i32(1).text("Leader", 32);
    Race race;
    // Three names beforehand show that a refused list also clears the old one.
    race.setNumCityNames(3, true);
    EXPECT_EQ(loadFrom(race, b.record()), 0);
    EXPECT_EQ(race.getNumCityNames(), 0);
    ASSERT_EQ(race.getNumGreatLeaders(), 1);
    EXPECT_STREQ(race.getGreatLeader(0), "Leader");
}

TEST(Race, ListsClaimingNamesTheRecordLacksCostNoMemory)
{
    // Record after record of two lists that claim 4,096 names each and hold none: the memory the
    // loads set aside follows the bytes, not the counts.
    constexpr int kRecords = 200;
    Bytes file;
    for (int i = 0; i < kRecords; ++i) {
        ByteBuilder b;
        // Honouring both counts would take 4096 * 24 + 4096 * 32 = 229,376 bytes per race, far
        // above the 4096 allowed per record below.
        b.i32(RecordReader::kMaxPlausibleCount).i32(RecordReader::kMaxPlausibleCount);
        const Bytes record = b.record();
        file.insert(file.end(), record.begin(), record.end());
    }
    MemFile f(file);
    std::vector<Race> races(kRecords);
    // Declared after the file and the vector so that their own storage is not counted against the
    // loads.
    AllocationCounter counted;
    // All races read from the same stream, so each load has to stop exactly at the end of its
    // record for the next to start right.
    for (Race& race : races)
        ASSERT_EQ(race.load(f), 0);
    // What a race record always takes (its animation names are read as one block) and nothing
    // for the names it lacks.
    EXPECT_LT(counted.bytes(), size_t(kRecords) * 4096) << "allocated per claimed name";
    for (const Race& race : races) {
        EXPECT_EQ(race.getNumCityNames(), 0);
        EXPECT_EQ(race.getNumGreatLeaders(), 0);
    }
}

TEST(Race, HostileCountsLoadAsEmptyLists)
{
    // Negative, smallest, largest, and one chosen for its product: 0x0AAAAAAB * 24 is 2^32 + 8,
    // which wraps to 8 in 32 bits and would look as if it fitted.
    for (int32_t nCount : {-1, INT32_MIN, 0x7FFFFFFF, 0x0AAAAAAB}) {
        SCOPED_TRACE(nCount);
        ByteBuilder b;
        b.i32(nCount).i32(nCount);
        raceTail(b);
        Race race;
        EXPECT_EQ(loadFrom(race, b.record()), 0);
        EXPECT_EQ(race.getNumCityNames(), 0);
        EXPECT_EQ(race.getNumGreatLeaders(), 0);
        // The tail follows the two counts directly, so a correct noun proves that no bytes were
        // taken as names.
        EXPECT_STREQ(race.getNoun(), "Xia");
        EXPECT_EQ(race.getNounPlurality(), 1);
    }
}

TEST(Race, ValuesTheSettersRefuseAreBroughtIntoRangeOnLoad)
{
    struct Case {
        int32_t nCulture, nGender, nID, nColour;
        CultureTypes eCulture;
        Gender eGender;
        int nExpectedID, nExpectedColour;
    };
    // Values are clamped to the nearest end of their range: colour 40 becomes 31 and -3 becomes 0,
    // while ID 7 is in range and stays.
    const Case cases[] = {
        {9, 5, -2, 40, CULTURE_ASIAN, GENDER_FEMALE, 0, 31},
        {-7, -1, 0, -3, CULTURE_NONE, GENDER_MALE, 0, 0},
        {32, 2, 7, 32, CULTURE_ASIAN, GENDER_FEMALE, 7, 31},
    };
    for (const Case& c : cases) {
        ByteBuilder b;
        b.i32(0).i32(0);
        raceTail(b, c.nCulture, c.nGender, c.nID, c.nColour);
        Race race;
        EXPECT_EQ(loadFrom(race, b.record()), 0);
        EXPECT_EQ(race.getCultureGroup(), c.eCulture);
        EXPECT_EQ(race.getLeaderGender(), c.eGender);
        EXPECT_EQ(race.getID(), c.nExpectedID);
        EXPECT_EQ(race.getPaletteIDDefault(), c.nExpectedColour);
        Race copy;
        copy = race;  // and copying it stays quiet
        EXPECT_EQ(copy.getPaletteIDDefault(), c.nExpectedColour);
    }
}

TEST(Race, BorrowedMarkWithoutNamesSavesEmptyNamesAndCopiesOwned)
{
    Race race;
    // Passing false marks the list as borrowed although no names were supplied; reading one then
    // has to give an empty text.
    race.setNumCityNames(3, false);
    EXPECT_TRUE(race.isCityNamesBorrowed());
    EXPECT_STREQ(race.getCityName(2), "");
    const Bytes b = savedBytes(race);
    // The first four bytes are the payload length, here 2440: the three missing names are still
    // written at 24 bytes each.
    EXPECT_EQ(i32At(b, 0), 2368 + 3 * 24);
    Race copy(race);
    EXPECT_FALSE(copy.isCityNamesBorrowed());
    // Writing works because the copy has storage of its own for all three names.
    copy.setCityName(2, "Mine");
    EXPECT_STREQ(copy.getCityName(2), "Mine");
}

TEST(Race, TextSettersCutToTheirWidths)
{
    Race race;
    race.setFilenameLeaderAnim(ERA_ANCIENT, std::string(300, 'f').c_str(), true);
    // A 260-byte field keeps 259 characters and the closing zero; the 24-byte fields below keep
    // 23.
    EXPECT_EQ(std::string(race.getFilenameLeaderAnim(ERA_ANCIENT, true)).size(), 259u);
    // The forward and backward animations are stored apart, so setting one leaves the other empty.
    EXPECT_STREQ(race.getFilenameLeaderAnim(ERA_ANCIENT, false), "");
    race.setLeaderTitle(std::string(30, 't').c_str());
    EXPECT_EQ(std::string(race.getLeaderTitle()).size(), 23u);
    race.setNumCityNames(1, true);
    race.setCityName(0, std::string(30, 'c').c_str());
    EXPECT_EQ(std::string(race.getCityName(0)).size(), 23u);
}

TEST(RaceDeathTest, SetterRangesAreFatal)
{
    Race race;
    race.setNumCityNames(2, true);
    // With two names the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_DEATH(race.setCityName(2, "x"), "nIndex < getNumCityNames");
    EXPECT_DEATH(race.getCityName(-1), "nIndex >= 0");
    EXPECT_DEATH(race.setPaletteIDDefault(MAX_TEAM_COLORS), "nID < MAX_TEAM_COLORS");
    EXPECT_DEATH(race.setFilenameLeaderAnim(ERA_NONE, "x", true), "eEra > ERA_NONE");
    EXPECT_DEATH(race.setCultureGroup(NUM_CULTURES), "eGroup < NUM_CULTURES");
    EXPECT_DEATH(race.setNumGreatLeaders(-1, true), "nNum >= 0");
}
