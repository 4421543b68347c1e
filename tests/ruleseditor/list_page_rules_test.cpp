// The rules of the list pages that hold references: version gates, chain and loop checks, the
// culture page's default ratio, the governments' tables and rate cap, race IDs and flag bits, the
// advances' prerequisites and icon sheets.
#include <gtest/gtest.h>

#include <chrono>

#include "gamedata/gameinfo.h"
#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "ruleseditor/panes/races/race_name_lists.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/alert_script.h"

namespace
{

// Sets nothing but the name, so the other fields keep their defaults. It fits record types that
// have setName; races and culture opinions take their text through setFormalName and setAttitude,
// so the tests build those by hand.
template <class Record>
Record Named(const char* name)
{
    Record record;
    record.setName(name);
    return record;
}

// Wraps the arguments in a CMessageData on the stack and passes its address as the LPARAM, so the
// data is valid only until QuerySiblings returns. Note that SetData takes lData before the index,
// the reverse of this function's parameters.
LRESULT Notify(CPropSheetRules& sheet, UINT nMessage, DWORD dwFourCC, int nIndex, LPARAM lData = 0)
{
    CMessageData data;
    data.SetData(dwFourCC, lData, nIndex);
    return sheet.QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data));
}

// Improvements of files before 2.08 gain the victorious-army bit and the armies required for
// large armies; 2.08 and later files load as saved.
TEST(BuildingsPageTest, The208GateAppliesBelowItsVersionOnly)
{
    // One saved section is loaded again under several version numbers. The bytes stay the same
    // from case to case, so a difference in the loaded records can only come from the version
    // passed to load.
    RulesDocument doc;
    auto& records = doc.sheet().m_pageBuildings.GetRecords();
    Building leader = Named<Building>("Leader");
    // Each record tests one side of the gate: flag 0x1 should gain a bit, flag 0x4 should gain an
    // army count, and the record without flags should gain neither.
    leader.m_dwSmallWonderFlags = 0x1;
    Building armies = Named<Building>("Armies");
    armies.m_dwSmallWonderFlags = 0x4;
    Building plain = Named<Building>("Plain");
    records.Add(leader);
    records.Add(armies);
    records.Add(plain);
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_BLDG);

    struct SCase
    {
        unsigned major, minor;
        bool fixed;
    };
    // 2.07 and 2.08 lie on either side of the gate. 1.50 shows that the major number decides
    // first: its minor 50 is above 8, yet the file still counts as older.
    for (const SCase& c : {SCase{2, 7, true}, SCase{2, 8, false}, SCase{2, 9, false}, SCase{1, 50, true}})
    {
        RulesDocument other;
        ASSERT_EQ(other.load(saved, c.major, c.minor), SECTIONLOAD_END);
        const auto& loaded = other.sheet().m_pageBuildings.GetRecords();
        // The gate adds 0x400 to the flags already there, so 0x1 becomes 0x401. The second record
        // keeps its flags at 0x4 and has its army count raised from 0 to 3 instead.
        EXPECT_EQ(loaded[0].m_dwSmallWonderFlags, c.fixed ? 0x401u : 0x1u) << c.major << "." << c.minor;
        EXPECT_EQ(loaded[1].m_dwSmallWonderFlags, 0x4u);
        EXPECT_EQ(loaded[1].m_nRequiredArmies, c.fixed ? 3 : 0);
        EXPECT_EQ(loaded[2].m_dwSmallWonderFlags, 0u);
        EXPECT_EQ(loaded[2].m_nRequiredArmies, 0);
    }
}

TEST(BuildingsPageTest, ChainChecksRefuseLoopsAndEndAtStoredLoopsAndStrangers)
{
    RulesDocument doc;
    CPropPageBuildings& page = doc.sheet().m_pageBuildings;
    for (const char* name : {"A", "B", "C", "D", "E"})
        page.AddRecord(Named<Building>(name));
    auto& records = page.GetRecords();
    records[0].m_nBuildingPreq = 1;  // A requires B
    // Written straight into the records, as a file could bring it. A walk that starts at C goes 2,
    // 3, 2, 3 and never meets E, so a check that only looked for the starting record would not
    // end.
    records[2].m_nBuildingPreq = 3;  // C <-> D, stored
    records[3].m_nBuildingPreq = 2;
    records[1].m_nGivesToAllCities = 40;  // B acts as an improvement past the list

    ScriptedAlerts alerts;
    // One answer is queued for each of the three refusals below, before the calls that raise them.
    // The messages are then read back in call order.
    alerts.pressIndex(0);
    alerts.pressIndex(0);
    alerts.pressIndex(0);
    // The second argument is the building being changed and the third is the one it would point
    // to. Following A's link, 0 leads to 1, which is B itself, so B requiring A would close a
    // loop.
    EXPECT_FALSE(page.IsChainValid(CPropPageBuildings::CHAIN_REQUIRED, 1, 0));
    EXPECT_FALSE(page.IsChainValid(CPropPageBuildings::CHAIN_REQUIRED, 1, 1));
    EXPECT_FALSE(page.IsChainValid(CPropPageBuildings::CHAIN_ACTS_AS, 4, 4));
    ASSERT_EQ(alerts.count(), 3u);
    EXPECT_EQ(alerts[0].message, "B cannot require A because A requires B.");
    EXPECT_EQ(alerts[1].message, "B cannot require itself.");
    EXPECT_EQ(alerts[2].message, "E cannot act as itself.");
    // A loop stored elsewhere, and a link outside the list, end the walk.
    EXPECT_TRUE(page.IsChainValid(CPropPageBuildings::CHAIN_REQUIRED, 4, 2));
    // E would act as B, whose own link is 40 in a list of five. The walk stops at that link
    // without having met E, so the choice is allowed.
    EXPECT_TRUE(page.IsChainValid(CPropPageBuildings::CHAIN_ACTS_AS, 4, 1));
    // A target of -1 means no link at all, so there is no chain to follow.
    EXPECT_TRUE(page.IsChainValid(CPropPageBuildings::CHAIN_ACTS_AS_CONTINENTAL, 0, -1));
}

