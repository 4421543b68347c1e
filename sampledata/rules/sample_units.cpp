// The sample's unit types and the general settings that name them: the two start units, the scout,
// the barbarians, the battle-created leader, the army and the captured unit.
#include <iterator>

#include "ruleseditor/panes/units/unit_plans.h"
#include "sampledata/art_files.h"
#include "sampledata/rules/sample_tables.h"

namespace {

// What every unit type may be told, and what the two civilian kinds add.
constexpr uint32_t kOrders = Proto::DEFAULT_ORDERS | UNIT_ACTION_LOAD | UNIT_ACTION_UNLOAD;
// The masks below extend kOrders, so an order added there reaches them too.
constexpr uint32_t kSettlerOrders = kOrders | UNIT_ACTION_BUILD_CITY | UNIT_ACTION_JOIN_CITY;
constexpr uint32_t kWorkerOrders = kOrders | UNIT_ACTION_BUILD_COLONY | UNIT_ACTION_BUILD_ROAD |
                                   UNIT_ACTION_BUILD_RAILROAD | UNIT_ACTION_BUILD_FORT | UNIT_ACTION_BUILD_MINE |
                                   UNIT_ACTION_IRRIGATE | UNIT_ACTION_CLEAR_FOREST | UNIT_ACTION_CLEAR_JUNGLE |
                                   UNIT_ACTION_PLANT_FOREST | UNIT_ACTION_CLEAR_POLLUTION | UNIT_ACTION_AUTOMATE |
                                   UNIT_ACTION_JOIN_CITY;
constexpr uint32_t kLeaderOrders = kOrders | UNIT_ACTION_BUILD_ARMY | UNIT_ACTION_FINISH_IMPROVEMENT;
constexpr uint32_t kArtilleryOrders = kOrders | UNIT_ACTION_BOMBARD;

// Packs plan enumerators into a mask, one bit per value: values 0 and 3 would give 1 | 8 = 9. An
// empty list gives 0, and naming a plan twice changes nothing. Enumerators must stay below 32, the
// width of the mask.
constexpr uint32_t Plans(std::initializer_list<PlanTypes> plans)
{
    uint32_t dw = 0;
    for (PlanTypes ePlan : plans)
        dw |= 1u << ePlan;
    return dw;
}

// Packs as Plans does, but takes its own enumeration, so a plan listed among the abilities does
// not compile.
constexpr uint32_t Abilities(std::initializer_list<UnitAbilityTypes> abilities)
{
    uint32_t dw = 0;
    for (UnitAbilityTypes eAbility : abilities)
        dw |= 1u << eAbility;
    return dw;
}

// One row of the unit table. Rows are initialised by position, so a field added or moved here
// shifts the meaning of the numbers in every row of kUnits; neighbouring ints would swap without a
// compile error.
struct SampleUnit
{
    const char* name;
    TriadType triad;
    int icon;  // within the class's cells of "Art\Units\units_32.pcx"
    int attack, defence, movement, shieldCost, populationCost;
    int bombard, bombardRange, rateOfFire, operationalRange, transport;
    // This and the next two are names, resolved to indices while filling. Null means none and
    // becomes -1; a misspelt name throws.
    const char* advance;
    const char* resource;
    const char* upgradeTo;
    // Not all of these reach the record as written: the air missions are derived together with the
    // orders, and the plans are cut to those the finished unit allows.
    uint32_t orders, airMissions, plans, abilities;
};

// Row order becomes record order. Icons count on through the classes: sea units start at
// kUnitIconsLand and air units at kUnitIconsLand + kUnitIconsSea, so the Biplane is the second air
// cell. An upgrade may name a later row, as Club Warrior does with Spearman.
const SampleUnit kUnits[] = {
    {"Settler", TRIAD_LAND, 0, 0, 1, 1, 30, 1, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, kSettlerOrders, 0,
     Plans({PLAN_SETTLE}), Abilities({UNIT_ABILITY_FOOT_UNIT})},
    {"Worker", TRIAD_LAND, 1, 0, 0, 1, 10, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, kWorkerOrders, 0,
     Plans({PLAN_TERRAFORM}), Abilities({UNIT_ABILITY_FOOT_UNIT})},
    {"Scout", TRIAD_LAND, 2, 0, 1, 2, 10, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, kOrders, 0,
     Plans({PLAN_EXPLORE}), Abilities({UNIT_ABILITY_FOOT_UNIT, UNIT_ABILITY_ALL_TERRAIN_AS_ROADS})},
    {"Club Warrior", TRIAD_LAND, 3, 1, 1, 1, 10, 0, 0, 0, 0, 0, 0, nullptr, nullptr, "Spearman", kOrders, 0,
     Plans({PLAN_OFFENCE, PLAN_DEFENCE}), Abilities({UNIT_ABILITY_FOOT_UNIT})},
    {"Spearman", TRIAD_LAND, 4, 1, 2, 1, 20, 0, 0, 0, 0, 0, 0, "Copper Casting", "Copper Ore", "Rifleman", kOrders, 0,
     Plans({PLAN_DEFENCE}), Abilities({UNIT_ABILITY_FOOT_UNIT})},
    {"Archer", TRIAD_LAND, 5, 2, 1, 1, 20, 0, 0, 0, 0, 0, 0, "Fire Keeping", nullptr, "Rifleman", kOrders, 0,
     Plans({PLAN_OFFENCE, PLAN_DEFENCE}), Abilities({UNIT_ABILITY_FOOT_UNIT})},
    {"Horse Rider", TRIAD_LAND, 6, 2, 1, 2, 20, 0, 0, 0, 0, 0, 0, "Mounted Riding", "Steppe Ponies", nullptr, kOrders, 0,
     Plans({PLAN_OFFENCE, PLAN_EXPLORE}), 0},
    {"Swordsman", TRIAD_LAND, 7, 3, 2, 1, 30, 0, 0, 0, 0, 0, 0, "Iron Smelting", "Iron Ore", "Rifleman", kOrders, 0,
     Plans({PLAN_OFFENCE}), Abilities({UNIT_ABILITY_FOOT_UNIT})},
    {"Catapult", TRIAD_LAND, 8, 0, 1, 1, 40, 0, 4, 1, 1, 0, 0, "Gear Wheels", nullptr, nullptr, kArtilleryOrders, 0,
     Plans({PLAN_ARTILLERY}), Abilities({UNIT_ABILITY_WHEELED})},
    {"Rifleman", TRIAD_LAND, 9, 4, 5, 1, 50, 0, 0, 0, 0, 0, 0, "Steam Engines", nullptr, nullptr, kOrders, 0,
     Plans({PLAN_OFFENCE, PLAN_DEFENCE}), Abilities({UNIT_ABILITY_FOOT_UNIT, UNIT_ABILITY_DRAFT})},
    {"Warlord", TRIAD_LAND, 10, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, kLeaderOrders, 0,
     Plans({PLAN_LEADER}), Abilities({UNIT_ABILITY_LEADER})},
    {"War Band", TRIAD_LAND, 11, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, nullptr, nullptr, nullptr, kOrders, 0,
     Plans({PLAN_ARMY}), Abilities({UNIT_ABILITY_ARMY})},
    {"Longboat", TRIAD_SEA, kUnitIconsLand + 0, 1, 1, 3, 30, 0, 0, 0, 0, 0, 2, "Reed Boats", nullptr, "Galley", kOrders,
     0, Plans({PLAN_NAVAL_TRANSPORT}), Abilities({UNIT_ABILITY_SINKS_IN_SEA, UNIT_ABILITY_SINKS_IN_OCEAN})},
    {"Galley", TRIAD_SEA, kUnitIconsLand + 1, 2, 2, 3, 40, 0, 0, 0, 0, 0, 3, "Star Charts", nullptr, "Steam Cutter",
     kOrders, 0, Plans({PLAN_NAVAL_POWER, PLAN_NAVAL_TRANSPORT}), Abilities({UNIT_ABILITY_SINKS_IN_OCEAN})},
    {"Steam Cutter", TRIAD_SEA, kUnitIconsLand + 2, 4, 4, 5, 60, 0, 2, 1, 1, 0, 0, "Steam Engines", "Coal Seam", nullptr,
     kArtilleryOrders, 0, Plans({PLAN_NAVAL_POWER}), 0},
    {"Glider", TRIAD_AIR, kUnitIconsLand + kUnitIconsSea + 0, 0, 0, 1, 30, 0, 0, 0, 0, 4, 0, "Gliding", nullptr,
     "Biplane", kOrders, UNIT_AIR_RECON | UNIT_AIR_REBASE, 0, 0},
    {"Biplane", TRIAD_AIR, kUnitIconsLand + kUnitIconsSea + 1, 3, 2, 1, 60, 0, 2, 0, 1, 6, 0, "Powered Flight", "Rock Oil",
     nullptr, kOrders, UNIT_AIR_INTERCEPTION | UNIT_AIR_BOMBING | UNIT_AIR_REBASE,
     Plans({PLAN_AIR_DEFENCE, PLAN_AIR_BOMBARD}), 0},
};

// The general settings' unit slots.
struct SampleUnitSlot
{
    RulesValue slot;
    const char* unit;
};

// Names rather than indices, so reordering kUnits leaves the slots right. A unit may fill several
// slots: Worker is both the second start unit and the captured unit.
const SampleUnitSlot kUnitSlots[] = {
    {RULES_START_UNIT_1, "Settler"},      {RULES_START_UNIT_2, "Worker"},        {RULES_SCOUT_UNIT, "Scout"},
    {RULES_BASIC_BARBARIAN, "Club Warrior"}, {RULES_ADVANCED_BARBARIAN, "Horse Rider"}, {RULES_SEA_BARBARIAN, "Longboat"},
    {RULES_BATTLE_CREATED_UNIT, "Warlord"}, {RULES_ARMY_UNIT, "War Band"},     {RULES_CAPTURED_UNIT, "Worker"},
};

// This and the next two arrays run in parallel, indexed by PopLevelType: entry 1 is "Town", size
// 12, defence bonus 50. An entry left out would compile and become null or 0.
const char* const kPopulationLevels[NUM_POP_LEVELS] = {"Hamlet", "Town", "Great City"};
const int kPopulationLevelSizes[NUM_POP_LEVELS] = {6, 12, 0};
const int kCityDefence[NUM_POP_LEVELS] = {0, 50, 100};
// The length of this array also sets the number of cultural levels, now six.
const char* const kCultureLevels[] = {"Humble", "Modest", "Notable", "Renowned", "Celebrated", "Legendary"};

}  // namespace

