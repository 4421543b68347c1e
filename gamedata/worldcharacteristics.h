#pragma once
// The world settings of the generator. Each setting has the value the user chose ("saved",
// which may be "random") and the value in effect, which the generator draws from it.
#include <cstdint>
#include <cstdio>

class WorldCharacteristics
{
public:
    enum WC_AridityTypes : int32_t { eARIDITY_ARID, eARIDITY_NORMAL, eARIDITY_WET, ARIDITY_TYPES };
    enum WC_BarbarianTypes : int32_t
    {
        eBARBARIAN_NONE = -1,
        eBARBARIAN_SEDENTARY,
        eBARBARIAN_ROAMING,
        eBARBARIAN_RESTLESS,
        eBARBARIAN_RAGING,
        BARBARIAN_TYPES
    };
    enum WC_LandmassTypes : int32_t { eLANDMASS_ARCHIPELAGO, eLANDMASS_CONTINENTS, eLANDMASS_PANGAEA, LANDMASS_TYPES };
    enum WC_OceanCoverageTypes : int32_t { eOCEAN_80, eOCEAN_70, eOCEAN_60, OCEAN_COVERAGE_TYPES };
    enum WC_TemperatureTypes : int32_t { eTEMPERATURE_COOL, eTEMPERATURE_TEMPERATE, eTEMPERATURE_WARM, TEMPERATURE_TYPES };
    enum WC_WorldAgeTypes : int32_t { eAGE_3_BILLION, eAGE_4_BILLION, eAGE_5_BILLION, WORLD_AGE_TYPES };
    enum WC_WorldSizeTypes : int32_t { eWORLD_TINY, eWORLD_SMALL, eWORLD_STANDARD, eWORLD_LARGE, eWORLD_HUGE, WORLD_SIZE_TYPES };

    WorldCharacteristics();
    // Every pair 1, world size 2.
    void init();

    WC_AridityTypes getSavedAridity() const { return m_eSavedAridity; }
    WC_AridityTypes getAridity() const { return m_eAridity; }
    WC_BarbarianTypes getSavedBarbarianActivity() const { return m_eSavedBarbarianActivity; }
    WC_BarbarianTypes getBarbarianActivity() const { return m_eBarbarianActivity; }
    WC_LandmassTypes getSavedLandmass() const { return m_eSavedLandmass; }
    WC_LandmassTypes getLandmass() const { return m_eLandmass; }
    WC_OceanCoverageTypes getSavedOceanCoverage() const { return m_eSavedOceanCoverage; }
    WC_OceanCoverageTypes getOceanCoverage() const { return m_eOceanCoverage; }
    WC_TemperatureTypes getSavedTemperature() const { return m_eSavedTemperature; }
    WC_TemperatureTypes getTemperature() const { return m_eTemperature; }
    WC_WorldAgeTypes getSavedWorldAge() const { return m_eSavedWorldAge; }
    WC_WorldAgeTypes getWorldAge() const { return m_eWorldAge; }
    WC_WorldSizeTypes getWorldSize() const { return m_eWorldSize; }

    // The values in effect: 0 .. count-1 (barbarians from eBARBARIAN_NONE).
    void setAridity(int e);
    void setBarbarianActivity(int e);
    void setLandmass(int e);
    void setOceanCoverage(int e);
    void setTemperature(int e);
    void setWorldAge(int e);
    // The chosen values also allow the count itself, "random".
    void setSavedAridity(int e);
    void setSavedBarbarianActivity(int e);
    void setSavedLandmass(int e);
    void setSavedOceanCoverage(int e);
    void setSavedTemperature(int e);
    void setSavedWorldAge(int e);
    void setWorldSize(int e);

    // The WCHR record, 13 values. A value out of its range (a damaged or foreign file) is replaced
    // by 1 (world size 2) with a trace, because the generator stops on such values.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

private:
    WC_AridityTypes m_eSavedAridity;
    WC_AridityTypes m_eAridity;
    WC_BarbarianTypes m_eSavedBarbarianActivity;
    WC_BarbarianTypes m_eBarbarianActivity;
    WC_LandmassTypes m_eSavedLandmass;
    WC_LandmassTypes m_eLandmass;
    WC_OceanCoverageTypes m_eSavedOceanCoverage;
    WC_OceanCoverageTypes m_eOceanCoverage;
    WC_TemperatureTypes m_eSavedTemperature;
    WC_TemperatureTypes m_eTemperature;
    WC_WorldAgeTypes m_eSavedWorldAge;
    WC_WorldAgeTypes m_eWorldAge;
    WC_WorldSizeTypes m_eWorldSize;
};