TEST(CulturePageTest, PercentagesAndTheDefaultRatioFollowTheStoredOpinions)
{
    // Percentages are rounded to the nearest whole number, with halves going up: 2/3 is 66.7 and
    // gives 67, 1/3 gives 33, and 1/8 is 12.5 and gives 13.
    EXPECT_EQ(CPropPageCulture::RatioPercentage(1, 1), 100);
    EXPECT_EQ(CPropPageCulture::RatioPercentage(2, 3), 67);
    EXPECT_EQ(CPropPageCulture::RatioPercentage(1, 3), 33);
    EXPECT_EQ(CPropPageCulture::RatioPercentage(1, 8), 13);

    RulesDocument doc;
    CPropPageCulture& page = doc.sheet().m_pageCulture;
    for (const char* name : {"Awe", "Admire", "Like", "Dislike"})
    {
        CulturalOpinion opinion;
        opinion.setAttitude(name);
        page.AddRecord(opinion);
    }
    EXPECT_EQ(page.GetRecords()[0].getRatioPercentage(), 100);
    // The arguments are the record index, the propaganda chance, the two sides of the ratio and
    // the two resistances. After the first three stores the ratios stand at 100, 50 and 75
    // percent, so the lowest is 50 at index 1.
    page.StoreOpinion(0, 0, 1, 1, 0, 0);
    page.StoreOpinion(1, 0, 1, 2, 0, 0);
    page.StoreOpinion(2, 0, 3, 4, 0, 0);
    // A ratio of 0 to 0 is raised to 1 to 1 before the percentage is taken, which avoids a
    // division by zero and gives 100. The chance 150 drops to 100 and the resistance -5 rises to
    // 0.
    page.StoreOpinion(3, 150, 0, 0, -5, 200);  // bounds: ratios 1, the others 0..100
    EXPECT_EQ(page.GetRecords()[3].getRatioPercentage(), 100);
    EXPECT_EQ(page.GetRecords()[3].m_nPropagandaChance, 100);
    EXPECT_EQ(page.GetRecords()[3].m_nResist1, 0);
    EXPECT_EQ((std::pair{page.m_nDefaultRatioValue, page.m_nDefaultRatioIndex}), (std::pair{50, 1}));
    // Opinion 1 now stands at 80 percent, and the lowest in the list is 75 at index 2, yet the
    // stored pair stays (50, 1). Storing an opinion does not search the list again; the pair moves
    // only when a stored ratio undercuts it, as 2/5 = 40 does next.
    page.StoreOpinion(1, 0, 4, 5, 0, 0);  // raising the default keeps it
    EXPECT_EQ((std::pair{page.m_nDefaultRatioValue, page.m_nDefaultRatioIndex}), (std::pair{50, 1}));
    page.StoreOpinion(2, 0, 2, 5, 0, 0);
    EXPECT_EQ((std::pair{page.m_nDefaultRatioValue, page.m_nDefaultRatioIndex}), (std::pair{40, 2}));

    // Deleting an opinion before the named one keeps naming the same opinion; deleting the named
    // one finds the lowest of those that remain.
    page.DeleteRecord(0);
    // The list is now 80, 40, 100. The named opinion moved from index 2 to 1, and the pair's index
    // moved with it while its value stayed 40.
    EXPECT_EQ((std::pair{page.m_nDefaultRatioValue, page.m_nDefaultRatioIndex}), (std::pair{40, 1}));
    page.DeleteRecord(1);
    // With the 40 gone, 80 and 100 remain, so a fresh search gives 80 at index 0. The last
    // deletion removes the 100 behind it and leaves the pair alone.
    EXPECT_EQ((std::pair{page.m_nDefaultRatioValue, page.m_nDefaultRatioIndex}), (std::pair{80, 0}));
    page.DeleteRecord(1);
    EXPECT_EQ((std::pair{page.m_nDefaultRatioValue, page.m_nDefaultRatioIndex}), (std::pair{80, 0}));
}

TEST(CulturePageTest, TheSectionsPairComesBackAsRead)
{
    // The section holds the default value 25, the index 3 and no opinions. The index names no
    // record in the empty list, but it must neither be corrected on load nor recomputed on save,
    // or the bytes would change.
    const std::string bytes = ByteBuilder().tag("CULT").i32(25).i32(3).i32(0).str();
    RulesDocument doc;
    ASSERT_EQ(doc.load(bytes), SECTIONLOAD_END);
    EXPECT_EQ(doc.sheet().m_pageCulture.m_nDefaultRatioValue, 25);
    EXPECT_EQ(doc.sheet().m_pageCulture.m_nDefaultRatioIndex, 3);
    EXPECT_EQ(doc.save(CScenarioChunk::SUBCHUNK_CULT), bytes);
}

