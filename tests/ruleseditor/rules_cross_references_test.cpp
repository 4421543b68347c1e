// What the pages keep right across sections and lists: terrain goods against the goods list,
// the pollution pop-up's base terrain, the worker jobs' answers and the general settings'
// references.
#include <gtest/gtest.h>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "framework/ui/combo_box.h"
#include "tests/ruleseditor/rules_test_support.h"

namespace {

// A terrain record with nGoods goods, the goods of abyBits allowed.
ByteBuilder TerrainRecord(const char* name, int32_t nGoods, const std::string& abyBits)
{
    // The bit bytes are written as given, so the caller has to pass as many as nGoods needs; the
    // sets used here have at most seven goods and fit in one byte. The lowest bit is good 0.
    return ByteBuilder().i32(nGoods).raw(abyBits).text(name, 32);
}

ByteBuilder Goods(int n)
{
    ByteBuilder file;
    // With n of 0 the section is still written, as a header that states an empty list.
    file.header("GOOD", n);
    for (int i = 0; i < n; ++i)
        file.record(ByteBuilder().text("Good", 24));
    return file;
}

std::vector<int> Allowed(const TerrainInfo& terrain)
{
    std::vector<int> goods;
    // Looks no further than the terrain's own count, so the result shows the set as the terrain
    // sees it, in rising order.
    for (int g = 0; g < terrain.getNumGoods(); ++g)
        if (terrain.isGoodAllowed(g))
            goods.push_back(g);
    return goods;
}

// Sends one message about a record through the sheet and returns its answer. lData travels in the
// place where a query would put its answer buffer; here it carries a plain number such as a new
// class or count.
LRESULT Notify(CPropSheetRules& sheet, UINT nMessage, DWORD dwFourCC, int nIndex, LPARAM lData = 0)
{
    CMessageData data;
    data.SetData(dwFourCC, lData, nIndex);
    return sheet.QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data));
}

// Sections come in any order: a terrain section may come before the goods it names, with other
// parts' sections between.
TEST(TerrainGoodsTest, AllowedGoodsFollowTheGoodsListOnceTheWholeFileIsRead)
{
    struct Case
    {
        const char* what;
        int nTerrainGoods;
        int nGoods;
        bool bGoodsFirst;
        std::vector<int> expected;
    };
    // Goods 1, 3 and 6 are allowed in the seven-good sets and 1 and 3 in the five-good ones. With
    // a list of five, good 6 no longer exists and drops out; with a longer list the added goods
    // start as not allowed. The order of the two sections must not change the outcome.
    const Case cases[] = {
        {"same count, terrain first", 7, 7, false, {1, 3, 6}},
        {"more goods, terrain first", 5, 7, false, {1, 3}},
        {"more goods, goods first", 5, 7, true, {1, 3}},
        {"fewer goods, terrain first", 7, 5, false, {1, 3}},
        {"fewer goods, goods first", 7, 5, true, {1, 3}},
        {"no goods", 7, 0, false, {}},
    };
    for (const Case& c : cases)
    {
        RulesDocument doc;
        // 0x4A is 0100 1010, bits 1, 3 and 6. 0x0A is 0000 1010, bits 1 and 3, which also fits a
        // set of five.
        const std::string bits = c.nTerrainGoods == 7 ? std::string("\x4A") : std::string("\x0A");
        ByteBuilder terrain;
        terrain.header("TERR", 1).record(TerrainRecord("Desert", c.nTerrainGoods, bits));
        const ByteBuilder world = ByteBuilder().header("WCHR", 0);
        const ByteBuilder first = c.bGoodsFirst ? Goods(c.nGoods) : terrain;
        const ByteBuilder second = c.bGoodsFirst ? terrain : Goods(c.nGoods);
        // The document's loop: the rules stop at the world's section, which is passed over, and
        // are asked again after it.
        ASSERT_EQ(doc.load(ByteBuilder(first).raw(world.str()).str()), SECTIONLOAD_DECLINED) << c.what;
        ASSERT_EQ(doc.load(second.str()), SECTIONLOAD_END) << c.what;
        // The sets are matched to the goods list here, when no more sections can come. A new
        // document has no goods, so matching at the end of the first load would cut a terrain that
        // came first down to nothing.
        doc.sheet().OnLoadFinished();
        const TerrainInfo& desert = doc.sheet().m_pageTerrain.GetRecords()[0];
        EXPECT_EQ(desert.getNumGoods(), c.nGoods) << c.what;
        EXPECT_EQ(Allowed(desert), c.expected) << c.what;
    }
}

