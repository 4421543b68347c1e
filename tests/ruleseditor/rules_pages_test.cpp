// The pages with built-in records: what a new document holds, what a load makes of a section,
// and the fix-ups of older files.
#include <gtest/gtest.h>

#include "tests/ruleseditor/rules_test_support.h"

namespace {

// The parameter makes this a template, so one helper serves the record list of each page that has
// GetSize, an index operator and getName. One comparison of the result checks the count, the order
// and the spelling together.
std::vector<std::string> Names(const auto& records)
{
    std::vector<std::string> names;
    for (int i = 0; i < records.GetSize(); ++i)
        names.push_back(records[i].getName());
    return names;
}

TEST(RulesPagesTest, ANewDocumentHoldsTheBuiltInRecords)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();

    const auto& levels = sheet.m_pageExperience.GetRecords();
    EXPECT_EQ(Names(levels), (std::vector<std::string>{"Conscript", "Regular", "Veteran", "Elite"}));
    for (int i = 0; i < levels.GetSize(); ++i)
    {
        EXPECT_EQ(levels[i].m_nHitPoints, 1);
        EXPECT_EQ(levels[i].m_nRetreatBonus, 0);
    }
    // This is the page's own edit field, not a record's: it holds 1, the least value StoreRecord
    // lets through, before this test has shown a record.
    EXPECT_EQ(sheet.m_pageExperience.m_nHitPoints, 1);

    const auto& sizes = sheet.m_pageWorldSize.GetRecords();
    EXPECT_EQ(Names(sizes), (std::vector<std::string>{"TINY", "SMALL", "STANDARD", "LARGE", "HUGE"}));
    // The five sizes carry the same numbers and differ by name. The width of 100 matters again
    // below, where a loaded record too short to hold a width keeps it.
    for (int i = 0; i < sizes.GetSize(); ++i)
    {
        EXPECT_EQ(sizes[i].getWidth(), 100);
        EXPECT_EQ(sizes[i].getHeight(), 100);
        EXPECT_EQ(sizes[i].getNumPlayers(), 8);
        EXPECT_EQ(sizes[i].getNumCities(), 16);
        EXPECT_EQ(sizes[i].getTechRate(), 1000);
        EXPECT_EQ(sizes[i].getMinStartDistance(), 1);
    }

    const auto& missions = sheet.m_pageEspionage.GetRecords();
    EXPECT_EQ(Names(missions), (std::vector<std::string>{"Build an Embassy", "Investigate City", "Steal Technology",
                                                         "Steal World Map", "Plant Mole", "Steal Plans",
                                                         "Initiate Propaganda", "Sabotage Production",
                                                         "Expose Enemy Mole"}));
    for (int i = 0; i < missions.GetSize(); ++i)
    {
        EXPECT_EQ(missions[i].m_nBaseCost, 0);
        // Zero means no performer bit is set: bit 0 stands for diplomats and bit 1 for spies, as
        // the store test below shows.
        EXPECT_EQ(missions[i].m_dwPerformers, 0u);
        EXPECT_STREQ(missions[i].getDescription(), "");
    }

    const auto& terrains = sheet.m_pageTerrain.GetRecords();
    EXPECT_EQ(Names(terrains), (std::vector<std::string>{"Desert", "Plains", "Grassland", "Tundra", "Flood Plain",
                                                         "Hills", "Mountains", "Forest", "Jungle", "Coast", "Sea",
                                                         "Ocean"}));
    for (int i = 0; i < terrains.GetSize(); ++i)
    {
        EXPECT_EQ(terrains[i].getNumGoods(), 0);
        EXPECT_EQ(terrains[i].getTerraformType(), TERRAFORM_NONE);
        EXPECT_EQ(terrains[i].getPollutionResult(), TERRAIN_NONE);
        EXPECT_EQ(terrains[i].getMovementCost(), 0);
    }

