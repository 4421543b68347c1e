/*
 * Exercises the player list and game settings held by a scenario document: building the list,
 * bringing values back into range, shifting indexes when a rules record is deleted, and answering
 * messages from other parts. Each test builds a PlayerDataDocument, whose fake rules part supplies
 * the counts and default values, and then calls the player data directly or sends it a message
 * through the document. The outcome is read from the live records, with the counted lists turned
 * into vectors by the support helpers. Where a check is meant to fail, ScriptedAlerts answers the
 * alert and counts it, so the test sees both the failed check and the state left behind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

#include "framework/core/diagnostics.h"
#include "tests/editor/players/player_data_test_support.h"
#include "tests/support/alert_script.h"

using Units = std::vector<std::pair<int, int>>;

// The five starting players carry marks, treasury 1000 + i and race i, so a kept player cannot be
// mistaken for a rebuilt one. With the flag FALSE, players below both the old and the new size
// must come through untouched; with TRUE even those are rebuilt.
TEST(PlayerDataReset, AllRebuildsEveryPlayerOtherwiseOnlyNewOnesGetDefaults)
{
    struct Case
    {
        int count;
        BOOL all;
        int firstNew;  // players before it keep their data
    };
    // Starting from five players, {8, FALSE, 5} keeps 0 to 4 and gives 5 to 7 the defaults, while
    // {3, FALSE, 3} just cuts the list. {1, TRUE, 0} shows that a shrinking list is still rebuilt
    // when the flag asks for it.
    for (const Case c : {Case{8, TRUE, 0}, Case{8, FALSE, 5}, Case{3, FALSE, 3}, Case{5, FALSE, 5}, Case{1, TRUE, 0}})
    {
        PlayerDataDocument d;
        d.players.GetPlayers().SetSize(5);
        for (int i = 0; i < 5; ++i)
        {
            // Player 0 starts non-human, so the TRUE cases show that a rebuild makes player 0
            // human again.
            d.player(i).init(FALSE);
            d.player(i).m_nTreasury = 1000 + i;
            d.player(i).m_nRace = i;
        }
        d.players.ResetPlayers(c.count, c.all);

        const std::string what = std::to_string(c.count) + (c.all ? " all" : " new");
        // The size is asserted, not just expected, because the loop below indexes the list up to
        // c.count.
        ASSERT_EQ(d.players.GetPlayers().GetSize(), c.count) << what;
        for (int i = 0; i < c.count; ++i)
        {
            const LeaderInfo& p = d.player(i);
            if (i < c.firstNew)
            {
                EXPECT_EQ(p.m_nTreasury, 1000 + i) << what << " player " << i;
                EXPECT_EQ(p.m_nRace, i) << what << " player " << i;
                EXPECT_FALSE(p.m_bHuman) << what << " player " << i;
                continue;
            }
            // Among rebuilt players only index 0 is human. In {8, FALSE, 5} the new players start
            // at 5, so none of them may be, even though the kept player 0 is not human either.
            EXPECT_EQ(p.m_bHuman, i == 0 ? TRUE : FALSE) << what << " player " << i;
            // The 100, the government 1 and the units 4 and 7 are the values the
            // PlayerDataDocument constructor puts in the fake rules part, so a change there has to
            // be followed here.
            EXPECT_EQ(p.m_nTreasury, 100) << what << " player " << i;
            EXPECT_EQ(p.m_nGovernment, 1) << what << " player " << i;
            EXPECT_EQ(p.m_nRace, LEADER_RACE_ANY) << what << " player " << i;
            EXPECT_EQ(p.m_nDifficulty, LEADER_DIFFICULTY_ANY) << what << " player " << i;
            EXPECT_EQ(freeUnits(p), (Units{{1, 4}, {1, 7}})) << what << " player " << i;
        }
    }
}

// A treasury from the rules is limited to 0 to 1000000: 2000000 gives 1000000 and -5 gives 0,
// while both end values pass unchanged. A start unit of -1 counts as not set and leaves no entry,
// whereas 0 is an ordinary unit index.
TEST(PlayerDataReset, NewPlayersTakeTheRulesTreasuryWithinItsRangeAndTheStartUnitsThatAreSet)
{
    struct Case
    {
        int treasury, unit1, unit2;
        int expectedTreasury;
        Units expectedUnits;
    };
    // The row with units 0 and 0 expects two entries of one unit each, so equal start units are
    // not merged into {2, 0}. The row with -1 and 7 expects the second unit to take the first
    // slot, without a gap.
    const Case cases[] = {
        {2000000, 4, 7, 1000000, {{1, 4}, {1, 7}}},
        {-5, -1, 7, 0, {{1, 7}}},
        {1000000, 3, -1, 1000000, {{1, 3}}},
        {0, -1, -1, 0, {}},
        {999, 0, 0, 999, {{1, 0}, {1, 0}}},
    };
    for (const Case& c : cases)
    {
        PlayerDataDocument d;
        // Players take these values at the moment they are rebuilt, so the rules are set before
        // ResetPlayers is called.
        d.fake.rules.setValue(RULES_STARTING_TREASURY, c.treasury);
        d.fake.rules.setValue(RULES_START_UNIT_1, c.unit1);
        d.fake.rules.setValue(RULES_START_UNIT_2, c.unit2);
        d.players.ResetPlayers(3, TRUE);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(d.player(i).m_nTreasury, c.expectedTreasury) << c.treasury;
            EXPECT_EQ(freeUnits(d.player(i)), c.expectedUnits) << c.unit1 << "," << c.unit2;
        }
    }
}

// The reset goes on after the failed check with the nearest allowed count: 0 and -4 give 1, 31 and
// INT_MAX give 30. A bad count thus still leaves a usable list of players.
TEST(PlayerDataReset, ACountOutsideOneToThirtyFailsACheckAndIsBroughtIntoRange)
{
    for (const auto& [count, expected] : {std::pair{0, 1}, std::pair{-4, 1}, std::pair{31, 30}, std::pair{INT_MAX, 30}})
    {
        // Done in each round, together with a new document and a new alert script, so that the
        // expected single alert belongs to that count alone.
        AfxResetCheckAlerts();
        PlayerDataDocument d;
        ScriptedAlerts alerts;
        alerts.pressAlways("OK");
        d.players.ResetPlayers(count, TRUE);
        EXPECT_EQ(d.players.GetPlayers().GetSize(), expected) << count;
        EXPECT_EQ(alerts.checkCount(), 1u) << count;
    }
}

// With neither query answered, the fallbacks are treasury 0, GOVERNMENT_TYPE_NONE and an empty
// unit list, and the players are still built. The missing default government adds nothing to the
// one expected alert.
TEST(PlayerDataReset, WithoutRulesNewPlayersGetNoTreasuryNoUnitsAndNoGovernment)
{
    PlayerDataDocument d;
    d.fake.answersRules = false;
    d.fake.answersDefaultGovernment = false;
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    d.players.ResetPlayers(2, TRUE);
    EXPECT_EQ(alerts.checkCount(), 1u);  // the general rules record must exist
    ASSERT_EQ(d.players.GetPlayers().GetSize(), 2);
    EXPECT_EQ(d.player(1).m_nTreasury, 0);
    EXPECT_EQ(d.player(1).m_nGovernment, GOVERNMENT_TYPE_NONE);
    EXPECT_EQ(d.player(1).getNumFreeUnits(), 0);
}

// The list is first reset to two players while the world says 6, so a size of 6 afterwards can
// only have come from the world. Player 1's treasury of 55 must be gone too, because a new
// document rebuilds the players it already had.
TEST(PlayerDataReset, ANewDocumentHasDefaultGameSettingsAndTheWorldsNumberOfPlayers)
{
    PlayerDataDocument d;
    d.doc.GetWorld().setNumPlayers(6);
    GameInfo& game = d.players.GetGameInfo();
    // The settings are changed beforehand so that the comparison with a fresh GameInfo shows they
    // were replaced and not merely left alone.
    game.m_bDefaultRules = FALSE;
    game.m_dwOptions = GAME_VICTORY_CULTURAL;
    setPlayableRaces(game, {1, 2});
    d.players.ResetPlayers(2, TRUE);
    d.player(1).m_nTreasury = 55;

    EXPECT_TRUE(d.players.OnNewDocument());
    EXPECT_EQ(game, GameInfo());
    ASSERT_EQ(d.players.GetPlayers().GetSize(), 6);
    EXPECT_TRUE(d.player(0).m_bHuman);
    EXPECT_EQ(d.player(1).m_nTreasury, 100);
}

// The three fields recover in different ways. A lost difficulty becomes the last level left, so 5
// with three levels gives 2, or "Any" when there are no levels. A lost era becomes 0, and a lost
// government becomes the default, which is 1 here. A government of -1 means none and stays, while
// -7 is treated as lost.
TEST(PlayerDataValidation, ValuesTheRulesNoLongerHaveAreBroughtBack)
{
    struct Case
    {
        const char* what;
        // The counts the fake rules part reports; ordinary indexes run from 0 to the count less
        // one.
        int levels, eras, governments;
        int difficulty, era, government;
        int expectedDifficulty, expectedEra, expectedGovernment;
    };
    // Most rows put one field out of range and leave the others valid, which also shows that the
    // fields are handled independently. "last level kept" sets each field to its count less one,
    // the highest ordinary index that must stay.
    const Case cases[] = {
        // "Any" (6) is no level of the list and stays, whatever the number of levels.
        {"any, few levels", 3, 4, 4, 6, 0, 0, 6, 0, 0},
        {"any, six levels", 6, 4, 4, 6, 0, 0, 6, 0, 0},
        {"any, many levels", 8, 4, 4, 6, 0, 0, 6, 0, 0},
        {"level gone", 3, 4, 4, 5, 0, 0, 2, 0, 0},
        {"two levels left", 2, 4, 4, 4, 0, 0, 1, 0, 0},
        {"negative level", 3, 4, 4, -2, 0, 0, 2, 0, 0},
        {"no levels", 0, 4, 4, 1, 0, 0, 6, 0, 0},
        {"last level kept", 3, 4, 4, 2, 3, 3, 2, 3, 3},
        // The number of eras is "Future Era".
        {"future era", 3, 4, 4, 0, 4, 0, 0, 4, 0},
        {"era gone", 3, 4, 4, 0, 5, 0, 0, 0, 0},
        {"negative era", 3, 4, 4, 0, -1, 0, 0, 0, 0},
        {"government gone", 3, 4, 4, 0, 0, 4, 0, 0, 1},
        {"no government", 3, 4, 4, 0, 0, -1, 0, 0, -1},
        {"negative government", 3, 4, 4, 0, 0, -7, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        PlayerDataDocument d;
        // The assignment replaces the whole table, so the unit, advance and race counts are listed
        // as well; otherwise they would have no entry when the validation needs them.
        d.fake.counts = {{FOURCC_DIFF, c.levels}, {FOURCC_ERAS, c.eras}, {FOURCC_GOVT, c.governments},
                         {FOURCC_PRTO, 10}, {FOURCC_TECH, 10}, {FOURCC_RACE, 10}};
        d.players.ResetPlayers(1, TRUE);
        // Written after the reset, which would otherwise put the defaults over them.
        d.player(0).m_nDifficulty = c.difficulty;
        d.player(0).m_nEra = c.era;
        d.player(0).m_nGovernment = c.government;
        d.players.ValidatePlayerData();
        EXPECT_EQ(d.player(0).m_nDifficulty, c.expectedDifficulty) << c.what;
        EXPECT_EQ(d.player(0).m_nEra, c.expectedEra) << c.what;
        EXPECT_EQ(d.player(0).m_nGovernment, c.expectedGovernment) << c.what;
    }
}

// With five unit types and six advances, units must be below 5 and advances below 6. In the unit
// list {2, 5} and {1, 9} are both bad and stand side by side, so a loop that stepped forward after
// each removal would skip the second. The survivors {3, 4} and {4, 0} keep their order and counts.
TEST(PlayerDataValidation, FreeUnitsAndAdvancesPastTheirListsGoEvenWhenTheyFollowEachOther)
{
    PlayerDataDocument d;
    d.fake.counts = {{FOURCC_DIFF, 5}, {FOURCC_ERAS, 4}, {FOURCC_GOVT, 4},
                     {FOURCC_PRTO, 5}, {FOURCC_TECH, 6}, {FOURCC_RACE, 10}};
    d.players.ResetPlayers(2, TRUE);
    for (int i = 0; i < 2; ++i)
    {
        setFreeUnits(d.player(i), {{2, 5}, {1, 9}, {3, 4}, {1, 5}, {4, 0}, {1, 6}});
        setFreeTechs(d.player(i), {6, 7, 2, 6, 5, 8});
    }
    // This flag decides whether the validation touches the free advances. Setting it on one of two
    // players with equal lists shows both outcomes: 6, 7, 2, 6, 5, 8 shrinks to 2, 5 for player 1
    // and stays whole for player 0.
    d.player(1).m_bCustomLeader = TRUE;
    d.players.ValidatePlayerData();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(freeUnits(d.player(i)), (Units{{3, 4}, {4, 0}})) << i;
    // Only a player with its own set-up has free advances that count.
    EXPECT_EQ(freeTechs(d.player(0)), (std::vector<int>{6, 7, 2, 6, 5, 8}));
    EXPECT_EQ(freeTechs(d.player(1)), (std::vector<int>{2, 5}));
}

// The list is pruned first and the players are compared with what is left. The order shows in the
// case {10}: pruning empties the list, an empty list allows every race, and the players keep 2, 5
// and 1. Compared with the unpruned list, all three would have lost their race.
TEST(PlayerDataValidation, PlayableRacesPastTheRacesListGoAndPlayersOfRacesNoLongerPlayableGetAny)
{
    struct Case
    {
        std::vector<int> playable, expected;
    };
    // With ten races the valid indexes are 0 to 9. Pruning removes out-of-range entries and
    // nothing else: 11, 3, 10, 3 becomes 3, 3, so duplicates and order are kept.
    const Case cases[] = {
        {{2, 10, 11}, {2}},
        {{10}, {}},  // emptied: every race playable
        {{11, 3, 10, 3}, {3, 3}},
        {{INT_MAX, 1}, {1}},  // a file's wild number goes at once
        {{}, {}},
    };
    for (const Case& c : cases)
    {
        PlayerDataDocument d;
        d.fake.counts[FOURCC_RACE] = 10;
        GameInfo& game = d.players.GetGameInfo();
        // setPlayableRaces takes an initializer_list, which cannot be made from a vector, so the
        // list is filled by hand: the count first, then each slot.
        game.setNumPlayableRaces(int(c.playable.size()));
        for (size_t i = 0; i < c.playable.size(); ++i)
            game.setPlayableRace(int(i), c.playable[i]);
        d.players.ResetPlayers(4, TRUE);
        d.player(0).m_nRace = 2;
        d.player(1).m_nRace = 5;
        d.player(2).m_nRace = LEADER_RACE_RANDOM;
        d.player(3).m_nRace = 1;

        d.players.ValidatePlayableRaces();
        EXPECT_EQ(playableRaces(game), c.expected);
        // Restates the expected rule on the pruned list. For {2, 10, 11} only 2 is left, so player
        // 0 keeps its race while players 1 and 3 get "Any".
        auto playable = [&](int race) {
            return c.expected.empty() || std::find(c.expected.begin(), c.expected.end(), race) != c.expected.end();
        };
        EXPECT_EQ(d.player(0).m_nRace, playable(2) ? 2 : LEADER_RACE_ANY);
        EXPECT_EQ(d.player(1).m_nRace, playable(5) ? 5 : LEADER_RACE_ANY);
        // Random names no race of the list, so it survives whatever the list holds.
        EXPECT_EQ(d.player(2).m_nRace, LEADER_RACE_RANDOM);
        EXPECT_EQ(d.player(3).m_nRace, playable(1) ? 1 : LEADER_RACE_ANY);
    }
}

// Entries naming the deleted unit 3 go whatever their count, and higher indexes drop by one: {1,
// 4} becomes {1, 3} and {5, 7} becomes {5, 6}. The new {1, 3} must not be taken for the deleted
// unit, so the comparison has to use the old indexes. Player 0 has two doomed entries in a row and
// player 1 has one at the end, where removal loops tend to slip.
TEST(PlayerDataRenumbering, ADeletedUnitTypeLeavesEveryPlayersFreeUnitsAndTheOthersMoveDown)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(2, TRUE);
    setFreeUnits(d.player(0), {{2, 3}, {1, 3}, {1, 4}, {5, 7}});
    setFreeUnits(d.player(1), {{25, 9}, {1, 2}, {7, 3}});
    EXPECT_EQ(d.send(SIBMSG_RECORDDELETED, FOURCC_PRTO, 3), 0);
    EXPECT_EQ(freeUnits(d.player(0)), (Units{{1, 3}, {5, 6}}));
    EXPECT_EQ(freeUnits(d.player(1)), (Units{{25, 8}, {1, 2}}));
}

// Both 5s go, 8 becomes 7, and 3 and 0 stay. The player was not given m_bCustomLeader, so unlike
// the validation, renumbering does not depend on that flag.
TEST(PlayerDataRenumbering, ADeletedAdvanceLeavesTheFreeAdvancesAndTheOthersMoveDown)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(1, TRUE);
    setFreeTechs(d.player(0), {3, 5, 5, 8, 0});
    d.send(SIBMSG_RECORDDELETED, FOURCC_TECH, 5);
    EXPECT_EQ(freeTechs(d.player(0)), (std::vector<int>{3, 7, 0}));
}

// Deleting government 2 turns 2, 3, 1, -1, 2 into 0, 2, 1, -1, 0. The default is stored as it is
// answered, without being lowered, and two affected players cause one query between them.
TEST(PlayerDataRenumbering, PlayersOfADeletedGovernmentGetTheDefaultAskedOnceAndHigherOnesMoveDown)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(5, TRUE);
    const int before[] = {2, 3, 1, -1, 2};
    for (int i = 0; i < 5; ++i)
        d.player(i).m_nGovernment = before[i];
    // Changed after the reset has handed out the constructor's 1, so a 0 found below must come
    // from the query made during the deletion.
    d.fake.defaultGovernment = 0;
    // Emptied so that the count below covers the deletion alone.
    d.fake.offered.clear();
    d.send(SIBMSG_RECORDDELETED, FOURCC_GOVT, 2);
    const int after[] = {0, 2, 1, -1, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.player(i).m_nGovernment, after[i]) << i;
    EXPECT_EQ(d.fake.offeredCount(SIBMSG_GETDEFAULT, FOURCC_GOVT), 1u);

    // Nobody used it: the default is not asked.
    d.fake.offered.clear();
    // After the first deletion the highest government in use is 2, so deleting index 3 neither
    // removes nor shifts anything.
    d.send(SIBMSG_RECORDDELETED, FOURCC_GOVT, 3);
    EXPECT_EQ(d.fake.offeredCount(SIBMSG_GETDEFAULT, FOURCC_GOVT), 0u);
}

// Deleting race 2 lowers 4 to 3, leaves 1 alone and turns the player who had 2 to "Any". The
// playable list is renumbered the same way with its order kept, so 2, 4, 0 becomes 3, 0.
TEST(PlayerDataRenumbering, ADeletedRaceLeavesPlayersAndThePlayableListAnyAndRandomStay)
{
    struct Case
    {
        std::vector<int> playable, expected;
    };
    for (const Case& c : {Case{{2, 4, 0}, {3, 0}}, Case{{2}, {}}, Case{{}, {}}, Case{{1, 3}, {1, 2}}})
    {
        PlayerDataDocument d;
        GameInfo& game = d.players.GetGameInfo();
        game.setNumPlayableRaces(int(c.playable.size()));
        for (size_t i = 0; i < c.playable.size(); ++i)
            game.setPlayableRace(int(i), c.playable[i]);
        d.players.ResetPlayers(5, TRUE);
        const int before[] = {4, 2, LEADER_RACE_RANDOM, LEADER_RACE_ANY, 1};
        for (int i = 0; i < 5; ++i)
            d.player(i).m_nRace = before[i];

        d.send(SIBMSG_RECORDDELETED, FOURCC_RACE, 2);
        // The same result is expected for each playable list. With 3, 0 left playable, player 4
        // still keeps race 1: a deletion renumbers the players but does not check them against the
        // playable races.
        const int after[] = {3, LEADER_RACE_ANY, LEADER_RACE_RANDOM, LEADER_RACE_ANY, 1};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.player(i).m_nRace, after[i]) << i;
        EXPECT_EQ(playableRaces(game), c.expected);
        // An emptied list makes every race playable.
        if (c.expected.empty())
        {
            // Race 5 was in neither of the lists that end up empty, so it can only be playable
            // through the rule for an empty list.
            EXPECT_TRUE(game.isRacePlayable(5));
        }
    }
}

// Difficulty and era are indexes as well, yet deleting a record below them does not shift them.
// Index 1 lies below each stored value, so a mistaken shift would show at once, for example as
// difficulty 2 instead of 3.
TEST(PlayerDataRenumbering, DeletionsOfRecordsPlayersDoNotReferToChangeNothing)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(1, TRUE);
    LeaderInfo& p = d.player(0);
    p.m_nDifficulty = 3;
    p.m_nEra = 2;
    p.m_nGovernment = 2;
    p.m_nRace = 2;
    setFreeUnits(p, {{1, 2}});
    setFreeTechs(p, {2});
    for (DWORD code : {FOURCC_DIFF, FOURCC_ERAS, FOURCC_BLDG, FOURCC_GOOD, FOURCC_CTZN, FOURCC_CULT})
        EXPECT_EQ(d.send(SIBMSG_RECORDDELETED, code, 1), 0);
    // A deletion with no index is no deletion.
    for (DWORD code : {FOURCC_PRTO, FOURCC_TECH, FOURCC_GOVT, FOURCC_RACE})
        d.send(SIBMSG_RECORDDELETED, code, -1);
    EXPECT_EQ(p.m_nDifficulty, 3);
    EXPECT_EQ(p.m_nEra, 2);
    EXPECT_EQ(p.m_nGovernment, 2);
    EXPECT_EQ(p.m_nRace, 2);
    EXPECT_EQ(freeUnits(p), (Units{{1, 2}}));
    EXPECT_EQ(freeTechs(p), std::vector<int>{2});
}

// The message carries the unit type in its index and the new class in its data word. Leaving the
// land class removes the unit's entries but shifts nothing, since the record still exists: after 3
// turns to sea, {1, 4} is still unit 4.
TEST(PlayerDataRenumbering, AUnitTypeThatLeavesTheLandClassLeavesTheFreeUnits)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(2, TRUE);
    for (int i = 0; i < 2; ++i)
        setFreeUnits(d.player(i), {{2, 3}, {1, 3}, {1, 4}});

    EXPECT_EQ(d.send(SIBMSG_UNITCLASSCHANGED, FOURCC_PRTO, 4, TRIAD_LAND), 0);
    EXPECT_EQ(freeUnits(d.player(0)), (Units{{2, 3}, {1, 3}, {1, 4}}));
    EXPECT_EQ(d.send(SIBMSG_UNITCLASSCHANGED, FOURCC_PRTO, 3, TRIAD_SEA), 0);
    EXPECT_EQ(freeUnits(d.player(0)), (Units{{1, 4}}));
    // Player 1 had the same list, so an empty result here shows that the earlier sea message
    // reached this player too and the air message took the last entry.
    d.send(SIBMSG_UNITCLASSCHANGED, FOURCC_PRTO, 4, TRIAD_AIR);
    EXPECT_EQ(freeUnits(d.player(1)), Units{});

    // A class past air, a unit type below 0 or another code: a failed check, nothing changes.
    setFreeUnits(d.player(0), {{1, 4}});
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // Each tuple breaks one condition and keeps the others right, so no check can hide behind
    // another.
    for (const auto& [code, unit, triad] : {std::tuple{FOURCC_PRTO, 4, 3}, std::tuple{FOURCC_PRTO, -1, 1},
                                            std::tuple{FOURCC_TECH, 4, 1}})
    {
        AfxResetCheckAlerts();
        alerts.clear();
        d.send(SIBMSG_UNITCLASSCHANGED, code, unit, triad);
        EXPECT_EQ(alerts.checkCount(), 1u) << unit << "," << triad;
    }
    EXPECT_EQ(freeUnits(d.player(0)), (Units{{1, 4}}));
}

// Answers come back through the data word: a count is written to an int, a record as its address.
// The return value 1 says that the code was answered here, not that something was written.
TEST(PlayerDataQueries, CountsAndRecordsOfTheGameSettingsAndThePlayers)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(8, TRUE);
    d.player(2).m_nTreasury = 4321;

    // No real count is -1, so the variable shows whether the receiver wrote to it.
    int count = -1;
    EXPECT_EQ(d.send(SIBMSG_GETCOUNT, FOURCC_LEAD, -1, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(d.send(SIBMSG_GETCOUNT, FOURCC_GAME, -1, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 1);

    void* record = nullptr;
    EXPECT_EQ(d.send(SIBMSG_GETDATA, FOURCC_LEAD, 2, reinterpret_cast<LPARAM>(&record)), 1);
    // The address is that of the document's own record, not of a copy. It is asserted because the
    // next line reads through it.
    ASSERT_EQ(record, &d.player(2));
    const LeaderInfo copy(*static_cast<LeaderInfo*>(record));
    EXPECT_EQ(copy.m_nTreasury, 4321);
    EXPECT_EQ(d.send(SIBMSG_GETDATA, FOURCC_GAME, -1, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(record, &d.players.GetGameInfo());

    // CITY and UNIT are the player data's, with nothing in them.
    for (DWORD code : {FOURCC_CITY, FOURCC_UNIT})
    {
        count = -1;
        record = nullptr;
        EXPECT_EQ(d.send(SIBMSG_GETCOUNT, code, -1, reinterpret_cast<LPARAM>(&count)), 1);
        EXPECT_EQ(d.send(SIBMSG_GETDATA, code, 0, reinterpret_cast<LPARAM>(&record)), 1);
        // An empty list leaves the count at -1 instead of writing 0, so a sender has to set its
        // variable before it asks.
        EXPECT_EQ(count, -1);
        EXPECT_EQ(record, nullptr);
    }
    // Others' codes are not answered here (the world, which owns this one, is the sender).
    count = -1;
    EXPECT_EQ(d.send(SIBMSG_GETCOUNT, FOURCC_TILE, -1, reinterpret_cast<LPARAM>(&count), CScenarioChunk::CHUNK_WORLD), 0);
    EXPECT_EQ(count, -1);

    // A player past the list: a failed check and no address.
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    record = nullptr;
    // Index 8 is one past the last of eight players. The result is still 1, so a sender must look
    // at the pointer to learn whether there is a record.
    EXPECT_EQ(d.send(SIBMSG_GETDATA, FOURCC_LEAD, 8, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(record, nullptr);
    // A null data word fails a check of its own, the second of the two counted below.
    EXPECT_EQ(d.send(SIBMSG_GETDATA, FOURCC_LEAD, 0, 0), 1);
    EXPECT_EQ(alerts.checkCount(), 2u);
}

// The new count travels in the message's index. Growing from 3 to 6 keeps player 1's treasury of
// 77 and gives players 3 to 5 the defaults, without a second human player.
TEST(PlayerDataQueries, ThePlayerCountOfTheMapResizesTheListKeepingTheFirstPlayers)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(3, TRUE);
    d.player(1).m_nTreasury = 77;
    EXPECT_EQ(d.send(SIBMSG_SETNUMPLAYERS, FOURCC_WMAP, 6, 0, CScenarioChunk::CHUNK_WORLD), 0);
    ASSERT_EQ(d.players.GetPlayers().GetSize(), 6);
    EXPECT_EQ(d.player(1).m_nTreasury, 77);
    EXPECT_EQ(d.player(5).m_nTreasury, 100);
    EXPECT_FALSE(d.player(5).m_bHuman);

    // Only the map's count with no data word means this.
    d.send(SIBMSG_SETNUMPLAYERS, FOURCC_WMAP, 2, 1);
    d.send(SIBMSG_SETNUMPLAYERS, FOURCC_LEAD, 2, 0);
    EXPECT_EQ(d.players.GetPlayers().GetSize(), 6);
}

// The message works on the array passed in the data word. It grows from 2 to 5 entries, keeps what
// entry 1 held and fills the new ones from the rules, while the document's own three players are
// left alone.
TEST(PlayerDataQueries, ResetPlayersResizesThePagesListAndWithoutOneAnswersWithoutAction)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(3, TRUE);
    CLeaderInfoArray pageCopy;
    pageCopy.SetSize(2);
    pageCopy[1].m_nTreasury = 9;

    EXPECT_EQ(d.send(SIBMSG_RESETPLAYERS, FOURCC_LEAD, 5, reinterpret_cast<LPARAM>(&pageCopy)), 1);
    ASSERT_EQ(pageCopy.GetSize(), 5);
    EXPECT_EQ(pageCopy[1].m_nTreasury, 9);
    EXPECT_EQ(pageCopy[4].m_nTreasury, 100);
    EXPECT_EQ(d.players.GetPlayers().GetSize(), 3);  // the document's players wait for the page's OK

    // No page put its list in: nothing to resize, no alert.
    EXPECT_EQ(d.send(SIBMSG_RESETPLAYERS, FOURCC_LEAD, 7, 0), 1);
    EXPECT_EQ(d.players.GetPlayers().GetSize(), 3);
}

// The players are checked against the settings as they stand when the message arrives, so the
// playable list is changed first. With 1 and 3 playable, race 4 is lost and 1 stays.
TEST(PlayerDataQueries, ValidateRacesGivesPlayersOfRacesNoLongerPlayableAny)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(3, TRUE);
    d.player(0).m_nRace = 1;
    d.player(1).m_nRace = 4;
    d.player(2).m_nRace = LEADER_RACE_RANDOM;
    setPlayableRaces(d.players.GetGameInfo(), {1, 3});
    EXPECT_EQ(d.send(SIBMSG_VALIDATERACES, FOURCC_GAME, -1), 0);
    EXPECT_EQ(d.player(0).m_nRace, 1);
    EXPECT_EQ(d.player(1).m_nRace, LEADER_RACE_ANY);
    EXPECT_EQ(d.player(2).m_nRace, LEADER_RACE_RANDOM);
}

// The query leaves through the player data's own QuerySiblings, which makes it the sender, and the
// sender is passed over. The fake rules part is offered the query once and does not answer it, so
// the result is 0 and the count stays at -1, although the list holds four players.
TEST(PlayerDataQueries, ThePlayerDataIsNeverOfferedItsOwnQueries)
{
    // Its own question for the player count would otherwise be answered by itself.
    PlayerDataDocument d;
    d.players.ResetPlayers(4, TRUE);
    int count = -1;
    CMessageData md;
    md.SetData(FOURCC_LEAD, &count);
    EXPECT_EQ(d.players.QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&md)), 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(d.fake.offeredCount(SIBMSG_GETCOUNT, FOURCC_LEAD), 1u);
}
