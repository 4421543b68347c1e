#include "editor/players/player_data.h"

#include <algorithm>

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "framework/core/diagnostics.h"
#include "gamedata/rules.h"
#include "gamedata/worldmap.h"

CPlayerData::CPlayerData()
{
    m_Loaded.setAll(CScenarioChunk::SUBCHUNK_ALL);
    ClearLoaded();
}

CPlayerData::~CPlayerData() = default;

void CPlayerData::SetDocument(COrv3EditDoc* pDoc)
{
    ASSERT(pDoc != nullptr);
    m_pDoc = pDoc;
}

BOOL CPlayerData::Init()
{
    // Without a palette the players page shows an empty swatch for that colour; the document is
    // usable all the same, so the missing file (reported by its sheet) does not fail the set-up.
    LoadTeamColorPalettes();
    return TRUE;
}

BOOL CPlayerData::OnNewDocument()
{
    WorldMap* pWorld = nullptr;
    CMessageData md;
    md.SetData(FOURCC_WMAP, &pWorld);
    QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&md));
    ASSERT(pWorld != nullptr);

    ResetGameInfo();
    ResetPlayers(pWorld ? pWorld->getNumPlayers() : 1, TRUE);
    return TRUE;
}

void CPlayerData::ResetGameInfo()
{
    m_GameInfo.init();
}

void CPlayerData::ResetPlayers(int nPlayers, BOOL bAll)
{
    ResetPlayers(m_Players, nPlayers, bAll);
}

void CPlayerData::ResetPlayers(CLeaderInfoArray& players, int nPlayers, BOOL bAll)
{
    // The count comes from the map or a page; a list of no players, or of more than the game
    // sets up, is never made.
    ASSERT(nPlayers >= 1 && nPlayers <= kMaxPlayers);
    nPlayers = std::clamp(nPlayers, 1, kMaxPlayers);

    Rules* pRules = nullptr;
    CMessageData md;
    md.SetData(FOURCC_RULE, &pRules, -1);
    QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&md));
    ASSERT(pRules != nullptr);
    const int nDefaultGovernment = QueryDefaultGovernment();

    if (bAll)
        players.RemoveAll();
    const int nFirstNew = bAll ? 0 : std::min(players.GetSize(), nPlayers);
    players.SetSize(nPlayers);

    const int nTreasury = pRules ? std::clamp(pRules->getValue(RULES_STARTING_TREASURY), 0, LEADER_TREASURY_MAX) : 0;
    const int nUnit1 = pRules ? pRules->getValue(RULES_START_UNIT_1) : -1;
    const int nUnit2 = pRules ? pRules->getValue(RULES_START_UNIT_2) : -1;
    for (int i = nFirstNew; i < nPlayers; ++i)
    {
        LeaderInfo& player = players[i];
        player.init(i == 0);
        player.m_nTreasury = nTreasury;
        player.m_nGovernment = nDefaultGovernment;
        const int nUnits = (nUnit1 != -1) + (nUnit2 != -1);
        player.setNumFreeUnits(nUnits);
        int nEntry = 0;
        for (int nUnit : {nUnit1, nUnit2})
            if (nUnit != -1)
                player.setFreeUnit(nEntry++, 1, nUnit);
    }
}

void CPlayerData::ValidateRaces()
{
    for (int i = 0; i < m_Players.GetSize(); ++i)
    {
        LeaderInfo& player = m_Players[i];
        if (player.m_nRace >= 0 && !m_GameInfo.isRacePlayable(player.m_nRace))
            player.m_nRace = LEADER_RACE_ANY;
    }
}

void CPlayerData::ValidatePlayableRaces()
{
    // Every race number past the list goes (a file may hold any number, so they are removed by
    // value, not by counting down from the largest).
    const int nRaces = QueryCount(FOURCC_RACE);
    for (int i = m_GameInfo.getNumPlayableRaces() - 1; i >= 0; --i)
    {
        if (i >= m_GameInfo.getNumPlayableRaces())
            continue;
        const int nRace = m_GameInfo.getPlayableRace(i);
        if (nRace >= nRaces)
            m_GameInfo.removePlayableRace(nRace);
    }
    ValidateRaces();
}

void CPlayerData::ValidatePlayerData()
{
    const int nLevels = QueryCount(FOURCC_DIFF);
    const int nEras = QueryCount(FOURCC_ERAS);
    const int nGovernments = QueryCount(FOURCC_GOVT);
    const int nUnitTypes = QueryCount(FOURCC_PRTO);
    const int nAdvances = QueryCount(FOURCC_TECH);
    const int nDefaultGovernment = QueryDefaultGovernment();

    for (int i = 0; i < m_Players.GetSize(); ++i)
    {
        LeaderInfo& player = m_Players[i];
        // -1 is "no government"; anything else must name one.
        if (player.m_nGovernment >= nGovernments || player.m_nGovernment < GOVERNMENT_TYPE_NONE)
            player.m_nGovernment = nDefaultGovernment;
        // The number of eras itself is the players page's "Future Era".
        if (player.m_nEra > nEras || player.m_nEra < 0)
            player.m_nEra = 0;
        // "Any" is no level of the list and stays; another level the list no longer has becomes
        // the hardest one left (with no levels at all, "Any").
        if (player.m_nDifficulty != LEADER_DIFFICULTY_ANY && (player.m_nDifficulty >= nLevels || player.m_nDifficulty < 0))
            player.m_nDifficulty = nLevels > 0 ? nLevels - 1 : LEADER_DIFFICULTY_ANY;
        // Removing an entry moves the next one into its place, which is examined next.
        for (int j = 0; j < player.getNumFreeUnits();)
        {
            const int nUnit = player.getFreeUnit(j, nullptr);
            if (nUnit >= nUnitTypes || nUnit < 0)
                player.removeFreeUnit(j);
            else
                ++j;
        }
        if (player.m_bCustomLeader)
            for (int j = 0; j < player.getNumFreeTechs();)
            {
                const int nTech = player.getFreeTech(j);
                if (nTech >= nAdvances || nTech < 0)
                    player.removeFreeTech(j);
                else
                    ++j;
            }
    }
    ValidatePlayableRaces();
}

void CPlayerData::SetLoaded(DWORD dwFlags)
{
    m_Loaded.setSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS,
                              m_Loaded.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS) | dwFlags);
}

LRESULT CPlayerData::QuerySiblings(UINT nMessage, LPARAM lParam)
{
    if (!AFX_CHECK(m_pDoc != nullptr))
        return 0;
    return m_pDoc->QuerySiblings(nMessage, lParam, CScenarioChunk::CHUNK_PLAYERS);
}

int CPlayerData::QueryCount(DWORD dwFourCC)
{
    int nCount = 0;
    CMessageData md;
    md.SetData(dwFourCC, &nCount, -1);
    if (!QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&md)))
        return 0;
    return std::max(nCount, 0);
}

int CPlayerData::QueryDefaultGovernment()
{
    int nGovernment = GOVERNMENT_TYPE_NONE;
    CMessageData md;
    md.SetData(FOURCC_GOVT, &nGovernment, -1);
    QuerySiblings(SIBMSG_GETDEFAULT, reinterpret_cast<LPARAM>(&md));
    return nGovernment;
}
