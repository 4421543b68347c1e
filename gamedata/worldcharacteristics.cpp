/*
 * Keeps the world settings in range and moves them to and from their thirteen-value record. Each
 * setting but world size is a pair, a chosen value and a value in effect; the setters change one
 * half and leave the other alone. The setters check their argument, while load goes round them and
 * repairs bad values through readSetting. save and load pass no field names, so their field orders
 * have to match line by line.
 */
#include "gamedata/worldcharacteristics.h"

#include "gamedata/check.h"
#include "gamedata/recordio.h"
#include "gamedata/trace.h"

WorldCharacteristics::WorldCharacteristics()
{
    init();
}

// These defaults are the same numbers load falls back to, so the two places should change
// together. The barbarian enum starts at -1, which still makes eBARBARIAN_ROAMING 1 like the
// middle value of the other pairs.
void WorldCharacteristics::init()
{
    m_eSavedAridity = m_eAridity = eARIDITY_NORMAL;
    m_eSavedBarbarianActivity = m_eBarbarianActivity = eBARBARIAN_ROAMING;
    m_eSavedLandmass = m_eLandmass = eLANDMASS_CONTINENTS;
    m_eSavedOceanCoverage = m_eOceanCoverage = eOCEAN_70;
    m_eSavedTemperature = m_eTemperature = eTEMPERATURE_TEMPERATE;
    m_eSavedWorldAge = m_eWorldAge = eAGE_4_BILLION;
    m_eWorldSize = eWORLD_STANDARD;
}

// The value in effect must be a real setting, so the count is refused: 3 fails here but passes in
// setSavedAridity.
void WorldCharacteristics::setAridity(int eAridity)
{
    GD_CHECK(eAridity >= 0 && eAridity < ARIDITY_TYPES);
    m_eAridity = WC_AridityTypes(eAridity);
}
// The lower bound is eBARBARIAN_NONE, not 0, so the accepted values run from -1 to 3.
void WorldCharacteristics::setBarbarianActivity(int eBarbarianActivity)
{
    GD_CHECK(eBarbarianActivity >= eBARBARIAN_NONE && eBarbarianActivity < BARBARIAN_TYPES);
    m_eBarbarianActivity = WC_BarbarianTypes(eBarbarianActivity);
}
void WorldCharacteristics::setLandmass(int eLandmass)
{
    GD_CHECK(eLandmass >= 0 && eLandmass < LANDMASS_TYPES);
    m_eLandmass = WC_LandmassTypes(eLandmass);
}
void WorldCharacteristics::setOceanCoverage(int eOceanCoverage)
{
    GD_CHECK(eOceanCoverage >= 0 && eOceanCoverage < OCEAN_COVERAGE_TYPES);
    m_eOceanCoverage = WC_OceanCoverageTypes(eOceanCoverage);
}
void WorldCharacteristics::setTemperature(int eTemperature)
{
    GD_CHECK(eTemperature >= 0 && eTemperature < TEMPERATURE_TYPES);
    m_eTemperature = WC_TemperatureTypes(eTemperature);
}
void WorldCharacteristics::setWorldAge(int eWorldAge)
{
    GD_CHECK(eWorldAge >= 0 && eWorldAge < WORLD_AGE_TYPES);
    m_eWorldAge = WC_WorldAgeTypes(eWorldAge);
}
// The <= lets the count through, so a 3 is stored in a WC_AridityTypes that names no aridity. Code
// that indexes a table by a chosen value has to deal with that case first.
void WorldCharacteristics::setSavedAridity(int eAridity)
{
    GD_CHECK(eAridity >= 0 && eAridity <= ARIDITY_TYPES);
    m_eSavedAridity = WC_AridityTypes(eAridity);
}
void WorldCharacteristics::setSavedBarbarianActivity(int eBarbarianActivity)
{
    GD_CHECK(eBarbarianActivity >= eBARBARIAN_NONE && eBarbarianActivity <= BARBARIAN_TYPES);
    m_eSavedBarbarianActivity = WC_BarbarianTypes(eBarbarianActivity);
}
void WorldCharacteristics::setSavedLandmass(int eLandmass)
{
    GD_CHECK(eLandmass >= 0 && eLandmass <= LANDMASS_TYPES);
    m_eSavedLandmass = WC_LandmassTypes(eLandmass);
}
void WorldCharacteristics::setSavedOceanCoverage(int eOceanCoverage)
{
    GD_CHECK(eOceanCoverage >= 0 && eOceanCoverage <= OCEAN_COVERAGE_TYPES);
    m_eSavedOceanCoverage = WC_OceanCoverageTypes(eOceanCoverage);
}
void WorldCharacteristics::setSavedTemperature(int eTemperature)
{
    GD_CHECK(eTemperature >= 0 && eTemperature <= TEMPERATURE_TYPES);
    m_eSavedTemperature = WC_TemperatureTypes(eTemperature);
}
void WorldCharacteristics::setSavedWorldAge(int eWorldAge)
{
    GD_CHECK(eWorldAge >= 0 && eWorldAge <= WORLD_AGE_TYPES);
    m_eSavedWorldAge = WC_WorldAgeTypes(eWorldAge);
}
// World size has no chosen twin, so the count is refused here and "random" cannot be expressed.
void WorldCharacteristics::setWorldSize(int eWorldSize)
{
    GD_CHECK(eWorldSize >= 0 && eWorldSize < WORLD_SIZE_TYPES);
    m_eWorldSize = WC_WorldSizeTypes(eWorldSize);
}

