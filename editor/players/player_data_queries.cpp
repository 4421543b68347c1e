// The player data's answers to sibling messages, and the renumbering of the players' references
// when a rules record goes.
#include <algorithm>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/players/player_data.h"
#include "framework/core/diagnostics.h"
#include "gamedata/proto.h"

// Requests (a fill, a list resize, a count, a record) answer 1 when they accept the tag. Notices
// such as a new player count or a deletion answer 0 even when they were acted on.
LRESULT CPlayerData::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    auto* pData = reinterpret_cast<CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr))
        return 0;
    const DWORD dwFourCC = pData->GetFourCC();
    const int nIndex = pData->GetIndex();

    switch (nMessage)
    {
    // The new number of players comes in the index; the players page sends it this way, with a
    // data value of 0, before it writes its copy back.
    case SIBMSG_SETNUMPLAYERS:
        if (dwFourCC == FOURCC_WMAP && pData->GetDataParm() == 0)
            ResetPlayers(nIndex, FALSE);
        return 0;

    case SIBMSG_FILLTEAMCOLORCOMBO:
        if (dwFourCC != FOURCC_LEAD)
            return 0;
        // FALSE leaves the text out of the entries: the pop-up shows swatches alone.
        FillWithTeamColorPalettes(pData->GetDataPtr<CComboBoxEx>(), FALSE);
        return 1;

    case SIBMSG_RESETPLAYERS:
        if (dwFourCC != FOURCC_LEAD)
            return 0;
        // The players page puts its working list into the message on the way; without that page
        // there is no list to resize, and the document's own players are not the ones meant.
        if (auto* pPlayers = pData->GetDataPtr<CLeaderInfoArray>())
            ResetPlayers(*pPlayers, nIndex, FALSE);
        return 1;

    case SIBMSG_VALIDATERACES:
        if (dwFourCC == FOURCC_GAME)
            ValidateRaces();
        return 0;

    case SIBMSG_UNITCLASSCHANGED:
        if (AFX_CHECK(dwFourCC == FOURCC_PRTO) && AFX_CHECK(nIndex >= 0) &&
            AFX_CHECK(pData->GetDataParm() >= TRIAD_LAND && pData->GetDataParm() < NUM_TRIAD))
            OnUnitClassChanged(nIndex, int(pData->GetDataParm()));
        return 0;

    case SIBMSG_RECORDDELETED:
        OnRecordDeleted(dwFourCC, nIndex);
        return 0;

    case SIBMSG_GETCOUNT:
    {
        int nCount;
        if (dwFourCC == FOURCC_GAME)
            nCount = 1;
        else if (dwFourCC == FOURCC_LEAD)
            nCount = m_Players.GetSize();
        else if (dwFourCC == FOURCC_CITY || dwFourCC == FOURCC_UNIT)
            return 1;  // the player sections nothing reads: owned, but no records to count
        else
            return 0;
        // The count goes out through the pointer; the return value says only that the section
        // belongs here.
        if (auto* pCount = pData->GetDataPtr<int>(); AFX_CHECK(pCount != nullptr))
            *pCount = nCount;
        return 1;
    }

    case SIBMSG_GETDATA:
    {
        // Claimed without touching the caller's pointer: a caller has to null it beforehand to see
        // that no record came.
        if (dwFourCC == FOURCC_CITY || dwFourCC == FOURCC_UNIT)
            return 1;
        if (dwFourCC != FOURCC_GAME && dwFourCC != FOURCC_LEAD)
            return 0;
        auto* ppRecord = pData->GetDataPtr<void*>();
        if (!AFX_CHECK(ppRecord != nullptr))
            return 1;
        // The caller gets the address of the live record, not a copy: writing through it changes
        // the document's players at once. A bad index leaves the caller's pointer as it was.
        if (dwFourCC == FOURCC_GAME)
            *ppRecord = &m_GameInfo;
        else if (AFX_CHECK(nIndex >= 0 && nIndex < m_Players.GetSize()))
            *ppRecord = &m_Players[nIndex];
        return 1;
    }

    default:
        return 0;
    }
}

