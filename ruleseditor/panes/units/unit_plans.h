#pragma once
// The plans of a unit type: which plans its class and its other values allow, the action bits
// derived into the air-missions word, and the "PRTO" section's file form, in which a unit type
// with several plans is one own record carrying its lowest plan plus one copy per further plan
// (copies at the end, each naming its unit type's place in its mirrored unit index).
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gamedata/proto.h"

// The plan bits a unit type can hold at all (0..17).
constexpr uint32_t UNIT_PLANS_DEFINED = (1u << NUM_PLANS) - 1;

// Bits of the actions word the plan rules read.
enum UnitActionBits : uint32_t
{
    UNIT_ACTION_LOAD = 1u << 5,
    UNIT_ACTION_UNLOAD = 1u << 6,
    UNIT_ACTION_BOMBARD = 1u << 9,
    UNIT_ACTION_AIRDROP = 1u << 10,
    UNIT_ACTION_BUILD_ARMY = 1u << 11,
    UNIT_ACTION_FINISH_IMPROVEMENT = 1u << 12,
    UNIT_ACTION_BUILD_COLONY = 1u << 14,
    UNIT_ACTION_BUILD_CITY = 1u << 15,
    UNIT_ACTION_BUILD_ROAD = 1u << 16,
    UNIT_ACTION_BUILD_RAILROAD = 1u << 17,
    UNIT_ACTION_BUILD_FORT = 1u << 18,
    UNIT_ACTION_BUILD_MINE = 1u << 19,
    UNIT_ACTION_IRRIGATE = 1u << 20,
    UNIT_ACTION_CLEAR_FOREST = 1u << 21,
    UNIT_ACTION_CLEAR_JUNGLE = 1u << 22,
    UNIT_ACTION_PLANT_FOREST = 1u << 23,
    UNIT_ACTION_CLEAR_POLLUTION = 1u << 24,
    UNIT_ACTION_AUTOMATE = 1u << 25,
    UNIT_ACTION_JOIN_CITY = 1u << 26,
};

// Air-mission bits set from their boxes.
enum UnitAirMissionBits : uint32_t
{
    UNIT_AIR_BOMBING = 1u << 0,
    UNIT_AIR_RECON = 1u << 1,
    UNIT_AIR_INTERCEPTION = 1u << 2,
    UNIT_AIR_REBASE = 1u << 3,
    UNIT_AIR_PRECISION_BOMBING = 1u << 4,
};

// The class a plan belongs to.
TriadType UnitPlanClass(PlanTypes ePlan);
// Whether the unit type's values allow the plan (whatever its class).
bool CanUnitPlan(PlanTypes ePlan, const Proto& unit);
// The plans the unit type's class and values allow.
uint32_t AllowedUnitPlans(const Proto& unit);
// The air-missions word with the bits derived from the actions and the air missions set; no bit
// is ever cleared.
uint32_t DeriveAirMissionBits(uint32_t dwActions, uint32_t dwAirMissions);

// The records of a "PRTO" section, in file order, for these unit types.
std::vector<Proto> UnitSectionRecords(const std::vector<const Proto*>& units);

// The unit types of a section's records: own records (mirrored index -1) in order, each copy's
// plan bits added to the own record it names. A copy must name an own record that came before it;
// *pnDropped counts the copies that do not (they change nothing).
std::vector<Proto> MergeUnitSectionRecords(const std::vector<Proto>& records, int* pnDropped = nullptr);
