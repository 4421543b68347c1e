/*
 * Writes and reads one espionage mission record. Fields are known by position alone (128 + 64 + 32
 * + 4 + 4 = 232 bytes), so save and load must change together.
 */
#include "gamedata/espionagemission.h"

int EspionageMission::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szDescription);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeUint(m_dwPerformers);
    w.writeInt(m_nBaseCost);
    return w.finish();
}

int EspionageMission::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szDescription);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readUint(m_dwPerformers);
    r.readInt(m_nBaseCost);
    return r.finish();
}
