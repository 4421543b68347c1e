#pragma once
// The one record of a scenario's general settings ("RULE" section): city size levels, defence
// bonuses, spaceship part counts, culture levels, economy and research numbers and the unit types
// with special roles.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gamedata/governmenttype.h"  // PopLevelType
#include "gamedata/recordio.h"

// The plain numbers of the record, in their file order (unit-type, difficulty and good
// references are list indexes, -1 for none).
enum RulesValue : int32_t
{
    RULES_ADVANCED_BARBARIAN = 0,
    RULES_BASIC_BARBARIAN,
    RULES_SEA_BARBARIAN,
    RULES_CITIES_PER_ARMY,
    RULES_RIOT_CHANCE,
    RULES_DRAFT_PENALTY_TURNS,
    RULES_SHIELD_COST,
    RULES_FORTRESS_DEFENCE_BONUS,
    RULES_CITIZENS_PER_HAPPY_FACE,
    RULES_SPARE_A,  // carried from file to file; nothing edits it
    RULES_SPARE_B,
    RULES_FOREST_VALUE,
    RULES_HURRY_SHIELD_COST,
    RULES_HURRY_CITIZEN_COST,
    RULES_DEFAULT_DIFFICULTY,
    RULES_BATTLE_CREATED_UNIT,
    RULES_ARMY_UNIT,
    RULES_BUILDING_DEFENCE_BONUS,
    RULES_CITIZEN_DEFENCE_BONUS,
    RULES_DEFAULT_MONEY_RESOURCE,
    RULES_AIR_INTERCEPTION_CHANCE,
    RULES_STEALTH_INTERCEPTION_CHANCE,
    RULES_STARTING_TREASURY,
    RULES_SPARE_C,
    RULES_FOOD_CONSUMPTION,
    RULES_RIVER_DEFENCE_BONUS,
    RULES_SACRIFICE_PENALTY_TURNS,
    RULES_SCOUT_UNIT,
    RULES_CAPTURED_UNIT,
    RULES_MOVEMENT_RATE,
    RULES_START_UNIT_1,
    RULES_START_UNIT_2,
    RULES_MINIMUM_POPULATION,
    NUM_RULES_VALUES
};

class Rules
{
public:
    static constexpr int MAX_SPACESHIP_PART_TYPES = 100;

    // The spare numbers start as 0 and are then only ever changed by a load.
    Rules();
    virtual ~Rules();
    // One record per scenario, owned by its page: never copied.
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

    // Every member back to its default but the three spare numbers; both lists emptied.
    void init();

    void setPopLevelName(PopLevelType ePopLevel, const char* pszName);
    const char* getPopLevelName(PopLevelType ePopLevel) const;
    void setMaxPopLevelSize(PopLevelType ePopLevel, int nSize);
    int getMaxPopLevelSize(PopLevelType ePopLevel) const;
    void setCityDefensiveBonus(PopLevelType ePopLevel, int nBonus);
    int getCityDefensiveBonus(PopLevelType ePopLevel) const;

    int getValue(RulesValue eValue) const;
    void setValue(RulesValue eValue, int nValue);

    int getFortificationDefenceBonus() const { return m_nFortificationDefenceBonus; }
    void setFortificationDefenceBonus(int n) { m_nFortificationDefenceBonus = n; }
    int getCultureMultiplier() const { return m_nCultureMultiplier; }
    void setCultureMultiplier(int n) { m_nCultureMultiplier = n; }
    int getBorderFactor() const { return m_nBorderFactor; }
    void setBorderFactor(int n) { m_nBorderFactor = n; }
    int getTechCost() const { return m_nTechCost; }
    void setTechCost(int n) { m_nTechCost = n; }
    int getGoldenAgeDuration() const { return m_nGoldenAgeDuration; }
    void setGoldenAgeDuration(int n) { m_nGoldenAgeDuration = n; }
    int getMaxResearchTime() const { return m_nMaxResearchTime; }
    void setMaxResearchTime(int n) { m_nMaxResearchTime = n; }
    int getMinResearchTime() const { return m_nMinResearchTime; }
    void setMinResearchTime(int n) { m_nMinResearchTime = n; }

    int getNumCulturalLevels() const { return int(m_aszCulturalLevelNames.size()); }
    // nNum empty names; the old names are gone.
    void setNumCulturalLevels(int nNum);
    const char* getCulturalLevelName(int nLevel) const;
    void setCulturalLevelName(int nLevel, const char* pszName);

    int getNumSpaceshipPartTypes() const { return int(m_anNumSpaceshipPartsNeeded.size()); }
    // Keeps the numbers of the part types that stay; new part types need 0 parts. At most 100:
    // readers keep only the first 100 numbers of a record and take the rest for later fields.
    void setNumSpaceshipPartTypes(int nNum);
    int getNumSpaceshipPartsNeeded(int nPartType) const;
    void setNumSpaceshipPartsNeeded(int nPartType, int nNum);

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    uint32_t m_dwDataLength;
    TextField<32> m_aszPopLevelNames[NUM_POP_LEVELS];
    std::vector<int32_t> m_anNumSpaceshipPartsNeeded;
    int32_t m_anValues[NUM_RULES_VALUES];
    int32_t m_anCityDefensiveBonus[NUM_POP_LEVELS];
    int32_t m_anMaxPopLevelSize[NUM_POP_LEVELS];
    int32_t m_nFortificationDefenceBonus;
    std::vector<TextField<64>> m_aszCulturalLevelNames;
    int32_t m_nCultureMultiplier;
    int32_t m_nBorderFactor;
    int32_t m_nTechCost;
    int32_t m_nGoldenAgeDuration;
    int32_t m_nMaxResearchTime;
    int32_t m_nMinResearchTime;
};
