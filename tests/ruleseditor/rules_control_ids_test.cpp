// The whole program's control-id table once the rules editor has brought its rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "framework/bridge/control_table.h"
#include "framework/bridge/resource.h"
#include "ruleseditor/window/rules_windows.h"

namespace {
class RulesControlIdsTest : public ::testing::Test
{
protected:
    // Runs before each test, so either one can be run alone and still find the rules editor's
    // rows, 606 of the 666.
    void SetUp() override { RegisterRulesControlRows(); }
};
}  // namespace

TEST_F(RulesControlIdsTest, ControlTableHoldsEveryRowOnceSortedById)
{
    auto rows = MFC_ControlTable();
    ASSERT_EQ(rows.size(), 666u);
    // The predicate matches a neighbour pair that is not strictly rising, so finding none proves
    // both the sort order and that no id occurs twice.
    EXPECT_TRUE(std::adjacent_find(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.nID >= b.nID; }) ==
                rows.end());
    std::map<MFCControllerKind, int> perController;
    std::map<MFCControllerKind, int> spins;
    for (const MFCControlTableRow& row : rows)
    {
        ++perController[row.controller];
        ASSERT_NE(row.outlet, nullptr);
        std::string outlet = row.outlet;
        EXPECT_FALSE(outlet.empty());
        // The length check comes first because size() is unsigned and the subtraction would wrap
        // for a name under four letters.
        if (outlet.size() > 4 && outlet.compare(outlet.size() - 4, 4, "Spin") == 0)
            ++spins[row.controller];
        // Compares addresses: the lookup must return the row inside the table, not an equal copy
        // or a neighbour.
        EXPECT_EQ(MFC_FindControlRow(row.nID), &row);
    }
    using K = MFCControllerKind;
    EXPECT_EQ(perController, (std::map<K, int>{{K::Rules, 606}, {K::Scenario, 29}, {K::Tile, 11}, {K::WorldSetup, 9},
                                               {K::About, 2}, {K::AddRename, 2}, {K::ClearMap, 2}, {K::Options, 2},
                                               {K::SelectItem, 2}, {K::Progress, 1}}));
    // An outlet ending in "Spin" is a stepper: their number is the table's stepper count.
    for (int k = 0; k < static_cast<int>(K::Count); ++k)
    {
        // Walks the kinds by number, so a controller without any row is checked as well.
        auto kind = static_cast<K>(k);
        int steppers = 0;
        int total = 0;
        for (const MFCControlKindCount& c : MFC_ExpectedControlKinds(kind))
        {
            total += c.count;
            if (std::string(c.cocoaClass) == "NSStepper")
                steppers = c.count;
        }
        // Indexing the map gives 0 for a controller that was never counted, which is the right
        // number to compare when it has no steppers.
        EXPECT_EQ(spins[kind], steppers) << k;
        EXPECT_EQ(total, perController[kind]) << k;
    }
    EXPECT_EQ(MFC_FindControlRow(1005)->controller, K::Rules);
    EXPECT_STREQ(MFC_FindControlRow(17015)->outlet, "work_ReqResource1");  // the last row
    EXPECT_STREQ(MFC_FindControlRow(1691)->outlet, "item_select");
    // An id in a gap between existing rows, one below the first and one above the last: a search
    // that returned the nearest row would fail here.
    EXPECT_EQ(MFC_FindControlRow(1007), nullptr);
    EXPECT_EQ(MFC_FindControlRow(0), nullptr);
    EXPECT_EQ(MFC_FindControlRow(99999), nullptr);
}

TEST_F(RulesControlIdsTest, RadioRowsCarryTheirCellTags)
{
    // The buttons of a radio group share one outlet, and the tag tells them apart, counting from 0
    // in each group. Tags do not follow the ids: in rsrc_Bonus the lowest id, 1086, has tag 2.
    const std::map<int, std::pair<std::string, int>> tagged = {
        {11082, {"rsrc_Bonus", 0}},         {11087, {"rsrc_Bonus", 1}},         {1086, {"rsrc_Bonus", 2}},
        {1310, {"govt_CorrMinimal", 0}},    {1311, {"govt_CorrMinimal", 1}},    {1312, {"govt_CorrMinimal", 2}},
        {1313, {"govt_CorrMinimal", 3}},    {1314, {"govt_CorrMinimal", 4}},    {1316, {"govt_CantHurry", 0}},
        {1317, {"govt_CantHurry", 1}},      {1318, {"govt_CantHurry", 2}},      {1322, {"govt_WearinessNone", 0}},
        {1323, {"govt_WearinessNone", 1}},  {1324, {"govt_WearinessNone", 2}},  {1398, {"wond_CatImprovement", 0}},
        {1399, {"wond_CatImprovement", 1}}, {1400, {"wond_CatImprovement", 2}}, {1553, {"unit_ClassLand", 0}},
        {1554, {"unit_ClassLand", 1}},      {1555, {"unit_ClassLand", 2}},      {1570, {"orv_Masculine", 0}},
        {1571, {"orv_Masculine", 1}},       {1572, {"orv_Masculine", 2}},       {1573, {"orv_Singular", 0}},
        {1574, {"orv_Singular", 1}},        {1586, {"orv_Male", 0}},            {1587, {"orv_Male", 1}},
    };
    int seen = 0;
    for (const MFCControlTableRow& row : MFC_ControlTable())
    {
        auto it = tagged.find(row.nID);
        if (it == tagged.end())
        {
            // Rows outside the groups must carry -1, since 0 is already the tag of a group's first
            // button.
            EXPECT_EQ(row.cellTag, -1) << row.nID;
            continue;
        }
        ++seen;
        EXPECT_EQ(row.outlet, it->second.first);
        EXPECT_EQ(row.cellTag, it->second.second);
        EXPECT_EQ(row.controller, MFCControllerKind::Rules);
    }
    // The loop visits table rows, so a listed id that the table lacks would pass unnoticed without
    // this count.
    EXPECT_EQ(seen, 27);
    EXPECT_EQ(MFC_FindControlRow(11794)->cellTag, -1);  // play_Gender is exchanged by its cells' tags
}
