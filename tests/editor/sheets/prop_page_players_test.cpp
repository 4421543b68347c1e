// The players page through the document's scenario sheet: the pop-ups' entries and what they
// store, the race and human questions, free units by list and by count, the race's defaults,
// the bounds of treasury and leader name, and the page's copy resized from the scenario page.
#include <gtest/gtest.h>

#include "editor/sheets/prop_sheet_scenario.h"
#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableview.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "tests/editor/sheets/scenario_sheet_support.h"

namespace
{
// Adds what the tests on the players page share: opening the sheet at that page, reading a
// pop-up's titles and switching the shown player.
class PlayersPageTest : public ScenarioSheetFixture
{
protected:
    // Shows the players page, runs the script on its window and ends with OK (or Cancel).
    void onPlayersPage(std::function<void(NSWindow*)> script, bool bOK = true)
    {
        // This only queues the script; it runs when the window appears during
        // ShowScenarioProperties, so it must be queued first. That call comes back after the sheet
        // has closed, which is why the script can be captured by reference.
        whenShown("O3EditScenario", [&, bOK](NSWindow* w) {
            script(w);
            if (bOK)
                w->userPressReturn();
            else
                w->userPressEscape();
        });
        doc().ShowScenarioProperties(1);
        // A script still pending means the window never appeared, and the expectations inside the
        // script would have been skipped without a failure.
        EXPECT_EQ(driver()->pending(), 0u);
    }
    // Reads the document's list and not the page's copy, so edits are seen here only after the
    // sheet was closed with OK.
    const LeaderInfo& player(int i) { return players().GetPlayers()[i]; }
    static std::vector<std::string> titles(NSPopUpButton* pPopUp)
    {
        std::vector<std::string> out;
        for (NSInteger i = 0; i < pPopUp->numberOfItems(); ++i)
            out.push_back(pPopUp->itemTitleAtIndex(i));
        return out;
    }
    static void choosePlayer(NSWindow* w, int i) { control<NSPopUpButton>(w, "play_playerNum")->userSelectItemAtIndex(i); }
};

// The difficulty pop-up has "Any" in front, so its entries are one ahead of the stored level:
// entry 3 is stored as 2 and entry 0 as LEADER_DIFFICULTY_ANY. Era and government entries are
// stored as they are, and era 4 is "Future Era", one past the four named eras.
TEST_F(PlayersPageTest, DifficultyAndEraEntriesAndWhatTheyStore)
{
    onPlayersPage([&](NSWindow* w) {
        NSPopUpButton* pDifficulty = control<NSPopUpButton>(w, "play_Difficulty");
        EXPECT_EQ(pDifficulty->numberOfItems(), 7);
        EXPECT_EQ(pDifficulty->itemTitleAtIndex(0), "Any");
        EXPECT_EQ(pDifficulty->indexOfSelectedItem(), 0);  // new players: "Any"
        pDifficulty->userSelectItemAtIndex(3);
        NSPopUpButton* pEra = control<NSPopUpButton>(w, "play_InitialEra");
        EXPECT_EQ(titles(pEra), (std::vector<std::string>{"Ancient", "Middle Ages", "Industrial", "Modern", "Future Era"}));
        pEra->userSelectItemAtIndex(4);
        control<NSPopUpButton>(w, "play_Government")->userSelectItemAtIndex(2);
        // Player 0's edits are made before this switch and checked after OK, so leaving a player
        // has to store what the controls show.
        choosePlayer(w, 1);
        EXPECT_EQ(control<NSBox>(w, "play_playerNum_Box")->title(), "Player 2");
        control<NSPopUpButton>(w, "play_Difficulty")->userSelectItemAtIndex(0);
    });
    EXPECT_EQ(player(0).m_nDifficulty, 2);
    EXPECT_EQ(player(0).m_nEra, 4);
    EXPECT_EQ(player(0).m_nGovernment, 2);
    EXPECT_EQ(player(1).m_nDifficulty, LEADER_DIFFICULTY_ANY);
    // Edits to two players come to a single undo step.
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc().GetUndoLabel(0)), "Edit Player Properties");
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_PLAYERS));
}

