// The races pane through the headless model: the barbarian race and its succession when it is
// deleted, IDs of added races, the name lists and the leader animations per era, never and often,
// the aggression slider and the flag bits no box owns.
#include "framework/core/string_table.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nstextview.h"
#include "ruleseditor/panes/races/race_name_lists.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// The tests work on the sample races through the races page and compare the Race records
// afterwards. Two kinds of state are kept apart: the names, animations and flags belong to each
// race, while the chosen era belongs to the page and stays when another race is chosen. Deletions
// also check that the IDs run on from 0 without a gap and that the barbarians' part is filled.
class RulesRacesPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        FillSampleLists(sheet());
    }
    CPropPageRaces& page() { return sheet().m_pageRaces; }
    Race& race(int i) { return page().GetRecords().ElementAt(i); }
    // Collects the IDs in list order, so a gap or a wrong order after adding or deleting shows in
    // one comparison.
    std::vector<int> ids()
    {
        std::vector<int> result;
        for (int i = 0; i < page().GetRecordCount(); ++i)
            result.push_back(race(i).getID());
        return result;
    }
};

TEST_F(RulesRacesPaneTest, TheBarbarianRaceIsMarkedAndDeletingItIsAskedBothWays)
{
    ScriptedAlerts alerts;
    show(S::PAGE_RACES, [&] {
        choose("orv_Select", Sample::BARBARIANS);
        // The suffix marks the race that plays the barbarians. Its leader name, free advance and
        // great leaders are locked, while its noun can still be edited.
        EXPECT_EQ(boxTitle("orv_GroupBox"), "Barbarians  [Barbarians]");
        EXPECT_EQ(field("orv_CityNamesLabel")->stringValue(), "Tribe Names:");
        EXPECT_FALSE(field("orv_LeaderName")->isEnabled());
        EXPECT_FALSE(popUp("orv_FreeTech1")->isEnabled());
        EXPECT_FALSE(control<NSTextView>("orv_GreatLeaders")->isEditable());
        EXPECT_TRUE(field("orv_Noun")->isEnabled());
        alerts.press("No");
        // Answered with No, so the same race must still be shown.
        click("orv_Delete");
        EXPECT_EQ(boxTitle("orv_GroupBox"), "Barbarians  [Barbarians]");
        alerts.press("Yes");
        click("orv_Delete");
        // The Romans take the barbarians' part.
        EXPECT_EQ(boxTitle("orv_GroupBox"), "Roman Republic  [Barbarians]");
        EXPECT_EQ(field("orv_CityNamesLabel")->stringValue(), "Tribe Names:");
        EXPECT_FALSE(field("orv_LeaderName")->isEnabled());
        // The Greeks are at index 1 now that the first race is gone, and an ordinary race has its
        // leader name open again.
        choose("orv_Select", 1);
        EXPECT_EQ(boxTitle("orv_GroupBox"), "Greek City States");
        EXPECT_EQ(field("orv_CityNamesLabel")->stringValue(), "City Names:");
        EXPECT_TRUE(field("orv_LeaderName")->isEnabled());
    });
    ASSERT_EQ(alerts.count(), 2u);
    CString strQuestion;
    AfxFormatString1(strQuestion, 273, "Barbarians");
    EXPECT_EQ(alerts[0].message, static_cast<const char*>(strQuestion));
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    // Three races became two and were renumbered from 0.
    EXPECT_EQ(ids(), (std::vector<int>{0, 1}));
    EXPECT_STREQ(race(0).getFormalName(), "Roman Republic");
}

TEST_F(RulesRacesPaneTest, AnAddedRaceGetsTheNextIDAndAMiddleDeletionKeepsTheBarbarians)
{
    ScriptedAlerts alerts;
    show(S::PAGE_RACES, [&] {
        answerName("Celtic Tribes");
        click("orv_Add");
        EXPECT_EQ(m_strDialogCaption, "Add Race");
        EXPECT_EQ(boxTitle("orv_GroupBox"), "Celtic Tribes");
        EXPECT_EQ(button("orv_ManageCitizens")->state(), NSOnState);
        // The Romans sit between the barbarians and the new race, so the new race's ID must drop
        // from 3 to 2 with its index.
        choose("orv_Select", Sample::ROMANS);
        alerts.press("Yes");
        click("orv_Delete");
    });
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_STREQ(race(2).getFormalName(), "Celtic Tribes");
    // Checks the whole word of governor defaults, of which the box above showed one.
    EXPECT_EQ(race(2).getGovernorSettings(), 0x11u);
}