TEST(GovernmentsPageTest, TablesGrowAndShrinkWithTheListKeepingEntryJForGovernmentJ)
{
    RulesDocument doc;
    CPropPageGovernment& page = doc.sheet().m_pageGovernment;
    for (const char* name : {"A", "B", "C"})
        page.AddRecord(Named<GovernmentType>(name));
    auto& records = page.GetRecords();
    // The value 10 * i + j records its own row and column, so an entry that ends up in the wrong
    // place after a deletion shows where it came from: 21 can only be row 2, entry 1.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            StoreGovernmentModifierResistance(records[i], j, 10 * i + j);
    // Adding through the page widens the tables of the governments already there as well as giving
    // the new one a table of four. The added entries start at 0 and the old ones keep their
    // values.
    page.AddRecord(Named<GovernmentType>("D"));
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_EQ(records[i].getNumGovernmentTypes(), 4) << i;
        EXPECT_EQ(GovernmentModifierResistance(records[i], 3), 0);
        EXPECT_EQ(GovernmentModifierBribe(records[i], 3), 0);
    }
    EXPECT_EQ(GovernmentModifierResistance(records[2], 1), 21);

    // Removing B takes out record 1 and also entry 1 of each remaining table. C's row 20, 21, 22,
    // 0 becomes 20, 22, 0, and C itself moves to index 1.
    page.DeleteRecord(1);
    ASSERT_EQ(records.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(records[i].getNumGovernmentTypes(), 3) << i;
    // A's entry for C (2) is now entry 1; C is now government 1.
    EXPECT_EQ(GovernmentModifierResistance(records[0], 1), 2);
    EXPECT_EQ(GovernmentModifierResistance(records[1], 0), 20);
    EXPECT_EQ(GovernmentModifierResistance(records[1], 1), 22);

    // Copies are deep: a copy's table is its own.
    GovernmentType copy = records[0];
    StoreGovernmentModifierResistance(copy, 1, -40);
    EXPECT_EQ(GovernmentModifierResistance(records[0], 1), 2);
    // A bribe modifier of 150 is accepted but stored as 100. An index past the table is refused
    // instead: the copy has three entries, so storing at 3 returns false and reading there gives
    // 0.
    EXPECT_TRUE(StoreGovernmentModifierBribe(copy, 0, 150));
    EXPECT_EQ(GovernmentModifierBribe(copy, 0), 100);
    EXPECT_FALSE(StoreGovernmentModifierBribe(copy, 3, 1));
    EXPECT_EQ(GovernmentModifierBribe(copy, 3), 0);
}

TEST(GovernmentsPageTest, ALoadedTableShorterThanTheListIsPaddedAndALongerOneKept)
{
    RulesDocument doc;
    auto& records = doc.sheet().m_pageGovernment.GetRecords();
    // The records go in through Add on the list, not through the page's AddRecord, which would
    // bring the tables to the list's length. That leaves lengths of 1, 0 and 5 for three
    // governments in the saved section.
    GovernmentType a = Named<GovernmentType>("A");
    a.setNumGovernmentTypes(1, true);
    a.setModifierBribe(0, 7);
    GovernmentType b = Named<GovernmentType>("B");
    GovernmentType c = Named<GovernmentType>("C");
    c.setNumGovernmentTypes(5, true);
    c.setModifierBribe(4, 9);
    records.Add(a);
    records.Add(b);
    records.Add(c);
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_GOVT);

    RulesDocument other;
    ASSERT_EQ(other.load(saved), SECTIONLOAD_END);
    auto& loaded = other.sheet().m_pageGovernment.GetRecords();
    // Loading pads the tables of 1 and 0 entries up to the three governments in the list. The
    // table of five is not cut, so the 9 in its last entry survives.
    EXPECT_EQ(loaded[0].getNumGovernmentTypes(), 3);
    EXPECT_EQ(GovernmentModifierBribe(loaded[0], 0), 7);
    EXPECT_EQ(loaded[1].getNumGovernmentTypes(), 3);
    EXPECT_EQ(loaded[2].getNumGovernmentTypes(), 5);
    EXPECT_EQ(GovernmentModifierBribe(loaded[2], 4), 9);
    // Deleting a government no table is long enough for changes nothing it should not.
    other.sheet().m_pageGovernment.DeleteRecord(2);
    EXPECT_EQ(loaded[0].getNumGovernmentTypes(), 2);
    EXPECT_EQ(GovernmentModifierBribe(loaded[0], 0), 7);
}

TEST(GovernmentsPageTest, RateCapDefaultAndRenumbering)
{
    // Only the low 8 bits count: 258 and 261 keep 2 and 5, -3 keeps 253.
    for (const auto& [typed, stored] : {std::pair{11, 10}, std::pair{4, 5}, std::pair{258, 5}, std::pair{261, 5},
                                        std::pair{300, 10}, std::pair{7, 7}, std::pair{-3, 10}, std::pair{263, 7}})
        EXPECT_EQ(CPropPageGovernment::StoredRateCap(typed), stored) << typed;

    RulesDocument doc;
    CPropPageGovernment& page = doc.sheet().m_pageGovernment;
    // Starts at -1 so that the 0 written by the page can be told from no write at all. With an
    // empty list the query is still answered, and government 0 is the default.
    int nDefault = -1;
    CMessageData data;
    data.SetData(FOURCC_GOVT, &nDefault);
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETDEFAULT, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(nDefault, 0);
    for (const char* name : {"A", "B", "C"})
        page.AddRecord(Named<GovernmentType>(name));
    page.GetRecords()[2].m_bDefaultType = TRUE;
    page.GetRecords()[0].setPreq(3);
    page.GetRecords()[1].setPreq(5);
    EXPECT_EQ(page.GetDefaultGovernment(), 2);
    // When advance 3 is deleted, a government that required it is left with no prerequisite, -1.
    // One that required advance 5 must follow it down to 4, or it would point to a different
    // advance.
    Notify(doc.sheet(), SIBMSG_RECORDDELETED, FOURCC_TECH, 3);
    EXPECT_EQ(page.GetRecords()[0].getPreq(), -1);
    EXPECT_EQ(page.GetRecords()[1].getPreq(), 4);
}