// Titles number players from 1, so the holder at index 2 appears as "Player 3". "No" puts the
// pop-up back to its former entry, while "Yes" moves the race and leaves the earlier holder with
// "Any".
TEST_F(PlayersPageTest, ARaceAnotherPlayerHasIsAskedForAndYesLeavesThatPlayerAny)
{
    players().GetPlayers()[2].m_nRace = m_nGreeks;
    ScriptedAlerts alerts;
    // The answers are used in the order given: the first choice of Greeks gets "No", the second
    // "Yes".
    alerts.press("No");
    alerts.press("Yes");
    onPlayersPage([&](NSWindow* w) {
        NSPopUpButton* pRaces = control<NSPopUpButton>(w, "play_Orvantia");
        EXPECT_EQ(titles(pRaces), (std::vector<std::string>{"Any", "Random", "Romans", "Greeks (Player 3)", "Celts"}));
        pRaces->userSelectItemAtIndex(3);  // No: back to "Any"
        EXPECT_EQ(pRaces->indexOfSelectedItem(), 0);
        pRaces->userSelectItemAtIndex(3);  // Yes
        EXPECT_EQ(control<NSBox>(w, "play_Orvantia_Box")->title(), "Greeks");
        // "Random" or "Any" for others asks nothing.
        choosePlayer(w, 1);
        // Players 1 and 3 both take "Random", which several players may share; the count of two
        // alerts below shows that neither choice raised a question.
        control<NSPopUpButton>(w, "play_Orvantia")->userSelectItemAtIndex(1);
        choosePlayer(w, 3);
        control<NSPopUpButton>(w, "play_Orvantia")->userSelectItemAtIndex(1);
        choosePlayer(w, 2);
        // The holder in the title has moved from player 3 to player 1, so the titles must follow
        // edits not yet stored in the document.
        EXPECT_EQ(control<NSPopUpButton>(w, "play_Orvantia")->itemTitleAtIndex(3), "Greeks (Player 1)");
    });
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message,
              "Greeks is already assigned to Player 3. Do you want to assign Greeks to Player 1 instead?");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(player(0).m_nRace, m_nGreeks);
    EXPECT_EQ(player(2).m_nRace, LEADER_RACE_ANY);
    EXPECT_EQ(player(1).m_nRace, LEADER_RACE_RANDOM);
    EXPECT_EQ(player(3).m_nRace, LEADER_RACE_RANDOM);
}

// The box has three states: on when the shown player is human, mixed when another player is, and
// off when nobody is.
TEST_F(PlayersPageTest, HumanConflictAsksAndNoLeavesTheBoxMixed)
{
    // The human flag is moved from player 0 to player 3 before the sheet opens, so that player 1,
    // chosen in the script, meets a conflict.
    players().GetPlayers()[0].m_bHuman = FALSE;
    players().GetPlayers()[3].m_bHuman = TRUE;
    ScriptedAlerts alerts;
    alerts.press("No");
    alerts.press("Yes");
    onPlayersPage([&](NSWindow* w) {
        choosePlayer(w, 1);
        NSButton* pHuman = control<NSButton>(w, "play_Human");
        EXPECT_EQ(pHuman->state(), NSMixedState);
        // This click is answered "No" and leaves the box mixed; the next is answered "Yes" and
        // moves the flag from player 4 to player 2.
        pHuman->userClick();
        EXPECT_EQ(pHuman->state(), NSMixedState);
        pHuman->userClick();
        EXPECT_EQ(pHuman->state(), NSOnState);
        pHuman->userClick();  // the human player stops being human, without a question
        EXPECT_EQ(pHuman->state(), NSOffState);
        pHuman->userClick();  // nobody else is human now
        EXPECT_EQ(pHuman->state(), NSOnState);
    });
    // Four clicks give two questions, because the last two find no other human player to replace.
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message,
              "Player 4 is already designated as the human player. Do you want to make Player 2 the human player instead?");
    EXPECT_TRUE(player(1).m_bHuman);
    EXPECT_FALSE(player(3).m_bHuman);
}

