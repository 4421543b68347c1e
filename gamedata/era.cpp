/*
 * Keeps a fixed array of five name slots with a count of those in use, and stores both in the era
 * record. Names are appended at the count, and lookups are checked against it.
 */
#include "gamedata/era.h"

#include <algorithm>

void Era::resetWiseMenNames()
{
    m_nNumActiveWiseMenNames = 0;
    for (auto& name : m_aszWiseMenNames)
        name.clearFirstByte();
}

void Era::addWiseMenName(const char* pszName)
{
    GD_CHECK(getNumActiveWiseMenNames() < ERAS_WISE_MEN_NAME_MAX);
    GD_CHECK(pszName != NULL);
    m_aszWiseMenNames[m_nNumActiveWiseMenNames].set(pszName);
    ++m_nNumActiveWiseMenNames;
}

const char* Era::getWiseMenName(int nIndex) const
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumActiveWiseMenNames() ));
    return m_aszWiseMenNames[nIndex].c_str();
}

int Era::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    // All five slots are written, used or not, so the record keeps its fixed length: 64 + 32 + 5 x
    // 32 + 4 = 260 bytes.
    for (const auto& name : m_aszWiseMenNames)
        w.writeText(name);
    w.writeInt(m_nNumActiveWiseMenNames);
    return w.finish();
}

int Era::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    // The five names are one field: all or none.
    char abyNames[ERAS_WISE_MEN_NAME_MAX * WISE_MAN_WIDTH];
    if (r.readBytes(abyNames, sizeof abyNames))
        for (int i = 0; i < ERAS_WISE_MEN_NAME_MAX; ++i)
            std::copy_n(abyNames + i * WISE_MAN_WIDTH, WISE_MAN_WIDTH, m_aszWiseMenNames[i].bytes);
    // getWiseMenName checks an index only against this count, so a larger one would let it read
    // past the array.
    if (r.readInt(m_nNumActiveWiseMenNames))
        m_nNumActiveWiseMenNames = std::clamp(m_nNumActiveWiseMenNames, 0, ERAS_WISE_MEN_NAME_MAX);
    return r.finish();
}
