// The unit types pane through the headless model: a new unit type's defaults, the upgrade checks,
// the class change and its question, the army ability, plans by class and rule, races and the
// icon, as a user drives them.
#include "framework/core/string_table.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nstableview.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// The tests edit the sample unit types through the page and read the Proto records once it has
// closed. The class is the centre of it: it decides which unit types the upgrade list offers and
// which plans can be checked, so changing it can break links that other units hold. Item positions
// in the upgrade list therefore differ from record indexes.
class RulesUnitsPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        FillSampleLists(sheet());
    }
    CPropPageUnits& page() { return sheet().m_pageUnits; }
    Proto& unit(int i) { return page().GetRecords().ElementAt(i); }
    // The tag equals the class value, 0 for land and 1 for sea.
    void chooseClass(int nClass) { ASSERT_TRUE(control<NSMatrix>("unit_ClassLand")->userSelectCellWithTag(nClass)); }
    // The second argument adds the row to the selection instead of replacing it.
    void selectRow(const char* outlet, int nRow) { ASSERT_TRUE(control<NSTableView>(outlet)->userSelectRow(nRow, true)); }
};

TEST_F(RulesUnitsPaneTest, AddGivesALandUnitWithTheStandardOrdersAndNoRaces)
{
    show(S::PAGE_UNITS, [&] {
        answerName("Archer");
        click("unit_Add");
        EXPECT_EQ(m_strDialogCaption, "Add Unit Type");
        EXPECT_EQ(boxTitle("unit_GroupBox"), "Archer");
        EXPECT_EQ(field("unit_Moves")->stringValue(), "1");
        EXPECT_EQ(button("unit_StdOrders_Skip")->state(), NSOnState);
        EXPECT_EQ(button("unit_Special_Load")->state(), NSOffState);
        EXPECT_EQ(control<NSMatrix>("unit_ClassLand")->selectedTag(), 0);
        // Only land units are offered, the new one included, so four of the six unit types appear
        // after None.
        EXPECT_EQ(popUp("unit_UpgradeTo")->itemTitles(),
                  (std::vector<std::string>{"None", "Warrior", "Settler", "Swordsman", "Archer"}));
    });
    ASSERT_EQ(page().GetRecordCount(), 6);
    // The five standard orders are the five lowest bits.
    EXPECT_EQ(unit(5).getOrders(), 0x1Fu);
    EXPECT_EQ(unit(5).getMovement(), 1);
    EXPECT_EQ(unit(5).getTriad(), TRIAD_LAND);
    EXPECT_EQ(unit(5).getRaces(), 0u);
}

TEST_F(RulesUnitsPaneTest, AnUpgradeToItselfOrClosingALoopIsRefused)
{
    unit(Sample::SWORDSMAN).setUpgradeTo(Sample::SETTLER);  // Warrior -> Swordsman -> Settler
    ScriptedAlerts alerts;
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::SETTLER);
        alerts.press("OK");
        // Positions count None first and then the land units, so Settler is item 2.
        choose("unit_UpgradeTo", 2);  // Settler itself
        EXPECT_EQ(popUp("unit_UpgradeTo")->titleOfSelectedItem(), "None");
        alerts.press("OK");
        // Warrior already leads to Swordsman and on to Settler, so this link would close the loop.
        choose("unit_UpgradeTo", 1);  // Warrior
        EXPECT_EQ(popUp("unit_UpgradeTo")->titleOfSelectedItem(), "None");
    });
    ASSERT_EQ(alerts.count(), 2u);
    CString str;
    str.Format(MFC_GetString(444), "Settler");
    EXPECT_EQ(alerts[0].message, static_cast<const char*>(str));
    // The message walks the whole loop, starting and ending with Settler.
    str.Format(MFC_GetString(443), "Settler", "Warrior", "Swordsman", "Settler");
    EXPECT_EQ(alerts[1].message, static_cast<const char*>(str));
    EXPECT_EQ(unit(Sample::SETTLER).getUpgradeTo(), -1);
}

TEST_F(RulesUnitsPaneTest, AClassChangeOfAUnitAnotherUpgradesToIsAskedBothWays)
{
    // No comes first because it leaves the records as they were, and the Yes round can start from
    // the same state.
    for (const char* answer : {"No", "Yes"})
    {
        SCOPED_TRACE(answer);
        // Made anew in each round, so the count below covers one question only.
        ScriptedAlerts alerts;
        show(S::PAGE_UNITS, [&] {
            choose("unit_Select", Sample::SWORDSMAN);
            alerts.press(answer);
            chooseClass(TRIAD_SEA);
            const bool bYes = std::string(answer) == "Yes";
            EXPECT_EQ(control<NSMatrix>("unit_ClassLand")->selectedTag(), bYes ? 1 : 0);
            // As a land unit the list holds None and three land units. As a sea unit it holds
            // None, Galley and Swordsman itself.
            EXPECT_EQ(popUp("unit_UpgradeTo")->itemTitles().size(), bYes ? 3u : 4u);
        });
        ASSERT_EQ(alerts.count(), 1u);
        CString str;
        AfxFormatString1(str, 446, "Swordsman");
        EXPECT_EQ(alerts[0].message, static_cast<const char*>(str));
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    }
    EXPECT_EQ(unit(Sample::SWORDSMAN).getTriad(), TRIAD_SEA);
    // Warrior upgraded to Swordsman, and the agreed class change cuts that link instead of leaving
    // it across classes.
    EXPECT_EQ(unit(Sample::WARRIOR).getUpgradeTo(), -1);
    // A unit type nobody refers to changes class without a question.
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::BOMBER);
        chooseClass(TRIAD_LAND);
    });
    EXPECT_EQ(unit(Sample::BOMBER).getTriad(), TRIAD_LAND);
}

