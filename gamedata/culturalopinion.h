#pragma once
// CulturalOpinion: the rules record of one cultural opinion with its culture ratio.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

// A plain value: copying copies every member.
class CulturalOpinion
{
public:
    // 100 x first / second to the nearest integer, in single precision as the game works it out.
    // A second term below 1 (only a file can hold one) counts as 1.
    static int ratioPercentage(int nFirst, int nSecond);

    const char* getAttitude() const { return m_szAttitude.c_str(); }
    void setAttitude(const char* pszAttitude)
    {
        GD_CHECK(pszAttitude != NULL);
        m_szAttitude.set(pszAttitude);
    }
    int getRatioFirst() const { return m_nRatioFirst; }
    int getRatioSecond() const { return m_nRatioSecond; }
    int getRatioPercentage() const { return m_nRatioPercentage; }
    // Sets both terms and works out the percentage.
    void setRatio(int nFirst, int nSecond);

    // One record (payload 88 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record. Load keeps the stored percentage as it is.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    TextField<64> m_szAttitude;
    int32_t m_nPropagandaChance = 0;
    int32_t m_nRatioPercentage = 100;
    int32_t m_nRatioSecond = 1;
    int32_t m_nRatioFirst = 1;
    int32_t m_nResist1 = 0;
    int32_t m_nResist2 = 0;
};