    const auto& jobs = sheet.m_pageTerraform.GetRecords();
    EXPECT_EQ(Names(jobs), (std::vector<std::string>{"Mine", "Irrigation", "Fort", "Road", "Railroad", "Plant Forest",
                                                     "Clear Forest", "Clear Jungle", "Clear Pollution"}));
    for (int i = 0; i < jobs.GetSize(); ++i)
    {
        EXPECT_EQ(jobs[i].getTurns(), 1);
        EXPECT_EQ(jobs[i].getTechPreq(), -1);
        EXPECT_EQ(jobs[i].getGoodPreq(0), -1);
        EXPECT_EQ(jobs[i].getGoodPreq(1), -1);
    }

    const auto& difficulties = sheet.m_pageDifficulty.GetRecords();
    EXPECT_EQ(Names(difficulties),
              (std::vector<std::string>{"Chieftain", "Warlord", "Regent", "Monarch", "Emperor", "Deity"}));
    for (int i = 0; i < difficulties.GetSize(); ++i)
    {
        EXPECT_EQ(difficulties[i].m_nCostFactor, 1);
        EXPECT_EQ(difficulties[i].m_nOptimalCities, 100);
        EXPECT_EQ(difficulties[i].m_nAIToAITradeRate, 100);
        EXPECT_EQ(difficulties[i].m_nCorruption, 100);
        EXPECT_EQ(difficulties[i].m_nBarbarianBonus, 0);
    }
    // The word depends on which side of 100 the rate lies, with 100 itself as the default, and the
    // rate follows in brackets: 50 gives "Low  (50%)", 150 gives "High  (150%)".
    EXPECT_EQ(std::string(CPropPageDifficulty::CorruptionLabel(100)), "Default  (100%)");
    EXPECT_EQ(std::string(CPropPageDifficulty::CorruptionLabel(50)), "Low  (50%)");
    EXPECT_EQ(std::string(CPropPageDifficulty::CorruptionLabel(0)), "Low  (0%)");
    EXPECT_EQ(std::string(CPropPageDifficulty::CorruptionLabel(150)), "High  (150%)");

    const Rules& rules = sheet.m_pageBasicRules.GetRules();
    EXPECT_EQ(rules.getValue(RULES_DEFAULT_DIFFICULTY), 0);
    EXPECT_EQ(rules.getValue(RULES_START_UNIT_1), -1);
    EXPECT_EQ(rules.getValue(RULES_DEFAULT_MONEY_RESOURCE), -1);
    EXPECT_EQ(rules.getBorderFactor(), 1);
    EXPECT_EQ(rules.getNumSpaceshipPartTypes(), 0);
    EXPECT_EQ(rules.getNumCulturalLevels(), 0);

    // The other pages start empty.
    for (CPropSheetRules::EPropertyPages ePage :
         {CPropSheetRules::PAGE_BUILDINGS, CPropSheetRules::PAGE_CITIZENS, CPropSheetRules::PAGE_CULTURE,
          CPropSheetRules::PAGE_ERAS, CPropSheetRules::PAGE_GOODS, CPropSheetRules::PAGE_GOVERNMENT,
          CPropSheetRules::PAGE_RACES, CPropSheetRules::PAGE_TECHS, CPropSheetRules::PAGE_UNITS})
        EXPECT_EQ(sheet.GetRulesPage(ePage)->GetRecordCount(), 0) << ePage;
}

