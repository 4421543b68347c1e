#pragma once
// GameInfo: the scenario-wide game settings: default rules and victory flags, the playable races
// and the chosen victory conditions and game rules.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

// Bits of the option mask.
enum GameOptions : uint32_t
{
    GAME_VICTORY_DOMINATION = 1u << 0,
    GAME_VICTORY_SPACE_RACE = 1u << 1,
    GAME_VICTORY_DIPLOMATIC = 1u << 2,
    GAME_VICTORY_CONQUEST = 1u << 3,
    GAME_VICTORY_CULTURAL = 1u << 4,
    GAME_RULE_RACE_SPECIFIC_ABILITIES = 1u << 5,
    GAME_RULE_CULTURALLY_LINKED_START = 1u << 6,
    GAME_RULE_RESTARTING_PLAYERS = 1u << 7,
    GAME_RULE_PRESERVE_RANDOM_SEED = 1u << 8,
    GAME_VICTORY_MASK = 0x1Fu,
    GAME_RULE_MASK = 0x1E0u
};

class GameInfo
{
public:
    GameInfo() { init(); }

    // Both flags on, every race playable, no options.
    void init();

    // A fresh list of nNum entries, each -1.
    void setNumPlayableRaces(int nNum);
    int getNumPlayableRaces() const { return int(m_anPlayableRaces.size()); }
    int getPlayableRace(int nIndex) const
    {
        GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumPlayableRaces() ));
        return m_anPlayableRaces[size_t(nIndex)];
    }
    void setPlayableRace(int nIndex, int nRace)
    {
        GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumPlayableRaces() ));
        m_anPlayableRaces[size_t(nIndex)] = nRace;
    }
    // True when the list is empty (every race playable) or holds nRace.
    bool isRacePlayable(int nRace) const;
    // Drops iRace from the list (every copy of it); an emptied list makes every race playable.
    void removePlayableRace(int iRace);

    // Flags, count, mask and every entry position by position.
    bool operator==(const GameInfo& other) const;

    // One record (payload 16 + 4 x races). 0 on success; save is nonzero when a write fell short,
    // load when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    BOOL_WIN32 m_bDefaultRules = TRUE;
    BOOL_WIN32 m_bDefaultVictory = TRUE;
    uint32_t m_dwOptions = 0;  // GameOptions bits

private:
    std::vector<int32_t> m_anPlayableRaces;
};