// The free units are edited from two sides, the selected table rows and the count of the unit in
// the pop-up, and each side has to follow the other. Rows and pop-up entries number the land units
// alone, so what is stored is compared with m_nSettler and m_nWorker and not with 1 and 2.
TEST_F(PlayersPageTest, FreeUnitsByTheListAndByTheCount)
{
    onPlayersPage([&](NSWindow* w) {
        NSTableView* pList = control<NSTableView>(w, "play_Units_table");
        ASSERT_EQ(pList->numberOfRows(), 3);  // land units only
        NSPopUpButton* pUnit = control<NSPopUpButton>(w, "play_Unit");
        EXPECT_EQ(titles(pUnit), (std::vector<std::string>{"Warrior", "Settler", "Worker"}));
        NSTextField* pCount = control<NSTextField>(w, "play_UnitCount");
        EXPECT_EQ(pCount->intValue(), 0);
        // A count for a unit that is not free adds it and selects it in the list.
        pUnit->userSelectItemAtIndex(1);
        pCount->userType("3");
        EXPECT_EQ(pList->selectedRowIndexes(), std::vector<NSInteger>{1});
        // Selecting a row adds its unit once.
        pList->userSelectRow(2, true);
        pUnit->userSelectItemAtIndex(2);
        EXPECT_EQ(pCount->intValue(), 1);
        // Back to 0 removes the unit and its row.
        pUnit->userSelectItemAtIndex(1);
        EXPECT_EQ(pCount->intValue(), 3);
        // The stepper starts from the unit's present count, so 3 becomes 4, and 4 is what the
        // document receives.
        control<NSStepper>(w, "play_UnitCountSpin")->userIncrement();
        EXPECT_EQ(pCount->intValue(), 4);
    });
    const LeaderInfo& first = player(0);
    // Units are stored in the order they were added, Settler first and Worker second.
    ASSERT_EQ(first.getNumFreeUnits(), 2);
    int nCount = 0;
    EXPECT_EQ(first.getFreeUnit(0, &nCount), m_nSettler);
    EXPECT_EQ(nCount, 4);
    EXPECT_EQ(first.getFreeUnit(1, &nCount), m_nWorker);
    EXPECT_EQ(nCount, 1);

    // The sheet is opened again so that the selection has to be rebuilt from the stored units,
    // both rows at once.
    onPlayersPage([&](NSWindow* w) {
        NSTableView* pList = control<NSTableView>(w, "play_Units_table");
        EXPECT_EQ(pList->selectedRowIndexes(), (std::vector<NSInteger>{1, 2}));
        control<NSPopUpButton>(w, "play_Unit")->userSelectItemAtIndex(1);
        // A count of 0 takes the Settler out and clears its row; deselecting the Worker's row then
        // leaves the list empty.
        control<NSTextField>(w, "play_UnitCount")->userType("0");
        EXPECT_EQ(pList->selectedRowIndexes(), std::vector<NSInteger>{2});
        pList->userDeselectRow(2);  // whatever its count
    });
    EXPECT_EQ(player(0).getNumFreeUnits(), 0);
}

// With no entry to choose, the pop-up has no selected unit, so a typed count belongs to nothing
// and must be dropped.
TEST_F(PlayersPageTest, AnEmptyUnitPopUpAddsNoFreeUnit)
{
    rules().units.clear();
    onPlayersPage([&](NSWindow* w) {
        EXPECT_EQ(control<NSPopUpButton>(w, "play_Unit")->numberOfItems(), 0);
        control<NSTextField>(w, "play_UnitCount")->userType("5");
    });
    EXPECT_EQ(player(0).getNumFreeUnits(), 0);
}

// With the defaults box on, the page shows the race's leader name, colour and free advances.
// Turning it off does not blank them: the values on show become the player's own and can then be
// edited.
TEST_F(PlayersPageTest, DefaultsShowTheRaceAndClearingThemKeepsThemAsThePlayersOwn)
{
    onPlayersPage([&](NSWindow* w) {
        NSButton* pDefaults = control<NSButton>(w, "play_OrvDefaults");
        NSTextField* pName = control<NSTextField>(w, "play_LeaderName");
        // Clicked only if it is off, so the test goes on with the defaults on whatever state the
        // page opened in.
        if (pDefaults->state() == NSOffState)
            pDefaults->userClick();
        // "Any" with defaults: no name, colour 0, the leader's controls greyed.
        EXPECT_EQ(pName->stringValue(), "");
        EXPECT_EQ(control<NSPopUpButton>(w, "play_TeamColor")->indexOfSelectedItem(), 0);
        EXPECT_FALSE(pName->isEnabled());
        control<NSPopUpButton>(w, "play_Orvantia")->userSelectItemAtIndex(3);  // Greeks
        EXPECT_EQ(pName->stringValue(), "Alexander");
        EXPECT_EQ(control<NSPopUpButton>(w, "play_TeamColor")->indexOfSelectedItem(), 5);
        EXPECT_EQ(control<NSTableView>(w, "play_FreeTechs_table")->selectedRowIndexes(), std::vector<NSInteger>{2});
        // The box goes off while the Greeks are shown, so "Alexander", colour 5 and advance 2 are
        // what the player keeps.
        pDefaults->userClick();
        EXPECT_TRUE(pName->isEnabled());
    });
    const LeaderInfo& first = player(0);
    // The box turned off is stored as m_bCustomLeader set.
    EXPECT_TRUE(first.m_bCustomLeader);
    EXPECT_EQ(std::string(first.getLeaderName()), "Alexander");
    EXPECT_EQ(first.m_nTeamColor, 5);
    ASSERT_EQ(first.getNumFreeTechs(), 1);
    EXPECT_EQ(first.getFreeTech(0), 2);
}

