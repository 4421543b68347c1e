/*
 * Gives one advance its defaults, guards its setters and moves it to and from a stream. The record
 * carries plain values with no field tags, so save and load must name the same fields in the same
 * order. A prerequisite slot holds the index of another advance or TECH_NONE.
 */
#include "gamedata/tech.h"

#include "gamedata/check.h"

void Tech::TechInit()
{
    m_dwDataLength = 0;
    m_szName.set("Tech Name");
    m_szLexKey.set("");
    m_nCost = 0;
    m_nEra = -1;
    m_nIconIndex = 0;
    m_nX = 0;
    m_nY = 0;
    for (int32_t& n : m_anPreq)
        n = TECH_NONE;
    m_dwFlags = 0;
}

void Tech::setName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szName.set(pszName);
}

void Tech::setLexKey(const char* pszKey)
{
    GD_CHECK(pszKey != NULL);
    m_szLexKey.set(pszKey);
}

int Tech::getPreq(int prerequisite) const
{
    GD_CHECK(( prerequisite >= 0 ) && ( prerequisite < TECH_PREQ_NUM ));
    return m_anPreq[prerequisite];
}

void Tech::setPreq(int nWhichPreq, int nPreq)
{
    GD_CHECK(( nWhichPreq >= 0 ) && ( nWhichPreq < TECH_PREQ_NUM ));
    // TECH_NONE empties a slot. The length of the advances list is not known here, so no upper
    // bound is tested.
    GD_CHECK(nPreq >= TECH_NONE);
    m_anPreq[nWhichPreq] = nPreq;
}

int Tech::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeInt(m_nCost);
    w.writeInt(m_nEra);
    w.writeInt(m_nIconIndex);
    w.writeInt(m_nX);
    w.writeInt(m_nY);
    w.writeIntArray(m_anPreq, TECH_PREQ_NUM);
    w.writeUint(m_dwFlags);
    return w.finish();
}

int Tech::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    // No defaults are set first: a field that a short record does not reach keeps its earlier
    // value.
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readInt(m_nCost);
    r.readInt(m_nEra);
    r.readInt(m_nIconIndex);
    r.readInt(m_nX);
    r.readInt(m_nY);
    r.readIntArray(m_anPreq, TECH_PREQ_NUM);
    r.readUint(m_dwFlags);
    return r.finish();
}
