#pragma once
// The rules record of one unit type ("PRTO" section): combat and movement values, costs, what it
// needs, what it upgrades to, and its ability, plan, race, order and air-mission bit words.
#include <cstdint>
#include <cstdio>

#include "gamedata/recordio.h"

constexpr int PRTO_RESOURCE_PREQS_NUM = 3;

// Bit numbers of the abilities word, in the order of the abilities list of the string table.
enum UnitAbilityTypes : int32_t
{
    UNIT_ABILITY_WHEELED = 0,
    UNIT_ABILITY_FOOT_UNIT,
    UNIT_ABILITY_BLITZ,
    UNIT_ABILITY_CRUISE_MISSILE,
    UNIT_ABILITY_ALL_TERRAIN_AS_ROADS,
    UNIT_ABILITY_RADAR,
    UNIT_ABILITY_AMPHIBIOUS,
    UNIT_ABILITY_INVISIBLE,
    UNIT_ABILITY_TRANSPORTS_ONLY_AIRCRAFT,
    UNIT_ABILITY_DRAFT,
    UNIT_ABILITY_IMMOBILE,
    UNIT_ABILITY_SINKS_IN_SEA,
    UNIT_ABILITY_SINKS_IN_OCEAN,
    UNIT_ABILITY_UNUSED,
    UNIT_ABILITY_TRANSPORTS_ONLY_FOOT_UNITS,
    UNIT_ABILITY_STARTS_GOLDEN_AGE,
    UNIT_ABILITY_NUCLEAR_WEAPON,
    UNIT_ABILITY_HIDDEN_NATIONALITY,
    UNIT_ABILITY_ARMY,
    UNIT_ABILITY_LEADER,
    UNIT_ABILITY_INFINITE_RANGE,
    UNIT_ABILITY_STEALTH,
    UNIT_ABILITY_DETECT_INVISIBLE,
    UNIT_ABILITY_TACTICAL_MISSILE,
    UNIT_ABILITY_TRANSPORTS_ONLY_TACTICAL_MISSILES,
    UNIT_ABILITY_RANGED_ATTACK_ANIMATION,
    UNIT_ABILITY_ROTATE_BEFORE_ATTACK,
    UNIT_ABILITY_LETHAL_LAND_BOMBARDMENT,
    UNIT_ABILITY_LETHAL_SEA_BOMBARDMENT,
    NUM_UNIT_ABILITIES
};

// Bit numbers of the plans word: the roles in which a unit type can be used.
enum PlanTypes : int32_t
{
    PLAN_OFFENCE = 0,
    PLAN_DEFENCE,
    PLAN_ARTILLERY,
    PLAN_EXPLORE,
    PLAN_ARMY,
    PLAN_CRUISE_MISSILE,
    PLAN_AIR_BOMBARD,
    PLAN_AIR_DEFENCE,
    PLAN_NAVAL_POWER,
    PLAN_AIR_TRANSPORT,
    PLAN_NAVAL_TRANSPORT,
    PLAN_NAVAL_CARRIER,
    PLAN_TERRAFORM,
    PLAN_SETTLE,
    PLAN_LEADER,
    PLAN_TACTICAL_NUKE,
    PLAN_ICBM,
    PLAN_NAVAL_MISSILE_TRANSPORT,
    NUM_PLANS
};

// The unit's domain.
enum TriadType : int32_t
{
    TRIAD_LAND = 0,
    TRIAD_SEA,
    TRIAD_AIR,
    NUM_TRIAD
};

class Proto
{
public:
    // The five standard orders: skip, wait, fortify, disband, go to.
    static constexpr uint32_t DEFAULT_ORDERS = 0x1F;
    // Races 0..31 have a bit of the races word; higher race numbers have none.
    static constexpr int RACE_BITS = 32;

    Proto() { ProtoInit(); }

    // Every member back to its default, the length counter included.
    void ProtoInit();

    // True when one of the three required resources is iGood (0 or more).
    bool requiresResource(int iGood) const;

    void setName(const char* pszName);
    const char* getName() const { return m_szName.c_str(); }
    void setLexKey(const char* pszKey);
    const char* getLexKey() const { return m_szLexKey.c_str(); }