// A pop-up without a selection has to mean that the race stays as it is. Taking its -1 for a
// choice would overwrite race 0, either when the player is switched or when OK stores the page.
TEST_F(PlayersPageTest, ARaceThePopUpDoesNotListIsKept)
{
    // The barbarians (ID 0) are never listed: the pop-up shows no choice for them.
    players().GetPlayers()[0].m_nRace = 0;
    onPlayersPage([&](NSWindow* w) {
        EXPECT_EQ(control<NSPopUpButton>(w, "play_Orvantia")->indexOfSelectedItem(), -1);
        // A real edit to the same player, so its record is stored while the race must come through
        // unchanged.
        control<NSTextField>(w, "play_Treasury")->userType("50");
        choosePlayer(w, 1);
        choosePlayer(w, 0);
        EXPECT_EQ(control<NSPopUpButton>(w, "play_Orvantia")->indexOfSelectedItem(), -1);
    });
    EXPECT_EQ(player(0).m_nRace, 0);
    EXPECT_EQ(player(0).m_nTreasury, 50);
}

// 2000000 is stored as 1000000, and a name of 45 characters is cut to 39.
TEST_F(PlayersPageTest, TreasuryAndLeaderNameAreBroughtIntoTheirBounds)
{
    // The name belongs to a player with its own set-up; with the defaults on, the name field is
    // disabled.
    players().GetPlayers()[0].m_bCustomLeader = TRUE;
    onPlayersPage([&](NSWindow* w) {
        control<NSTextField>(w, "play_Treasury")->userType("2000000");
        control<NSTextField>(w, "play_LeaderName")->userType(std::string(45, 'x'));
    });
    EXPECT_EQ(player(0).m_nTreasury, 1000000);
    EXPECT_EQ(std::string(player(0).getLeaderName()), std::string(39, 'x'));
}

// Taken at face value, the "1" on the way to "12" would cut the list to one player and lose the
// 500 of player 5. The list may therefore not shrink for a number still being typed.
TEST_F(PlayersPageTest, ANumberBeingTypedLosesNoPlayerOnTheWay)
{
    players().GetPlayers()[5].m_nTreasury = 500;
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(0);
        NSTextField* pCount = control<NSTextField>(w, "scen_NumPlayers");
        // "8" becomes "12" by way of "1" and an empty field.
        for (const char* typed : {"", "1", "12"})
            pCount->userType(typed);
        // By the time the players page is shown again the final number must be in force, with 12
        // entries to choose from.
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(1);
        EXPECT_EQ(control<NSPopUpButton>(w, "play_playerNum")->numberOfItems(), 12);
        choosePlayer(w, 5);
        EXPECT_EQ(control<NSTextField>(w, "play_Treasury")->intValue(), 500);
        control<NSTextField>(w, "play_Treasury")->userType("600");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(1);
    ASSERT_EQ(players().GetPlayers().GetSize(), 12);
    EXPECT_EQ(world().getNumPlayers(), 12);
    EXPECT_EQ(player(5).m_nTreasury, 600);
    // The new count and the treasury, edited on two pages, go into the document as one undo step.
    EXPECT_EQ(doc().GetUndoCount(), 1);

    // Typed and closed with OK at once: the players page stores its list at the map's number.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        // The players page is edited first and not shown again after the 10 is typed. OK must
        // still bring the 10 to both the world and the list, and keep the 700.
        control<NSTextField>(w, "play_Treasury")->userType("700");
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(0);
        control<NSTextField>(w, "scen_NumPlayers")->userType("10");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(1);
    EXPECT_EQ(world().getNumPlayers(), 10);
    EXPECT_EQ(players().GetPlayers().GetSize(), 10);
    EXPECT_EQ(player(0).m_nTreasury, 700);
}

