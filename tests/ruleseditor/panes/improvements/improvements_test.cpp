// The improvements pane through the headless model: an empty list, a new improvement, the chain
// checks with their messages, the category and the spaceship part and what they leave to edit.
#include "framework/core/string_table.h"
#include "platform/cocoa/nsmatrix.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// The tests put the improvements page through its rules on the sample lists: edits go in through
// the outlets inside show(), and the Building records are checked once the page has closed or
// another improvement was chosen. Much of it turns on the category, since that choice decides
// which controls are enabled and which data of a record survives being stored.
class RulesImprovementsPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        FillSampleLists(sheet());
    }
    CPropPageBuildings& page() { return sheet().m_pageBuildings; }
    Building& building(int i) { return page().GetRecords().ElementAt(i); }
    // The tags are 0 for an improvement, 1 for a wonder and 2 for a small wonder. A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void chooseCategory(int n) { ASSERT_TRUE(control<NSMatrix>("wond_CatImprovement")->userSelectCellWithTag(n)); }
};

TEST_F(RulesImprovementsPaneTest, AnEmptyListIsDisabledAndAddGivesAnImprovementOfNothing)
{
    // Emptied before the page opens, so that it has to come up without a record to show.
    page().GetRecords().RemoveAll();
    show(S::PAGE_BUILDINGS, [&] {
        EXPECT_EQ(boxTitle("wond_GroupBox"), "");
        EXPECT_FALSE(field("wond_Cost")->isEnabled());
        EXPECT_FALSE(popUp("wond_ReqAdvance")->isEnabled());
        // The name is supplied ahead of the click, because the name dialog runs during it.
        answerName("Barracks");
        click("wond_Add");
        EXPECT_EQ(m_strDialogCaption, "Add Building");
        EXPECT_EQ(boxTitle("wond_GroupBox"), "Barracks");
        EXPECT_TRUE(field("wond_Cost")->isEnabled());
        for (const char* outlet : {"wond_ReqAdvance", "wond_ReqImprovement", "wond_ReqGovt", "wond_ReqResource1",
                                   "wond_SpaceshipPart"})
            EXPECT_EQ(popUp(outlet)->titleOfSelectedItem(), "None") << outlet;
        // The count reads 1 even while it is locked; it can be edited only once a required
        // improvement is chosen.
        EXPECT_EQ(field("wond_ReqBldg")->stringValue(), "1");
        EXPECT_FALSE(field("wond_ReqBldg")->isEnabled());
        // Wonder-only controls wait for the category.
        EXPECT_FALSE(popUp("wond_Wond_ObsoleteBy")->isEnabled());
    });
    ASSERT_EQ(page().GetRecordCount(), 1);
    EXPECT_EQ(building(0).m_nNumRequiredBuildings, 1);
    EXPECT_EQ(building(0).m_nTechPreq, -1);
}

TEST_F(RulesImprovementsPaneTest, AChainBackToTheImprovementOrToItselfIsRefused)
{
    building(Sample::GRANARY).m_nBuildingPreq = Sample::BARRACKS;  // Granary requires Barracks
    ScriptedAlerts alerts;
    show(S::PAGE_BUILDINGS, [&] {
        choose("wond_Select", Sample::BARRACKS);
        alerts.press("OK");
        // Item 0 is None, hence the + 1. Granary already requires Barracks, so accepting this
        // would close a circle, and the pop-up falls back to None.
        choose("wond_ReqImprovement", Sample::GRANARY + 1);
        EXPECT_EQ(popUp("wond_ReqImprovement")->titleOfSelectedItem(), "None");
        alerts.press("OK");
        choose("wond_ReqImprovement", Sample::BARRACKS + 1);
        // Palace leads back to nothing, so it is taken without a third message.
        choose("wond_ReqImprovement", Sample::PALACE + 1);
        EXPECT_TRUE(field("wond_ReqBldg")->isEnabled());
        type("wond_ReqBldg", "30");
    });
    ASSERT_EQ(alerts.count(), 2u);
    CString str;
    // The message spells out the chain link by link: Barracks needs Granary, Granary needs
    // Barracks.
    str.Format(MFC_GetString(323), "Barracks", "Granary", "Granary", "Barracks");
    EXPECT_EQ(alerts[0].message, static_cast<const char*>(str));
    str.Format(MFC_GetString(324), "Barracks");
    EXPECT_EQ(alerts[1].message, static_cast<const char*>(str));
    EXPECT_EQ(building(Sample::BARRACKS).m_nBuildingPreq, Sample::PALACE);
    // The typed 30 is cut to the upper bound of 25.
    EXPECT_EQ(building(Sample::BARRACKS).m_nNumRequiredBuildings, 25);
}

