// The general settings pane through the headless model: the record shown and stored, the unit
// pop-ups by class, the spaceship's part types and the culture levels, as a user drives them.
#include "framework/core/string_table.h"
#include "platform/cocoa/nstextview.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// Exercises the one Rules record behind the general settings pane, both through its controls and
// through changes made on other pages. The pane edits a single record, so values are stored when
// the window closes with OK, while a new number of spaceship part types takes effect as soon as it
// is typed. Effects run in both directions: fewer part types clear parts held by improvements,
// while a unit's class change or a deleted difficulty level alters settings here. The tests set up
// rules() first, work the pane inside show(), and read the record afterwards.
class RulesGeneralSettingsPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        FillSampleLists(sheet());
    }
    Rules& rules() { return sheet().m_pageBasicRules.GetRules(); }
    // Gathers the amount for each part type in order, so one comparison covers both the number of
    // types and their values. With no part types it returns an empty vector.
    std::vector<int> partsNeeded()
    {
        std::vector<int> parts;
        for (int i = 0; i < rules().getNumSpaceshipPartTypes(); ++i)
            parts.push_back(rules().getNumSpaceshipPartsNeeded(i));
        return parts;
    }
};

TEST_F(RulesGeneralSettingsPaneTest, ShowsTheRecordAndLookingChangesNothing)
{
    // The saved bytes are compared as well as the modified flags: a value rewritten without
    // setting a flag would show only here, and a flag set without a change only there.
    const std::string before = m_pDoc->save();
    show(S::PAGE_BASIC_RULES, [&] {
        EXPECT_EQ(field("rule_CitySize2")->stringValue(), "City");
        EXPECT_EQ(field("rule_MoveRate")->stringValue(), "3");
        EXPECT_EQ(stepper("rule_MoveRateSpin")->intValue(), 3);
        EXPECT_EQ(stepper("rule_TreasurySpin")->maxValue(), 1000000);
        // The land slots list land units only, the sea barbarian sea units only.
        EXPECT_EQ(popUp("rule_StartUnit1")->itemTitles(),
                  (std::vector<std::string>{"None", "Warrior", "Settler", "Swordsman"}));
        EXPECT_EQ(popUp("rule_StartUnit1")->titleOfSelectedItem(), "Settler");
        EXPECT_EQ(popUp("rule_SeaBarbarian")->itemTitles(), (std::vector<std::string>{"None", "Galley"}));
        EXPECT_EQ(popUp("rule_SeaBarbarian")->titleOfSelectedItem(), "Galley");
        // This pop-up is not filtered by class: "None", the three land units, Galley, and one unit
        // that appears in neither of the lists above.
        EXPECT_EQ(popUp("rule_CapturedUnit")->itemTitles().size(), 6u);
        EXPECT_EQ(popUp("rule_CapturedUnit")->titleOfSelectedItem(), "Settler");
        EXPECT_EQ(popUp("rule_DefaultMoneyResource")->titleOfSelectedItem(), "Wine");
        EXPECT_EQ(popUp("rule_DefaultDifficulty")->indexOfSelectedItem(), 2);
        EXPECT_EQ(popUp("rule_SpacePartName")->itemTitles(),
                  (std::vector<std::string>{"Part 1", "Part 2", "Part 3"}));
        EXPECT_EQ(field("rule_PartsNeeded")->stringValue(), "2");
        // Lines are joined with a carriage return and line feed, with none after the last level.
        EXPECT_EQ(control<NSTextView>("rule_CultureLevels")->string(), "Hapless\r\nRespected\r\nLegendary");
        // Leaving the pane and coming back must not alter the record either.
        choose("_tabSelect", S::PAGE_EXPERIENCE);
        choose("_tabSelect", S::PAGE_BASIC_RULES);
    });
    EXPECT_FALSE(doc().IsModified(255));
    EXPECT_EQ(m_pDoc->save(), before);
}

