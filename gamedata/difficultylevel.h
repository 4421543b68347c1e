#pragma once
// DifficultyLevel: the rules record of one level of game difficulty and its handicaps.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

// A plain value: copying copies every member.
class DifficultyLevel
{
public:
    const char* getName() const { return m_szName.c_str(); }
    void setName(const char* pszName)
    {
        GD_CHECK(pszName != NULL);
        m_szName.set(pszName);
    }

    // One record (payload 116 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    TextField<64> m_szName;
    int32_t m_nContentCitizens = 0;
    int32_t m_nTransitionTime = 0;
    int32_t m_nDefensiveLandUnits = 0;
    int32_t m_nOffensiveLandUnits = 0;
    int32_t m_nExtraStartUnits1 = 0;
    int32_t m_nExtraStartUnits2 = 0;
    int32_t m_nFreeUnitSupport = 0;
    int32_t m_nCityBonus = 0;
    int32_t m_nBarbarianBonus = 0;
    int32_t m_nCostFactor = 1;
    int32_t m_nOptimalCities = 100;
    int32_t m_nAIToAITradeRate = 100;
    int32_t m_nCorruption = 100;  // percent of the normal corruption
};