// The shown player 5 is not among the four left, so the page falls back to player 0. Cancel then
// leaves the world and the player list at 8 with no undo step, since only the page's copy was cut.
TEST_F(PlayersPageTest, FewerPlayersOnTheScenarioPageDropTheShownPlayerAndCancelKeepsTheDocument)
{
    whenShown("O3EditScenario", [&](NSWindow* w) {
        choosePlayer(w, 5);
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(0);
        control<NSTextField>(w, "scen_NumPlayers")->userType("4");
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(1);
        NSPopUpButton* pNumbers = control<NSPopUpButton>(w, "play_playerNum");
        EXPECT_EQ(pNumbers->numberOfItems(), 4);
        EXPECT_EQ(pNumbers->indexOfSelectedItem(), 0);
        w->userPressEscape();
    });
    doc().ShowScenarioProperties(1);
    EXPECT_EQ(players().GetPlayers().GetSize(), 8);
    EXPECT_EQ(world().getNumPlayers(), 8);
    EXPECT_EQ(doc().GetUndoCount(), 0);

    // This time the players page is not shown again after typing, so OK alone has to bring the
    // document's list down with the map's number.
    whenShown("O3EditScenario", [&](NSWindow* w) {
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(0);
        control<NSTextField>(w, "scen_NumPlayers")->userType("4");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(1);
    EXPECT_EQ(players().GetPlayers().GetSize(), 4);
    EXPECT_EQ(world().getNumPlayers(), 4);
    EXPECT_EQ(doc().GetUndoCount(), 1);
}
}  // namespace

namespace
{
// The sheet opened at the scenario page: a count typed there before the players page is first
// shown is the count that page shows, and what is stored on OK agrees with the map's number.
TEST_F(PlayersPageTest, ACountTypedBeforeThePlayersPageIsFirstShownIsTheCountItShows)
{
    // The rounds share one document: the first cuts the list to 5, and the second grows it from
    // those 5 to 12.
    for (const int nCount : {5, 12})
    {
        SCOPED_TRACE(nCount);
        whenShown("O3EditScenario", [&](NSWindow* w) {
            control<NSTextField>(w, "scen_NumPlayers")->userType(std::to_string(nCount));
            control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(1);
            EXPECT_EQ(control<NSPopUpButton>(w, "play_playerNum")->numberOfItems(), nCount);
            // The last player is there only if the page has the full count. In the round with 12,
            // index 11 is new to the list, so the 900 also shows that added players can be edited
            // and stored.
            choosePlayer(w, nCount - 1);
            control<NSTextField>(w, "play_Treasury")->userType("900");
            w->userPressReturn();
        });
        doc().ShowScenarioProperties(0);
        EXPECT_EQ(driver()->pending(), 0u);
        EXPECT_EQ(world().getNumPlayers(), nCount);
        ASSERT_EQ(players().GetPlayers().GetSize(), nCount);
        EXPECT_EQ(player(nCount - 1).m_nTreasury, 900);
    }
}
}  // namespace

namespace
{
// A race taken out of the playable ones before the players page is first shown leaves the
// players who had it "Any" on that page too: an edit there does not store the race back.
TEST_F(PlayersPageTest, ARaceMadeUnplayableBeforeThePlayersPageIsFirstShownIsNotStoredBack)
{
    players().GetPlayers()[2].m_nRace = m_nGreeks;
    whenShown("O3EditScenario", [&](NSWindow* w) {
        // Row 1 is the Greeks: this table has no "Any" and "Random" ahead of the races, unlike the
        // pop-up, where the Greeks are entry 3.
        control<NSTableView>(w, "scen_PlayableOrvs")->userDeselectRow(1);
        control<NSTabView>(w, "_tab")->userSelectTabViewItemAtIndex(1);
        choosePlayer(w, 2);
        // The edit makes OK store player 2 from the page's copy. A copy that still held the Greeks
        // would write the race back along with the 77.
        control<NSTextField>(w, "play_Treasury")->userType("77");
        w->userPressReturn();
    });
    doc().ShowScenarioProperties(0);
    EXPECT_EQ(player(2).m_nTreasury, 77);
    EXPECT_EQ(player(2).m_nRace, LEADER_RACE_ANY);
}
}  // namespace