TEST(RulesPagesTest, ALoadedSectionReplacesTheBuiltInsAndShortRecordsKeepTheirValues)
{
    RulesDocument doc;
    ByteBuilder file;
    // Two full levels into a page of four, then a world size section of seven records.
    file.header("EXPR", 2)
        .record(ByteBuilder().text("Green", 32).i32(6).i32(50))
        .record(ByteBuilder().text("Grey", 32));  // the name only: the built-in values stay
    // Seven is more than the five built-in sizes, so the list has to grow as well as be
    // overwritten. Record i carries 20 + i cities, 24 bytes of the value 0xA0 + i, a name and a
    // height of 60, and ends before the width.
    file.header("WSIZ", 7);
    for (int i = 0; i < 7; ++i)
        file.record(ByteBuilder().i32(20 + i).i32(500).raw(std::string(24, char(0xA0 + i))).text("W", 32).i32(60));
    ASSERT_EQ(doc.load(file.str()), SECTIONLOAD_END);

    const auto& levels = doc.sheet().m_pageExperience.GetRecords();
    // Fatal, because the lines below index the records. Two and not four: the built-in levels past
    // the section's count are gone.
    ASSERT_EQ(levels.GetSize(), 2);
    EXPECT_EQ(levels[0].m_nHitPoints, 6);
    EXPECT_EQ(levels[0].m_nRetreatBonus, 50);
    EXPECT_STREQ(levels[1].getName(), "Grey");
    EXPECT_EQ(levels[1].m_nHitPoints, 1);
    EXPECT_EQ(levels[1].m_nRetreatBonus, 0);

    const auto& sizes = doc.sheet().m_pageWorldSize.GetRecords();
    ASSERT_EQ(sizes.GetSize(), 7);
    EXPECT_EQ(sizes[6].getNumCities(), 26);
    EXPECT_EQ(sizes[6].getHeight(), 60);
    EXPECT_EQ(sizes[6].getWidth(), 100);  // beyond the record: the record's own value
    // The last of the 24 bytes, so a block copied only in part shows.
    EXPECT_EQ(sizes[6].getCarriedBytes()[23], 0xA6);
    // The bytes nobody edits go back as they came.
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_WSIZ);
    // 0xA3 fills the block of the fourth record; finding 24 of them in a row shows that the block
    // was written back unbroken.
    EXPECT_NE(saved.find(std::string(24, char(0xA3))), std::string::npos);
}

TEST(RulesPagesTest, TheStoredValuesAreBroughtIntoTheirBounds)
{
    RulesDocument doc;
    CPropSheetRules& sheet = doc.sheet();

    CPropPageExperience& experience = sheet.m_pageExperience;
    // ShowRecord copies a record into the page's edit fields; StoreRecord brings those fields into
    // range and writes them back. The test changes the fields in between, as typing would.
    ASSERT_TRUE(experience.ShowRecord(0));
    experience.m_nHitPoints = 25;
    experience.m_nRetreatBonus = -3;
    ASSERT_TRUE(experience.StoreRecord(0));
    EXPECT_EQ(experience.GetRecords()[0].m_nHitPoints, 20);
    EXPECT_EQ(experience.GetRecords()[0].m_nRetreatBonus, 0);
    // Index 4 is one past the last of the four built-in levels, so there is no record to store
    // into.
    EXPECT_FALSE(experience.StoreRecord(4));

    CPropPageWorldSize& sizes = sheet.m_pageWorldSize;
    const struct
    {
        int typed, stored;
    } sides[] = {{101, 100}, {15, 16}, {300, 256}, {17, 16}, {256, 256}};
    // A side is bounded to 16..256 and an odd one goes down to the even number below: 101 gives
    // 100 and 17 gives 16, while 15 is raised to 16 and 300 cut to 256.
    for (const auto& side : sides)
        EXPECT_EQ(CPropPageWorldSize::StoredSide(side.typed), side.stored) << side.typed;
    ASSERT_TRUE(sizes.ShowRecord(2));
    sizes.m_nNumPlayers = 0;
    sizes.m_nWidth = 101;
    sizes.StoreRecord(2);
    EXPECT_EQ(sizes.GetRecords()[2].getNumPlayers(), 1);
    EXPECT_EQ(sizes.GetRecords()[2].getWidth(), 100);
    sizes.m_nNumPlayers = 17;
    sizes.StoreRecord(2);
    EXPECT_EQ(sizes.GetRecords()[2].getNumPlayers(), 16);

    CPropPageEspionage& missions = sheet.m_pageEspionage;
    ASSERT_TRUE(missions.ShowRecord(1));
    missions.m_bDiplomats = missions.m_bSpies = TRUE;
    missions.m_nBaseCost = 5000;
    missions.m_strDescription = std::string(200, 'd').c_str();
    missions.StoreRecord(1);
    EXPECT_EQ(missions.GetRecords()[1].m_dwPerformers, 3u);
    EXPECT_EQ(missions.GetRecords()[1].m_nBaseCost, 1000);
    EXPECT_EQ(std::string(missions.GetRecords()[1].getDescription()), std::string(127, 'd'));
    // The other direction: the bits are written straight into the record and then shown. The
    // diplomats flag was TRUE until now, so ShowRecord has to clear it and not just set what it
    // finds.
    missions.GetRecords()[1].m_dwPerformers = 2;
    missions.ShowRecord(1);
    EXPECT_FALSE(missions.m_bDiplomats);
    EXPECT_TRUE(missions.m_bSpies);

    CPropPageDifficulty& difficulty = sheet.m_pageDifficulty;
    ASSERT_TRUE(difficulty.ShowRecord(0));
    // One value past the top and two below the bottom: 300 is cut to 255, 0 is raised to 1, and
    // the trade rate of 50 is raised to 100, its least value.
    difficulty.m_anValues[CPropPageDifficulty::FIELD_BORN_CONTENT] = 300;
    difficulty.m_anValues[CPropPageDifficulty::FIELD_COST_FACTOR] = 0;
    difficulty.m_anValues[CPropPageDifficulty::FIELD_AI_AI_TRADE] = 50;
    difficulty.StoreRecord(0);
    EXPECT_EQ(difficulty.GetRecords()[0].m_nContentCitizens, 255);
    EXPECT_EQ(difficulty.GetRecords()[0].m_nCostFactor, 1);
    EXPECT_EQ(difficulty.GetRecords()[0].m_nAIToAITradeRate, 100);

    CPropPageTerrain& terrain = sheet.m_pageTerrain;
    ASSERT_TRUE(terrain.ShowRecord(3));
    terrain.m_nDefenceBonus = -150;
    terrain.m_anResources[RESOURCE_FOOD] = 30;
    terrain.m_nPollutionEntry = 13;  // "Base Terrain Type" after "None" and the twelve names
    terrain.StoreRecord(3);
    EXPECT_EQ(terrain.GetRecords()[3].getDefenceBonus(), -100);
    EXPECT_EQ(terrain.GetRecords()[3].getResourceValue(RESOURCE_FOOD), 25);
    EXPECT_EQ(terrain.GetRecords()[3].getPollutionResult(), TERRAIN_BASE);
}

