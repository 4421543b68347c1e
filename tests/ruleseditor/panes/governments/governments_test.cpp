// The governments pane through the headless model: the default and transition flags with their
// questions, the rate cap, unit support, ruler titles and the modifier entries against other
// governments, as a user drives them.
#include "framework/core/string_table.h"
#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// Each test starts from the sample lists, drives the governments page through its outlets inside a
// show() callback, and then compares the records with what was typed or clicked. Control states
// are read inside the callback, while the page is up. Most records are read after it, since edits
// to the chosen government reach its record when another one is chosen or the page closes.
// Questions are answered by scripted alerts, queued before the click or choice that raises them.
class RulesGovernmentsPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        FillSampleLists(sheet());
    }
    CPropPageGovernment& page() { return sheet().m_pageGovernment; }
    // Gives a reference into the page's own list, so a test sees what the pane stored. The index
    // shifts down when an earlier government is deleted.
    GovernmentType& government(int i) { return page().GetRecords().ElementAt(i); }
    // Asks for the default government through the sheet's sibling query instead of reading the
    // flags. The address of the local travels inside CMessageData, and a result of 1 means a page
    // answered.
    int getDefault()
    {
        // Neither an index nor the usual -1, so a query that wrote no answer would show up in the
        // comparison.
        int nDefault = -7;
        CMessageData data;
        data.SetData(FOURCC_GOVT, &nDefault);
        EXPECT_EQ(sheet().OnQuerySiblings(SIBMSG_GETDEFAULT, reinterpret_cast<LPARAM>(&data)), 1);
        return nDefault;
    }
    int checkState(const char* outlet) { return static_cast<int>(button(outlet)->state()); }
};

TEST_F(RulesGovernmentsPaneTest, TheDefaultMovesOnlyWhenTheQuestionIsAnsweredYes)
{
    ScriptedAlerts alerts;
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::REPUBLIC);
        // Mixed means that another government holds the flag, here Despotism.
        EXPECT_EQ(checkState("govt_DefaultType"), NSMixedState);
        // No: Despotism stays the default and the box shows mixed again.
        alerts.press("No");
        click("govt_DefaultType");
        EXPECT_EQ(checkState("govt_DefaultType"), NSMixedState);
        EXPECT_TRUE(government(Sample::DESPOTISM).m_bDefaultType);
        // Yes: the flag leaves Despotism at once and Republic holds it once stored.
        alerts.press("Yes");
        click("govt_DefaultType");
        EXPECT_EQ(checkState("govt_DefaultType"), NSOnState);
        EXPECT_FALSE(government(Sample::DESPOTISM).m_bDefaultType);
        // Moving away stores Republic, so Despotism now shows mixed because the flag belongs to
        // someone else.
        choose("govt_Select", Sample::DESPOTISM);
        EXPECT_EQ(checkState("govt_DefaultType"), NSMixedState);
    });
    // Must stop the test on failure, because the alerts are indexed below.
    ASSERT_EQ(alerts.count(), 2u);
    CString strQuestion;
    // The question names the present holder first and the government that would take over second.
    AfxFormatString2(strQuestion, 379, "Despotism", "Republic");
    EXPECT_EQ(alerts[0].message, static_cast<const char*>(strQuestion));
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(getDefault(), Sample::REPUBLIC);
}

TEST_F(RulesGovernmentsPaneTest, ClearingTheDefaultLeavesNoneAndTheTransitionNeedsNoAdvance)
{
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::DESPOTISM);
        click("govt_DefaultType");
        // Off and not mixed, since after this click no other government holds the default either.
        EXPECT_EQ(checkState("govt_DefaultType"), NSOffState);
        choose("govt_Select", Sample::MONARCHY_GOVT);
        EXPECT_EQ(popUp("govt_Prerequisite")->titleOfSelectedItem(), "Monarchy");
        EXPECT_TRUE(popUp("govt_Prerequisite")->isEnabled());
        // Anarchy is the transition government: another government's click asks; this one
        // takes it from nobody once Anarchy gave it up.
        choose("govt_Select", Sample::ANARCHY);
        EXPECT_FALSE(popUp("govt_Prerequisite")->isEnabled());
        click("govt_TransitionType");
        choose("govt_Select", Sample::MONARCHY_GOVT);
        click("govt_TransitionType");
        EXPECT_FALSE(popUp("govt_Prerequisite")->isEnabled());
    });
    EXPECT_FALSE(government(Sample::DESPOTISM).m_bDefaultType);
    // With no default flag set the query still succeeds and answers 0, not -1.
    EXPECT_EQ(getDefault(), 0);
    EXPECT_TRUE(government(Sample::MONARCHY_GOVT).m_bTransitionType);
    EXPECT_FALSE(government(Sample::ANARCHY).m_bTransitionType);
    // Becoming the transition government clears the stored prerequisite, although the pop-up had
    // Monarchy chosen before.
    EXPECT_EQ(government(Sample::MONARCHY_GOVT).getPreq(), -1);
}

