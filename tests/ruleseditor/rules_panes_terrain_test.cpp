// The terrain and worker jobs panes through the headless model: pop-ups whose entries carry
// their records as item data, the base-terrain entry, the allowed-goods list and the tradable
// goods the worker jobs may need.
#include "platform/cocoa/nstableviewex.h"
#include "tests/ruleseditor/rules_window_support.h"

namespace {
using S = CPropSheetRules;
using RulesTerrainPanesTest = RulesWindowTest;

// Goods appended as a file would bring them: names and categories.
void AddGoods(CPropSheetRules& sheet, std::initializer_list<std::pair<const char*, GoodTypes>> goods)
{
    // Call this before the pane is shown, since its lists are built from these records. The order
    // given decides the good's index, which the tests use later.
    for (auto [name, type] : goods)
    {
        Good good;
        good.setName(name);
        good.setType(type);
        sheet.m_pageGoods.GetRecords().Add(good);
    }
}

// An entry's position differs from the value it stands for. None takes entry 0, so pollution entry
// 3 is terrain 2, and worker job entry 2 is terraform type 6. Storing must therefore go through
// the item data.
TEST_F(RulesTerrainPanesTest, WorkerJobAndPollutionPopUpsStoreTheirRecordsNotTheirEntries)
{
    show(S::PAGE_TERRAIN, [&] {
        const std::vector<std::string> jobs = popUp("terr_WorkerJob")->itemTitles();
        ASSERT_EQ(jobs.size(), 4u);
        EXPECT_EQ(jobs[0], "None");
        const std::vector<std::string> pollution = popUp("terr_PollutionEffect")->itemTitles();
        // None, the twelve terrains and the base-terrain entry make 14, which puts the last one at
        // index 13.
        ASSERT_EQ(pollution.size(), 14u);
        EXPECT_EQ(pollution.front(), "None");
        EXPECT_EQ(pollution.back(), "Base Terrain Type");
        choose("terr_WorkerJob", 2);
        choose("terr_PollutionEffect", 13);
        // Choosing another terrain stores the first one with the two entries just picked.
        choose("terr_Select", 1);
        choose("terr_WorkerJob", 0);
        choose("terr_PollutionEffect", 3);
        type("terr_DefBonus", "-150");
        type("terr_Food", "30");
    });
    const auto& terrains = sheet().m_pageTerrain.GetRecords();
    EXPECT_EQ(terrains[0].getTerraformType(), 6);
    EXPECT_EQ(terrains[0].getPollutionResult(), TERRAIN_BASE);
    EXPECT_EQ(terrains[1].getTerraformType(), TERRAFORM_NONE);
    EXPECT_EQ(terrains[1].getPollutionResult(), 2);
    // Bounds apply here as well: -150 is stored as -100, and 30 food as 25.
    EXPECT_EQ(terrains[1].getDefenceBonus(), -100);
    EXPECT_EQ(terrains[1].getResourceValue(RESOURCE_FOOD), 25);

    // Shown again, each entry stands for what was stored.
    show(S::PAGE_TERRAIN, [&] {
        choose("terr_Select", 0);
        EXPECT_EQ(popUp("terr_WorkerJob")->indexOfSelectedItem(), 2);
        EXPECT_EQ(popUp("terr_PollutionEffect")->indexOfSelectedItem(), 13);
    });
    // The second visit stores the terrain again, and the type must come out as 6 once more, not as
    // the entry number 2.
    EXPECT_EQ(terrains[0].getTerraformType(), 6);
}

// Every category is listed here, bonus goods included, so a row number equals the good's index.
// The selection belongs to the terrain on display: it is stored on leaving and loaded again on
// coming back.
TEST_F(RulesTerrainPanesTest, TheGoodsListHoldsEveryGoodAndItsSelectionIsTheAllowedSet)
{
    AddGoods(sheet(), {{"Wheat", GOOD_BONUS}, {"Wine", GOOD_LUXURY}, {"Iron", GOOD_STRATEGIC}, {"Silk", GOOD_LUXURY}});
    show(S::PAGE_TERRAIN, [&] {
        auto* list = control<NSTableViewEx>("terr_PossResources");
        ASSERT_EQ(list->numberOfRows(), 4);
        ASSERT_TRUE(list->userSelectRow(1, false));
        // The second argument extends the selection, so rows 1 and 3 end up selected together.
        ASSERT_TRUE(list->userSelectRow(3, true));
        choose("terr_Select", 1);
        EXPECT_EQ(list->numberOfSelectedRows(), 0);
        choose("terr_Select", 0);
        EXPECT_EQ(list->selectedRowIndexes().size(), 2u);
        // An empty selection clears the set.
        ASSERT_TRUE(list->userDeselectRow(1));
        ASSERT_TRUE(list->userDeselectRow(3));
        choose("terr_Select", 2);
        ASSERT_TRUE(list->userSelectRow(2, false));
    });
    const auto& terrains = sheet().m_pageTerrain.GetRecords();
    // Clearing the selection empties the set but keeps its size: there is still one flag for each
    // of the four goods.
    ASSERT_EQ(terrains[0].getNumGoods(), 4);
    for (int g = 0; g < 4; ++g)
        EXPECT_FALSE(terrains[0].isGoodAllowed(g)) << g;
    // This row was selected just before the window closed, so it shows that closing stores the
    // terrain too.
    EXPECT_TRUE(terrains[2].isGoodAllowed(2));
    EXPECT_FALSE(terrains[2].isGoodAllowed(1));
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// Only luxury and strategic goods can be required, so Wheat has no entry. None at entry 0 and
// Wheat at good 0 balance out: Wine is 1 and Iron is 2 both as entry and as good.
TEST_F(RulesTerrainPanesTest, WorkerJobsNeedTradableGoodsByTheirItemDataAndTurnsAreBounded)
{
    AddGoods(sheet(), {{"Wheat", GOOD_BONUS}, {"Wine", GOOD_LUXURY}, {"Iron", GOOD_STRATEGIC}});
    for (const char* name : {"Bronze Working", "Masonry"})
    {
        Tech tech;
        tech.setName(name);
        sheet().m_pageTechs.GetRecords().Add(tech);
    }
    show(S::PAGE_TERRAFORM, [&] {
        EXPECT_EQ(popUp("work_Select")->itemTitles().size(), 9u);
        EXPECT_EQ(popUp("work_ReqResource1")->itemTitles(), (std::vector<std::string>{"None", "Wine", "Iron"}));
        EXPECT_EQ(popUp("work_Prerequisite")->itemTitles().front(), "None");
        // One entry more than there are techs, for None.
        EXPECT_EQ(popUp("work_Prerequisite")->itemTitles().size(),
                  static_cast<size_t>(sheet().m_pageTechs.GetRecordCount() + 1));
        choose("work_ReqResource1", 2);
        choose("work_ReqResource2", 1);
        choose("work_Prerequisite", 2);
        type("work_Turns", "0");
        type("work_Order", "Dig");
        choose("work_Select", 1);
        type("work_Turns", "5000");
        // Coming back loads the stored job, so the typed 0 now reads 1 in the field and in its
        // stepper.
        choose("work_Select", 0);
        EXPECT_EQ(popUp("work_ReqResource1")->indexOfSelectedItem(), 2);
        EXPECT_EQ(field("work_Turns")->stringValue(), "1");
        EXPECT_EQ(stepper("work_TurnsSpin")->intValue(), 1);
    });
    const auto& jobs = sheet().m_pageTerraform.GetRecords();
    EXPECT_EQ(jobs[0].getGoodPreq(0), 2);
    EXPECT_EQ(jobs[0].getGoodPreq(1), 1);
    // Entry 2 is tech 1, because None shifts the techs by one.
    EXPECT_EQ(jobs[0].getTechPreq(), 1);
    EXPECT_EQ(jobs[0].getTurns(), 1);
    EXPECT_STREQ(jobs[0].getOrder(), "Dig");
    EXPECT_EQ(jobs[1].getTurns(), 1000);
}

// Visiting a record writes it back when it is left, so each conversion from record to control and
// back must return the same value. The records set here have values that differ from their entry:
// good 1 is Iron, at entry 2.
TEST_F(RulesTerrainPanesTest, LookingAtTerrainsAndJobsStoresWhatTheyHold)
{
    AddGoods(sheet(), {{"Wine", GOOD_LUXURY}, {"Iron", GOOD_STRATEGIC}});
    sheet().m_pageTerraform.GetRecords()[3].setGoodPreq(0, 1);
    sheet().m_pageTerrain.GetRecords()[4].setTerraformType(static_cast<TerraformTypes>(7));
    // The set gets room for both goods before the flag of good 1 is set.
    CPropPageTerrain::ResizeGoods(sheet().m_pageTerrain.GetRecords()[4], 2);
    sheet().m_pageTerrain.GetRecords()[4].setGoodAllowed(1, true);
    // Taken after the direct changes above and before the window opens, so a difference can come
    // only from looking.
    const std::string before = m_pDoc->save();
    show(S::PAGE_TERRAIN, [&] {
        // Goes through all twelve terrains, and the loop below through all nine jobs, so each
        // record is loaded and stored at least once.
        for (int i = 0; i < 12; ++i)
            choose("terr_Select", i);
        choose("_tabSelect", S::PAGE_TERRAFORM);
        for (int i = 0; i < 9; ++i)
            choose("work_Select", i);
    });
    EXPECT_EQ(m_pDoc->save(), before);
    EXPECT_FALSE(doc().IsModified(255));
}
}  // namespace