TEST_F(RulesRacesPaneTest, CityNamesAreLinesAndEachEraKeepsItsOwnAnimations)
{
    show(S::PAGE_RACES, [&] {
        choose("orv_Select", Sample::ROMANS);
        EXPECT_EQ(control<NSTextView>("orv_CityNames")->string(), "Rome\r\nVeii\r\nCumae\r\nNeapolis");
        // The view takes bare line feeds but gives the text back with CR LF after it was stored.
        // The empty line in the middle counts as a name and is kept.
        ASSERT_TRUE(control<NSTextView>("orv_CityNames")->userSetString("Roma\n\nOstia"));
        EXPECT_EQ(field("orv_AnimForward")->stringValue(), "Art\\Leaders\\rome_fwd.flc");
        // From here the animation fields edit era 2, and the names of era 0 must stay as they
        // were.
        choose("orv_AnimEra", 2);
        EXPECT_EQ(field("orv_AnimForward")->stringValue(), "");
        type("orv_AnimForward", "rome_era2.flc");
        // The Greeks show their own era-2 animations; the Romans' typed one is theirs.
        choose("orv_Select", Sample::GREEKS);
        EXPECT_EQ(popUp("orv_AnimEra")->indexOfSelectedItem(), 2);
        EXPECT_EQ(field("orv_AnimForward")->stringValue(), "");
        choose("orv_Select", Sample::ROMANS);
        EXPECT_EQ(control<NSTextView>("orv_CityNames")->string(), "Roma\r\n\r\nOstia");
        EXPECT_EQ(field("orv_AnimForward")->stringValue(), "rome_era2.flc");
    });
    EXPECT_EQ(RaceCityNames(race(Sample::ROMANS)), (std::vector<std::string>{"Roma", "", "Ostia"}));
    // The flag true asks for the forward animation, the one typed above.
    EXPECT_STREQ(race(Sample::ROMANS).getFilenameLeaderAnim(EraTypes(2), true), "rome_era2.flc");
    EXPECT_STREQ(race(Sample::GREEKS).getFilenameLeaderAnim(EraTypes(2), true), "");
    EXPECT_STREQ(race(Sample::ROMANS).getFilenameLeaderAnim(EraTypes(0), true), "Art\\Leaders\\rome_fwd.flc");
}

TEST_F(RulesRacesPaneTest, WithoutErasTheAnimationsAreEmptyAndDisabled)
{
    // Without eras the page has no animation set to show.
    sheet().m_pageEras.GetRecords().RemoveAll();
    show(S::PAGE_RACES, [&] {
        choose("orv_Select", Sample::ROMANS);
        EXPECT_EQ(field("orv_AnimForward")->stringValue(), "");
        EXPECT_FALSE(field("orv_AnimForward")->isEnabled());
        EXPECT_FALSE(popUp("orv_AnimEra")->isEnabled());
    });
    // The empty, disabled field must not be written back over the loaded file name.
    EXPECT_STREQ(race(Sample::ROMANS).getFilenameLeaderAnim(EraTypes(0), true), "Art\\Leaders\\rome_fwd.flc");
}

TEST_F(RulesRacesPaneTest, WithNoRaceTheDisabledGroupTakesNoTypingInItsTextViews)
{
    page().GetRecords().RemoveAll();
    show(S::PAGE_RACES, [&] {
        EXPECT_FALSE(field("orv_Noun")->isEnabled());
        EXPECT_FALSE(control<NSTextView>("orv_CityNames")->isEditable());
        // A disabled text view refuses the user's text and reports false.
        EXPECT_FALSE(control<NSTextView>("orv_CityNames")->userSetString("Roma"));
        EXPECT_EQ(control<NSTextView>("orv_CityNames")->string(), "");
    });
    EXPECT_EQ(page().GetRecordCount(), 0);
}

TEST_F(RulesRacesPaneTest, NeverAndOftenExcludeEachOtherAndUnownedBitsStay)
{
    // 0x400 is the science box and 0x1 the offensive land units box of the often group.
    race(Sample::GREEKS).setBuildsOften(0x400 | 0x1);
    race(Sample::GREEKS).setTraits(0x40 | 0x8);
    // Beyond the slider's upper end of 2, which is what the slider shows below.
    race(Sample::GREEKS).setAggression(5);
    show(S::PAGE_RACES, [&] {
        choose("orv_Select", Sample::GREEKS);
        EXPECT_EQ(control<NSSlider>("orv_Aggression")->intValue(), 2);
        // Checking never takes the bit out of often: 0x401 there becomes 0x1, and never gains
        // 0x400.
        click("orv_Science_Never");
        EXPECT_EQ(button("orv_Science_Often")->state(), NSOffState);
        EXPECT_EQ(button("orv_OffLandUnits_Often")->state(), NSOnState);
        click("orv_Scientific");  // 0x8 off
        ASSERT_TRUE(control<NSSlider>("orv_Aggression")->userSetDoubleValue(-1));
    });
    EXPECT_EQ(race(Sample::GREEKS).getBuildsOften(), 0x1u);
    EXPECT_EQ(race(Sample::GREEKS).getBuildsNever(), 0x400u);
    // The click clears 0x8 alone, and 0x40 has to come through the store untouched.
    EXPECT_EQ(race(Sample::GREEKS).getTraits(), 0x40u);
    EXPECT_EQ(race(Sample::GREEKS).getAggression(), -1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesRacesPaneTest, ALoadedAggressionBeyondTheSliderIsStoredAtItsEnd)
{
    race(Sample::GREEKS).setAggression(5);
    // Nothing is edited, yet showing and leaving the race stores 5 as 2.
    show(S::PAGE_RACES, [&] { choose("orv_Select", Sample::GREEKS); });
    EXPECT_EQ(race(Sample::GREEKS).getAggression(), 2);
    // That correction does not count as a change by the user, so the document is not marked
    // modified.
    EXPECT_FALSE(doc().IsModified(255));
}
}  // namespace
