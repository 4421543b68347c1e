/*
 * Holds one building's rules as a fixed set of numbers, texts and flag words that can be edited in
 * memory and carried to and from a file. Construction fills in the defaults, load replaces them,
 * and save writes them back. The setters check their arguments, but the members are public, so
 * code that assigns them directly must keep the same ranges. References to other records are plain
 * indices, with a NONE constant for no reference.
 */
#pragma once
// Building: the rules record of one city improvement, wonder or small wonder.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

// This count is part of the file layout: raising it lengthens the saved record by 4 bytes a slot.
constexpr int BLDG_GOODS_NUM = 2;

// Category and trait flags (m_dwCharacteristics). The category is "improvement" when neither
// category bit is set.
enum BuildingCharacteristics : uint32_t
{
    BLDG_CHAR_COASTAL_INSTALLATION = 1u << 0,
    BLDG_CHAR_MILITARISTIC = 1u << 1,
    // The two category bits are meant to be read together: masking with 4 + 8 = 12 gives 0 for an
    // improvement, 4 for a wonder and 8 for a small wonder. A scientific wonder holds 4 + 32 = 36.
    BLDG_CHAR_WONDER = 1u << 2,
    BLDG_CHAR_SMALL_WONDER = 1u << 3,
    BLDG_CHAR_CONTINENT_MOOD_EFFECTS = 1u << 4,
    BLDG_CHAR_SCIENTIFIC = 1u << 5,
    BLDG_CHAR_COMMERCIAL = 1u << 6,
    BLDG_CHAR_EXPANSIONIST = 1u << 7,
    BLDG_CHAR_RELIGIOUS = 1u << 8,
    BLDG_CHAR_INDUSTRIOUS = 1u << 9
};

// Improvement flags (m_dwImprovementFlags), one per check box of the improvements page.
enum BuildingImprovementFlags : uint32_t
{
    // The flag words are saved as they stand, so a bit's position is its meaning in existing
    // files. New flags belong above the highest one in use; moving one would change what old
    // records say.
    BLDG_IMPROV_CENTER_OF_EMPIRE = 1u << 0,
    BLDG_IMPROV_VETERAN_GROUND = 1u << 1,
    BLDG_IMPROV_50_RESEARCH = 1u << 2,
    BLDG_IMPROV_50_LUXURY = 1u << 3,
    BLDG_IMPROV_50_TAX = 1u << 4,
    BLDG_IMPROV_REMOVE_POP_POLLUTION = 1u << 5,
    BLDG_IMPROV_REMOVE_BLDG_POLLUTION = 1u << 6,
    BLDG_IMPROV_RESIST_PROPAGANDA = 1u << 7,
    BLDG_IMPROV_REDUCE_CORRUPTION = 1u << 8,
    BLDG_IMPROV_DOUBLES_CITY_GROWTH_RATE = 1u << 9,
    BLDG_IMPROV_INC_LUXURY_TRADE = 1u << 10,
    BLDG_IMPROV_ALLOW_SIZE_2 = 1u << 11,
    BLDG_IMPROV_ALLOW_SIZE_3 = 1u << 12,
    BLDG_IMPROV_REPLACE_ALL_WITH_FLAG = 1u << 13,
    BLDG_IMPROV_MUST_BE_NEAR_WATER = 1u << 14,
    BLDG_IMPROV_MUST_BE_NEAR_RIVER = 1u << 15,
    BLDG_IMPROV_CAN_EXPLODE = 1u << 16,
    BLDG_IMPROV_VETERAN_SEA = 1u << 17,
    BLDG_IMPROV_VETERAN_AIR = 1u << 18,
    BLDG_IMPROV_CAPITALIZATION = 1u << 19,
    BLDG_IMPROV_ALLOW_WATER_TRADE = 1u << 20,
    BLDG_IMPROV_ALLOW_AIR_TRADE = 1u << 21,
    BLDG_IMPROV_REDUCE_WEARINESS = 1u << 22,
    BLDG_IMPROV_INC_SHIELDS_IN_WATER = 1u << 23,
    BLDG_IMPROV_INC_FOOD_IN_WATER = 1u << 24
};

