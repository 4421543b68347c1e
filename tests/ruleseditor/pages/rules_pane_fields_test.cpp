// The field rows of the rules panes: the labels made from them, a pane's description with its
// rows in place, and the rules window, whose every field stands in a pane.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/window/rules_windows.h"

namespace {
struct SFakePage
{
    int m_nCount = 0;
    CString m_strKey;
};
using P = SFakePage;
using K = NSControlKind;

// The row carries two IDs, 10 for the text field and 11 for its stepper, then the range -5 to 40
// and the step 5. The low end is negative so that the sign has to survive into labels and stepper
// limits.
constexpr SRulesNumberField<P> kNumbers[] = {
    {"fake_Count", 10, 11, "Count ({} %):", "fake_Box", &RulesMirror<&P::m_nCount>, -5, 40, 5},
};
constexpr SRulesStringField<P> kStrings[] = {
    {"fake_Key", 12, "Key:", "fake_Box", &RulesMirror<&P::m_strKey>, 31},
};

TEST(RulesPaneFieldsTest, ALabelShowsTheRangeWhereItSaysSo)
{
    const struct
    {
        const char* label;
        int nLow, nHigh;
        const char* shown;
    } cases[] = {
        {"Width ({}):", 16, 256, "Width (16 to 256):"},
        {"Defence bonus ({} %):", -100, 1000, "Defence bonus (-100 to 1000 %):"},
        {"Food:", 0, 25, "Food:"},           // the range is in its section's title
        {"Riot chance (%):", 0, 100, "Riot chance (%):"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RulesFieldLabel(c.label, c.nLow, c.nHigh), c.shown) << c.label;
}

TEST(RulesPaneFieldsTest, EachStandInBecomesItsRowsControlsInPlace)
{
    constexpr NSControlDescription kLayout[] = {
        {.kind = K::Box, .name = "fake_Box", .title = "Fakes ({})", .parent = "fake_Pane"},
        RULES_FIELD("fake_Count"),
        {.kind = K::PopUpButton, .name = "fake_Pick", .parent = "fake_Box"},
        RULES_FIELD("fake_Key"),
        RULES_FIELD("fake_Unknown"),
    };
    const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kNumbers, kStrings);
    // Must stop the test on a mismatch, since the loop and the checks below index up to entry 7.
    ASSERT_EQ(controls.size(), 8u);
    const struct
    {
        K kind;
        const char* name;
        const char* title;
        const char* parent;
    } expected[] = {
        {K::Box, "fake_Box", "Fakes (-5 to 40)", "fake_Pane"},
        {K::Label, "fake_CountLabel", "Count (-5 to 40 %):", "fake_Box"},
        {K::TextField, "fake_Count", "", "fake_Box"},
        {K::Stepper, "fake_CountSpin", "", "fake_Box"},
        {K::PopUpButton, "fake_Pick", "", "fake_Box"},
        {K::Label, "fake_KeyLabel", "Key:", "fake_Box"},
        {K::TextField, "fake_Key", "", "fake_Box"},
        {K::TextField, "fake_Unknown", "", ""},  // left where the window's check finds it
    };
    for (size_t i = 0; i < controls.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls[i].kind, expected[i].kind);
        EXPECT_STREQ(controls[i].name, expected[i].name);
        EXPECT_STREQ(controls[i].title, expected[i].title);
        EXPECT_STREQ(controls[i].parent, expected[i].parent);
    }
    const NSControlDescription& stepper = controls[3];
    EXPECT_STREQ(stepper.action, "takeIntValueFrom:");
    EXPECT_STREQ(stepper.target, "fake_Count");
    EXPECT_EQ(stepper.minValue, -5);
    EXPECT_EQ(stepper.maxValue, 40);
    EXPECT_EQ(stepper.increment, 5);

    // Without a start argument the number field has no value, which is held as NaN. NaN is unequal
    // even to itself, so isnan is needed here.
    EXPECT_TRUE(std::isnan(controls[2].value));
    const std::vector<NSControlDescription> atLow =
        RulesPaneControls<P>(kLayout, kNumbers, kStrings, ERulesFieldStart::AtLow);
    EXPECT_EQ(atLow[2].value, -5);
    EXPECT_EQ(atLow[3].value, -5);
    EXPECT_TRUE(std::isnan(atLow[6].value));  // a text field has no number to start at

    constexpr int kLeading[] = {1, 2};
    // The leading IDs come first, then both IDs of the number row, then the string row's single
    // ID.
    constexpr auto group = RulesGroupIDs(kLeading, kNumbers, kStrings);
    EXPECT_EQ(std::vector<int>(group.begin(), group.end()), (std::vector<int>{1, 2, 10, 11, 12}));
    constexpr auto spins = RulesSpinRanges(kNumbers);
    EXPECT_EQ(spins[0].nID, 11);
    EXPECT_EQ(spins[0].nStep, 5);
}

// A stand-in that names no row (a misspelt outlet) would leave a bare field outside every pane.
TEST(RulesPaneFieldsTest, EveryFieldOfTheRulesWindowSitsInAPane)
{
    for (const NSControlDescription& control : RulesWindowDescription().controls)
        if (control.kind == K::TextField || control.kind == K::Stepper)
        {
            EXPECT_STRNE(control.parent, "") << control.name;
        }
}

// A range a label or a section's title states is the range of the steppers it speaks of.
TEST(RulesPaneFieldsTest, EveryRangeShownIsTheSteppersRange)
{
    std::map<std::string, const NSControlDescription*> byName;
    for (const NSControlDescription& control : RulesWindowDescription().controls)
        byName[control.name] = &control;
    // No closing parenthesis is asked for, so "(-5 to 40 %)" matches as well as "(-5 to 40)",
    // giving -5 and 40 in both cases.
    const std::regex shown(R"(\((-?\d+) to (-?\d+))");
    int nSteppers = 0;
    for (const NSControlDescription& control : RulesWindowDescription().controls)
    {
        if (control.kind != K::Stepper)
            continue;
        ++nSteppers;
        const std::string field = control.target;
        // A range may stand in the field's own label, named after the stepper's target plus
        // "Label", or in the title of the box around it.
        for (const std::string& sayer : {field + "Label", std::string(control.parent)})
        {
            std::smatch range;
            // The count comes first because operator[] would insert a null pointer for an unknown
            // name. The title needs a named string, as the match refers into it.
            const std::string title = byName.count(sayer) ? byName[sayer]->title : "";
            if (!std::regex_search(title, range, shown))
                continue;
            EXPECT_EQ(std::stod(range[1]), control.minValue) << sayer << ": " << title;
            EXPECT_EQ(std::stod(range[2]), control.maxValue) << sayer << ": " << title;
        }
    }
    // Keeps the test from passing on a description with few or no steppers, where the loop would
    // compare next to nothing.
    EXPECT_GT(nSteppers, 100);
}
}  // namespace
