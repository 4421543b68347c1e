// The citizens pane through the headless model: the default box that the page alone sets (the
// window undoes the click first), the question when another type is the default, the advance
// that the default type never needs, and the benefits' bounds.
#include "framework/core/string_table.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

class RulesCitizensPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        for (const char* name : {"Worker", "Entertainer"})
        {
            CitizenType citizen;
            citizen.setName(name);
            sheet().m_pageCitizens.GetRecords().Add(citizen);
        }
        for (int i = 0; i < 8; ++i)
        {
            Tech tech;
            tech.setName(("Advance " + std::to_string(i)).c_str());
            sheet().m_pageTechs.GetRecords().Add(tech);
        }
    }
    const CitizenType& citizen(int i) { return sheet().m_pageCitizens.GetRecords()[i]; }
};

TEST_F(RulesCitizensPaneTest, TheFirstDefaultNeedsNoQuestionAndTheOthersShowMixed)
{
    show(S::PAGE_CITIZENS, [&] {
        choose("citzPrereq", 4);
        click("citzDefault");
        EXPECT_EQ(button("citzDefault")->state(), 1);
        EXPECT_FALSE(popUp("citzPrereq")->isEnabled());
        choose("citzSelect", 1);
        EXPECT_EQ(button("citzDefault")->state(), NSMixedState);  // another type is the default
        EXPECT_TRUE(popUp("citzPrereq")->isEnabled());
        type("citzLuxuries", "15");
        type("citzTaxes", "-20");
    });
    EXPECT_TRUE(citizen(0).m_bDefault);
    EXPECT_EQ(citizen(0).getPreq(), -1);  // the default needs no advance
    EXPECT_FALSE(citizen(1).m_bDefault);
    EXPECT_EQ(citizen(1).getBonus(TRADE_LUXURIES), 10);
    EXPECT_EQ(citizen(1).getBonus(TRADE_TAXES), -10);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesCitizensPaneTest, MovingTheDefaultAsksAndNoKeepsItWhereItWas)
{
    sheet().m_pageCitizens.GetRecords()[0].m_bDefault = TRUE;
    ScriptedAlerts alerts;
    show(S::PAGE_CITIZENS, [&] {
        choose("citzSelect", 1);
        alerts.press("No");
        click("citzDefault");
        EXPECT_EQ(button("citzDefault")->state(), NSMixedState);  // as before the click
        EXPECT_TRUE(citizen(0).m_bDefault);
        alerts.press("Yes");
        click("citzDefault");
        EXPECT_EQ(button("citzDefault")->state(), 1);
        EXPECT_FALSE(citizen(0).m_bDefault);  // cleared at once
    });
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message,
              "Worker is already designated as the default citizen type. Do you want to make Entertainer the default "
              "instead?");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_TRUE(citizen(1).m_bDefault);

    // A click on the default's own box clears it.
    show(S::PAGE_CITIZENS, [&] {
        click("citzDefault");
        EXPECT_EQ(button("citzDefault")->state(), 0);
        EXPECT_TRUE(popUp("citzPrereq")->isEnabled());
    });
    EXPECT_FALSE(citizen(1).m_bDefault);
}

TEST_F(RulesCitizensPaneTest, AnAdvanceDeletedElsewhereRenumbersTheShownTypesEntry)
{
    sheet().m_pageCitizens.GetRecords()[1].setPreq(7);
    show(S::PAGE_CITIZENS, [&] {
        choose("citzSelect", 1);
        EXPECT_EQ(popUp("citzPrereq")->indexOfSelectedItem(), 8);
        choose("citzSelect", 0);
        choose("citzPrereq", 4);  // advance 3
    });
    ASSERT_EQ(citizen(0).getPreq(), 3);
    sheet().m_pageTechs.DeleteRecord(3);
    EXPECT_EQ(citizen(0).getPreq(), -1);
    EXPECT_EQ(citizen(1).getPreq(), 6);
    // The pane still showed advance 3's entry: the next showing stores "None", not a neighbour.
    show(S::PAGE_CITIZENS, [&] { EXPECT_EQ(popUp("citzPrereq")->indexOfSelectedItem(), 0); });
    EXPECT_EQ(citizen(0).getPreq(), -1);
    EXPECT_EQ(citizen(1).getPreq(), 6);
}

TEST_F(RulesCitizensPaneTest, AnEmptyListLeavesOnlyThePopUpAndAddEnabled)
{
    sheet().m_pageCitizens.GetRecords().RemoveAll();
    show(S::PAGE_CITIZENS, [&] {
        EXPECT_EQ(boxTitle("citzGroupBox"), "");
        for (const char* outlet : {"citzRename", "citzDefault", "citzNamePlural", "citzOrvalex", "citzLuxuries"})
            EXPECT_FALSE(control<NSControl>(outlet)->isEnabled()) << outlet;
        EXPECT_TRUE(popUp("citzSelect")->isEnabled());
        EXPECT_TRUE(button("citzAdd")->isEnabled());
        click("citzDelete");  // nothing shown: nothing asked
        answerName("Scientist");
        click("citzAdd");
        EXPECT_TRUE(button("citzDefault")->isEnabled());
        EXPECT_EQ(boxTitle("citzGroupBox"), "Scientist");
    });
    EXPECT_EQ(sheet().m_pageCitizens.GetRecordCount(), 1);
}
}  // namespace
