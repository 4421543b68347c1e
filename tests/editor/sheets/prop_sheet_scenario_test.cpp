// The scenario sheet through the document: its pages and their controls by the document's
// choices, what OK stores (title, players, barbarians, playable races, victory conditions, game
// rules) and the one undo step it keeps, what Cancel takes back, and the number of players.
#include <gtest/gtest.h>

#include "editor/sheets/prop_sheet_scenario.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableview.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "tests/editor/sheets/scenario_sheet_support.h"

namespace
{
using ScenarioSheetTest = ScenarioSheetFixture;

TEST_F(ScenarioSheetTest, WithoutCustomPlayersOnlyTheScenarioPageAndTheCountFollowsTheMap)
{
    doc().UseCustomPlayerData(FALSE);
    doc().UseMap(FALSE);
    whenShown("O3EditScenario", [&](NSWindow* w) {
        EXPECT_EQ(control<NSTabView>(w, "_tab")->numberOfTabViewItems(), 1);
        EXPECT_FALSE(control<NSTextField>(w, "scen_NumPlayers")->isEnabled());
        EXPECT_FALSE(control<NSStepper>(w, "scen_NumPlayersSpin")->isEnabled());
        EXPECT_FALSE(control<NSPopUpButton>(w, "scen_BarbarianActivity")->isEnabled());
        EXPECT_TRUE(control<NSTextField>(w, "scen_Title")->isEnabled());
        w->userPressEscape();
    });
    doc().ShowScenarioProperties(0);

    // With a map the count may be typed; the players part has no page list to resize then, and
    // the document's own players stay as they are until OK.
    doc().UseMap(TRUE);
    whenShown("O3EditScenario", [&](NSWindow* w) {
        NSTextField* pCount = control<NSTextField>(w, "scen_NumPlayers");
        EXPECT_TRUE(pCount->isEnabled());
        EXPECT_TRUE(control<NSPopUpButton>(w, "scen_BarbarianActivity")->isEnabled());
        EXPECT_EQ(pCount->intValue(), 8);
        pCount->userType("5");
        EXPECT_EQ(players().GetPlayers().GetSize(), 8);
        w->userPressEscape();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(world().getNumPlayers(), 8);
    EXPECT_EQ(doc().GetUndoCount(), 0);
}

TEST_F(ScenarioSheetTest, OkWithoutAChangeLeavesNoStepAndNoModifiedBit)
{
    doc().ClearModifiedFlags();
    whenShown("O3EditScenario", [&](NSWindow* w) { w->userPressReturn(); });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(doc().GetUndoCount(), 0);
    EXPECT_EQ(doc().GetRedoCount(), 0);
    EXPECT_EQ(doc().IsModified(0xFF), 0);
    // Typing the title back as it was stores nothing either.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        NSTextField* pTitle = control<NSTextField>(w, "scen_Title");
        pTitle->userType("Other");
        pTitle->userType("Old title");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(doc().GetUndoCount(), 0);
    EXPECT_EQ(doc().IsModified(0xFF), 0);
}

TEST_F(ScenarioSheetTest, TitleBarbariansAndCountAreStoredOnOkAsOneStep)
{
    struct Case
    {
        int entry;
        int stored;
    };
    for (const Case c : {Case{5, 4}, Case{0, -1}, Case{3, 2}})
    {
        whenShown("O3EditScenario", [&](NSWindow* w) {
            NSPopUpButton* pBarbarians = control<NSPopUpButton>(w, "scen_BarbarianActivity");
            ASSERT_EQ(pBarbarians->numberOfItems(), 6);
            EXPECT_EQ(pBarbarians->itemTitleAtIndex(5), "Random");
            pBarbarians->userSelectItemAtIndex(c.entry);
            w->userPressReturn();
        });
        doc().ShowScenarioProperties(0);
        EXPECT_EQ(world().getWorldCharacteristics().getSavedBarbarianActivity(), c.stored) << c.entry;
    }
    EXPECT_EQ(doc().GetUndoCount(), 3);

    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTextField>(w, "scen_Title")->userType("A new world");
        // 20 is typed: the map takes 16 and the players part is told of 16.
        control<NSTextField>(w, "scen_NumPlayers")->userType("20");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(std::string(doc().GetVersionInfo().getTitle()), "A new world");
    EXPECT_EQ(world().getNumPlayers(), 16);
    EXPECT_EQ(players().GetPlayers().GetSize(), 16);
    ASSERT_EQ(doc().GetUndoCount(), 4);
    EXPECT_EQ(std::string(doc().GetUndoLabel(3)), "Edit Scenario Properties");
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_VERSION));
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));

    // A number past a byte is no smaller count, and a stepper step counts as typing.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTextField>(w, "scen_NumPlayers")->userType("300");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(world().getNumPlayers(), 16);
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSStepper>(w, "scen_NumPlayersSpin")->userDecrement();
        EXPECT_EQ(control<NSTextField>(w, "scen_NumPlayers")->intValue(), 15);
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(world().getNumPlayers(), 15);
    EXPECT_EQ(players().GetPlayers().GetSize(), 15);
}

