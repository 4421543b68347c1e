// The advances pane through the headless model: the prerequisite checks with their messages, the
// era change and its question, the icon number and picture, flags, add and delete.
#include "framework/core/string_table.h"
#include "platform/cocoa/nsimageview.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// Drives the advances pane as a user would and checks both the controls and the tech records
// behind them. A test may first alter sample records directly. It then works the pane inside the
// lambda given to show() and reads the records once show() has returned, by which time the
// window's OK has stored the advance on view. Answers to alerts and name dialogs are queued before
// the action that raises them. The prerequisite and era pop-ups begin with "None", so a record's
// entry is its index plus one, while adv_Select uses the plain index.
class RulesAdvancesPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        FillSampleLists(sheet());
    }
    CPropPageTechs& page() { return sheet().m_pageTechs; }
    Tech& tech(int i) { return page().GetRecords().ElementAt(i); }
    // Builds the expected alert text from the same string table the pane uses, so the tests depend
    // on the string's number and the order of its inserts. Leaving b null picks the form with one
    // insert.
    static std::string Message(UINT nID, const char* a, const char* b = nullptr)
    {
        CString str;
        if (b == nullptr)
            AfxFormatString1(str, nID, a);
        else
            AfxFormatString2(str, nID, a, b);
        return static_cast<const char*>(str);
    }
};

TEST_F(RulesAdvancesPaneTest, AddGivesAnAdvanceOfNoEraWithNoPrerequisites)
{
    show(S::PAGE_TECHS, [&] {
        answerName("Ceremonial Burial");
        click("adv_Add");
        EXPECT_EQ(m_strDialogCaption, "Add Technology");
        EXPECT_EQ(boxTitle("adv_GroupBox"), "Ceremonial Burial");
        EXPECT_EQ(popUp("adv_Era")->titleOfSelectedItem(), "None");
        for (const char* outlet : {"adv_Prereq1", "adv_Prereq2", "adv_Prereq3", "adv_Prereq4"})
            EXPECT_EQ(popUp(outlet)->titleOfSelectedItem(), "None") << outlet;
        EXPECT_EQ(field("adv_Icon")->stringValue(), "0");
        EXPECT_EQ(field("adv_Cost")->stringValue(), "0");
    });
    ASSERT_EQ(page().GetRecordCount(), 6);
    // Entry 0 of the era pop-up, "None", is held in the record as -1.
    EXPECT_EQ(tech(5).getEra(), -1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesAdvancesPaneTest, APrerequisiteThatIsItselfLeadsBackOrLiesInAnotherEraIsRefused)
{
    // Set on the record before the pane opens, so Iron Working differs in era from Alphabet
    // without any era question.
    tech(Sample::IRON_WORKING).setEra(Sample::MIDDLE_AGES);
    ScriptedAlerts alerts;
    show(S::PAGE_TECHS, [&] {
        choose("adv_Select", Sample::ALPHABET);
        // Each answer has to be queued before the choice, because the alert is raised and answered
        // inside choose().
        alerts.press("OK");
        choose("adv_Prereq1", Sample::ALPHABET + 1);  // itself
        alerts.press("OK");
        choose("adv_Prereq2", Sample::MONARCHY + 1);  // Monarchy needs Writing, which needs Alphabet
        alerts.press("OK");
        choose("adv_Prereq3", Sample::IRON_WORKING + 1);  // another era
        for (const char* outlet : {"adv_Prereq1", "adv_Prereq2", "adv_Prereq3"})
            EXPECT_EQ(popUp(outlet)->titleOfSelectedItem(), "None") << outlet;
        // Bronze Working breaks none of the three rules, so no answer is queued and the alert
        // count below must stay at three.
        choose("adv_Prereq4", Sample::BRONZE + 1);
        EXPECT_EQ(popUp("adv_Prereq4")->titleOfSelectedItem(), "Bronze Working");
    });
    ASSERT_EQ(alerts.count(), 3u);
    // The refused prerequisite is the first insert and the advance being edited is the last; the
    // message about an advance requiring itself needs only one name.
    EXPECT_EQ(alerts[0].message, Message(396, "Alphabet"));
    EXPECT_EQ(alerts[1].message, Message(395, "Monarchy", "Alphabet"));
    EXPECT_EQ(alerts[2].message, Message(397, "Iron Working", "Alphabet"));
    EXPECT_EQ(alerts[2].buttons, std::vector<std::string>{"OK"});
    // Slots count from 0 in the record and from 1 in the outlet names, so adv_Prereq4 is slot 3.
    EXPECT_EQ(tech(Sample::ALPHABET).getPreq(3), Sample::BRONZE);
    EXPECT_EQ(tech(Sample::ALPHABET).getPreq(1), -1);
}

TEST_F(RulesAdvancesPaneTest, AStoredLoopElsewhereEndsTheWalkAndAStoredMismatchIsReportedLater)
{
    // Iron Working and Monarchy require only each other (a file's loop); Bronze Working is checked.
    tech(Sample::IRON_WORKING).setPreq(0, Sample::MONARCHY);
    // Overwrites Monarchy's own first prerequisite, Writing, which closes the loop. A walk from
    // Monarchy now goes to Iron Working and back without meeting Bronze Working, so it ends only
    // if it notices advances already visited.
    tech(Sample::MONARCHY).setPreq(0, Sample::IRON_WORKING);
    // Writing, of another era than its first prerequisite Alphabet.
    tech(Sample::WRITING).setEra(Sample::MIDDLE_AGES);
    ScriptedAlerts alerts;
    show(S::PAGE_TECHS, [&] {
        choose("adv_Prereq2", Sample::MONARCHY + 1);
        EXPECT_EQ(popUp("adv_Prereq2")->titleOfSelectedItem(), "Monarchy");
        // Writing holds a first prerequisite of another era: changing its third slot reports it.
        choose("adv_Select", Sample::WRITING);
        alerts.press("OK");
        // Even clearing a slot checks the others: the alert names Alphabet, in the untouched first
        // slot.
        choose("adv_Prereq3", 0);
    });
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, Message(397, "Alphabet", "Writing"));
    EXPECT_EQ(tech(Sample::BRONZE).getPreq(1), Sample::MONARCHY);
}