TEST(RacesPageTest, IDsAndTheBarbarianSuccession)
{
    RulesDocument doc;
    CPropPageRaces& page = doc.sheet().m_pageRaces;
    auto& records = page.GetRecords();
    // Reads the current IDs of the first document's races in list order. It holds the list by
    // reference, so each call sees the changes made since the last one; the races loaded into the
    // other document are not covered.
    const auto ids = [&] {
        std::vector<int> v;
        for (int i = 0; i < records.GetSize(); ++i)
            v.push_back(records[i].getID());
        return v;
    };
    for (const auto& [name, id] : {std::pair{"A", 5}, std::pair{"B", 0}, std::pair{"C", 7}})
    {
        Race race;
        race.setFormalName(name);
        race.setID(id);
        records.Add(race);
    }
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_RACE);
    RulesDocument other;
    ASSERT_EQ(other.load(saved), SECTIONLOAD_END);
    CPropPageRaces& loaded = other.sheet().m_pageRaces;
    // Loading keeps the IDs as saved, gaps included. Only the addition of D renumbers them: B
    // keeps 0 as the barbarians, and the others get 1, 2 and 3 in list order.
    EXPECT_EQ(loaded.GetRecords()[0].getID(), 5);
    Race d;
    d.setFormalName("D");
    loaded.AddRecord(d);
    EXPECT_EQ(loaded.GetRecords()[0].getID(), 1);
    EXPECT_EQ(loaded.GetRecords()[1].getID(), 0);
    EXPECT_EQ(loaded.GetRecords()[2].getID(), 2);
    EXPECT_EQ(loaded.GetRecords()[3].getID(), 3);

    // [A 0, B 1, C 2]: deleting A makes B the barbarians and C 1; deleting index 2 leaves them.
    records.RemoveAll();
    for (const char* name : {"A", "B", "C", "E"})
    {
        Race race;
        race.setFormalName(name);
        page.AddRecord(race);
    }
    // ID 0 has to be in place before UpdateIDs runs, since that call keeps the holder of 0 and
    // numbers the others from 1 in list order.
    records[0].setID(0);
    page.UpdateIDs();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));
    page.DeleteRecord(2);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2}));
    // The barbarians themselves are deleted here. Of the remaining B and E, the first in the list
    // takes over ID 0, and E moves from 2 to 1.
    page.DeleteRecord(0);
    EXPECT_EQ(ids(), (std::vector<int>{0, 1}));
    EXPECT_STREQ(records[0].getFormalName(), "B");
    EXPECT_EQ(page.FindBarbarianRace(), 0);
}

TEST(RacesPageTest, FlagBitsWithoutABoxSurviveAStoreAndNeverAndOftenStayApart)
{
    // The mask names the bits that have a box. Those are replaced by the new value and the rest
    // are kept: in 0x43 the 0x3 is cleared, 0x40 survives, and adding 0x4 gives 0x44.
    EXPECT_EQ(CPropPageRaces::StoreFlagBits(0x40 | 0x3, 0x4, CPropPageRaces::TRAIT_BITS), 0x44u);
    EXPECT_EQ(CPropPageRaces::StoreFlagBits(0x80000011, 0x1, CPropPageRaces::GOVERNOR_BITS), 0x80000001u);
    uint32_t never = 0x400 | 0x1;
    uint32_t often = 0x400 | 0x2;
    // The last argument tells which set was just changed, and that set wins. With true, the shared
    // 0x400 is taken from often; with false below, the shared 0x1 is taken from never.
    CPropPageRaces::KeepNeverAndOftenApart(never, often, true);
    EXPECT_EQ(often, 0x2u);
    EXPECT_EQ(never, 0x401u);
    often |= 0x1;
    CPropPageRaces::KeepNeverAndOftenApart(never, often, false);
    EXPECT_EQ(never, 0x400u);
}

TEST(RacesPageTest, NameListsAnimationSlotsAndTribeNames)
{
    Race race;
    StoreRaceCityNames(race, {"Orva", "", std::string(30, 'x')});
    // An empty name keeps its place in the list, and the 30-letter name is cut to 23.
    EXPECT_EQ(RaceCityNames(race), (std::vector<std::string>{"Orva", "", std::string(23, 'x')}));
    StoreRaceGreatLeaders(race, {});
    EXPECT_TRUE(RaceGreatLeaders(race).empty());
    for (int e = 0; e < MAX_ERAS; ++e)
        StoreRaceLeaderAnimations(race, e, ("f" + std::to_string(e)).c_str(), ("b" + std::to_string(e)).c_str());
    // An era past the four slots shows nothing and stores nothing.
    EXPECT_FALSE(StoreRaceLeaderAnimations(race, 4, "x", "y"));
    EXPECT_EQ(RaceLeaderAnimation(race, 4, true), "");
    EXPECT_EQ(RaceLeaderAnimation(race, -1, false), "");
    // Closes the gap left by era 1: the slots after it move down by one, forward and backward
    // names together, and the last slot becomes empty. So slot 1 now shows f2, slot 2 shows b3 and
    // slot 3 shows nothing.
    ShiftRaceLeaderAnimations(race, 1);
    EXPECT_EQ(RaceLeaderAnimation(race, 0, true), "f0");
    EXPECT_EQ(RaceLeaderAnimation(race, 1, true), "f2");
    EXPECT_EQ(RaceLeaderAnimation(race, 2, false), "b3");
    EXPECT_EQ(RaceLeaderAnimation(race, 3, true), "");
}

