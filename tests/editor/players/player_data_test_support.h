/*
 * Gives tests a real document whose rules come from a fake part, and converts the counted lists in
 * player and game records to plain vectors and back. A test builds a PlayerDataDocument, adjusts
 * its fake, acts on the players directly or through send, and reads the outcome with the list
 * helpers.
 */
#pragma once
// A document with a fake rules part, for the player data's tests.
#include <initializer_list>
#include <utility>
#include <vector>

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/players/player_data.h"
#include "tests/editor/document/fake_rules_part.h"

struct PlayerDataDocument
{
    PlayerDataDocument() : fake(FakeRulesPart::of(doc)), players(doc.GetPlayerData())
    {
        fake.rules.setValue(RULES_STARTING_TREASURY, 100);
        fake.rules.setValue(RULES_START_UNIT_1, 4);
        fake.rules.setValue(RULES_START_UNIT_2, 7);
        fake.defaultGovernment = 1;
    }

    // A message from another part (the rules sheet unless told), through the document.
    LRESULT send(UINT nMessage, DWORD dwFourCC, int nIndex, LPARAM data = 0,
                 CScenarioChunk::EChunkTypes eSender = CScenarioChunk::CHUNK_RULES)
    {
        // The message is a local object passed by address, so that address is good only until
        // QuerySiblings returns.
        CMessageData md;
        md.SetData(dwFourCC, data, nIndex);
        return doc.QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&md), eSender);
    }

    LeaderInfo& player(int i) { return players.GetPlayers()[i]; }

    // Members are built in this order: fake and players refer to objects reached through doc, so
    // doc must come before them. Destruction runs backwards, so scope outlives the document.
    FakeRulesScope scope;
    COrv3EditDoc doc;
    FakeRulesPart& fake;
    CPlayerData& players;
};

// The free units as {count, unit} pairs.
inline std::vector<std::pair<int, int>> freeUnits(const LeaderInfo& player)
{
    std::vector<std::pair<int, int>> units;
    for (int i = 0; i < player.getNumFreeUnits(); ++i)
    {
        int nCount = 0;
        const int nUnit = player.getFreeUnit(i, &nCount);
        units.emplace_back(nCount, nUnit);
    }
    return units;
}

inline void setFreeUnits(LeaderInfo& player, std::initializer_list<std::pair<int, int>> units)
{
    // The count comes first, since setFreeUnit then fills slots by index.
    player.setNumFreeUnits(int(units.size()));
    int i = 0;
    for (const auto& [count, unit] : units)
        player.setFreeUnit(i++, count, unit);
}

inline std::vector<int> freeTechs(const LeaderInfo& player)
{
    std::vector<int> techs;
    for (int i = 0; i < player.getNumFreeTechs(); ++i)
        techs.push_back(player.getFreeTech(i));
    return techs;
}

inline void setFreeTechs(LeaderInfo& player, std::initializer_list<int> techs)
{
    player.setNumFreeTechs(int(techs.size()));
    int i = 0;
    for (int tech : techs)
        player.setFreeTech(i++, tech);
}

inline std::vector<int> playableRaces(const GameInfo& game)
{
    std::vector<int> races;
    for (int i = 0; i < game.getNumPlayableRaces(); ++i)
        races.push_back(game.getPlayableRace(i));
    return races;
}

inline void setPlayableRaces(GameInfo& game, std::initializer_list<int> races)
{
    game.setNumPlayableRaces(int(races.size()));
    int i = 0;
    for (int race : races)
        game.setPlayableRace(i++, race);
}