int SampleUnitCount()
{
    return int(std::size(kUnits));
}

// Works in two passes: the first adds every unit with its upgrade unset, the second links upgrades
// once all names can be found. The advances and goods must already be in the sheet.
void FillSampleUnits(CPropSheetRules& sheet)
{
    auto& units = sheet.m_pageUnits;
    for (const SampleUnit& sample : kUnits)
    {
        // A fresh record for each row, so nothing carries over from the previous unit and whatever
        // is not set below keeps Proto's own default.
        Proto unit;
        unit.setName(sample.name);
        unit.setLexKey(SampleLexKey("PRTO", sample.name).c_str());
        unit.setTriad(sample.triad);
        unit.setIconIndex(sample.icon);
        unit.setAttack(sample.attack);
        unit.setDefence(sample.defence);
        unit.setMovement(sample.movement);
        unit.setShieldCost(sample.shieldCost);
        unit.setPopulationCost(sample.populationCost);
        unit.setBombardStrength(sample.bombard);
        unit.setBombardRange(sample.bombardRange);
        unit.setRateOfFire(sample.rateOfFire);
        unit.setOperationalRange(sample.operationalRange);
        unit.setTransportCapacity(sample.transport);
        // Looked up in the advances page, so "Copper Casting" gives its index there and a null
        // name gives -1. An unknown name throws and leaves the sheet partly filled.
        unit.setTechPreq(SampleIndexOf(sheet.m_pageTechs, sample.advance, "the advance"));
        // A row names at most one good, so just the first resource slot is set.
        unit.setResource(0, SampleIndexOf(sheet.m_pageGoods, sample.resource, "the good"));
        // Derived, not stored in the table: Spearman (land, attack 1) gets it, while Settler
        // (attack 0) and Longboat (attack 1, but at sea) do not.
        unit.setZoneOfControl(sample.attack > 0 && sample.triad == TRIAD_LAND);
        unit.setOrders(sample.orders);
        unit.setAirMissions(DeriveAirMissionBits(sample.orders, sample.airMissions));
        // The plans come last because AllowedUnitPlans judges the unit as filled so far; a value
        // set after that call would not count in the mask.
        unit.setAbilities(sample.abilities);
        // Only the plans the unit type's class and values allow, as the page's store keeps them.
        unit.setPlans(sample.plans & AllowedUnitPlans(unit));
        units.AddRecord(unit);
    }
    // Linking in the first pass would throw at Club Warrior, whose Spearman is not yet in the
    // list. Both ends are found by name, so the pass does not rely on table rows and list indices
    // agreeing. Names must be unique: the lookup returns the first match, and a second record of
    // the same name would never get its upgrade.
    for (const SampleUnit& sample : kUnits)
        units.GetRecords()
            .ElementAt(SampleIndexOf(units, sample.name, "the unit type"))
            .setUpgradeTo(SampleIndexOf(units, sample.upgradeTo, "the unit type"));
}

