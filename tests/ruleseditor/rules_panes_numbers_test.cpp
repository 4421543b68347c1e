// The world sizes, espionage and difficulty panes through the headless model: the pane pop-up
// with its steppers, values brought into their bounds when stored, check boxes as bits, the
// corruption slider and its label.
#include "platform/cocoa/nsslider.h"
#include "tests/ruleseditor/rules_window_support.h"

namespace {
using S = CPropSheetRules;
using RulesNumberPanesTest = RulesWindowTest;

// The cost is put straight into the record before the window opens, so that 40 can reach the field
// and its stepper only by loading. Filling controls and changing panes must not count as an edit.
TEST_F(RulesNumberPanesTest, ChoosingAPaneActivatesItsPageAndItsSteppersFollowTheirFields)
{
    sheet().m_pageEspionage.GetRecords()[0].m_nBaseCost = 40;
    show(S::PAGE_EXPERIENCE, [&] {
        choose("_tabSelect", S::PAGE_ESPIONAGE);
        EXPECT_EQ(sheet().GetActiveIndex(), S::PAGE_ESPIONAGE);
        EXPECT_EQ(field("dipl_BaseCost")->stringValue(), "40");
        EXPECT_EQ(stepper("dipl_BaseCostSpin")->intValue(), 40);
        EXPECT_EQ(stepper("dipl_BaseCostSpin")->maxValue(), 1000);
    });
    // The page chosen inside the window is still the current one after it has closed.
    EXPECT_EQ(sheet().GetCurrentPage(), S::PAGE_ESPIONAGE);
    // The mask 255 asks about all eight low flags at once, not just the one for the rules.
    EXPECT_FALSE(doc().IsModified(255));
}

// Typed values stay as they are until the size is stored, by choosing another one or by closing
// the window. An odd width then goes down to the even number below, and each value is brought into
// its range.
TEST_F(RulesNumberPanesTest, WorldSizesStepByTwoAndAreStoredEvenAndInBounds)
{
    show(S::PAGE_WORLD_SIZE, [&] {
        EXPECT_EQ(popUp("wsiz_Select")->itemTitles().size(), 5u);
        EXPECT_EQ(field("wsiz_Width")->stringValue(), "100");
        // One step adds 2 to the field at once, from 100 to 102.
        ASSERT_TRUE(stepper("wsiz_WidthSpin")->userIncrement());
        EXPECT_EQ(field("wsiz_Width")->stringValue(), "102");
        type("wsiz_Height", "301");
        type("wsiz_NumOrvs", "0");
        choose("wsiz_Select", 1);
        type("wsiz_Width", "101");
        type("wsiz_NumOrvs", "17");
        type("wsiz_TechRate", "-5");
        choose("wsiz_Select", 2);
        // No other size is chosen after this, so closing the window has to store it. 15 lies below
        // the smallest width and becomes 16.
        type("wsiz_Width", "15");
    });
    const auto& sizes = sheet().m_pageWorldSize.GetRecords();
    EXPECT_EQ(sizes[0].getWidth(), 102);
    // 301 is over the limit and ends at 256.
    EXPECT_EQ(sizes[0].getHeight(), 256);
    // The wsiz_NumOrvs field is stored as the number of players, from 1 to 16: the typed 0 becomes
    // 1 and the typed 17 becomes 16.
    EXPECT_EQ(sizes[0].getNumPlayers(), 1);
    EXPECT_EQ(sizes[1].getWidth(), 100);
    EXPECT_EQ(sizes[1].getNumPlayers(), 16);
    EXPECT_EQ(sizes[1].getTechRate(), 0);
    EXPECT_EQ(sizes[2].getWidth(), 16);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// Diplomats are bit 1 and spies bit 2, so both together store 3. The second mission starts with 2,
// which shows that its boxes come from its own record and not from the clicks made on the first.
TEST_F(RulesNumberPanesTest, EspionagePerformersAreBitsAndTextsKeepTheirWidths)
{
    sheet().m_pageEspionage.GetRecords()[1].m_dwPerformers = 2;
    show(S::PAGE_ESPIONAGE, [&] {
        EXPECT_EQ(button("dipl_Diplomats")->state(), 0);
        click("dipl_Diplomats");
        click("dipl_Spies");
        type("dipl_BaseCost", "5000");
        type("dipl_Description", std::string(200, 'd'));
        choose("dipl_Select", 1);
        EXPECT_EQ(button("dipl_Diplomats")->state(), 0);
        EXPECT_EQ(button("dipl_Spies")->state(), 1);
    });
    const auto& missions = sheet().m_pageEspionage.GetRecords();
    EXPECT_EQ(missions[0].m_dwPerformers, 3u);
    EXPECT_EQ(missions[0].m_nBaseCost, 1000);
    // Of the 200 characters typed, the first 127 are kept.
    EXPECT_EQ(std::string(missions[0].getDescription()), std::string(127, 'd'));
    EXPECT_EQ(missions[1].m_dwPerformers, 2u);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// No field is typed in and no other mission chosen, so the click by itself has to raise the flag,
// and closing has to store the bit.
TEST_F(RulesNumberPanesTest, ACheckBoxClickAloneMarksTheRulesModified)
{
    show(S::PAGE_ESPIONAGE, [&] { click("dipl_Spies"); });
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
    EXPECT_EQ(sheet().m_pageEspionage.GetRecords()[0].m_dwPerformers, 2u);
}

// The label follows the slider at once, before anything is stored: 50 reads Low, 100 Default and
// 150 High.
TEST_F(RulesNumberPanesTest, TheCorruptionSliderIsWordedAndEveryNumberIsStoredInItsBounds)
{
    show(S::PAGE_DIFFICULTY, [&] {
        EXPECT_EQ(field("diff_CorruptionLabel")->stringValue(), "Default  (100%)");
        auto* slider = control<NSSlider>("diff_Corruption");
        EXPECT_EQ(slider->maxValue(), 200);
        ASSERT_TRUE(slider->userSetDoubleValue(50));
        EXPECT_EQ(field("diff_CorruptionLabel")->stringValue(), "Low  (50%)");
        type("diff_BornContent", "300");
        type("diff_CostFactor", "0");
        type("diff_AI_AITrade", "50");
        choose("diff_Select", 1);
        // The second level loads its own 100, while the 50 set before stays with the first.
        EXPECT_EQ(field("diff_CorruptionLabel")->stringValue(), "Default  (100%)");
        ASSERT_TRUE(slider->userSetDoubleValue(150));
        EXPECT_EQ(field("diff_CorruptionLabel")->stringValue(), "High  (150%)");
    });
    const auto& levels = sheet().m_pageDifficulty.GetRecords();
    EXPECT_EQ(levels[0].m_nCorruption, 50);
    // Out-of-range entries move to the nearest bound: 300 comes down to 255, a cost factor of 0
    // goes up to 1, and a trade rate of 50 goes up to 100.
    EXPECT_EQ(levels[0].m_nContentCitizens, 255);
    EXPECT_EQ(levels[0].m_nCostFactor, 1);
    EXPECT_EQ(levels[0].m_nAIToAITradeRate, 100);
    EXPECT_EQ(levels[1].m_nCorruption, 150);
}

// Typing in any of the twelve number fields reports a change, the content citizens' field too.
TEST_F(RulesNumberPanesTest, TypingInEveryDifficultyFieldMarksTheRulesModified)
{
    // Each field gets a window of its own, so a change reported by one cannot stand in for
    // another.
    for (const char* outlet :
         {"diff_BornContent", "diff_TransTime", "diff_DefLandUnits", "diff_OffLandUnits", "diff_StartUnit1",
          "diff_StartUnit2", "diff_FreeSupport", "diff_CityBonus", "diff_BarbBonus", "diff_CostFactor",
          "diff_OptimalCities", "diff_AI_AITrade"})
    {
        SCOPED_TRACE(outlet);
        // Without this reset the flag raised by the first field would still be set, and the
        // remaining eleven checks would prove nothing.
        doc().SetModifiedFlag(255, FALSE);
        ASSERT_FALSE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
        show(S::PAGE_DIFFICULTY, [&] { type(outlet, "3"); });
        EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
    }
}
}  // namespace
