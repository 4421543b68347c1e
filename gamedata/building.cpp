/*
 * Sets a building record to its defaults, searches its required resources, and writes it to or
 * reads it from a stream. Saving and loading go through the same fields in the same order, with
 * numberFields supplying the long run of integers to both. A change to the order or width of a
 * field therefore has to be made on both sides at once, and it changes the file format.
 */
#include "gamedata/building.h"

#include <array>

// These values repeat the member initialisers in the header, so a default has to be changed in
// both places.
void Building::BuildingInit()
{
    m_dwDataLength = 0;
    m_szName.set("New Building");
    m_szLexKey.set("");
    m_nDoublesHappiness = BUILDING_NONE;
    m_nGivesToAllCities = BUILDING_NONE;
    m_nGivesToAllCitiesOnContinent = BUILDING_NONE;
    m_nBuildingPreq = BUILDING_NONE;
    m_nCost = 0;
    m_nCulture = 0;
    m_nBombardDefence = 0;
    m_nNavalBombardDefence = 0;
    m_nDefenceBonus = 0;
    m_nSpareInt = 0;
    m_nMaintenance = 0;
    m_nHappyAllCities = 0;
    m_nHappy = 0;
    m_nUnhappyAllCities = 0;
    m_nUnhappy = 0;
    m_nNumRequiredBuildings = 1;
    m_nAirPower = 0;
    m_nNavalPower = 0;
    m_nPollution = 0;
    m_nProduction = 0;
    m_nRequiredGovernment = GOVERNMENT_TYPE_NONE;
    m_nSpaceshipPart = -1;
    m_nTechPreq = TECH_NONE;
    m_nTechObsolete = TECH_NONE;
    for (int32_t& n : m_anRequiredResources)
        n = GOOD_NONE;
    m_dwImprovementFlags = 0;
    m_dwCharacteristics = 0;
    m_dwSmallWonderFlags = 0;
    m_dwWonderFlags = 0;
    m_nRequiredArmies = 0;
}

bool Building::requiresResource(int iGood) const
{
    // Empty slots hold GOOD_NONE, so asking for it would match any building with a free slot.
    GD_CHECK(iGood > GOOD_NONE);
    for (int32_t nGood : m_anRequiredResources)
        if (nGood == iGood)
            return true;
    return false;
}

namespace {

// The i32 members from the doubled-happiness building to the obsoleting tech, in file order.
template <class B>
auto numberFields(B& b)
{
    // The element type follows the constness of b, so save gets const pointers and load writable
    // ones. The size must equal the number of entries: a shorter list would leave null pointers
    // for the loops to follow.
    return std::array<decltype(&b.m_nCost), 24>{
        &b.m_nDoublesHappiness, &b.m_nGivesToAllCities, &b.m_nGivesToAllCitiesOnContinent, &b.m_nBuildingPreq,
        &b.m_nCost, &b.m_nCulture, &b.m_nBombardDefence, &b.m_nNavalBombardDefence,
        &b.m_nDefenceBonus, &b.m_nSpareInt, &b.m_nMaintenance, &b.m_nHappyAllCities,
        &b.m_nHappy, &b.m_nUnhappyAllCities, &b.m_nUnhappy, &b.m_nNumRequiredBuildings,
        &b.m_nAirPower, &b.m_nNavalPower, &b.m_nPollution, &b.m_nProduction,
        &b.m_nRequiredGovernment, &b.m_nSpaceshipPart, &b.m_nTechPreq, &b.m_nTechObsolete};
}

}  // namespace

int Building::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    // The payload adds up as 64 reserved bytes, two texts of 32, 24 integers (96), two resources
    // (8), four flag words (16) and the armies (4), 252 in all.
    w.writeBytes(m_abyReserved, RESERVED_BYTES);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    for (const int32_t* pn : numberFields(*this))
        w.writeInt(*pn);
    w.writeIntArray(m_anRequiredResources, BLDG_GOODS_NUM);
    w.writeUint(m_dwImprovementFlags);
    w.writeUint(m_dwCharacteristics);
    w.writeUint(m_dwSmallWonderFlags);
    w.writeUint(m_dwWonderFlags);
    w.writeInt(m_nRequiredArmies);
    return w.finish();
}

int Building::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    // Fields are read straight into this object, without the setters' checks and with no copy to
    // go back to, so a caller should not rely on the record after a nonzero result.
    RecordReader r(pfiFile, m_dwDataLength);
    r.readBytes(m_abyReserved, RESERVED_BYTES);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    for (int32_t* pn : numberFields(*this))
        r.readInt(*pn);
    r.readIntArray(m_anRequiredResources, BLDG_GOODS_NUM);
    r.readUint(m_dwImprovementFlags);
    r.readUint(m_dwCharacteristics);
    r.readUint(m_dwSmallWonderFlags);
    r.readUint(m_dwWonderFlags);
    r.readInt(m_nRequiredArmies);
    return r.finish();
}