TEST_F(RulesGovernmentsPaneTest, RateCapWorkerRateAndSupportAreStoredInTheirBounds)
{
    // The cap is held between 5 and 10. The larger inputs fit a value cut to its low byte before
    // the bounds apply: 258 becomes 2 and is raised to 5, 261 becomes 5, and 300 becomes 44 and is
    // lowered to 10. Bounds alone would turn 258 into 10.
    for (auto [typed, stored] : {std::pair{"11", 10}, {"4", 5}, {"258", 5}, {"261", 5}, {"300", 10}, {"7", 7}})
    {
        SCOPED_TRACE(typed);
        // No other government is chosen after the typing, so closing the page has to store the
        // value.
        show(S::PAGE_GOVERNMENT, [&] {
            choose("govt_Select", Sample::REPUBLIC);
            type("govt_RateCap", typed);
        });
        EXPECT_EQ(government(Sample::REPUBLIC).m_nRateCap, stored);
    }
    // Nothing is chosen here: the page still stands on Republic from the loop above.
    show(S::PAGE_GOVERNMENT, [&] {
        type("govt_FreeUnits", "3");
        click("govt_AllUnitsFree");
        for (const char* outlet : {"govt_FreeUnits", "govt_FreeUnitsPerTown", "govt_FreeUnitsPerCity",
                                   "govt_FreeUnitsPerMetro"})
            EXPECT_FALSE(field(outlet)->isEnabled()) << outlet;
        EXPECT_FALSE(stepper("govt_FreeUnitsSpin")->isEnabled());
        type("govt_WorkerRate", "0");
    });
    // -1 is how the record says that all units are free, and it replaces the 3 typed before the
    // box was checked.
    EXPECT_EQ(government(Sample::REPUBLIC).m_nFreeUnits, -1);
    // The typed 0 is raised to the lowest worker rate, 1.
    EXPECT_EQ(government(Sample::REPUBLIC).m_nWorkerRate, 1);
    show(S::PAGE_GOVERNMENT, [&] {
        EXPECT_EQ(checkState("govt_AllUnitsFree"), NSOnState);
        // The stored -1 comes back as a checked box and a 0 in the field, not as a negative
        // number.
        EXPECT_EQ(field("govt_FreeUnits")->stringValue(), "0");
    });
}

TEST_F(RulesGovernmentsPaneTest, CheckedTitleRowsWithTextsCloseUpAndAnUncheckedRowUnchecksThoseBelow)
{
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::MONARCHY_GOVT);
        // One field holds both forms of a title, male before the slash and female after it.
        EXPECT_EQ(field("govt_RulerTitle1")->stringValue(), "King/Queen");
        EXPECT_EQ(checkState("govt_RulerTitleButton3"), NSOffState);
        EXPECT_FALSE(field("govt_RulerTitle3")->isEnabled());
        // Row 2 stays checked but has no text, which makes it the gap that storing must close.
        type("govt_RulerTitle2", "");
        click("govt_RulerTitleButton3");
        type("govt_RulerTitle3", "Emperor");
        click("govt_RulerTitleButton4");
        type("govt_RulerTitle4", "Lord");
        click("govt_RulerTitleButton4");  // unchecked again: Lord is not stored
        // Choosing another government stores Monarchy's title rows.
        choose("govt_Select", Sample::REPUBLIC);
    });
    const GovernmentType& monarchy = government(Sample::MONARCHY_GOVT);
    // Of King/Queen, an empty row, Emperor and an unchecked row, two titles remain, so Emperor
    // moves from row 3 to index 1.
    ASSERT_EQ(monarchy.getNumActiveTitles(), 2);
    EXPECT_STREQ(monarchy.getTitle(0, GENDER_MALE), "King");
    EXPECT_STREQ(monarchy.getTitle(0, GENDER_FEMALE), "Queen");
    EXPECT_STREQ(monarchy.getTitle(1, GENDER_MALE), "Emperor");
    // Without a slash the text is the male form alone and the female form stays empty.
    EXPECT_STREQ(monarchy.getTitle(1, GENDER_FEMALE), "");

    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::MONARCHY_GOVT);
        // Two titles were stored, so rows 1 and 2 start checked and these clicks check rows 3 and
        // 4.
        click("govt_RulerTitleButton3");
        click("govt_RulerTitleButton4");
        click("govt_RulerTitleButton2");  // row 2 off: rows 3 and 4 follow
        EXPECT_EQ(checkState("govt_RulerTitleButton3"), NSOffState);
        EXPECT_EQ(checkState("govt_RulerTitleButton4"), NSOffState);
        EXPECT_FALSE(button("govt_RulerTitleButton3")->isEnabled());
    });
    EXPECT_EQ(government(Sample::MONARCHY_GOVT).getNumActiveTitles(), 1);
}

