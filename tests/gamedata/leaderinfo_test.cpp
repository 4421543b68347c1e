/*
 * Checks that LeaderInfo keeps its data through saving, loading, copying, moving and list edits.
 * Expected records are assembled by hand with ByteBuilder and either compared with savedBytes or
 * fed to loadFrom, so the tests pin the byte layout as well as the values. Loading and moving
 * preserve out-of-range numbers, while copying brings them into range; several tests rely on that
 * difference. The two helpers below flatten the free units and techs so that whole lists compare
 * in one step.
 */
#include "gamedata/leaderinfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

using Units = std::vector<std::pair<int, int>>;

// Pairs are (count, unit type): the getter returns the type and writes the count through its
// pointer.
Units unitsOf(const LeaderInfo& l)
{
    Units u;
    for (int i = 0; i < l.getNumFreeUnits(); ++i) {
        int n = 0;
        const int unit = l.getFreeUnit(i, &n);
        u.emplace_back(n, unit);
    }
    return u;
}

std::vector<int> techsOf(const LeaderInfo& l)
{
    std::vector<int> t;
    for (int i = 0; i < l.getNumFreeTechs(); ++i)
        t.push_back(l.getFreeTech(i));
    return t;
}

TEST(LeaderInfo, DefaultSavesTheDocumentedRecord)
{
    const Bytes b = savedBytes(LeaderInfo());
    // A 4-byte length, two ints (8), the 40-byte name and nine more ints (36) make 88.
    EXPECT_EQ(b.size(), 88u);
    EXPECT_EQ(b, ByteBuilder().i32(0).i32(0).zeros(40).i32(0).i32(0).i32(0)
                     .i32(6).i32(0).i32(0).i32(-1).i32(-3).i32(0).record());
}

TEST(LeaderInfo, ListsSaveInOrderAndLoadBack)
{
    LeaderInfo l;
    // The count comes first, because it creates the entries that the indexed setters fill.
    l.setNumFreeUnits(2);
    l.setFreeUnit(0, 3, 11);
    l.setFreeUnit(1, 1, 4);
    l.setNumFreeTechs(3);
    for (int i = 0; i < 3; ++i)
        l.setFreeTech(i, 20 + i);
    const Bytes b = savedBytes(l);
    // The length leaves out its own four bytes: 84 for the empty record, plus 2 units of 8 bytes
    // and 3 techs of 4, is 112.
    EXPECT_EQ(i32At(b, 0), 112);
    LeaderInfo back;
    ASSERT_EQ(loadFrom(back, b), 0);
    EXPECT_EQ(unitsOf(back), (Units{{3, 11}, {1, 4}}));
    EXPECT_EQ(techsOf(back), (std::vector<int>{20, 21, 22}));
}

// Each list follows its own count. Here 2 announces the pairs (0, 7) and (40, 8), then come gender
// 1 and a single tech, 5.
TEST(LeaderInfo, FullRecordRoundTripsAndSurplusIsSkipped)
{
    // Load takes counts and values as stored, unclamped.
    expectFaithfulRecord<LeaderInfo>(ByteBuilder().i32(1).i32(1).text("Hildegard", 40)
                                         .i32(2).i32(0).i32(7).i32(40).i32(8)
                                         .i32(1).i32(1).i32(5)
                                         .i32(2).i32(1).i32(2000000).i32(3).i32(-2).i32(40));
}

TEST(LeaderInfo, CopyClampsAndOwnsItsLists)
{
    auto src = std::make_unique<LeaderInfo>();
    ASSERT_EQ(loadFrom(*src, ByteBuilder().i32(1).i32(1).text("Otto", 40).i32(2).i32(0).i32(7).i32(40).i32(8)
                                 .i32(1).i32(1).i32(5).i32(2).i32(1).i32(2000000).i32(3).i32(-2).i32(40).record()), 0);
    LeaderInfo copy(*src);
    LeaderInfo assigned;
    // Gives the target a longer list than the source has, so assignment must replace it and not
    // just overwrite its start.
    assigned.setNumFreeTechs(9);
    assigned = *src;
    // Destroying the source before the checks exposes a copy that still points into its lists.
    src.reset();
    for (const LeaderInfo* l : {&copy, &assigned}) {
        // Unit counts are clamped to 1 to 25, so the loaded 0 and 40 become 1 and 25; the unit
        // types stay.
        EXPECT_EQ(unitsOf(*l), (Units{{1, 7}, {25, 8}}));
        EXPECT_EQ(techsOf(*l), (std::vector<int>{5}));
        EXPECT_EQ(l->m_nTreasury, 1000000);
        EXPECT_EQ(l->m_nTeamColor, MAX_TEAM_COLORS - 1);
        EXPECT_EQ(l->getLeaderGender(), GENDER_FEMALE);
        EXPECT_STREQ(l->getLeaderName(), "Otto");
        EXPECT_EQ(l->m_nRace, LEADER_RACE_RANDOM);
    }
    // Source and target are one object here, so an assignment that freed its lists before reading
    // them would lose both units.
    LeaderInfo& self = assigned;
    assigned = self;
    EXPECT_EQ(unitsOf(assigned), (Units{{1, 7}, {25, 8}}));

    LeaderInfo negative;
    negative.m_nTreasury = -5;
    negative.m_nTeamColor = -1;
    LeaderInfo c(negative);
    EXPECT_EQ(c.m_nTreasury, 0);
    EXPECT_EQ(c.m_nTeamColor, 0);
}