TEST_F(RulesUnitsPaneTest, AnArmyHasNoAttackOrDefenceAndACrossClassUpgradeIsDropped)
{
    unit(Sample::SETTLER).setUpgradeTo(Sample::GALLEY);  // another class, from a file
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::SETTLER);
        // Galley is not in the land list, so the link cannot be shown, and storing the record
        // turns it into -1.
        EXPECT_EQ(popUp("unit_UpgradeTo")->titleOfSelectedItem(), "None");
        // Typed before the ability is chosen, to show that an army loses an attack it already had.
        type("unit_AttackStr", "4");
        // The row number is also the bit number, so row 18 sets 1 << 18.
        selectRow("unit_Abilities", 18);  // Army
        EXPECT_FALSE(field("unit_AttackStr")->isEnabled());
        EXPECT_FALSE(stepper("unit_DefenseStrSpin")->isEnabled());
    });
    EXPECT_EQ(unit(Sample::SETTLER).getAttack(), 0);
    EXPECT_EQ(unit(Sample::SETTLER).getDefence(), 0);
    EXPECT_EQ(unit(Sample::SETTLER).getUpgradeTo(), -1);
    EXPECT_NE(unit(Sample::SETTLER).getAbilities() & (1u << 18), 0u);
}

TEST_F(RulesUnitsPaneTest, PlansFollowTheirClassAndRules)
{
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::WARRIOR);  // attack 1, defence 1, Load
        EXPECT_TRUE(button("unit_Land_Offense")->isEnabled());
        EXPECT_FALSE(button("unit_Sea_NavalPower")->isEnabled());
        click("unit_Land_Offense");
        // The offence plan needs a defence above 0, so its box is locked until the 2 is typed. The
        // check mark survives that, as the stored 0x1 shows.
        type("unit_DefenseStr", "0");
        EXPECT_FALSE(button("unit_Land_Offense")->isEnabled());
        type("unit_DefenseStr", "2");
        click("unit_Land_Explore");
        choose("unit_Select", Sample::GALLEY);
        EXPECT_TRUE(button("unit_Sea_NavalPower")->isEnabled());
        EXPECT_FALSE(button("unit_Land_Offense")->isEnabled());
    });
    // 0x1 is offence and 0x8 is explore, stored when Galley was chosen.
    EXPECT_EQ(unit(Sample::WARRIOR).getPlans(), 0x1u | 0x8u);
    // Offence checked on a unit made sea: the box stays checked but the bit goes.
    ScriptedAlerts alerts;
    // Answers however many questions the class change raises, since their number is not checked
    // here.
    alerts.pressAlways("Yes");
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::WARRIOR);
        chooseClass(TRIAD_SEA);
        EXPECT_EQ(button("unit_Land_Offense")->state(), NSOnState);
        EXPECT_FALSE(button("unit_Land_Offense")->isEnabled());
        EXPECT_TRUE(button("unit_Sea_NavalPower")->isEnabled());
    });
    // Land plans are left out when a sea unit is stored, explore as well as offence.
    EXPECT_EQ(unit(Sample::WARRIOR).getPlans(), 0u);
}

TEST_F(RulesUnitsPaneTest, RacesAndTheIconAreShownAndStored)
{
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::GALLEY);
        auto* pRaces = control<NSTableView>("unit_AvailableTo");
        EXPECT_EQ(pRaces->numberOfSelectedRows(), 2);
        ASSERT_TRUE(pRaces->userDeselectRow(Sample::GREEKS));
        selectRow("unit_AvailableTo", Sample::BARBARIANS);
        EXPECT_NE(control<NSImageView>("unit_IconBox")->image(), nullptr);
        type("unit_Icon", "7");
    });
    // Each race has the bit of its row. The sample 0x6 loses 0x4 for the Greeks and gains 0x1 for
    // the barbarians, which gives 0x3.
    EXPECT_EQ(unit(Sample::GALLEY).getRaces(), 0x3u);
    EXPECT_EQ(unit(Sample::GALLEY).getIconIndex(), 7);
}
}  // namespace

namespace {
TEST_F(RulesUnitsPaneTest, ARaceBeyondTheWordsThirtyTwoBitsCanBeSelectedButIsNotStored)
{
    // The race count ends the loop; i only keeps the names apart.
    for (int i = page().GetRecordCount(); sheet().m_pageRaces.GetRecordCount() < 33; ++i)
    {
        Race race;
        race.setFormalName(("Nation " + std::to_string(i)).c_str());
        race.setID(sheet().m_pageRaces.GetRecordCount());
        sheet().m_pageRaces.GetRecords().Add(race);
    }
    show(S::PAGE_UNITS, [&] {
        choose("unit_Select", Sample::GALLEY);
        // Row 32 is the 33rd race, one past the highest bit, while row 31 is the last that fits.
        selectRow("unit_AvailableTo", 32);
        selectRow("unit_AvailableTo", 31);
        EXPECT_EQ(control<NSTableView>("unit_AvailableTo")->numberOfSelectedRows(), 4);
    });
    // Row 31 adds the top bit and row 32 adds nothing. A shift that wrapped from 32 to 0 would
    // have set 0x1 and given the unit to the barbarians.
    EXPECT_EQ(unit(Sample::GALLEY).getRaces(), 0x6u | 0x80000000u);
}
}  // namespace