TEST_F(RulesGovernmentsPaneTest, AModifierEntryStaysChosenAcrossGovernmentsAndTakesTheTypedRate)
{
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::ANARCHY);
        EXPECT_EQ(popUp("govt_ResistanceVs")->indexOfSelectedItem(), 0);
        choose("govt_ResistanceVs", Sample::DESPOTISM);
        type("govt_ResistanceRate", "-40");
        // Propaganda has its own pop-up of governments, still at entry 0, so this rate goes there
        // and not to Despotism. It is stored as 100, its upper bound.
        type("govt_PropagandaRate", "150");
        choose("govt_Select", Sample::MONARCHY_GOVT);
        // The chosen entry belongs to the page and outlives the change of government, while the
        // rate shown is now Monarchy's own.
        EXPECT_EQ(popUp("govt_ResistanceVs")->indexOfSelectedItem(), Sample::DESPOTISM);
        EXPECT_EQ(field("govt_ResistanceRate")->stringValue(), "0");
        choose("govt_ResistanceVs", Sample::REPUBLIC);
        EXPECT_EQ(field("govt_ResistanceRate")->stringValue(), "-20");
    });
    EXPECT_EQ(GovernmentModifierResistance(government(Sample::ANARCHY), Sample::DESPOTISM), -40);
    EXPECT_EQ(GovernmentModifierBribe(government(Sample::ANARCHY), 0), 100);
    EXPECT_EQ(GovernmentModifierResistance(government(Sample::MONARCHY_GOVT), Sample::REPUBLIC), -20);
}

TEST_F(RulesGovernmentsPaneTest, AddAndDeleteKeepOneModifierEntryPerGovernment)
{
    ScriptedAlerts alerts;
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_PropagandaVs", Sample::REPUBLIC);
        answerName("Communism");
        click("govt_Add");
        EXPECT_EQ(popUp("govt_Select")->titleOfSelectedItem(), "Communism");
        EXPECT_EQ(popUp("govt_ResistanceVs")->itemTitles().size(), 5u);
        // Adding a government puts the entry choice back to 0, unlike choosing one, which keeps
        // it.
        EXPECT_EQ(popUp("govt_PropagandaVs")->indexOfSelectedItem(), 0);
        // Entry 4 is the new fifth government, so this sets Communism's rate against itself.
        choose("govt_ResistanceVs", 4);
        type("govt_ResistanceRate", "30");
        choose("govt_Select", Sample::DESPOTISM);
        EXPECT_EQ(popUp("govt_ResistanceVs")->indexOfSelectedItem(), 4);
        alerts.press("Yes");
        click("govt_Delete");  // Despotism
        EXPECT_EQ(popUp("govt_Select")->titleOfSelectedItem(), "Monarchy");
        // The chosen entry was the last government's: it follows the shorter list.
        EXPECT_EQ(popUp("govt_ResistanceVs")->indexOfSelectedItem(), 3);
    });
    ASSERT_EQ(page().GetRecordCount(), 4);
    // Deleting a government must also remove its entry from each remaining record, or the later
    // entries would point at the wrong governments.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(government(i).getNumGovernmentTypes(), 4) << i;
    // Communism moved from 4 to 3 both as a record and as an entry, and its rate moved with it.
    EXPECT_EQ(GovernmentModifierResistance(government(3), 3), 30);
    EXPECT_EQ(GovernmentModifierResistance(government(1), 3), 0);
    EXPECT_EQ(GovernmentModifierResistance(government(1), 2), -20);  // Monarchy against Republic
}

TEST_F(RulesGovernmentsPaneTest, ADeletedAdvanceRenumbersThePrerequisiteShown)
{
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::MONARCHY_GOVT);
        // The first item stands for no advance, so advance n is item n + 1.
        choose("govt_Prerequisite", Sample::MONARCHY + 1);
    });
    // The advance is deleted while the governments page is closed, so the stored index itself has
    // to follow.
    ASSERT_TRUE(sheet().m_pageTechs.DeleteRecord(Sample::ALPHABET));
    show(S::PAGE_GOVERNMENT, [&] { EXPECT_EQ(popUp("govt_Prerequisite")->titleOfSelectedItem(), "Monarchy"); });
    // Alphabet comes before Monarchy in the list, so the index drops by one.
    EXPECT_EQ(government(Sample::MONARCHY_GOVT).getPreq(), Sample::MONARCHY - 1);
}
}  // namespace

namespace {
TEST_F(RulesGovernmentsPaneTest, ATitleOfMoreThanTwoFormsIsReportedWithItsLimits)
{
    ScriptedAlerts alerts;
    show(S::PAGE_GOVERNMENT, [&] {
        choose("govt_Select", Sample::DESPOTISM);
        type("govt_RulerTitle1", "Chief/Chieftess/Elder");
        // Queued before the next choice, because leaving Despotism is what checks the title and
        // raises the message.
        alerts.press("OK");
        choose("govt_Select", Sample::REPUBLIC);
    });
    ASSERT_GE(alerts.count(), 1u);
    CString str;
    str.Format(MFC_GetString(257), 2, '/', 31);
    EXPECT_EQ(alerts[0].message, static_cast<const char*>(str));
    EXPECT_EQ(alerts[0].icon, NSAlertIconExclamation);
    // The excess form does not cost the title its first form, which is stored as usual.
    EXPECT_STREQ(government(Sample::DESPOTISM).getTitle(0, GENDER_MALE), "Chief");
}
}  // namespace