TEST(TechsPageTest, PrerequisiteChecksAreLinearOverSharedAncestorsAndLoops)
{
    RulesDocument doc;
    CPropPageTechs& page = doc.sheet().m_pageTechs;
    // A ladder of 60 advances, each requiring the four before it: the walk from the top meets
    // every advance by many paths.
    for (int i = 0; i < 60; ++i)
    {
        Tech tech = Named<Tech>(("T" + std::to_string(i)).c_str());
        // Slot s holds the advance s + 1 places back, or -1 where there is none: T10 requires 9,
        // 8, 7 and 6, while T2 requires only 1 and 0.
        for (int s = 0; s < TECH_PREQ_NUM; ++s)
            tech.setPreq(s, i - 1 - s >= 0 ? i - 1 - s : -1);
        page.AddRecord(tech);
    }
    const auto start = std::chrono::steady_clock::now();
    // In this form the first argument is the proposed prerequisite and the second the advance that
    // would require it. T59 leads down to T0, so it is refused. T30 does not depend on T59, so the
    // second call has to look through all its ancestors before it can accept.
    EXPECT_FALSE(page.IsPreqValid(59, 0));
    EXPECT_TRUE(page.IsPreqValid(30, 59));
    // The number of paths nearly doubles with each rung, so a walk that did not remember the
    // advances it had visited could not finish in this time. The limit is generous because it only
    // has to tell those two cases apart.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // A stored loop elsewhere, and links outside the list, end their branches.
    auto& records = page.GetRecords();
    // T1 and T2 now require each other, and T3 has a link to 500 in a list of 60. The walk from T3
    // meets both and still has to end without finding T45.
    records[1].setPreq(0, 2);
    records[2].setPreq(0, 1);
    records[3].setPreq(1, 500);
    EXPECT_TRUE(page.IsPreqValid(3, 45));

    ScriptedAlerts alerts;
    alerts.pressIndex(0);
    alerts.pressIndex(0);
    alerts.pressIndex(0);
    // In this form the first argument is the advance being edited and the array holds its proposed
    // prerequisites by slot. The bad entry sits in a different slot in each case, so checking the
    // first slot alone would not be enough.
    const int self[TECH_PREQ_NUM] = {-1, 10, -1, -1};
    EXPECT_FALSE(page.IsPreqValid(10, self, -1));
    // T20 depends on T10 through 16 and 12, among other paths, so T10 requiring T20 would close a
    // loop.
    const int loop[TECH_PREQ_NUM] = {20, -1, -1, -1};
    EXPECT_FALSE(page.IsPreqValid(10, loop, -1));
    // T10 is still in the default era, so moving T5 to era 1 is enough to part them. T5 would
    // otherwise be a proper prerequisite, being an ancestor of T10 already.
    records[5].setEra(1);
    const int era[TECH_PREQ_NUM] = {-1, -1, 5, -1};
    EXPECT_FALSE(page.IsPreqValid(10, era, -1));
    ASSERT_EQ(alerts.count(), 3u);
    EXPECT_EQ(alerts[0].message, "T10 cannot be a prerequisite for itself.");
    EXPECT_EQ(alerts[1].message, "T20 cannot be a prerequisite for T10 because T10 is a prerequisite for T20.");
    EXPECT_EQ(alerts[2].message, "T5 cannot be a prerequisite for T10 because it is not available in the same era.");
    // Both entries are in T10's era. Their ancestors include the stored loop and the link to 500,
    // which do not count against T10.
    const int fine[TECH_PREQ_NUM] = {4, -1, 3, -1};
    EXPECT_TRUE(page.IsPreqValid(10, fine, -1));
}

TEST(TechsPageTest, AnEraMoveAsksBeforeCuttingRequirementsInOtherEras)
{
    RulesDocument doc;
    CPropPageTechs& page = doc.sheet().m_pageTechs;
    for (const char* name : {"C", "X", "Y"})
        page.AddRecord(Named<Tech>(name));
    auto& records = page.GetRecords();
    for (int i = 0; i < 3; ++i)
        records[i].setEra(1);
    // X requires C, and Y requires both C and X. Y is in era 2 while the others are in era 1, so
    // moving C to era 2 parts it from X and brings it together with Y. The setters are used
    // directly because the page would refuse requirements across eras.
    records[1].setPreq(0, 0);
    records[2].setPreq(2, 0);
    records[2].setEra(2);
    records[2].setPreq(1, 1);

    ScriptedAlerts alerts;
    alerts.press("No");
    alerts.press("Yes");
    // The first answer is No: the move is given up as a whole, with C's era and X's requirement
    // both unchanged. The same call then succeeds on Yes.
    EXPECT_FALSE(page.ChangeEra(0, 2, "Industrial"));
    EXPECT_EQ(records[0].getEra(), 1);
    EXPECT_EQ(records[1].getPreq(0), 0);
    EXPECT_TRUE(page.ChangeEra(0, 2, "Industrial"));
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_NE(alerts[0].message.find("Changing era to Industrial will cause C to be removed"), std::string::npos);
    EXPECT_EQ(records[0].getEra(), 2);
    EXPECT_EQ(records[1].getPreq(0), -1);  // X stays in era 1
    EXPECT_EQ(records[2].getPreq(2), 0);   // Y is in era 2
    // Only Y (era 2) requires X: moving X to era 2 cuts nothing and asks nothing.
    EXPECT_TRUE(page.ChangeEra(1, 2, "Industrial"));
    EXPECT_EQ(records[2].getPreq(1), 1);
}

