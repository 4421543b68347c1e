/*
 * Writes and reads one experience level record: a 32-byte name, then two integers, in an order
 * save and load must share.
 */
#include "gamedata/experiencelevel.h"

int ExperienceLevel::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szName);
    w.writeInt(m_nHitPoints);
    w.writeInt(m_nRetreatBonus);
    return w.finish();
}

int ExperienceLevel::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szName);
    r.readInt(m_nHitPoints);
    r.readInt(m_nRetreatBonus);
    return r.finish();
}