// Small-wonder flags (m_dwSmallWonderFlags).
enum BuildingSmallWonderFlags : uint32_t
{
    // Each flag word has its own numbering. Bit 5 means reduced corruption here but removed
    // population pollution among the improvement flags, so a constant may only be tested against
    // its own word.
    BLDG_SMWOND_INC_LEADER = 1u << 0,
    BLDG_SMWOND_BUILD_ARMIES = 1u << 1,
    BLDG_SMWOND_BUILD_LARGE_ARMY = 1u << 2,
    BLDG_SMWOND_5_TREASURY = 1u << 3,
    BLDG_SMWOND_BUILD_SPACESHIP = 1u << 4,
    BLDG_SMWOND_REDUCE_CORRUPTION = 1u << 5,
    BLDG_SMWOND_DEC_MISSILE_ATTACK = 1u << 6,
    BLDG_SMWOND_ALLOW_SPY = 1u << 7,
    BLDG_SMWOND_ALLOW_HEALING = 1u << 8,
    BLDG_SMWOND_REQ_GOODS_IN_CITY = 1u << 9,
    BLDG_SMWOND_REQ_VICTORIOUS_ARMY = 1u << 10
};

// Wonder flags (m_dwWonderFlags).
enum BuildingWonderFlags : uint32_t
{
    // Similar names do not share positions: reduced weariness is bit 11 here and bit 22 among the
    // improvement flags.
    BLDG_WOND_SAFE_SEA_TRAVEL = 1u << 0,
    BLDG_WOND_GAIN_ADVANCE = 1u << 1,
    BLDG_WOND_DOUBLE_COMBAT_STRENGTH = 1u << 2,
    BLDG_WOND_1_SHIP = 1u << 3,
    BLDG_WOND_DOUBLE_RESEARCH = 1u << 4,
    BLDG_WOND_1_TRADE = 1u << 5,
    BLDG_WOND_HALVE_UPGRADE = 1u << 6,
    BLDG_WOND_PAY_MAINTENANCE = 1u << 7,
    BLDG_WOND_BUILD_NUKES = 1u << 8,
    BLDG_WOND_2_CITIZENS = 1u << 9,
    BLDG_WOND_2_FREE_ADVANCES = 1u << 10,
    BLDG_WOND_REDUCE_WEARINESS = 1u << 11,
    BLDG_WOND_DOUBLE_DEFENSE = 1u << 12,
    BLDG_WOND_DIPLOMATIC_VICTORY = 1u << 13
};

// A plain value: copying copies every member.
class Building
{
public:
    // The block is written first in the payload, so another size would shift every field after it.
    static constexpr size_t RESERVED_BYTES = 64;
    static constexpr size_t NAME_WIDTH = 32;

    // The member initialisers run before this body, which is what zeroes the reserved block, since
    // BuildingInit leaves it alone.
    Building() { BuildingInit(); }

    // The defaults of every member but the reserved block, which is carried from file to file.
    void BuildingInit();

    // True when either required resource is iGood (0 or more).
    bool requiresResource(int iGood) const;