TEST(TechsPageTest, IconSheetsAreReadOnceAndANumberOutsideThemIndexesNothing)
{
    RulesDocument doc;
    CPropPageTechs& page = doc.sheet().m_pageTechs;
    // The icons are already loaded when the sheet has been built. Starting a new document on the
    // same sheet must not raise the count, or the files would be read again for each new map.
    EXPECT_EQ(page.GetIconLoads(), TECH_ICON_COUNT);
    doc.sheet().OnNewDocument();
    EXPECT_EQ(page.GetIconLoads(), TECH_ICON_COUNT);
    // 82 is the last icon number, so 83 and -1 are the nearest numbers outside the range on either
    // side.
    ASSERT_NE(page.GetIconSheet(82), nullptr);
    EXPECT_TRUE(page.GetIconSheet(82)->IsValid());
    EXPECT_EQ(page.GetIconSheet(83), nullptr);
    EXPECT_EQ(page.GetIconSheet(-1), nullptr);
    EXPECT_EQ(TechIconPath(82), CString("Art\\tech chooser\\Icons\\82-writing-small.pcx"));

    CSprite* pSheet = nullptr;
    CMessageData data;
    data.SetData(FOURCC_TECH, &pSheet, 83);
    // For a number without an icon the query answers 0 and the caller's pointer stays null. For a
    // valid number the caller gets the address of the page's own sheet, not a copy, and must not
    // delete it.
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETICONS, reinterpret_cast<LPARAM>(&data)), 0);
    EXPECT_EQ(pSheet, nullptr);
    data.SetData(FOURCC_TECH, &pSheet, 0);
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETICONS, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(pSheet, page.GetIconSheet(0));

    // Unknown flag bits stay as loaded.
    EXPECT_EQ(CPropPageTechs::StoreFlagBits(0x80000 | 0x3, 0x1), 0x80001u);
}

TEST(IconSheetsTest, GoodAndUnitIconsOutsideTheirSheetsShowNothing)
{
    RulesDocument doc;
    CPropPageGoods& goods = doc.sheet().m_pageGoods;
    CPropPageUnits& units = doc.sheet().m_pageUnits;
    ASSERT_TRUE(goods.GetIconSheet().IsValid());
    ASSERT_TRUE(units.GetIconSheet().IsValid());
    EXPECT_EQ(goods.GetIconSheet().GetSpriteDimensions(), CSize(50, 50));
    EXPECT_EQ(units.GetIconSheet().GetSpritesPerRow(), 14);
    // The limits are taken from the loaded sheets, so the indexes below stay at the edge if the
    // art gains cells: the count less one is the last icon and the count itself is the first one
    // outside.
    const int nGoodCells = goods.GetIconSheet().GetNumSprites();
    const int nUnitCells = units.GetIconSheet().GetNumSprites();

    Good good = Named<Good>("Wine");
    good.setIconIndex(nGoodCells - 1);
    goods.AddRecord(good);
    good.setIconIndex(nGoodCells);
    goods.AddRecord(good);
    Proto unit = Named<Proto>("Warrior");
    unit.setIconIndex(nUnitCells + 100);
    units.AddRecord(unit);

    CSprite icon;
    EXPECT_TRUE(goods.ExtractIcon(0, icon));
    EXPECT_EQ(icon.GetWidth(), 50);
    // The sprite still holds the first good's icon at this point. A failed extraction has to empty
    // it, or a record with a bad index would show the picture of the one drawn before.
    EXPECT_FALSE(goods.ExtractIcon(1, icon));
    EXPECT_FALSE(icon.IsValid());
    EXPECT_FALSE(units.ExtractIcon(0, icon));
    EXPECT_FALSE(goods.IsIconInSheet(-1));

    // The map view gets the goods' sheet whether or not the rules window was ever shown.
    CSprite* pSheet = nullptr;
    CMessageData data;
    data.SetData(FOURCC_GOOD, &pSheet, 0);
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETICONS, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(pSheet, &goods.GetIconSheet());
}

