/*
 * Moves one world-size record between its fields and a stream. The two directions list the same
 * fields in the same sequence, so a field added or moved in one must change alike in the other.
 */
#include "gamedata/worldsize.h"

#include "gamedata/check.h"

void WorldSize::setName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szName.set(pszName);
}

int WorldSize::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeInt(m_nNumCities);
    w.writeInt(m_nTechRate);
    w.writeBytes(m_abyCarried, CARRIED_BYTES);
    w.writeText(m_szName);
    // Height before width: the file's order.
    w.writeInt(m_nHeight);
    w.writeInt(m_nMinStartDistance);
    w.writeInt(m_nNumPlayers);
    w.writeInt(m_nWidth);
    // No single write is checked; finish() gives one result for the whole record.
    return w.finish();
}

int WorldSize::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readInt(m_nNumCities);
    r.readInt(m_nTechRate);
    r.readBytes(m_abyCarried, CARRIED_BYTES);
    r.readText(m_szName);
    r.readInt(m_nHeight);
    r.readInt(m_nMinStartDistance);
    r.readInt(m_nNumPlayers);
    r.readInt(m_nWidth);
    return r.finish();
}