TEST_F(RulesAdvancesPaneTest, AnEraMoveAsksBeforeItCutsOtherAdvancesPrerequisitesBothWays)
{
    // Writing requires Alphabet; all are ancient. Alphabet to the Middle Ages cuts Writing's slot.
    for (const char* answer : {"No", "Yes"})
    {
        // "No" has to run first: it leaves the records as they were, so "Yes" starts from the same
        // state. After "Yes" Writing's slot is gone and there would be nothing left to ask about.
        SCOPED_TRACE(answer);
        ScriptedAlerts alerts;
        show(S::PAGE_TECHS, [&] {
            choose("adv_Select", Sample::ALPHABET);
            alerts.press(answer);
            choose("adv_Era", Sample::MIDDLE_AGES + 1);
            EXPECT_EQ(popUp("adv_Era")->titleOfSelectedItem(),
                      std::string(answer) == "Yes" ? "Middle Ages" : "Ancient Times");
        });
        ASSERT_EQ(alerts.count(), 1u);
        CString strQuestion;
        // The era's name comes first here and the advance's second.
        AfxFormatString2(strQuestion, 398, "Middle Ages", "Alphabet");
        EXPECT_EQ(alerts[0].message, static_cast<const char*>(strQuestion));
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    }
    EXPECT_EQ(tech(Sample::WRITING).getPreq(0), -1);
    EXPECT_EQ(tech(Sample::ALPHABET).getEra(), Sample::MIDDLE_AGES);
    // An advance nobody requires moves without a question.
    show(S::PAGE_TECHS, [&] {
        choose("adv_Select", Sample::MONARCHY);
        choose("adv_Era", Sample::INDUSTRIAL + 1);
    });
    EXPECT_EQ(tech(Sample::MONARCHY).getEra(), Sample::INDUSTRIAL);
}

TEST_F(RulesAdvancesPaneTest, AnIconNumberWithoutASheetIsRefusedAndTheLastSheetIsShown)
{
    show(S::PAGE_TECHS, [&] {
        choose("adv_Select", Sample::WRITING);  // icon 82
        NSObject* pLast = control<NSImageView>("adv_IconBox")->image();
        // Without this check the comparison after the refused number would also pass if no picture
        // had been shown at all.
        EXPECT_NE(pLast, nullptr);
        type("adv_Icon", "83");
        // The refusal puts the old number back at once and needs no alert.
        EXPECT_EQ(field("adv_Icon")->stringValue(), "82");
        EXPECT_EQ(control<NSImageView>("adv_IconBox")->image(), pLast);
        type("adv_Icon", "6");
        EXPECT_NE(control<NSImageView>("adv_IconBox")->image(), pLast);
    });
    EXPECT_EQ(tech(Sample::WRITING).getIconIndex(), 6);
}

TEST_F(RulesAdvancesPaneTest, ABoxChangesOnlyItsOwnBitAndDeletionRenumbersTheShownPrerequisites)
{
    // 0x80000 belongs to neither box clicked below, so it shows whether the pane keeps bits it was
    // not asked to change: 0x80002 loses 0x2, gains 0x1 and ends as 0x80001.
    tech(Sample::MONARCHY).setFlags(0x80000 | 0x2);
    tech(Sample::MONARCHY).setPreq(1, Sample::IRON_WORKING);
    ScriptedAlerts alerts;
    show(S::PAGE_TECHS, [&] {
        choose("adv_Select", Sample::MONARCHY);
        click("adv_Irrigation");   // 0x2 off
        click("adv_Diplomats");    // 0x1 on
        choose("adv_Select", Sample::ALPHABET);
        alerts.press("Yes");
        click("adv_Delete");
        // Writing takes the place of the deleted Alphabet on view, and its first prerequisite,
        // which was Alphabet, becomes "None".
        EXPECT_EQ(popUp("adv_Select")->titleOfSelectedItem(), "Writing");
        EXPECT_EQ(popUp("adv_Prereq1")->titleOfSelectedItem(), "None");
        // Monarchy stood after Alphabet and has moved down by one, as have both advances it
        // requires. The names shown stay the same while the stored indexes drop.
        choose("adv_Select", Sample::MONARCHY - 1);
        EXPECT_EQ(popUp("adv_Prereq1")->titleOfSelectedItem(), "Writing");
        EXPECT_EQ(popUp("adv_Prereq2")->titleOfSelectedItem(), "Iron Working");
    });
    ASSERT_EQ(page().GetRecordCount(), 4);
    EXPECT_EQ(tech(Sample::MONARCHY - 1).getFlags(), 0x80000u | 0x1u);
    EXPECT_EQ(tech(Sample::MONARCHY - 1).getPreq(0), Sample::WRITING - 1);
    EXPECT_EQ(tech(Sample::MONARCHY - 1).getPreq(1), Sample::IRON_WORKING - 1);
}
}  // namespace