TEST(UnitsPageTest, UpgradeChecksAndRaceBits)
{
    RulesDocument doc;
    CPropPageUnits& page = doc.sheet().m_pageUnits;
    for (const char* name : {"A", "B", "C", "D", "E"})
        page.AddRecord(Named<Proto>(name));
    auto& records = page.GetRecords();
    records[0].setUpgradeTo(1);
    records[1].setUpgradeTo(2);
    records[3].setUpgradeTo(4);  // D <-> E, stored
    records[4].setUpgradeTo(3);

    ScriptedAlerts alerts;
    alerts.pressIndex(0);
    alerts.pressIndex(0);
    // A upgrades to B and B to C, so following A's chain leads back to C. The message names B, the
    // last link before the loop closes, and not A.
    EXPECT_FALSE(page.IsUpgradeValid(2, 0));
    EXPECT_FALSE(page.IsUpgradeValid(2, 2));
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message, "C cannot upgrade to A because B upgrades to C.");
    EXPECT_EQ(alerts[1].message, "C cannot upgrade to itself.");
    // D and E upgrade to each other, but C is not among them, so the walk ends and the upgrade is
    // allowed.
    EXPECT_TRUE(page.IsUpgradeValid(2, 3));
    // B's upgrade now points outside the list, which breaks the chain from A to C. The pair
    // refused above becomes valid.
    records[1].setUpgradeTo(99);
    EXPECT_TRUE(page.IsUpgradeValid(2, 0));

    // Deleting a race takes its bit out and moves the higher bits down by one, so they keep naming
    // the same races. Here the bits above position 2 are 10110 and those below are 01, which join
    // to 1011001. A position of 32 lies outside the mask and changes nothing.
    EXPECT_EQ(CPropPageUnits::RemoveRaceBit(0b1011'0101, 2), 0b101'1001u);
    EXPECT_EQ(CPropPageUnits::RemoveRaceBit(0x80000001, 31), 0x1u);
    EXPECT_EQ(CPropPageUnits::RemoveRaceBit(0x80000001, 0), 0x40000000u);
    EXPECT_EQ(CPropPageUnits::RemoveRaceBit(0xFF, 32), 0xFFu);
}

TEST(ErasPageTest, ResearcherNamesCloseUpAndAFilesCountIsReadAsAtMostFive)
{
    Era era;
    const bool checked[ERAS_WISE_MEN_NAME_MAX] = {true, true, true, true, false};
    const char* const names[ERAS_WISE_MEN_NAME_MAX] = {"A", "B", "", "D", "E"};
    // A name is kept only if its box is checked and its text is not empty. The third is blank and
    // E is unchecked, so A, B and D remain and close up into slots 0 to 2.
    CPropPageEras::StoreResearchers(era, checked, names);
    ASSERT_EQ(era.getNumActiveWiseMenNames(), 3);
    EXPECT_STREQ(era.getWiseMenName(2), "D");
    for (const auto& [stored, shown] : {std::pair{7, 5}, std::pair{-2, 0}, std::pair{3, 3}})
    {
        // The count comes after the five name fields, which are present whatever it says. A count
        // of 7 or -2 therefore does not upset the reading of the record, but it would lead past
        // the names if it were used unbounded.
        ByteBuilder payload;
        payload.text("Era", 64).text("", 32);
        for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
            payload.text("W", 32);
        payload.i32(stored);
        const std::string bytes = ByteBuilder().header("ERAS", 1).record(payload).str();
        RulesDocument doc;
        ASSERT_EQ(doc.load(bytes), SECTIONLOAD_END);
        EXPECT_EQ(CPropPageEras::GetShownResearcherCount(doc.sheet().m_pageEras.GetRecords()[0]), shown) << stored;
    }
}

}  // namespace

namespace
{
// Passes the combo box by address, to be filled during the call. The meaning of nIndex depends on
// the message: a triad for the unit classes, and for the races whether only the playable ones are
// wanted.
LRESULT Fill(CPropSheetRules& sheet, UINT nMessage, DWORD dwFourCC, TestCombo& combo, int nIndex = -1)
{
    CMessageData data;
    data.SetData(dwFourCC, &combo.combo(), nIndex);
    return sheet.QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data));
}