// Version fix-ups: each gate at, below and above its threshold.
TEST(RulesPagesTest, DifficultyGatesRunByVersionAndByPosition)
{
    struct Case
    {
        unsigned major, minor;
        bool b206, b207, b306;
    };
    // 2.6 is the first version past the b206 gate, 2.7 past b207 and 3.6 past b306. A version
    // below several thresholds runs their gates together, so 2.5 gets all three.
    const Case cases[] = {
        {2, 5, true, true, true},   {2, 6, false, true, true},  {2, 7, false, false, true},
        {2, 10, false, false, true}, {3, 5, false, false, true}, {3, 6, false, false, false},
        {3, 7, false, false, false}, {3, 8, false, false, false},
    };
    for (const Case& c : cases)
    {
        // A new document for each version, so that values set by one case's gates can't linger
        // into the next.
        RulesDocument doc;
        // Names in another order than the built-ins: the values go by position.
        ByteBuilder file;
        file.header("DIFF", 6);
        // The records carry a name and nothing more, so their numbers stay the built-in ones until
        // a gate writes them.
        for (const char* name : {"Deity", "Emperor", "Monarch", "Regent", "Warlord", "Chieftain"})
            file.record(ByteBuilder().text(name, 64));
        ASSERT_EQ(doc.load(file.str(), c.major, c.minor), SECTIONLOAD_END);
        const auto& levels = doc.sheet().m_pageDifficulty.GetRecords();
        const std::string version = std::to_string(c.major) + "." + std::to_string(c.minor);
        // Record 0 is called Deity here, yet it gets 20, the cost factor for the first position;
        // where the gate does not run, the built-in 1 is left.
        EXPECT_EQ(levels[0].m_nCostFactor, c.b206 ? 20 : 1) << version;
        EXPECT_EQ(levels[0].m_nBarbarianBonus, c.b206 ? 800 : 0) << version;
        EXPECT_EQ(levels[5].m_nFreeUnitSupport, c.b206 ? 16 : 0) << version;
        EXPECT_EQ(levels[1].m_nOptimalCities, c.b207 ? 94 : 100) << version;
        EXPECT_EQ(levels[5].m_nAIToAITradeRate, c.b306 ? 160 : 100) << version;
        // None of the gates touches the corruption rate: it stays at its built-in 100 in each of
        // the eight versions.
        EXPECT_EQ(levels[0].m_nCorruption, 100) << version;
    }
}