TEST(LeaderInfo, MovesKeepLoadedValuesExactly)
{
    // Lists relocate their players by moving them; a move must not clamp like a copy.
    const Bytes stored = ByteBuilder().i32(1).i32(1).text("Otto", 40).i32(1).i32(40).i32(8).i32(1).i32(1).i32(5)
                             .i32(2).i32(1).i32(2000000).i32(3).i32(-2).i32(40).record();
    LeaderInfo l;
    ASSERT_EQ(loadFrom(l, stored), 0);
    // A copy here would save unit count 25 and treasury 1000000 instead of the stored 40 and
    // 2000000.
    LeaderInfo moved(std::move(l));
    EXPECT_EQ(savedBytes(moved), stored);
    LeaderInfo target;
    target = std::move(moved);
    EXPECT_EQ(savedBytes(target), stored);
}

TEST(LeaderInfo, RemovingEntriesKeepsTheOrder)
{
    LeaderInfo l;
    l.setNumFreeUnits(3);
    l.setFreeUnit(0, 2, 5);
    l.setFreeUnit(1, 1, 7);
    l.setFreeUnit(2, 3, 9);
    l.removeFreeUnit(1);
    EXPECT_EQ(unitsOf(l), (Units{{2, 5}, {3, 9}}));
    l.setNumFreeTechs(1);
    l.removeFreeTech(0);
    EXPECT_EQ(l.getNumFreeTechs(), 0);
    // Two units of 8 bytes remain, and the emptied tech list adds nothing beyond its count.
    EXPECT_EQ(savedBytes(l).size(), 88u + 16u);
}

TEST(LeaderInfo, RecordEndingAfterTheNameKeepsTheRest)
{
    LeaderInfo l;
    // Sets the human flag, so the 0 seen below must come from the record.
    l.init(1);
    ASSERT_EQ(loadFrom(l, ByteBuilder().i32(1).i32(0).text("Ada", 40).record()), 0);
    EXPECT_STREQ(l.getLeaderName(), "Ada");
    EXPECT_EQ(l.m_bHuman, 0);
    EXPECT_EQ(l.getNumFreeUnits(), 0);
    EXPECT_EQ(l.getNumFreeTechs(), 0);
    EXPECT_EQ(l.m_nDifficulty, LEADER_DIFFICULTY_ANY);
    EXPECT_EQ(l.m_nGovernment, GOVERNMENT_TYPE_NONE);

    LeaderInfo human;
    human.init(1);
    ASSERT_EQ(loadFrom(human, ByteBuilder().i32(1).record()), 0);
    EXPECT_EQ(human.m_bHuman, 1);  // absent: as before the load
}

TEST(LeaderInfo, BadCountsAndGendersAreBroughtIntoRange)
{
    struct Case { int32_t nU, gender, nT; int units, techs; Gender loaded; };
    // In the last case three units need 24 bytes but only 12 follow the count. The count still
    // stands, and the unread list consumes nothing, so gender 1 and tech count 2 are read from
    // their own places.
    for (const Case c : {Case{-1, 2, -7, 0, 0, GENDER_FEMALE}, Case{INT_MAX, -4, INT_MIN, 0, 0, GENDER_MALE},
                         Case{3, 1, 2, 3, 2, GENDER_FEMALE}}) {
        LeaderInfo l;
        ASSERT_EQ(loadFrom(l, ByteBuilder().i32(0).i32(0).text("", 40).i32(c.nU).i32(c.gender).i32(c.nT)
                                  .i32(4).record()), 0);
        EXPECT_EQ(l.getNumFreeUnits(), c.units) << c.nU;
        EXPECT_EQ(l.getNumFreeTechs(), c.techs) << c.nT;
        EXPECT_EQ(l.getLeaderGender(), c.loaded) << c.gender;
        LeaderInfo copy(l);  // nothing loaded may stop the copy
        EXPECT_EQ(copy.getNumFreeUnits(), c.units);
    }
}

// Each statement runs in a child process, so l stays usable afterwards. The patterns match the
// text of the failed assertion, so rewording a condition or renaming its parameter breaks them.
TEST(LeaderInfoDeathTest, ChecksThatMatter)
{
    LeaderInfo l;
    EXPECT_DEATH(l.setNumFreeUnits(-1), "nNum >= 0");
    // The list is empty, so index 0 is already one past the end.
    EXPECT_DEATH(l.getFreeUnit(0, nullptr), "nIndex < getNumFreeUnits\\(\\)");
    EXPECT_DEATH(l.setLeaderGender(MAX_GENDER), "eGender < MAX_GENDER");
    EXPECT_DEATH(l.setLeaderGender(Gender(-1)), "eGender >= 0");
}

}  // namespace
