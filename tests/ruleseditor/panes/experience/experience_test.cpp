// The rules window with the combat experience pane: the window's own mechanism (one window for
// the run, pane pop-up, steppers kept with their fields, OK and the close box) and the list
// page's select / store / show and rename cycle, through the headless model as a user drives it.
#include "tests/ruleseditor/rules_window_support.h"

#include "framework/core/string_table.h"
#include "platform/cocoa/nsapplication.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

std::vector<std::string> Names(const CPropPageExperience& page)
{
    std::vector<std::string> names;
    for (int i = 0; i < page.GetRecordCount(); ++i)
        names.emplace_back(page.GetRecords().GetAt(i).getName());
    return names;
}

ByteBuilder Level(const char* name, int32_t hp, int32_t retreat)
{
    return ByteBuilder().text(name, 32).i32(hp).i32(retreat);
}

using RulesExperiencePaneTest = RulesWindowTest;

TEST_F(RulesExperiencePaneTest, ANewDocumentShowsConscriptFirstAndLookingChangesNothing)
{
    const std::string before = m_pDoc->save();
    EXPECT_EQ(show(S::PAGE_EXPERIENCE, [&] {
                  EXPECT_EQ(popUp("comb_Select")->itemTitles(),
                            (std::vector<std::string>{"Conscript", "Regular", "Veteran", "Elite"}));
                  EXPECT_EQ(popUp("comb_Select")->indexOfSelectedItem(), 0);
                  EXPECT_EQ(boxTitle("comb_GroupBox"), "Conscript");
                  EXPECT_EQ(field("comb_HP")->stringValue(), "1");
                  EXPECT_EQ(stepper("comb_HPSpin")->intValue(), 1);
                  EXPECT_EQ(stepper("comb_HPSpin")->maxValue(), 20);
                  EXPECT_EQ(field("comb_RetreatBonus")->stringValue(), "0");
                  EXPECT_EQ(stepper("comb_RetreatBonusSpin")->maxValue(), 100);
                  EXPECT_EQ(popUp("_tabSelect")->indexOfSelectedItem(), S::PAGE_EXPERIENCE);
                  // Looking at other levels and panes is no change.
                  choose("comb_Select", 3);
                  EXPECT_EQ(boxTitle("comb_GroupBox"), "Elite");
                  choose("_tabSelect", S::PAGE_CITIZENS);
                  choose("_tabSelect", S::PAGE_EXPERIENCE);
              }),
              1);
    EXPECT_FALSE(doc().IsModified(255));
    EXPECT_EQ(m_pDoc->save(), before);
}

