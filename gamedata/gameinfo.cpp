/*
 * Holds the scenario's flags, option mask and list of playable races, where an empty list means no
 * restriction. The list length is stored ahead of its entries, so load must size the list before
 * it can read them.
 */
#include "gamedata/gameinfo.h"

#include <algorithm>

void GameInfo::init()
{
    m_bDefaultRules = TRUE;
    m_bDefaultVictory = TRUE;
    setNumPlayableRaces(0);
    m_dwOptions = 0;
}

void GameInfo::setNumPlayableRaces(int nNum)
{
    GD_CHECK(nNum >= 0);
    m_anPlayableRaces.assign(size_t(nNum), RACE_NONE);
}

bool GameInfo::isRacePlayable(int nRace) const
{
    GD_CHECK(nRace > RACE_NONE);
    // A list that holds only RACE_NONE is not empty, so no race is playable until setPlayableRace
    // fills it.
    return m_anPlayableRaces.empty() ||
           std::find(m_anPlayableRaces.begin(), m_anPlayableRaces.end(), nRace) != m_anPlayableRaces.end();
}

void GameInfo::removePlayableRace(int iRace)
{
    GD_CHECK(iRace > RACE_NONE);
    // A file may hold a race twice; every copy goes, so the list holds exactly the others.
    std::erase(m_anPlayableRaces, iRace);
}

bool GameInfo::operator==(const GameInfo& other) const
{
    return m_bDefaultRules == other.m_bDefaultRules && m_bDefaultVictory == other.m_bDefaultVictory &&
           m_dwOptions == other.m_dwOptions && m_anPlayableRaces == other.m_anPlayableRaces;
}

int GameInfo::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeBool(m_bDefaultRules);
    w.writeBool(m_bDefaultVictory);
    w.writeInt(getNumPlayableRaces());
    w.writeIntArray(m_anPlayableRaces.data(), m_anPlayableRaces.size());
    w.writeUint(m_dwOptions);
    return w.finish();
}

int GameInfo::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    uint32_t dwDataLength = 0;
    RecordReader r(pfiFile, dwDataLength);
    r.readBool(m_bDefaultRules);
    r.readBool(m_bDefaultVictory);
    int32_t nNum = getNumPlayableRaces();
    if (r.readCount(nNum, 4))
        setNumPlayableRaces(nNum);
    // When the entries do not fit, they are skipped and a newly sized list stays at RACE_NONE. The
    // product is widened to 64 bits first so that it cannot wrap.
    if (!m_anPlayableRaces.empty() && r.fits(uint64_t(m_anPlayableRaces.size()) * 4))
        r.readIntArray(m_anPlayableRaces.data(), m_anPlayableRaces.size());
    r.readUint(m_dwOptions);
    return r.finish();
}
