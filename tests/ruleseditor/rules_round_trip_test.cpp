// Rules sections saved, loaded and saved again come out byte for byte the same, for every page.
#include <gtest/gtest.h>

#include "tests/ruleseditor/rules_test_support.h"

namespace {

// Serves the pages whose record type has a setName; everything else in the record keeps its
// default. Culture and races are filled by hand below because their records are named through
// other setters.
template <class Record>
void AddNamed(CRulesListPage<Record>& page, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        Record record;
        record.setName(name);
        page.GetRecords().Add(record);
    }
}

// Records in every section, values off their defaults where a page has its own rules.
void FillRules(CPropSheetRules& sheet)
{
    AddNamed(sheet.m_pageBuildings, {"Palace", "Temple"});
    AddNamed(sheet.m_pageCitizens, {"Worker"});
    {
        CulturalOpinion opinion;
        opinion.setAttitude("In awe of");
        sheet.m_pageCulture.GetRecords().Add(opinion);
        sheet.m_pageCulture.m_nDefaultRatioValue = 40;
        sheet.m_pageCulture.m_nDefaultRatioIndex = 0;
    }
    AddNamed(sheet.m_pageEras, {"Ancient Times", "Middle Ages"});
    AddNamed(sheet.m_pageGoods, {"Horses", "Iron", "Wine"});
    {
        GovernmentType government;
        government.setName("Despotism");
        government.setNumGovernmentTypes(1, true);
        sheet.m_pageGovernment.GetRecords().Add(government);
    }
    {
        Race race;
        race.setFormalName("Orvantian Empire");
        // The count comes before the names, which are written by index: 2 makes room for names 0
        // and 1.
        race.setNumCityNames(2, true);
        race.setCityName(0, "Orva");
        race.setCityName(1, "Tessel");
        sheet.m_pageRaces.GetRecords().Add(race);
    }
    AddNamed(sheet.m_pageTechs, {"Bronze Working"});
    AddNamed(sheet.m_pageUnits, {"Settler", "Warrior"});

    Rules& rules = sheet.m_pageBasicRules.GetRules();
    rules.setNumSpaceshipPartTypes(2);
    rules.setNumSpaceshipPartsNeeded(1, 4);
    rules.setNumCulturalLevels(1);
    rules.setCulturalLevelName(0, "Legendary");
    // An index into the unit types added above: 0 is Settler.
    rules.setValue(RULES_START_UNIT_1, 0);

    sheet.m_pageDifficulty.GetRecords()[2].m_nCorruption = 150;
    sheet.m_pageEspionage.GetRecords()[4].m_nBaseCost = 60;
    sheet.m_pageExperience.GetRecords()[3].m_nHitPoints = 5;
    sheet.m_pageTerraform.GetRecords()[3].setGoodPreq(0, 2);
    // Comes after the three goods are added and before terrain 7 allows good 1; the test below
    // expects that terrain to count 3 goods once loaded.
    sheet.m_pageTerrain.SettleGoods(true);
    sheet.m_pageTerrain.GetRecords()[7].setGoodAllowed(1, true);
    sheet.m_pageTerrain.GetRecords()[7].setTerraformType(TERRAFORM_CLEAR_FOREST);
    sheet.m_pageWorldSize.GetRecords()[0].setWidth(64);
}

TEST(RulesRoundTripTest, SavingLoadingAndSavingAgainGivesTheSameBytes)
{
    RulesDocument first;
    FillRules(first.sheet());
    const std::string saved = first.save();
    ASSERT_EQ(ListSections(saved).size(), 16u);

    // The same bytes are read as version 3.8 and as 3.6, each time into a fresh document, so that
    // nothing left from the first pass can hide a value the second did not read.
    for (const auto& version : {std::pair{3u, 8u}, std::pair{3u, 6u}})
    {
        RulesDocument second;
        ASSERT_EQ(second.load(saved, version.first, version.second), SECTIONLOAD_END);
        second.sheet().OnLoadFinished();
        EXPECT_TRUE(second.sheet().Loaded(0xFFFF));
        EXPECT_EQ(second.save(), saved) << version.first << "." << version.second;
        // Equal bytes alone would not show a value that both saves leave out, so two results of
        // the filling are also read from the loaded records.
        EXPECT_EQ(second.sheet().m_pageTerrain.GetRecords()[7].getNumGoods(), 3);
        EXPECT_EQ(second.sheet().m_pageCulture.m_nDefaultRatioValue, 40);
    }
}

// Nothing is filled and OnLoadFinished is not called: the defaults must come back from the load
// alone, at load's default version 3.8.
TEST(RulesRoundTripTest, ANewDocumentsRulesComeBackAsTheyWere)
{
    RulesDocument first;
    const std::string saved = first.save();
    RulesDocument second;
    ASSERT_EQ(second.load(saved), SECTIONLOAD_END);
    EXPECT_EQ(second.save(), saved);
}

}  // namespace
