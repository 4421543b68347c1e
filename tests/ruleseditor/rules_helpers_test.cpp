/*
 * Checks the small free functions the rules editor leans on: bounding a number to a range,
 * shifting record references and pop-up entries after a deletion, comparing scenario versions, and
 * cutting a text into default names. The tests share no state and need no rules document. The
 * first three run tables of inputs and stream them into the message, so a failing row names
 * itself.
 */
#include <gtest/gtest.h>

#include "gamedata/scenarioversioninfo.h"
#include "ruleseditor/pages/rules_list_page.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/sheet/record_renumber.h"
#include "ruleseditor/sheet/rules_version.h"

namespace {

TEST(RulesRangeTest, ClampsToTheBoundsAndTheLowBoundWinsWhenTheyCross)
{
    struct Case
    {
        int value, low, high, expected;
    };
    // The row {5, 10, 1, 10} has its bounds crossed: 5 is below 10 and above 1, and the answer
    // must be 10.
    const Case cases[] = {
        {5, 1, 20, 5},   {0, 1, 20, 1},    {25, 1, 20, 20}, {1, 1, 20, 1},      {20, 1, 20, 20},
        {5, 10, 1, 10},  {-150, -100, 1000, -100},          {INT32_MIN, 0, 0, 0}, {INT32_MAX, 0, 1000, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(range(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
}

TEST(RecordRenumberTest, ReferencesAndNoneEntriesFollowADeletion)
{
    struct Case
    {
        int before, deleted, expected;
    };
    // Record 2 deleted: references.
    const Case references[] = {{2, 2, -1}, {5, 2, 4}, {1, 2, 1}, {-1, 2, -1}, {0, 0, -1}, {3, -1, 3}};
    // A reference to the deleted record turns into -1, a higher one drops by one (5 becomes 4), a
    // lower one stays. A deleted index of -1 moves nothing, so 3 stays 3.
    for (const Case& c : references)
        EXPECT_EQ(RenumberReference(c.before, c.deleted), c.expected) << c.before << " after " << c.deleted;
    // The same in a pop-up that starts with "None": entry = reference + 1.
    const Case entries[] = {{3, 2, 0}, {6, 2, 5}, {2, 2, 2}, {0, 2, 0}, {1, 0, 0}};
    // Entry 6 is reference 5, which becomes 4 and so entry 5; entry 3 is the deleted record and
    // falls back to 0.
    for (const Case& c : entries)
        EXPECT_EQ(RenumberNoneEntry(c.before, c.deleted), c.expected) << c.before << " after " << c.deleted;
}

TEST(RulesVersionTest, EveryThresholdIsBelowItselfNeverAndBelowTheNextVersion)
{
    // The minors are unsigned and have 1 taken off below, so a threshold with minor 0 would wrap
    // around.
    const unsigned thresholds[][2] = {{2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}, {2, 11}, {3, 6}};
    for (const auto& t : thresholds)
    {
        ScenarioVersionInfo at, below, above;
        at.setVersion(t[0], t[1]);
        below.setVersion(t[0], t[1] - 1);
        above.setVersion(t[0], t[1] + 1);
        EXPECT_FALSE(RulesVersionBefore(at, t[0], t[1])) << t[0] << "." << t[1];
        EXPECT_TRUE(RulesVersionBefore(below, t[0], t[1])) << t[0] << "." << t[1];
        EXPECT_FALSE(RulesVersionBefore(above, t[0], t[1])) << t[0] << "." << t[1];
    }
    // 2.10 is 2.1, below 3.06 and not below 2.09.
    ScenarioVersionInfo v210;
    v210.setVersion(2, 10);
    EXPECT_TRUE(RulesVersionBefore(v210, 3, 6));
    EXPECT_FALSE(RulesVersionBefore(v210, 2, 9));
    // A version whose value is computed in double precision would count 2.10 below itself.
    EXPECT_LT(double(RulesVersionValue(v210)), v210.getVersion());
}

TEST(RulesDefaultNamesTest, OnlyLinesThatANewlineEndsAreNames)
{
    EXPECT_EQ(RulesDefaultNames(11026), (std::vector<std::string>{"Conscript", "Regular", "Veteran", "Elite"}));
    // Text without a newline is no line; an unknown id has none.
    EXPECT_TRUE(RulesDefaultNames(1).empty());
}

}  // namespace