TEST(TerrainGoodsTest, BetweenRunsNoBitIsLostAndSavingSettlesTheSets)
{
    RulesDocument doc;
    // Seven goods on the terrain, and the goods section still to come: nothing shrinks yet.
    ASSERT_EQ(doc.load(ByteBuilder().header("TERR", 1).record(TerrainRecord("Desert", 7, "\x4A")).str()),
              SECTIONLOAD_END);
    EXPECT_EQ(doc.sheet().m_pageTerrain.GetRecords()[0].getNumGoods(), 7);
    // A save without the end of a load still writes sets the size of the goods list.
    doc.sheet().m_pageGoods.OnNewDocument();
    // The goods list is back to its built-in state, which is empty, so writing the terrain shrinks
    // its set from seven goods to none. The record in memory changes with it, not just the bytes
    // written.
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_TERR);
    EXPECT_EQ(doc.sheet().m_pageTerrain.GetRecords()[0].getNumGoods(), 0);
    EXPECT_EQ(ListSections(saved).size(), 1u);
}

TEST(TerrainGoodsTest, AddedAndDeletedGoodsMoveEveryTerrainsBits)
{
    RulesDocument doc;
    ASSERT_EQ(doc.load(ByteBuilder(Goods(4)).header("TERR", 2)
                           .record(TerrainRecord("Desert", 4, "\x0A"))   // goods 1 and 3
                           .record(TerrainRecord("Plains", 2, "\x02"))   // a set too short for good 3
                           .str()),
              SECTIONLOAD_END);
    CPropSheetRules& sheet = doc.sheet();
    // The pages act on a notification but do not claim it as answered, hence the 0. Good 3 goes
    // first, leaving goods 0 to 2 with bit 1 set; deleting good 1 then takes that last bit.
    EXPECT_EQ(Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_GOOD, 3), 0);
    EXPECT_EQ(Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_GOOD, 1), 0);
    // The short set grew to the goods list at the load, so every set lost both goods.
    const TerrainInfo& desert = sheet.m_pageTerrain.GetRecords()[0];
    EXPECT_EQ(desert.getNumGoods(), 2);
    EXPECT_TRUE(Allowed(desert).empty());
    EXPECT_EQ(sheet.m_pageTerrain.GetRecords()[1].getNumGoods(), 2);

    RulesDocument doc2;
    ASSERT_EQ(doc2.load(ByteBuilder(Goods(4)).header("TERR", 1).record(TerrainRecord("Desert", 4, "\x0A")).str()),
              SECTIONLOAD_END);
    // Good 1 loses its bit and the goods above move down one place, so the bit of good 3 is now
    // that of good 2, in a set of three.
    Notify(doc2.sheet(), SIBMSG_RECORDDELETED, FOURCC_GOOD, 1);
    EXPECT_EQ(Allowed(doc2.sheet().m_pageTerrain.GetRecords()[0]), std::vector<int>{2});
    EXPECT_EQ(doc2.sheet().m_pageTerrain.GetRecords()[0].getNumGoods(), 3);
    // A new good joins at the end of the list, so no index is needed. The sets grow by one cleared
    // bit and the existing bit stays at 2.
    Notify(doc2.sheet(), SIBMSG_RECORDADDED, FOURCC_GOOD, -1);
    EXPECT_EQ(doc2.sheet().m_pageTerrain.GetRecords()[0].getNumGoods(), 4);
    EXPECT_EQ(Allowed(doc2.sheet().m_pageTerrain.GetRecords()[0]), std::vector<int>{2});
}