// Must run after FillSampleUnits, since the slots hold indices into the unit list and an absent
// name throws.
void FillSampleGeneralSettings(CPropSheetRules& sheet)
{
    // A reference, so the setters below change the page's own record and nothing has to be stored
    // back.
    Rules& rules = sheet.m_pageBasicRules.GetRules();
    for (const SampleUnitSlot& slot : kUnitSlots)
        rules.setValue(slot.slot, SampleIndexOf(sheet.m_pageUnits, slot.unit, "the unit type"));
    // Writes all three parallel arrays in one go, so each level's name, size and bonus come from
    // the same index.
    for (int i = 0; i < NUM_POP_LEVELS; ++i)
    {
        rules.setPopLevelName(PopLevelType(i), kPopulationLevels[i]);
        rules.setMaxPopLevelSize(PopLevelType(i), kPopulationLevelSizes[i]);
        rules.setCityDefensiveBonus(PopLevelType(i), kCityDefence[i]);
    }
    // Count and loop both take the array's size, so a name added to kCultureLevels needs no change
    // here.
    rules.setNumCulturalLevels(int(std::size(kCultureLevels)));
    for (int i = 0; i < int(std::size(kCultureLevels)); ++i)
        rules.setCulturalLevelName(i, kCultureLevels[i]);
    rules.setValue(RULES_STARTING_TREASURY, 10);
    rules.setFortificationDefenceBonus(25);
    rules.setValue(RULES_RIVER_DEFENCE_BONUS, 25);
    rules.setValue(RULES_FORTRESS_DEFENCE_BONUS, 50);
    rules.setValue(RULES_MINIMUM_POPULATION, 1);
    rules.setValue(RULES_FOOD_CONSUMPTION, 2);
    rules.setValue(RULES_MOVEMENT_RATE, 3);
}