    BOOL_WIN32 getZoneOfControl() const { return m_bZoneOfControl; }
    void setZoneOfControl(BOOL_WIN32 b) { m_bZoneOfControl = b; }
    int getBombardStrength() const { return m_nBombardStrength; }
    void setBombardStrength(int n) { m_nBombardStrength = n; }
    int getBombardRange() const { return m_nBombardRange; }
    void setBombardRange(int n) { m_nBombardRange = n; }
    int getTransportCapacity() const { return m_nTransportCapacity; }
    void setTransportCapacity(int n) { m_nTransportCapacity = n; }
    int getShieldCost() const { return m_nShieldCost; }
    void setShieldCost(int n) { m_nShieldCost = n; }
    int getDefence() const { return m_nDefence; }
    void setDefence(int n) { m_nDefence = n; }
    int getIconIndex() const { return m_nIconIndex; }
    void setIconIndex(int nIndex);
    int getAttack() const { return m_nAttack; }
    void setAttack(int n) { m_nAttack = n; }
    int getOperationalRange() const { return m_nOperationalRange; }
    void setOperationalRange(int n) { m_nOperationalRange = n; }
    int getPopulationCost() const { return m_nPopulationCost; }
    void setPopulationCost(int n) { m_nPopulationCost = n; }
    int getRateOfFire() const { return m_nRateOfFire; }
    void setRateOfFire(int n) { m_nRateOfFire = n; }
    int getMovement() const { return m_nMovement; }
    void setMovement(int n) { m_nMovement = n; }
    int getTechPreq() const { return m_nTechPreq; }
    void setTechPreq(int nPreq);
    int getUpgradeTo() const { return m_nUpgradeTo; }
    void setUpgradeTo(int n) { m_nUpgradeTo = n; }
    int getResource(int nIndex) const;
    void setResource(int nIndex, int nResource);

    uint32_t getAbilities() const { return m_dwAbilities; }
    void setAbilities(uint32_t dw) { m_dwAbilities = dw; }
    void addAbility(UnitAbilityTypes eAbility);
    bool hasAbility(UnitAbilityTypes eAbility) const;
    uint32_t getPlans() const { return m_dwPlans; }
    void setPlans(uint32_t dw) { m_dwPlans = dw; }
    void addPlan(PlanTypes ePlan);
    bool hasPlan(PlanTypes ePlan) const;
    uint32_t getRaces() const { return m_dwRaces; }
    void setRaces(uint32_t dw) { m_dwRaces = dw; }
    void addRace(int nRace);
    bool raceCanBuild(int nRace) const;
    uint32_t getOrders() const { return m_dwOrders; }
    void setOrders(uint32_t dw) { m_dwOrders = dw; }
    uint32_t getAirMissions() const { return m_dwAirMissions; }
    void setAirMissions(uint32_t dw) { m_dwAirMissions = dw; }

    TriadType getTriad() const { return m_eTriad; }
    void setTriad(TriadType eTriad);
    int getMirroredUnitIndex() const { return m_nMirroredUnitIndex; }
    void setMirroredUnitIndex(int nIndex);
    int getHitPointBonus() const { return m_nHitPointBonus; }
    void setHitPointBonus(int n) { m_nHitPointBonus = n; }

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    uint32_t m_dwDataLength;
    BOOL_WIN32 m_bZoneOfControl;
    TextField<32> m_szName;
    TextField<32> m_szLexKey;
    int32_t m_nBombardStrength;
    int32_t m_nBombardRange;
    int32_t m_nTransportCapacity;
    int32_t m_nShieldCost;
    int32_t m_nDefence;
    int32_t m_nIconIndex;
    int32_t m_nAttack;
    int32_t m_nOperationalRange;
    int32_t m_nPopulationCost;
    int32_t m_nRateOfFire;
    int32_t m_nMovement;
    int32_t m_nTechPreq;
    int32_t m_nUpgradeTo;
    int32_t m_anResource[PRTO_RESOURCE_PREQS_NUM];
    uint32_t m_dwAbilities;
    uint32_t m_dwPlans;
    uint32_t m_dwRaces;
    uint32_t m_dwOrders;
    uint32_t m_dwAirMissions;
    TriadType m_eTriad;
    int32_t m_nMirroredUnitIndex;
    int32_t m_nHitPointBonus;
};