TEST(TerrainPollutionTest, TheLastEntryIsTheBaseTerrainWhateverTheNumberOfTerrainTypes)
{
    struct Case
    {
        int nTerrains, nEntry, nResult;
    };
    // Entry 0 is "None", entries 1 to n are terrains 0 to n-1, and entry n+1 is the base terrain.
    // With 12 terrains the base is entry 13, with 5 it is entry 6, and with none it directly
    // follows "None".
    const Case cases[] = {
        {12, 0, TERRAIN_NONE}, {12, 1, 0}, {12, 12, 11}, {12, 13, TERRAIN_BASE},
        {5, 6, TERRAIN_BASE},  {5, 5, 4},  {0, 1, TERRAIN_BASE},
    };
    for (const Case& c : cases)
    {
        // Both directions are checked on the same row, so what the pop-up shows for a stored
        // result leads back to that result.
        EXPECT_EQ(CPropPageTerrain::PollutionResultFromEntry(c.nEntry, c.nTerrains), c.nResult)
            << c.nEntry << " of " << c.nTerrains;
        EXPECT_EQ(CPropPageTerrain::PollutionEntryFromResult(c.nResult, c.nTerrains), c.nEntry)
            << c.nResult << " of " << c.nTerrains;
    }
    // A stored result off the list shows "None".
    EXPECT_EQ(CPropPageTerrain::PollutionEntryFromResult(7, 5), 0);
}

TEST(TerrainNotificationsTest, DeletedJobsAndTerrainsRenumberAndTheBaseTerrainStays)
{
    RulesDocument doc;
    auto& terrains = doc.sheet().m_pageTerrain.GetRecords();
    // One job just above the one deleted below, one under it and the deleted job itself: the three
    // ways a stored number can stand to a deletion.
    terrains[0].setTerraformType(TERRAFORM_CLEAR_FOREST);
    terrains[1].setTerraformType(TERRAFORM_ROAD);
    terrains[2].setTerraformType(TERRAFORM_PLANT_FOREST);
    terrains[0].setPollutionResult(TERRAIN_BASE);
    terrains[1].setPollutionResult(TERRAIN_HILLS);
    terrains[2].setPollutionResult(TERRAIN_PLAINS);
    // The message only announces a deletion and the test takes no record off a list, so the three
    // terrains can still be looked up at their old places.
    Notify(doc.sheet(), SIBMSG_RECORDDELETED, FOURCC_TFRM, TERRAFORM_PLANT_FOREST);
    EXPECT_EQ(terrains[0].getTerraformType(), TERRAFORM_PLANT_FOREST);
    EXPECT_EQ(terrains[1].getTerraformType(), TERRAFORM_ROAD);
    EXPECT_EQ(terrains[2].getTerraformType(), TERRAFORM_NONE);
    Notify(doc.sheet(), SIBMSG_RECORDDELETED, FOURCC_TERR, TERRAIN_PLAINS);
    // The base terrain is a marker and not a list position, so it must not be moved down as the
    // number of the hills is.
    EXPECT_EQ(terrains[0].getPollutionResult(), TERRAIN_BASE);
    EXPECT_EQ(terrains[1].getPollutionResult(), TERRAIN_HILLS - 1);
    EXPECT_EQ(terrains[2].getPollutionResult(), TERRAIN_NONE);
}

