/*
 * Writes and reads one citizen record field by field. The payload holds no tags (4 + 3 x 32 + 4 +
 * 12 = 116 bytes), so save and load must keep the same order.
 */
#include "gamedata/citizentype.h"

int CitizenType::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeBool(m_bDefault);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeText(m_szPluralName);
    w.writeInt(m_nPreq);
    w.writeIntArray(m_anBonus, NUM_TRADE_BENEFITS);
    return w.finish();
}

int CitizenType::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readBool(m_bDefault);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readText(m_szPluralName);
    r.readInt(m_nPreq);
    r.readIntArray(m_anBonus, NUM_TRADE_BENEFITS);
    return r.finish();
}