TEST_F(RulesGeneralSettingsPaneTest, ValuesAreStoredClampedAndTheLargestSizeIs1000)
{
    // Nothing is typed for this size below, so only the pane's own storing can turn 500 into 1000.
    rules().setMaxPopLevelSize(POP_METROPOLIS, 500);
    show(S::PAGE_BASIC_RULES, [&] {
        // Out-of-range numbers are brought to the nearest bound: 150 becomes 100 for the riot
        // chance, and 0 becomes 1 for the shield cost, whose lower bound is not zero.
        type("rule_RiotChance", "150");
        type("rule_ShieldCost", "0");
        type("rule_CitySize1", std::string(40, 'h'));
        // The entry is a position in a list of land units only; what has to reach the record is
        // the unit's index in the full list.
        choose("rule_StartUnit2", 3);   // Swordsman
        choose("rule_SeaBarbarian", 0);  // None
        choose("rule_DefaultMoneyResource", 3);
    });
    EXPECT_EQ(rules().getValue(RULES_RIOT_CHANCE), 100);
    EXPECT_EQ(rules().getValue(RULES_SHIELD_COST), 1);
    EXPECT_EQ(rules().getPopLevelName(POP_TOWN), std::string(31, 'h'));
    EXPECT_EQ(rules().getValue(RULES_START_UNIT_2), Sample::SWORDSMAN);
    EXPECT_EQ(rules().getValue(RULES_SEA_BARBARIAN), -1);
    EXPECT_EQ(rules().getValue(RULES_DEFAULT_MONEY_RESOURCE), Sample::HORSES - 1);
    EXPECT_EQ(rules().getMaxPopLevelSize(POP_METROPOLIS), 1000);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesGeneralSettingsPaneTest, CultureLevelsAreLinesEmptyOnesIncludedEachCutTo63)
{
    show(S::PAGE_BASIC_RULES, [&] {
        // Plain line feeds separate levels here, unlike the pairs the pane shows. The empty middle
        // line counts as a level, and the 70 characters of the last are cut to 63.
        ASSERT_TRUE(control<NSTextView>("rule_CultureLevels")->userSetString("Dull\n\n" + std::string(70, 'c')));
    });
    // Stops the test if the count is wrong, so that the names below are not read past the end.
    ASSERT_EQ(rules().getNumCulturalLevels(), 3);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses. The last
    // line can use it because one side is a std::string.
    EXPECT_STREQ(rules().getCulturalLevelName(0), "Dull");
    EXPECT_STREQ(rules().getCulturalLevelName(1), "");
    EXPECT_EQ(rules().getCulturalLevelName(2), std::string(63, 'c'));
}

TEST_F(RulesGeneralSettingsPaneTest, FewerPartTypesKeepTheFirstValuesAndClearTheImprovementsParts)
{
    rules().setNumSpaceshipPartTypes(5);
    for (int i = 0; i < 5; ++i)
        rules().setNumSpaceshipPartsNeeded(i, 10 + i);
    // Part numbers count from 0. Of five types, 4 is the last and vanishes when three remain,
    // while 2 is the third and just survives.
    sheet().m_pageBuildings.GetRecords().ElementAt(Sample::THRUSTER).m_nSpaceshipPart = 4;
    sheet().m_pageBuildings.GetRecords().ElementAt(Sample::BARRACKS).m_nSpaceshipPart = 2;
    show(S::PAGE_BASIC_RULES, [&] {
        // There is no "None" entry here, so entry 3 is the fourth type, which needs 10 + 3 = 13.
        choose("rule_SpacePartName", 3);
        EXPECT_EQ(field("rule_PartsNeeded")->stringValue(), "13");
        type("rule_PartsNeeded", "7");
        type("rule_SpaceParts", "3");
        // The fourth part type's 7 was stored before the list shrank; the selection moved to the last one.
        EXPECT_EQ(popUp("rule_SpacePartName")->itemTitles().size(), 3u);
        EXPECT_EQ(popUp("rule_SpacePartName")->indexOfSelectedItem(), 2);
        // The field has to follow the moved selection to the third type's 12; a 7 left standing
        // here would be stored into the wrong type at the next change.
        EXPECT_EQ(field("rule_PartsNeeded")->stringValue(), "12");
        // Growing the list again does not bring old values back: the fourth and fifth types start
        // at 0, not at 7 and 14.
        type("rule_SpaceParts", "5");
        EXPECT_EQ(popUp("rule_SpacePartName")->itemTitles().size(), 5u);
    });
    EXPECT_EQ(partsNeeded(), (std::vector<int>{10, 11, 12, 0, 0}));
    // The thruster lost its part when the count fell to three, and the return to five does not
    // restore it.
    EXPECT_EQ(sheet().m_pageBuildings.GetRecords()[Sample::THRUSTER].m_nSpaceshipPart, -1);
    EXPECT_EQ(sheet().m_pageBuildings.GetRecords()[Sample::BARRACKS].m_nSpaceshipPart, 2);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesGeneralSettingsPaneTest, PartTypesAreBroughtInto0To100AndNoneDisablesThePartControls)
{
    show(S::PAGE_BASIC_RULES, [&] {
        type("rule_SpaceParts", "150");
        // The count is corrected in the field as soon as it is typed, and the names pop-up is
        // rebuilt from the corrected number.
        EXPECT_EQ(field("rule_SpaceParts")->stringValue(), "100");
        EXPECT_EQ(popUp("rule_SpacePartName")->itemTitles().size(), 100u);
        EXPECT_EQ(popUp("rule_SpacePartName")->titleOfSelectedItem(), "Part 1");
        type("rule_SpaceParts", "-4");
        EXPECT_EQ(field("rule_SpaceParts")->stringValue(), "0");
        EXPECT_EQ(popUp("rule_SpacePartName")->itemTitles().size(), 0u);
        EXPECT_FALSE(popUp("rule_SpacePartName")->isEnabled());
        EXPECT_FALSE(field("rule_PartsNeeded")->isEnabled());
        EXPECT_FALSE(stepper("rule_PartsNeededSpin")->isEnabled());
        // With no part type selected the field shows 0 instead of the last type's amount.
        EXPECT_EQ(field("rule_PartsNeeded")->stringValue(), "0");
        type("rule_SpaceParts", "1");
        EXPECT_TRUE(field("rule_PartsNeeded")->isEnabled());
    });
    // Going through zero discards the earlier amounts, so the single new type needs 0 parts.
    EXPECT_EQ(partsNeeded(), (std::vector<int>{0}));
}