void CPlayerData::OnUnitClassChanged(int nUnit, int nClass)
{
    // The players start with land units only.
    if (nClass == TRIAD_LAND)
        return;
    for (int i = 0; i < m_Players.GetSize(); ++i)
    {
        LeaderInfo& player = m_Players[i];
        // j moves on only when nothing was removed, because the next entry slides into the freed
        // place. With units 5, 7, 7 and unit 7 changed, both sevens go at j = 1.
        for (int j = 0; j < player.getNumFreeUnits();)
        {
            if (player.getFreeUnit(j, nullptr) == nUnit)
                player.removeFreeUnit(j);
            else
                ++j;
        }
    }
}

void CPlayerData::OnRecordDeleted(DWORD dwFourCC, int nDeleted)
{
    // A negative index names no record. Let through, it would lower each reference of 0 or more,
    // as these all compare greater.
    if (nDeleted < 0)
        return;

    if (dwFourCC == FOURCC_PRTO)
    {
        for (int i = 0; i < m_Players.GetSize(); ++i)
        {
            LeaderInfo& player = m_Players[i];
            for (int j = 0; j < player.getNumFreeUnits();)
            {
                // The count is fetched because setFreeUnit writes both values: with unit 3
                // deleted, two of unit 5 become two of unit 4, and unit 2 stays.
                int nCount = 0;
                const int nUnit = player.getFreeUnit(j, &nCount);
                if (nUnit == nDeleted)
                {
                    player.removeFreeUnit(j);
                    continue;
                }
                if (nUnit > nDeleted)
                    player.setFreeUnit(j, nCount, nUnit - 1);
                ++j;
            }
        }
    }
    else if (dwFourCC == FOURCC_TECH)
    {
        for (int i = 0; i < m_Players.GetSize(); ++i)
        {
            LeaderInfo& player = m_Players[i];
            for (int j = 0; j < player.getNumFreeTechs();)
            {
                const int nTech = player.getFreeTech(j);
                if (nTech == nDeleted)
                {
                    player.removeFreeTech(j);
                    continue;
                }
                if (nTech > nDeleted)
                    player.setFreeTech(j, nTech - 1);
                ++j;
            }
        }
    }
    else if (dwFourCC == FOURCC_GOVT)
    {
        // The default is asked once, when the first player of the deleted government is met: by
        // then the governments list no longer holds it.
        bool bAsked = false;
        int nDefault = GOVERNMENT_TYPE_NONE;
        for (int i = 0; i < m_Players.GetSize(); ++i)
        {
            LeaderInfo& player = m_Players[i];
            if (player.m_nGovernment == nDeleted)
            {
                if (!bAsked)
                {
                    nDefault = QueryDefaultGovernment();
                    bAsked = true;
                }
                // The answer is already a number in the shortened list, so it is not lowered like
                // the later governments.
                player.m_nGovernment = nDefault;
            }
            else if (player.m_nGovernment > nDeleted)
                --player.m_nGovernment;
        }
    }
    else if (dwFourCC == FOURCC_RACE)
    {
        // "Any" and "Random" are no race of the list and keep their values.
        for (int i = 0; i < m_Players.GetSize(); ++i)
        {
            LeaderInfo& player = m_Players[i];
            // Left alone, the number would name the race that moved into the deleted one's place.
            if (player.m_nRace == nDeleted)
                player.m_nRace = LEADER_RACE_ANY;
            else if (player.m_nRace > nDeleted)
                --player.m_nRace;
        }
        // The deleted race has to go before the others are lowered. With races 4 and 5 playable
        // and 4 deleted, the list becomes 5, then 4; lowered first, it would hold 4 twice.
        m_GameInfo.removePlayableRace(nDeleted);
        for (int i = 0; i < m_GameInfo.getNumPlayableRaces(); ++i)
            if (const int nRace = m_GameInfo.getPlayableRace(i); nRace > nDeleted)
                m_GameInfo.setPlayableRace(i, nRace - 1);
    }
}
