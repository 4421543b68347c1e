/*
 * Saves and loads a difficulty record as a name followed by thirteen integers, both walking the
 * one list that numberFields builds.
 */
#include "gamedata/difficultylevel.h"

#include <array>

namespace {

// The list order is the record order, so moving an entry changes the format. A const D yields
// pointers to const for save, a plain D writable ones for load.
template <class D>
auto numberFields(D& d)
{
    return std::array<decltype(&d.m_nCostFactor), 13>{
        &d.m_nContentCitizens, &d.m_nTransitionTime, &d.m_nDefensiveLandUnits, &d.m_nOffensiveLandUnits,
        &d.m_nExtraStartUnits1, &d.m_nExtraStartUnits2, &d.m_nFreeUnitSupport, &d.m_nCityBonus,
        &d.m_nBarbarianBonus, &d.m_nCostFactor, &d.m_nOptimalCities, &d.m_nAIToAITradeRate, &d.m_nCorruption};
}

}  // namespace

int DifficultyLevel::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeText(m_szName);
    for (const int32_t* pn : numberFields(*this))
        w.writeInt(*pn);
    return w.finish();
}

int DifficultyLevel::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readText(m_szName);
    for (int32_t* pn : numberFields(*this))
        r.readInt(*pn);
    return r.finish();
}