    // Copy the text if it has to outlive the record or a later setName.
    const char* getName() const { return m_szName.c_str(); }
    void setName(const char* pszName)
    {
        GD_CHECK(pszName != NULL);
        m_szName.set(pszName);
    }
    const char* getLexKey() const { return m_szLexKey.c_str(); }
    void setLexKey(const char* pszKey)
    {
        GD_CHECK(pszKey != NULL);
        m_szLexKey.set(pszKey);
    }
    int getTechPreq() const { return m_nTechPreq; }
    void setTechPreq(int nTech)
    {
        // Only the lower bound is checked, here and in the setters for the other references. The
        // record knows nothing of how long the lists are, so the caller must keep the index inside
        // them.
        GD_CHECK(nTech >= TECH_NONE);
        m_nTechPreq = nTech;
    }
    int getTechObsolete() const { return m_nTechObsolete; }
    void setTechObsolete(int nTech)
    {
        GD_CHECK(nTech >= TECH_NONE);
        m_nTechObsolete = nTech;
    }
    int getBuildingPreq() const { return m_nBuildingPreq; }
    void setBuildingPreq(int nBuilding)
    {
        GD_CHECK(nBuilding >= BUILDING_NONE);
        m_nBuildingPreq = nBuilding;
    }
    int getRequiredGovernmentType() const { return m_nRequiredGovernment; }
    void setRequiredGovernmentType(int nType)
    {
        GD_CHECK(nType >= GOVERNMENT_TYPE_NONE);
        m_nRequiredGovernment = nType;
    }
    int getRequiredResource(int nWhich) const
    {
        // The valid slots are 0 and 1. An unused slot answers GOOD_NONE, which the caller must
        // handle before using the value as an index.
        GD_CHECK(( nWhich >= 0 ) && ( nWhich < BLDG_GOODS_NUM ));
        return m_anRequiredResources[nWhich];
    }
    void setRequiredResource(int nWhich, int nGood)
    {
        GD_CHECK(( nWhich >= 0 ) && ( nWhich < BLDG_GOODS_NUM ));
        GD_CHECK(nGood >= GOOD_NONE);
        // The slots are independent: slot 1 may be filled while slot 0 is empty, and the same good
        // may stand in both. requiresResource looks at both, so gaps do no harm there.
        m_anRequiredResources[nWhich] = nGood;
    }

    // One record (payload 252 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    // Handed to the reader on load and put back to 0 by BuildingInit; save does not use it.
    uint32_t m_dwDataLength = 0;
    // Loaded and saved byte for byte, so contents this class does not interpret survive a round
    // trip.
    uint8_t m_abyReserved[RESERVED_BYTES] = {};
    TextField<NAME_WIDTH> m_szName;
    TextField<32> m_szLexKey;
    // The first of the 24 integers that numberFields lists. A new integer member is neither saved
    // nor loaded until it is added there.
    int32_t m_nDoublesHappiness = BUILDING_NONE;    // the building whose happiness effect this doubles
    int32_t m_nGivesToAllCities = BUILDING_NONE;    // the building this gives to every city
    int32_t m_nGivesToAllCitiesOnContinent = BUILDING_NONE;
    int32_t m_nBuildingPreq = BUILDING_NONE;
    int32_t m_nCost = 0;
    int32_t m_nCulture = 0;
    int32_t m_nBombardDefence = 0;
    int32_t m_nNavalBombardDefence = 0;
    int32_t m_nDefenceBonus = 0;
    int32_t m_nSpareInt = 0;  // carried unchanged
    int32_t m_nMaintenance = 0;
    int32_t m_nHappyAllCities = 0;
    int32_t m_nHappy = 0;
    int32_t m_nUnhappyAllCities = 0;
    int32_t m_nUnhappy = 0;
    // The default is 1, unlike the 0 of the plain amounts around it.
    int32_t m_nNumRequiredBuildings = 1;
    int32_t m_nAirPower = 0;
    int32_t m_nNavalPower = 0;
    int32_t m_nPollution = 0;
    int32_t m_nProduction = 0;
    int32_t m_nRequiredGovernment = GOVERNMENT_TYPE_NONE;
    int32_t m_nSpaceshipPart = -1;
    int32_t m_nTechPreq = TECH_NONE;
    int32_t m_nTechObsolete = TECH_NONE;
    // With more slots this list would leave the extra ones at 0, which is a valid good, but the
    // loop in BuildingInit then sets every slot to GOOD_NONE.
    int32_t m_anRequiredResources[BLDG_GOODS_NUM] = {GOOD_NONE, GOOD_NONE};
    uint32_t m_dwImprovementFlags = 0;
    uint32_t m_dwCharacteristics = 0;  // category and trait flags
    uint32_t m_dwSmallWonderFlags = 0;
    uint32_t m_dwWonderFlags = 0;
    // The last field of the saved record, placed after the flag words and apart from the other
    // integers.
    int32_t m_nRequiredArmies = 0;
};