TEST_F(RulesGeneralSettingsPaneTest, AUnitSlotLosesAUnitOfAnotherClassBothWays)
{
    // The class change is asked on the units pane (the slot refers to the unit) and goes ahead.
    for (auto [unit, eClass, slot] : {std::tuple{Sample::SETTLER, TRIAD_SEA, RULES_START_UNIT_1},
                                      std::tuple{Sample::GALLEY, TRIAD_LAND, RULES_SEA_BARBARIAN}})
    {
        SCOPED_TRACE(unit);
        ScriptedAlerts alerts;
        alerts.press("Yes");
        // Called on the units page directly, without its pane. The "Yes" queued above lets the
        // change go ahead, and the slot must be cleared before the call returns.
        EXPECT_TRUE(sheet().m_pageUnits.ChangeClass(unit, eClass));
        EXPECT_EQ(rules().getValue(slot), -1);
    }
    show(S::PAGE_BASIC_RULES, [&] {
        EXPECT_EQ(popUp("rule_StartUnit1")->titleOfSelectedItem(), "None");
        // The lists follow the new classes: Settler is now a sea unit and Galley no longer is.
        // Settler is offered but not put into the emptied slot.
        EXPECT_EQ(popUp("rule_SeaBarbarian")->itemTitles(), (std::vector<std::string>{"None", "Settler"}));
        EXPECT_EQ(popUp("rule_SeaBarbarian")->titleOfSelectedItem(), "None");
    });
}

TEST_F(RulesGeneralSettingsPaneTest, ADeletedDifficultyLevelLeavesNoDefaultOrMovesItDown)
{
    // Default 2 with level 2 deleted leaves -1; default 3 with level 0 deleted becomes 2, so it
    // still means the same level.
    for (auto [nDefault, nDeleted, nAfter] : {std::tuple{2, 2, -1}, std::tuple{3, 0, 2}})
    {
        rules().setValue(RULES_DEFAULT_DIFFICULTY, nDefault);
        CMessageData data;
        data.SetData(FOURCC_DIFF, LPARAM(0), nDeleted);
        // Only the notice is sent; no difficulty level is removed from its list. The message
        // carries the address of the local data, which is enough because the call is made directly
        // and finishes before data goes out of scope.
        sheet().OnQuerySiblings(SIBMSG_RECORDDELETED, reinterpret_cast<LPARAM>(&data));
        EXPECT_EQ(rules().getValue(RULES_DEFAULT_DIFFICULTY), nAfter);
    }
    // The second pass left 2 in the record, and the pop-up selects entry 2: this list has no
    // "None" in front.
    show(S::PAGE_BASIC_RULES, [&] { EXPECT_EQ(popUp("rule_DefaultDifficulty")->indexOfSelectedItem(), 2); });
}
}  // namespace