TEST(WorkerJobsTest, ResourceUsersAndGoodsLeavingOrDeletedKeepTheRequirementsRight)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();
    auto& jobs = sheet.m_pageTerraform.GetRecords();
    // The first argument is the requirement's slot, the second the good. Two jobs and two slots
    // are used so that a search of the first slot alone would miss good 3.
    jobs[TERRAFORM_ROAD].setGoodPreq(1, 3);
    jobs[TERRAFORM_RAILROAD].setGoodPreq(0, 5);

    CString strUser;
    CMessageData data;
    // The index names the good being asked about; the string receives the name of a job that needs
    // it.
    data.SetData(FOURCC_GOOD, &strUser, 3);
    EXPECT_EQ(sheet.QuerySiblings(SIBMSG_FINDRESOURCEUSER, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(std::string(strUser), "Road");
    // No job needs good 4, and the next query has no string to fill: both count as unanswered.
    data.SetData(FOURCC_GOOD, &strUser, 4);
    EXPECT_EQ(sheet.OnQuerySiblings(SIBMSG_FINDRESOURCEUSER, reinterpret_cast<LPARAM>(&data)), 0);
    data.SetData(FOURCC_GOOD, static_cast<LPARAM>(0), 3);
    EXPECT_EQ(sheet.OnQuerySiblings(SIBMSG_FINDRESOURCEUSER, reinterpret_cast<LPARAM>(&data)), 0);

    // Good 3 is no longer tradable: requirements of it go, good 5 stays.
    Notify(sheet, SIBMSG_RESOURCEREMOVED, FOURCC_GOOD, 3);
    EXPECT_EQ(jobs[TERRAFORM_ROAD].getGoodPreq(1), -1);
    EXPECT_EQ(jobs[TERRAFORM_RAILROAD].getGoodPreq(0), 5);
    // Good 3 deleted instead: 3 becomes none, 5 becomes 4.
    jobs[TERRAFORM_ROAD].setGoodPreq(1, 3);
    Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_GOOD, 3);
    EXPECT_EQ(jobs[TERRAFORM_ROAD].getGoodPreq(1), -1);
    EXPECT_EQ(jobs[TERRAFORM_RAILROAD].getGoodPreq(0), 4);
    // Advances likewise.
    jobs[TERRAFORM_MINE].setTechPreq(2);
    jobs[TERRAFORM_FORTRESS].setTechPreq(7);
    Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_TECH, 2);
    EXPECT_EQ(jobs[TERRAFORM_MINE].getTechPreq(), -1);
    EXPECT_EQ(jobs[TERRAFORM_FORTRESS].getTechPreq(), 6);
}