// Within each pair the chosen value goes first, then the one in effect. Swapping two lines here
// without doing the same in load would exchange settings without any trace, since most ranges are
// alike.
int WorldCharacteristics::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeEnum(m_eSavedAridity);
    w.writeEnum(m_eAridity);
    w.writeEnum(m_eSavedBarbarianActivity);
    w.writeEnum(m_eBarbarianActivity);
    w.writeEnum(m_eSavedLandmass);
    w.writeEnum(m_eLandmass);
    w.writeEnum(m_eSavedOceanCoverage);
    w.writeEnum(m_eOceanCoverage);
    w.writeEnum(m_eSavedTemperature);
    w.writeEnum(m_eTemperature);
    w.writeEnum(m_eSavedWorldAge);
    w.writeEnum(m_eWorldAge);
    w.writeEnum(m_eWorldSize);
    return w.finish();
}

namespace
{
// The generator stops on settings outside their ranges, so a file's values are brought back
// into range when they are read.
template <class E>
void readSetting(RecordReader& r, E& eField, int nLow, int nHigh, int nFallback, const char* pszName)
{
    int32_t n = 0;
    // A value that cannot be read leaves the field as it was, without a trace. After a short
    // record the remaining settings therefore keep what the object held before load.
    if (!r.readInt(n))
        return;
    // Both bounds are inclusive, which is why load passes the count for chosen values and the
    // count less one for values in effect. With aridity, a stored 3 is kept as the chosen value
    // but becomes 1 as the value in effect.
    if (n < nLow || n > nHigh)
    {
        AfxTrace("World settings: %s %d is out of range, using %d\n", pszName, int(n), nFallback);
        n = nFallback;
    }
    eField = E(n);
}
} // namespace

int WorldCharacteristics::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    uint32_t dwRemaining = 0;
    RecordReader r(pfiFile, dwRemaining);
    readSetting(r, m_eSavedAridity, 0, ARIDITY_TYPES, 1, "saved aridity");
    readSetting(r, m_eAridity, 0, ARIDITY_TYPES - 1, 1, "aridity");
    readSetting(r, m_eSavedBarbarianActivity, eBARBARIAN_NONE, BARBARIAN_TYPES, 1, "saved barbarian activity");
    readSetting(r, m_eBarbarianActivity, eBARBARIAN_NONE, BARBARIAN_TYPES - 1, 1, "barbarian activity");
    readSetting(r, m_eSavedLandmass, 0, LANDMASS_TYPES, 1, "saved landmass");
    readSetting(r, m_eLandmass, 0, LANDMASS_TYPES - 1, 1, "landmass");
    readSetting(r, m_eSavedOceanCoverage, 0, OCEAN_COVERAGE_TYPES, 1, "saved ocean coverage");
    readSetting(r, m_eOceanCoverage, 0, OCEAN_COVERAGE_TYPES - 1, 1, "ocean coverage");
    readSetting(r, m_eSavedTemperature, 0, TEMPERATURE_TYPES, 1, "saved temperature");
    readSetting(r, m_eTemperature, 0, TEMPERATURE_TYPES - 1, 1, "temperature");
    readSetting(r, m_eSavedWorldAge, 0, WORLD_AGE_TYPES, 1, "saved world age");
    readSetting(r, m_eWorldAge, 0, WORLD_AGE_TYPES - 1, 1, "world age");
    // World size falls back to 2, eWORLD_STANDARD, where the pairs fall back to 1.
    readSetting(r, m_eWorldSize, 0, WORLD_SIZE_TYPES - 1, 2, "world size");
    return r.finish();
}
