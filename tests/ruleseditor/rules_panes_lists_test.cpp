// The culture and eras panes through the headless model: a list that starts empty with Add...,
// Rename... and Delete (the name dialog and the delete question scripted), derived percentages
// and the default ratio, and the researcher rows that close up.
#include "framework/core/string_table.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;
using RulesListPanesTest = RulesWindowTest;

// Lists the names in record order, so comparing the result checks positions as well as names.
std::vector<std::string> Opinions(const CPropPageCulture& page)
{
    std::vector<std::string> names;
    for (int i = 0; i < page.GetRecordCount(); ++i)
        names.emplace_back(page.GetRecords().GetAt(i).getAttitude());
    return names;
}

// Follows two opinions from an empty page to stored records. The records are read after show
// returns because Wary, the last opinion on display, is stored only when the pane is left; no
// later selection would store it.
TEST_F(RulesListPanesTest, AnEmptyListIsDisabledUntilItsFirstAddAndAddsAreNamedOnce)
{
    // Declared outside the lambda so that the questions it collected can still be counted once the
    // window is closed.
    ScriptedAlerts alerts;
    show(S::PAGE_CULTURE, [&] {
        EXPECT_FALSE(field("cult_Ratio1")->isEnabled());
        EXPECT_FALSE(button("cult_Delete")->isEnabled());
        EXPECT_TRUE(button("cult_Add")->isEnabled());
        EXPECT_EQ(boxTitle("cult_GroupBox"), "");
        EXPECT_FALSE(button("cult_Delete")->userClick());  // refused while disabled: nothing asked
        // This first dialog ends without adding anything, as the final list of just Content and
        // Wary shows. Each answer is queued before the click that opens its dialog.
        answerName("", true);
        click("cult_Add");
        EXPECT_EQ(m_strDialogCaption, "Add Cultural Opinion");
        EXPECT_EQ(m_strDialogEntry, "");
        answerName("Content");
        click("cult_Add");
        EXPECT_TRUE(field("cult_Ratio1")->isEnabled());
        EXPECT_EQ(boxTitle("cult_GroupBox"), "Content");
        EXPECT_EQ(field("cult_Ratio1")->stringValue(), "1");
        EXPECT_EQ(field("cult_Ratio2")->stringValue(), "1");
        // These numbers must outlast the refused duplicate that follows: 2 to 3 is still on the
        // page when Hostile is added, and is stored then as 67 percent.
        type("cult_Ratio1", "2");
        type("cult_Ratio2", "3");
        answerName("Content");  // the name is taken
        alerts.press("OK");
        click("cult_Add");
        answerName("Hostile");
        click("cult_Add");
        // The opinion shown before is stored before the new one is shown.
        EXPECT_EQ(popUp("cult_Select")->indexOfSelectedItem(), 1);
        type("cult_Ratio1", "1");
        type("cult_Ratio2", "8");
        answerName("Wary");
        // Renaming keeps the ratio just typed: 1 to 8 is found under Wary afterwards.
        click("cult_Rename");
        EXPECT_EQ(m_strDialogCaption, "Rename Cultural Opinion");
        EXPECT_EQ(m_strDialogEntry, "Hostile");
        EXPECT_EQ(boxTitle("cult_GroupBox"), "Wary");
    });
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, MFC_GetString(339));
    const CPropPageCulture& page = sheet().m_pageCulture;
    EXPECT_EQ(Opinions(page), (std::vector<std::string>{"Content", "Wary"}));
    // Percentages are rounded to the nearest whole: 2 / 3 is 66.7 and gives 67, while 1 / 8 is
    // 12.5 and goes up to 13.
    EXPECT_EQ(page.GetRecords()[0].getRatioPercentage(), 67);
    EXPECT_EQ(page.GetRecords()[1].getRatioPercentage(), 13);
    // The default is kept as a value and an index that belong together: 13 percent, held by record
    // 1.
    EXPECT_EQ(page.m_nDefaultRatioValue, 13);
    EXPECT_EQ(page.m_nDefaultRatioIndex, 1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// Covers the three outcomes of a delete: with no record after it the new last one is shown,
// otherwise the one that moves into its place, and after the final delete the page is blank and
// disabled again.
TEST_F(RulesListPanesTest, DeleteAsksAndShowsTheNextOrTheNewLastAndEmptiesThePageAtTheEnd)
{
    ScriptedAlerts alerts;
    show(S::PAGE_CULTURE, [&] {
        for (const char* name : {"One", "Two", "Three"})
        {
            answerName(name);
            click("cult_Add");
        }
        alerts.press("No");
        // Three is the one on display, since each added opinion becomes the selected one.
        // Answering No keeps all three entries.
        click("cult_Delete");
        EXPECT_EQ(popUp("cult_Select")->itemTitles().size(), 3u);
        alerts.press("Yes");
        click("cult_Delete");  // the last of three
        EXPECT_EQ(boxTitle("cult_GroupBox"), "Two");
        // Now a record with a successor is deleted: One goes, Two moves from index 1 to 0 and is
        // shown.
        choose("cult_Select", 0);
        alerts.press("Yes");
        click("cult_Delete");
        EXPECT_EQ(boxTitle("cult_GroupBox"), "Two");
        alerts.press("Yes");
        click("cult_Delete");
        EXPECT_EQ(popUp("cult_Select")->itemTitles(), std::vector<std::string>{});
        EXPECT_EQ(boxTitle("cult_GroupBox"), "");
        EXPECT_FALSE(field("cult_Ratio1")->isEnabled());
        EXPECT_FALSE(button("cult_Delete")->isEnabled());
    });
    ASSERT_EQ(alerts.count(), 4u);
    EXPECT_EQ(alerts[0].message, "Are you sure you want to delete Three?");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(alerts[0].icon, NSAlertIconNone);
    // Questions are numbered in the order asked, the refused one included: 0 and 1 are about
    // Three, 2 about One, 3 about Two.
    EXPECT_EQ(alerts[2].message, "Are you sure you want to delete One?");
    EXPECT_EQ(sheet().m_pageCulture.GetRecordCount(), 0);
}

// A row's box can be checked only while the row above it is checked, and storing drops the empty
// rows between names. Two eras are needed so that switching away and back stores the first and
// loads it again.
TEST_F(RulesListPanesTest, ResearcherRowsCascadeAndCloseUpWhenStored)
{
    for (const char* name : {"Ancient Times", "Middle Ages"})
    {
        Era era;
        era.setName(name);
        sheet().m_pageEras.GetRecords().Add(era);
    }
    show(S::PAGE_ERAS, [&] {
        EXPECT_TRUE(button("era_1")->isEnabled());
        EXPECT_FALSE(button("era_2")->isEnabled());
        EXPECT_FALSE(field("era_Researcher1")->isEnabled());
        // Must go upwards: each click enables the box of the next row.
        for (int k = 1; k <= 5; ++k)
        {
            click("era_" + std::to_string(k));
            EXPECT_TRUE(field("era_Researcher" + std::to_string(k))->isEnabled());
        }
        type("era_Researcher1", "Ada");
        type("era_Researcher2", "Blaise");
        // Row 3 stays checked but empty, so Dora has to move up from row 4 to row 3 when the era
        // is stored.
        type("era_Researcher4", "Dora");
        type("era_Researcher5", "Emil");
        click("era_5");  // the fifth row out again
        choose("era_Select", 1);
        click("era_1");
        click("era_2");
        click("era_3");
        click("era_2");  // unchecking the second unchecks every row below it
        EXPECT_EQ(button("era_3")->state(), 0);
        EXPECT_FALSE(button("era_3")->isEnabled());
        EXPECT_FALSE(field("era_Researcher2")->isEnabled());
        EXPECT_FALSE(field("era_Researcher3")->isEnabled());
        choose("era_Select", 0);
        // The reloaded page shows the closed-up rows: three names fill rows 1 to 3, and row 4 is
        // unchecked.
        EXPECT_EQ(field("era_Researcher3")->stringValue(), "Dora");
        EXPECT_EQ(button("era_4")->state(), 0);
        EXPECT_FALSE(field("era_Researcher4")->isEnabled());
    });
    const Era& first = sheet().m_pageEras.GetRecords()[0];
    // Of five checked rows, the empty third and the unchecked fifth leave three names, at indices
    // 0 to 2.
    ASSERT_EQ(first.getNumActiveWiseMenNames(), 3);
    EXPECT_STREQ(first.getWiseMenName(0), "Ada");
    EXPECT_STREQ(first.getWiseMenName(1), "Blaise");
    EXPECT_STREQ(first.getWiseMenName(2), "Dora");
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}
}  // namespace