TEST(WorkerJobsTest, TheTerrainChangingJobsNeedTheWorldsEntries)
{
    RulesDocument doc;
    TestCombo jobs;
    CComboBox& combo = jobs.combo();
    CMessageData data;
    data.SetData(FOURCC_TFRM, &combo);
    // The world hands out its terrain-improvement entries: the jobs that change the terrain.
    EXPECT_EQ(doc.sheet().OnQuerySiblings(SIBMSG_FILLTERRAINCHANGECOMBO, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(jobs.titles(), (std::vector<std::string>{"Plant Forest", "Clear Forest", "Clear Jungle"}));
    // The item data is the job's number in the list, so a choice can be traced to its job without
    // looking at the title.
    EXPECT_EQ(jobs.itemData(), (std::vector<int>{5, 6, 7}));
    // A renamed job keeps its item data; a tenth job is never listed.
    doc.sheet().m_pageTerraform.GetRecords()[5].setName("Plant Woods");
    TerraformImprovement extra;
    extra.setName("Extra");
    doc.sheet().m_pageTerraform.GetRecords().Add(extra);
    // Emptied so that the titles compared next come from the second fill alone.
    combo.ResetContent();
    EXPECT_EQ(doc.sheet().OnQuerySiblings(SIBMSG_FILLTERRAINCHANGECOMBO, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(jobs.titles(), (std::vector<std::string>{"Plant Woods", "Clear Forest", "Clear Jungle"}));
    EXPECT_EQ(jobs.itemData(), (std::vector<int>{5, 6, 7}));
    // Only the tag changes: the terrain-changing entries are given out for the worker jobs and not
    // for the terrain types.
    data.SetData(FOURCC_TERR, &combo);
    EXPECT_EQ(doc.sheet().OnQuerySiblings(SIBMSG_FILLTERRAINCHANGECOMBO, reinterpret_cast<LPARAM>(&data)), 0);
}

TEST(GeneralSettingsTest, UnitClassChangesAndDeletionsClearOrRenumberTheReferences)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();
    Rules& rules = sheet.m_pageBasicRules.GetRules();
    // Unit 4 is used twice on purpose, once in a field that depends on the unit's class and once
    // in one that does not.
    rules.setValue(RULES_START_UNIT_1, 4);
    rules.setValue(RULES_SEA_BARBARIAN, 6);
    rules.setValue(RULES_CAPTURED_UNIT, 4);
    rules.setValue(RULES_SCOUT_UNIT, 9);
    rules.setValue(RULES_DEFAULT_DIFFICULTY, 3);
    rules.setValue(RULES_DEFAULT_MONEY_RESOURCE, 2);

    CString strUser;
    CMessageData data;
    data.SetData(FOURCC_PRTO, &strUser, 4);
    EXPECT_EQ(sheet.QuerySiblings(SIBMSG_FINDUNITUSER, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(std::string(strUser), "Rules");

    // The last number is the unit's new class. A start unit has to be a land unit and the sea
    // barbarian a sea unit, so either change makes the stored reference unfit and clears it.
    Notify(sheet, SIBMSG_UNITCLASSCHANGED, FOURCC_PRTO, 4, 1);  // start unit 1 becomes a sea unit
    Notify(sheet, SIBMSG_UNITCLASSCHANGED, FOURCC_PRTO, 6, 0);  // the sea barbarian becomes land
    EXPECT_EQ(rules.getValue(RULES_START_UNIT_1), -1);
    EXPECT_EQ(rules.getValue(RULES_SEA_BARBARIAN), -1);
    EXPECT_EQ(rules.getValue(RULES_CAPTURED_UNIT), 4);  // not class-filtered

    // The captured unit is the deleted one and becomes none; the scout at 9 stands above it and
    // moves to 8.
    Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_PRTO, 4);
    EXPECT_EQ(rules.getValue(RULES_CAPTURED_UNIT), -1);
    EXPECT_EQ(rules.getValue(RULES_SCOUT_UNIT), 8);
    // The default level 3 first slides to 2 when level 0 goes, and is then hit itself when level 2
    // is deleted.
    Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_DIFF, 0);
    EXPECT_EQ(rules.getValue(RULES_DEFAULT_DIFFICULTY), 2);
    Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_DIFF, 2);
    EXPECT_EQ(rules.getValue(RULES_DEFAULT_DIFFICULTY), -1);
    Notify(sheet, SIBMSG_RECORDDELETED, FOURCC_GOOD, 2);
    EXPECT_EQ(rules.getValue(RULES_DEFAULT_MONEY_RESOURCE), -1);

    // Part types listed by number; the one record answered whatever the index.
    rules.setNumSpaceshipPartTypes(3);
    // The selection counts from 0 while the titles count from 1, so this is "Part 3", the last
    // one.
    sheet.m_pageBasicRules.SetSelectedPart(2);
    TestCombo parts;
    data.SetData(FOURCC_RULE, &parts.combo());
    EXPECT_EQ(sheet.QuerySiblings(SIBMSG_FILLPARTCOMBO, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(parts.titles(), (std::vector<std::string>{"Part 1", "Part 2", "Part 3"}));
    // The new number of part types is passed in the data place. With one type left, selection 2 is
    // out of range and falls back to 0.
    Notify(sheet, SIBMSG_SETNUMPARTTYPES, FOURCC_RULE, -1, 1);
    EXPECT_EQ(sheet.m_pageBasicRules.GetSelectedPart(), 0);
    Rules* pRules = nullptr;
    // The settings are a single record, so index 17 is ignored. The pointer must be the page's own
    // record, since the asker would otherwise work on a copy.
    data.SetData(FOURCC_RULE, &pRules, 17);
    EXPECT_EQ(sheet.QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(pRules, &rules);
    data.SetData(FOURCC_RULE, &parts.combo());
    // There is no list of settings records to put into a pop-up, so the usual fill request stays
    // unanswered.
    EXPECT_EQ(sheet.QuerySiblings(SIBMSG_FILLCOMBO, reinterpret_cast<LPARAM>(&data)), 0);
}

}  // namespace