TEST(FillsTest, TradableGoodsUnitClassesRacesAndTribesCarryTheirIndexes)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();
    {
        TestCombo none;
        // An empty goods list still counts as answered: the result is 1 and the combo box stays
        // empty.
        EXPECT_EQ(Fill(sheet, SIBMSG_FILLTRADABLEGOODSCOMBO, FOURCC_GOOD, none), 1);
        EXPECT_TRUE(none.titles().empty());
    }
    const GoodTypes types[] = {GOOD_BONUS, GOOD_LUXURY, GOOD_BONUS, GOOD_STRATEGIC};
    for (int g = 0; g < 4; ++g)
    {
        Good good = Named<Good>(("G" + std::to_string(g)).c_str());
        good.setType(types[g]);
        sheet.m_pageGoods.AddRecord(good);
    }
    TestCombo tradable;
    EXPECT_EQ(Fill(sheet, SIBMSG_FILLTRADABLEGOODSCOMBO, FOURCC_GOOD, tradable), 1);
    EXPECT_EQ(tradable.titles(), (std::vector<std::string>{"G1", "G3"}));
    // The item data holds the position in the full goods list, not the row in the combo box. The
    // bonus goods G0 and G2 are left out, so rows 0 and 1 carry 1 and 3.
    EXPECT_EQ(tradable.itemData(), (std::vector<int>{1, 3}));

    for (const auto& [name, triad] : {std::pair{"Galley", TRIAD_SEA}, std::pair{"Warrior", TRIAD_LAND},
                                      std::pair{"Frigate", TRIAD_SEA}})
    {
        Proto unit = Named<Proto>(name);
        unit.setTriad(triad);
        sheet.m_pageUnits.AddRecord(unit);
    }
    TestCombo sea;
    EXPECT_EQ(Fill(sheet, SIBMSG_FILLUNITCLASSCOMBO, FOURCC_PRTO, sea, TRIAD_SEA), 1);
    EXPECT_EQ(sea.titles(), (std::vector<std::string>{"Galley", "Frigate"}));
    EXPECT_EQ(sea.itemData(), (std::vector<int>{0, 2}));

    for (const char* name : {"Barbarians", "Alpha", "Beta"})
    {
        Race race;
        race.setFormalName(name);
        sheet.m_pageRaces.AddRecord(race);
    }
    sheet.m_pageRaces.GetRecords()[0].setID(0);
    sheet.m_pageRaces.UpdateIDs();
    // The tribe names in the barbarian combo box are the city names of the race with ID 0, so they
    // are stored on that race once its ID is settled.
    StoreRaceCityNames(sheet.m_pageRaces.GetRecords()[0], {"Goths", "Huns"});
    TestCombo races;
    EXPECT_EQ(Fill(sheet, SIBMSG_FILLRACECOMBO, FOURCC_RACE, races, 0), 1);
    EXPECT_EQ(races.titles(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(races.itemData(), (std::vector<int>{1, 2}));
    TestCombo tribes;
    EXPECT_EQ(Fill(sheet, SIBMSG_FILLBARBARIANCOMBO, FOURCC_RACE, tribes), 1);
    EXPECT_EQ(tribes.titles(), (std::vector<std::string>{"Goths", "Huns"}));
}

TEST(FillsTest, PlayableRacesComeFromTheScenariosGameSettings)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();
    // The sheet and the races page are each given the document. The page uses its own pointer to
    // reach the game settings, which is why clearing that one alone is enough for the last case.
    sheet.SetDocument(doc.m_pDoc.get());
    sheet.m_pageRaces.SetDocument(doc.m_pDoc.get());
    for (const char* name : {"Barbarians", "Alpha", "Beta"})
    {
        Race race;
        race.setFormalName(name);
        sheet.m_pageRaces.AddRecord(race);
    }
    sheet.m_pageRaces.GetRecords()[0].setID(0);
    sheet.m_pageRaces.UpdateIDs();
    GameInfo& game = doc.m_pDoc->GetPlayerData().GetGameInfo();
    {
        // No playable races have been chosen yet, and that means no restriction: a request for the
        // playable ones lists both races except the barbarians.
        TestCombo all;
        EXPECT_EQ(Fill(sheet, SIBMSG_FILLRACECOMBO, FOURCC_RACE, all, 1), 1);
        EXPECT_EQ(all.titles(), (std::vector<std::string>{"Alpha", "Beta"}));
    }
    // The count is set before the slot is filled. Slot 0 then names race 2, so only Beta is left
    // in the list.
    game.setNumPlayableRaces(1);
    game.setPlayableRace(0, 2);
    TestCombo playable;
    EXPECT_EQ(Fill(sheet, SIBMSG_FILLRACECOMBO, FOURCC_RACE, playable, 1), 1);
    EXPECT_EQ(playable.titles(), (std::vector<std::string>{"Beta"}));
    // Without a document every non-barbarian race is listed.
    sheet.m_pageRaces.SetDocument(nullptr);
    TestCombo without;
    EXPECT_EQ(Fill(sheet, SIBMSG_FILLRACECOMBO, FOURCC_RACE, without, 1), 1);
    EXPECT_EQ(without.titles(), (std::vector<std::string>{"Alpha", "Beta"}));
}

// The first record requiring a good names it, improvements before unit types; nobody: no answer.
TEST(FillsTest, ResourceAndUnitUsersAnswerWithTheFirstHolder)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();
    Building temple = Named<Building>("Temple");
    // Good 3 sits in the second resource slot of the temple and the third of the knight, so the
    // search has to look beyond the first slot. Good 1 is used by the knight alone.
    temple.m_anRequiredResources[1] = 3;
    sheet.m_pageBuildings.AddRecord(temple);
    Proto knight = Named<Proto>("Knight");
    knight.setResource(2, 3);
    knight.setResource(0, 1);
    // The knight, unit 0, upgrades to unit 0, so the search for users of that unit has one holder
    // to find.
    knight.setUpgradeTo(0);
    sheet.m_pageUnits.AddRecord(knight);
    // Returns the query's answer together with the name it wrote. Where the answer is 0 the tests
    // compare only the first half, as no name is expected.
    const auto find = [&](UINT nMessage, DWORD dwFourCC, int nIndex) {
        CString strName;
        CMessageData data;
        data.SetData(dwFourCC, &strName, nIndex);
        return std::pair{sheet.QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data)), std::string(strName)};
    };
    EXPECT_EQ(find(SIBMSG_FINDRESOURCEUSER, FOURCC_GOOD, 3), (std::pair{LRESULT(1), std::string("Temple")}));
    EXPECT_EQ(find(SIBMSG_FINDRESOURCEUSER, FOURCC_GOOD, 1), (std::pair{LRESULT(1), std::string("Knight")}));
    EXPECT_EQ(find(SIBMSG_FINDRESOURCEUSER, FOURCC_GOOD, 2).first, 0);
    EXPECT_EQ(find(SIBMSG_FINDUNITUSER, FOURCC_PRTO, 0), (std::pair{LRESULT(1), std::string("Knight")}));
    EXPECT_EQ(find(SIBMSG_FINDUNITUSER, FOURCC_PRTO, 1).first, 0);
}
}  // namespace
