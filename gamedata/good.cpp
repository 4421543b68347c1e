/*
 * Resets, writes and reads back one good's record; save and load walk the same fields in the same
 * order, so a field added to one must go into the other at the same place.
 */
#include "gamedata/good.h"

void Good::GoodInit()
{
    // The constructor comes through here too; on a used record this also sets the length counter
    // back to 0.
    m_dwDataLength = 0;
    m_szName.set("Good Name");
    m_szLexKey.set("");
    m_eType = GOOD_BONUS;
    m_nAppearanceRatio = 0;
    m_nDisappearanceProbability = 0;
    m_nIconIndex = 0;
    m_nTechPreq = TECH_NONE;
    for (int32_t& n : m_anBonus)
        n = 0;
}

int Good::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeEnum(m_eType);
    w.writeInt(m_nAppearanceRatio);
    w.writeInt(m_nDisappearanceProbability);
    w.writeInt(m_nIconIndex);
    w.writeInt(m_nTechPreq);
    w.writeIntArray(m_anBonus, NUM_RESOURCES);
    return w.finish();
}

int Good::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readEnum(m_eType);
    r.readInt(m_nAppearanceRatio);
    r.readInt(m_nDisappearanceProbability);
    r.readInt(m_nIconIndex);
    r.readInt(m_nTechPreq);
    r.readIntArray(m_anBonus, NUM_RESOURCES);
    return r.finish();
}
