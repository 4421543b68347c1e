/*
 * Holds what one worker job takes and needs, and moves it to and from a stream. A new record takes
 * one turn and needs neither an advance nor a good. The setters admit the NONE values, which mark
 * an unused requirement, and save and load must keep one common field order.
 */
#include "gamedata/terraformimprovement.h"

#include "gamedata/check.h"

TerraformImprovement::TerraformImprovement()
    : m_dwDataLength(0), m_nTurns(1), m_nTechPreq(TECH_NONE), m_anGoodPreq{GOOD_NONE, GOOD_NONE}
{
}

bool TerraformImprovement::requiresResource(int iGood) const
{
    // GOOD_NONE is refused because it would match an unused slot. With slots {3, GOOD_NONE}, good
    // 3 gives true and good 5 gives false.
    GD_CHECK(iGood > GOOD_NONE);
    for (int i = 0; i < TFRM_GOOD_NUM; ++i)
        if (m_anGoodPreq[i] == iGood)
            return true;
    return false;
}

void TerraformImprovement::setName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szName.set(pszName);
}

void TerraformImprovement::setLexKey(const char* pszKey)
{
    GD_CHECK(pszKey != NULL);
    m_szLexKey.set(pszKey);
}

void TerraformImprovement::setOrder(const char* pszOrder)
{
    GD_CHECK(pszOrder != NULL);
    m_szOrder.set(pszOrder);
}

void TerraformImprovement::setTechPreq(int nPreq)
{
    GD_CHECK(nPreq >= TECH_NONE);
    m_nTechPreq = nPreq;
}

int TerraformImprovement::getGoodPreq(int nWhich) const
{
    GD_CHECK(( nWhich >= 0 ) && ( nWhich < TFRM_GOOD_NUM ));
    return m_anGoodPreq[nWhich];
}

void TerraformImprovement::setGoodPreq(int nWhich, int nGood)
{
    GD_CHECK(( nWhich >= 0 ) && ( nWhich < TFRM_GOOD_NUM ));
    GD_CHECK(nGood >= GOOD_NONE);
    m_anGoodPreq[nWhich] = nGood;
}

int TerraformImprovement::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeInt(m_nTurns);
    w.writeInt(m_nTechPreq);
    w.writeIntArray(m_anGoodPreq, TFRM_GOOD_NUM);
    // The order word follows the numbers instead of standing with the other two texts; load reads
    // it at the same place.
    w.writeText(m_szOrder);
    return w.finish();
}

int TerraformImprovement::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readInt(m_nTurns);
    r.readInt(m_nTechPreq);
    r.readIntArray(m_anGoodPreq, TFRM_GOOD_NUM);
    r.readText(m_szOrder);
    return r.finish();
}
