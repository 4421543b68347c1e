/*
 * Works out a culture ratio as a whole percentage and stores it with its two terms. save and load
 * carry all three as separate fields.
 */
#include "gamedata/culturalopinion.h"

#include <climits>

int CulturalOpinion::ratioPercentage(int nFirst, int nSecond)
{
    if (nSecond < 1)
        nSecond = 1;
    // The added half makes the truncating conversion round: 2 to 3 gives 66.67 + 0.5 = 67.17, so
    // 67.
    const float f = 100.0f * float(nFirst) / float(nSecond) + 0.5f;
    // Out-of-range terms must not make the conversion undefined.
    if (f >= 2147483648.0f)
        return INT_MAX;
    // -2^31 fits an int, so only values below it are caught; 2^31 does not, hence >= above.
    if (f < -2147483648.0f)
        return INT_MIN;
    return int(f);
}

void CulturalOpinion::setRatio(int nFirst, int nSecond)
{
    m_nRatioFirst = nFirst;
    m_nRatioSecond = nSecond;
    m_nRatioPercentage = ratioPercentage(nFirst, nSecond);
}

int CulturalOpinion::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szAttitude);
    w.writeInt(m_nPropagandaChance);
    w.writeInt(m_nRatioPercentage);
    // The second term precedes the first, the reverse of setRatio's arguments.
    w.writeInt(m_nRatioSecond);
    w.writeInt(m_nRatioFirst);
    w.writeInt(m_nResist1);
    w.writeInt(m_nResist2);
    return w.finish();
}

int CulturalOpinion::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szAttitude);
    r.readInt(m_nPropagandaChance);
    r.readInt(m_nRatioPercentage);
    r.readInt(m_nRatioSecond);
    r.readInt(m_nRatioFirst);
    r.readInt(m_nResist1);
    r.readInt(m_nResist2);
    return r.finish();
}