TEST(RulesPagesTest, GatesSetOnlyTheRecordsASectionHas)
{
    // Both sections are shorter than the built-in lists, four levels instead of six and five
    // missions instead of nine, so a gate has to stop at the records that were loaded and not at
    // the usual count.
    RulesDocument doc;
    ByteBuilder file;
    file.header("DIFF", 4);
    for (int i = 0; i < 4; ++i)
        file.record(ByteBuilder().text("Level", 64));
    file.header("ESPN", 5);
    for (int i = 0; i < 5; ++i)
        file.record(ByteBuilder().text("", 128).text("Mission", 64));
    ASSERT_EQ(doc.load(file.str(), 2, 5), SECTIONLOAD_END);
    const auto& levels = doc.sheet().m_pageDifficulty.GetRecords();
    ASSERT_EQ(levels.GetSize(), 4);
    EXPECT_EQ(levels[3].m_nCostFactor, 9);
    const auto& missions = doc.sheet().m_pageEspionage.GetRecords();
    ASSERT_EQ(missions.GetSize(), 5);
    // The expected costs come from the page's own table, entry i for record i, so its first five
    // entries are read.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(missions[i].m_nBaseCost, CPropPageEspionage::kBaseCostsOf210[i]) << i;
}

TEST(RulesPagesTest, EspionageAndGeneralSettingsGatesRunBelowTheirVersionsOnly)
{
    struct Case
    {
        unsigned major, minor;
        bool bEspionage, bRules;
    };
    // 2.9 is the row that tells the two thresholds apart: the mission costs are rewritten below
    // 2.10, but the general settings only below 2.9.
    const Case cases[] = {
        {2, 8, true, true}, {2, 9, true, false}, {2, 10, false, false}, {2, 11, false, false}, {3, 8, false, false},
    };
    for (const Case& c : cases)
    {
        RulesDocument doc;
        ByteBuilder file;
        file.header("ESPN", 9);
        // Each mission is saved with a base cost of 7, so the test sees a gate overwrite a loaded
        // value and not just fill in a missing one.
        for (int i = 0; i < 9; ++i)
            file.record(ByteBuilder().text("", 128).text("Mission", 64).text("", 32).u32(0).i32(7));
        // The record ends after its first text, so the settings checked below come either from the
        // built-in values or from the gate.
        file.header("RULE", 1).record(ByteBuilder().text("Town", 96));
        ASSERT_EQ(doc.load(file.str(), c.major, c.minor), SECTIONLOAD_END);
        const std::string version = std::to_string(c.major) + "." + std::to_string(c.minor);
        const auto& missions = doc.sheet().m_pageEspionage.GetRecords();
        EXPECT_EQ(missions[0].m_nBaseCost, c.bEspionage ? 20 : 7) << version;
        EXPECT_EQ(missions[8].m_nBaseCost, c.bEspionage ? 80 : 7) << version;
        const Rules& rules = doc.sheet().m_pageBasicRules.GetRules();
        EXPECT_EQ(rules.getBorderFactor(), c.bRules ? 10 : 1) << version;
        EXPECT_EQ(rules.getTechCost(), c.bRules ? 400 : 0) << version;
        EXPECT_EQ(rules.getGoldenAgeDuration(), c.bRules ? 20 : 0) << version;
        EXPECT_EQ(rules.getMaxResearchTime(), c.bRules ? 40 : 1) << version;
        EXPECT_EQ(rules.getMinResearchTime(), c.bRules ? 4 : 1) << version;
    }
}

}  // namespace