TEST_F(RulesExperiencePaneTest, TypedValuesReachTheRecordClampedWhenAnotherLevelIsChosen)
{
    show(S::PAGE_EXPERIENCE, [&] {
        type("comb_HP", "25");
        type("comb_RetreatBonus", "-3");
        choose("comb_Select", 2);
        // The chosen level's values, and its steppers follow its fields.
        EXPECT_EQ(field("comb_HP")->stringValue(), "1");
        EXPECT_EQ(stepper("comb_HPSpin")->intValue(), 1);
        ASSERT_TRUE(stepper("comb_RetreatBonusSpin")->userIncrement());
        EXPECT_EQ(field("comb_RetreatBonus")->stringValue(), "1");
    });
    const CPropPageExperience& page = sheet().m_pageExperience;
    EXPECT_EQ(page.GetRecords()[0].m_nHitPoints, 20);
    EXPECT_EQ(page.GetRecords()[0].m_nRetreatBonus, 0);
    // The stepper's step went through the field as typing does, and OK stored it.
    EXPECT_EQ(page.GetRecords()[2].m_nRetreatBonus, 1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesExperiencePaneTest, RenameTakesANewUniqueNameAndRefusesTheRest)
{
    ScriptedAlerts alerts;
    show(S::PAGE_EXPERIENCE, [&] {
        choose("comb_Select", 2);
        answerName("Elite");  // another level's name
        alerts.press("OK");
        click("comb_Rename");
        EXPECT_EQ(m_strDialogCaption, "Rename Experience Level");
        EXPECT_EQ(m_strDialogLabel, "Enter new experience level name:");
        EXPECT_EQ(m_strDialogEntry, "Veteran");
        answerName("");
        click("comb_Rename");
        answerName("Veteran");
        click("comb_Rename");
        answerName("Seasoned", false);  // Cancel
        click("comb_Rename");
    });
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, MFC_GetString(371));
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(Names(sheet().m_pageExperience), (std::vector<std::string>{"Conscript", "Regular", "Veteran", "Elite"}));
    EXPECT_FALSE(doc().IsModified(255));

    show(S::PAGE_EXPERIENCE, [&] {
        // The pane kept its record between showings.
        EXPECT_EQ(popUp("comb_Select")->indexOfSelectedItem(), 2);
        answerName("elite");  // another letter case is another name
        click("comb_Rename");
        EXPECT_EQ(popUp("comb_Select")->titleOfSelectedItem(), "elite");
        EXPECT_EQ(boxTitle("comb_GroupBox"), "elite");
        answerName(std::string(40, 'x'));
        click("comb_Rename");
    });
    EXPECT_EQ(Names(sheet().m_pageExperience),
              (std::vector<std::string>{"Conscript", "Regular", std::string(31, 'x'), "Elite"}));
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesExperiencePaneTest, TheWindowIsMadeOnceAndTheCloseBoxIsOK)
{
    show(S::PAGE_EXPERIENCE, [&] { type("comb_HP", "7"); });
    RulesController* pFirst = controller();
    ASSERT_NE(pFirst, nullptr);
    NSWindow* pWindow = pFirst->window();
    EXPECT_EQ(pFirst->windowLoadCount(), 1);
    EXPECT_EQ(sheet().m_pageExperience.GetRecords()[0].m_nHitPoints, 7);

    EXPECT_EQ(show(S::PAGE_EXPERIENCE, [&] {
                  type("comb_HP", "9");
                  pWindow->userClose();
                  EXPECT_FALSE(NSApp()->isRunningModalForWindow(pWindow));
              }),
              1);
    EXPECT_EQ(controller(), pFirst);
    EXPECT_EQ(pFirst->window(), pWindow);
    EXPECT_EQ(pFirst->windowLoadCount(), 1);
    EXPECT_EQ(sheet().m_pageExperience.GetRecords()[0].m_nHitPoints, 9);
}

TEST_F(RulesExperiencePaneTest, PagesNotShownKeepTheirRecordsThroughTheSheetsOK)
{
    show(S::PAGE_EXPERIENCE, [&] { choose("comb_Select", 3); });
    // A file read since then: the pane still shows the old list's fourth level.
    ByteBuilder section = ByteBuilder().header("EXPR", 2);
    section.record(Level("Green", 7, 10)).record(Level("Hardened", 8, 20));
    ASSERT_EQ(m_pDoc->load(section.str()), SECTIONLOAD_END);
    // Another page is shown and OK runs every page's OK.
    show(S::PAGE_CITIZENS, [] {});
    show(S::PAGE_EXPERIENCE, [&] {
        EXPECT_EQ(popUp("comb_Select")->itemTitles(), (std::vector<std::string>{"Green", "Hardened"}));
        EXPECT_EQ(field("comb_HP")->stringValue(), "7");
        choose("comb_Select", 1);
        EXPECT_EQ(field("comb_HP")->stringValue(), "8");
    });
    const CPropPageExperience& page = sheet().m_pageExperience;
    ASSERT_EQ(page.GetRecordCount(), 2);
    EXPECT_EQ(page.GetRecords()[0].m_nHitPoints, 7);
    EXPECT_EQ(page.GetRecords()[1].m_nHitPoints, 8);
    EXPECT_EQ(page.GetRecords()[1].m_nRetreatBonus, 20);
}
}  // namespace
