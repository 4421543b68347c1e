/*
 * Keeps a continent's kind and size valid while it is copied, reset, saved and loaded. Copying
 * goes through setSize, so a negative size in the source stops the program.
 */
#include "gamedata/continent.h"

#include "gamedata/check.h"
#include "gamedata/recordio.h"

Continent& Continent::operator=(const Continent& other)
{
    setSize(other.m_nSize);
    m_eKind = other.m_eKind != CONT_WATER ? CONT_LAND : CONT_WATER;
    return *this;
}

void Continent::init(int water)
{
    m_eKind = water == 0 ? CONT_LAND : CONT_WATER;
    m_nSize = 0;
}

void Continent::setSize(int nSize)
{
    GD_CHECK(nSize >= 0);
    m_nSize = nSize;
}

int Continent::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeEnum(m_eKind);
    w.writeInt(m_nSize);
    return w.finish();
}

int Continent::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    // A rejected size below leaves the 0 set here, not the size held before the load.
    init(0);
    uint32_t dwRemaining = 0;
    RecordReader r(pfiFile, dwRemaining);
    r.readEnum(m_eKind);
    int32_t nSize = 0;
    // A negative size would stop the program the first time the continent is copied.
    if (r.readInt(nSize) && nSize >= 0)
        m_nSize = nSize;
    return r.finish();
}