TEST_F(RulesImprovementsPaneTest, ASpaceshipPartIsAnImprovementWithNothingOfAWonder)
{
    show(S::PAGE_BUILDINGS, [&] {
        choose("wond_Select", Sample::PYRAMIDS);
        EXPECT_EQ(control<NSMatrix>("wond_CatImprovement")->selectedTag(), 1);
        EXPECT_TRUE(button("wond_Wond_DoubleResrch")->isEnabled());
        EXPECT_EQ(popUp("wond_Wond_GainInCity")->titleOfSelectedItem(), "Granary");
        // Choosing a part moves the category from wonder back to improvement and locks the wonder
        // controls. Item 1 is the first part, stored as 0, because None comes before it.
        choose("wond_SpaceshipPart", 1);
        EXPECT_EQ(control<NSMatrix>("wond_CatImprovement")->selectedTag(), 0);
        EXPECT_FALSE(button("wond_Wond_DoubleResrch")->isEnabled());
        EXPECT_FALSE(field("wond_Culture")->isEnabled());
        EXPECT_FALSE(button("wond_Improv_50Tax")->isEnabled());
        EXPECT_TRUE(field("wond_Cost")->isEnabled());
    });
    const Building& pyramids = building(Sample::PYRAMIDS);
    EXPECT_EQ(pyramids.m_nSpaceshipPart, 0);
    // 0xC covers both category bits, 0x4 for a wonder and 0x8 for a small wonder.
    EXPECT_EQ(pyramids.m_dwCharacteristics & 0xC, 0u);
    EXPECT_EQ(pyramids.m_dwWonderFlags, 0u);
    EXPECT_EQ(pyramids.m_nGivesToAllCities, -1);
}

TEST_F(RulesImprovementsPaneTest, AWonderMadeASmallWonderLosesItsWonderDataForGood)
{
    building(Sample::PYRAMIDS).m_dwCharacteristics = 0x4 | 0x8 | 0x10;  // both category bits, from a file
    show(S::PAGE_BUILDINGS, [&] {
        choose("wond_Select", Sample::PYRAMIDS);
        // With both bits set, the wonder wins.
        EXPECT_EQ(control<NSMatrix>("wond_CatImprovement")->selectedTag(), 1);
        EXPECT_FALSE(button("wond_SmWond_AllowSpy")->isEnabled());
        choose("wond_Select", Sample::GRANARY);
    });
    // Storing removes the losing 0x8 and keeps the unrelated 0x10, so 0x1C becomes 0x14.
    EXPECT_EQ(building(Sample::PYRAMIDS).m_dwCharacteristics, 0x4u | 0x10u);
    show(S::PAGE_BUILDINGS, [&] {
        choose("wond_Select", Sample::PYRAMIDS);
        chooseCategory(2);
        EXPECT_TRUE(button("wond_SmWond_AllowSpy")->isEnabled());
        EXPECT_FALSE(popUp("wond_Wond_GainInCity")->isEnabled());
        click("wond_SmWond_AllowSpy");
        // Moving away stores the small wonder and drops the wonder data, so the return to category
        // 1 below finds None where Granary was.
        choose("wond_Select", Sample::GRANARY);
        choose("wond_Select", Sample::PYRAMIDS);
        chooseCategory(1);
        EXPECT_EQ(popUp("wond_Wond_GainInCity")->titleOfSelectedItem(), "None");
        EXPECT_EQ(button("wond_Wond_DoubleResrch")->state(), NSOffState);
    });
    const Building& pyramids = building(Sample::PYRAMIDS);
    EXPECT_EQ(pyramids.m_dwWonderFlags, 0u);
    // The spy flag set above goes the same way once the record is a wonder again.
    EXPECT_EQ(pyramids.m_dwSmallWonderFlags, 0u);
    EXPECT_EQ(pyramids.m_nGivesToAllCities, -1);
    EXPECT_EQ(pyramids.m_dwCharacteristics & 0xC, 0x4u);
}

TEST_F(RulesImprovementsPaneTest, RequiredGoodsAreTheTradableOnesByTheirIndex)
{
    show(S::PAGE_BUILDINGS, [&] {
        choose("wond_Select", Sample::THRUSTER);
        EXPECT_EQ(popUp("wond_ReqResource1")->itemTitles(), (std::vector<std::string>{"None", "Wine", "Iron", "Horses"}));
        EXPECT_EQ(popUp("wond_ReqResource1")->titleOfSelectedItem(), "Iron");
        // Item 3 is the third good listed, Horses. What gets stored is its index in the full
        // resource list, not its place in this pop-up.
        choose("wond_ReqResource2", 3);
    });
    EXPECT_EQ(building(Sample::THRUSTER).getRequiredResource(0), Sample::IRON);
    EXPECT_EQ(building(Sample::THRUSTER).getRequiredResource(1), Sample::HORSES);
}
}  // namespace