TEST_F(ScenarioSheetTest, DefaultVictoryShowsAllFiveAndOnlyTheChosenRowsAreStored)
{
    whenShown("O3EditScenario", [&](NSWindow* w) {
        NSTableView* pVictory = control<NSTableView>(w, "scen_DefaultVictory_table");
        EXPECT_EQ(pVictory->numberOfSelectedRows(), 5);
        EXPECT_FALSE(pVictory->isEnabled());
        EXPECT_FALSE(pVictory->userDeselectRow(1));
        EXPECT_EQ(control<NSTableView>(w, "scen_DefaultRules_table")->numberOfSelectedRows(), 4);
        control<NSButton>(w, "scen_DefaultVictory")->userClick();
        EXPECT_TRUE(pVictory->isEnabled());
        EXPECT_TRUE(pVictory->userDeselectRow(1));
        EXPECT_TRUE(pVictory->userDeselectRow(2));
        EXPECT_TRUE(pVictory->userDeselectRow(4));
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    const GameInfo& game = players().GetGameInfo();
    EXPECT_FALSE(game.m_bDefaultVictory);
    EXPECT_TRUE(game.m_bDefaultRules);
    EXPECT_EQ(game.m_dwOptions, GAME_VICTORY_DOMINATION | GAME_VICTORY_CONQUEST);
    EXPECT_EQ(doc().GetUndoCount(), 1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_PLAYERS));

    // Shown again: the stored rows, the list enabled; the rules rows are bits 5 and up.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        NSTableView* pVictory = control<NSTableView>(w, "scen_DefaultVictory_table");
        EXPECT_EQ(pVictory->selectedRowIndexes(), (std::vector<NSInteger>{0, 3}));
        control<NSButton>(w, "scen_DefaultRules")->userClick();
        NSTableView* pRules = control<NSTableView>(w, "scen_DefaultRules_table");
        for (NSInteger row : {0, 1, 3})
            pRules->userDeselectRow(row);
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(players().GetGameInfo().m_dwOptions,
              GAME_VICTORY_DOMINATION | GAME_VICTORY_CONQUEST | GAME_RULE_RESTARTING_PLAYERS);
}

TEST_F(ScenarioSheetTest, PlayableRacesGoToTheDocumentAtOnceAndCancelTakesThemBack)
{
    players().GetPlayers()[2].m_nRace = m_nGreeks;
    whenShown("O3EditScenario", [&](NSWindow* w) {
        NSTableView* pRaces = control<NSTableView>(w, "scen_PlayableOrvs");
        ASSERT_EQ(pRaces->numberOfRows(), 3);  // the barbarians are never playable
        EXPECT_EQ(pRaces->numberOfSelectedRows(), 3);
        pRaces->userDeselectRow(1);
        const GameInfo& game = players().GetGameInfo();
        EXPECT_EQ(game.getNumPlayableRaces(), 2);
        EXPECT_FALSE(game.isRacePlayable(m_nGreeks));
        w->userPressEscape();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(players().GetGameInfo().getNumPlayableRaces(), 0);  // every race, as before
    EXPECT_EQ(players().GetPlayers()[2].m_nRace, m_nGreeks);
    EXPECT_EQ(doc().GetUndoCount(), 0);

    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTableView>(w, "scen_PlayableOrvs")->userDeselectRow(1);
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    const GameInfo& game = players().GetGameInfo();
    ASSERT_EQ(game.getNumPlayableRaces(), 2);
    EXPECT_EQ(game.getPlayableRace(0), m_nRomans);
    EXPECT_EQ(game.getPlayableRace(1), m_nCelts);
    // The player data checked its players' races against the new list.
    EXPECT_EQ(players().GetPlayers()[2].m_nRace, LEADER_RACE_ANY);
    EXPECT_EQ(doc().GetUndoCount(), 1);
}

TEST_F(ScenarioSheetTest, OneStepPerShowingWhicheverPageStoresAndItDropsTheRedoSteps)
{
    // A redo step from an earlier edit: the new step must end it.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTextField>(w, "scen_Title")->userType("First");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    ASSERT_TRUE(doc().Undo());
    ASSERT_EQ(doc().GetRedoCount(), 1);

    // The players page is shown first; the change is the scenario page's.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(0);
        control<NSTextField>(w, "scen_Title")->userType("Second");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(1);
    EXPECT_EQ(std::string(doc().GetVersionInfo().getTitle()), "Second");
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Edit Player Properties");
    EXPECT_EQ(doc().GetRedoCount(), 0);
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(std::string(doc().GetVersionInfo().getTitle()), "Old title");

    // Both pages shown, nothing stored: no step.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(1);
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(doc().GetUndoCount(), 0);
}
}  // namespace
