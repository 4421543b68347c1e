/*
 * Decides which plans a unit type may hold and converts its plan word to section records and back.
 * AllowedUnitPlans tries every plan, asking UnitPlanClass for the class and CanUnitPlan for the
 * values. UnitSectionRecords splits a word into one record per plan and MergeUnitSectionRecords
 * joins them again, both relying on own records coming first and in unit order.
 * DeriveAirMissionBits stands apart: it sets only bits 6 to 18, none of which the plan rules read,
 * so it may run before or after them. No state is kept between calls.
 */
#include "ruleseditor/panes/units/unit_plans.h"

#include <bit>

namespace
{
// True only if every bit of dwBits is set. A test where one of several bits is enough must use &
// and compare with 0 instead.
bool Has(uint32_t dwWord, uint32_t dwBits)
{
    return (dwWord & dwBits) == dwBits;
}

// Abilities are bit numbers, unlike the UNIT_ACTION_ and UNIT_AIR_ constants, which are masks
// already; hence the shift.
bool HasAbility(const Proto& unit, UnitAbilityTypes eAbility)
{
    return (unit.getAbilities() >> eAbility) & 1u;
}

constexpr uint32_t TERRAFORM_ACTIONS = UNIT_ACTION_BUILD_COLONY | UNIT_ACTION_BUILD_ROAD | UNIT_ACTION_BUILD_RAILROAD |
                                       UNIT_ACTION_BUILD_FORT | UNIT_ACTION_BUILD_MINE | UNIT_ACTION_IRRIGATE |
                                       UNIT_ACTION_CLEAR_FOREST | UNIT_ACTION_CLEAR_JUNGLE | UNIT_ACTION_PLANT_FOREST |
                                       UNIT_ACTION_CLEAR_POLLUTION | UNIT_ACTION_AUTOMATE | UNIT_ACTION_JOIN_CITY;
}  // namespace

// Plans not named here count as land plans, so a new air or sea plan needs its own case.
TriadType UnitPlanClass(PlanTypes ePlan)
{
    switch (ePlan)
    {
    case PLAN_AIR_BOMBARD:
    case PLAN_AIR_DEFENCE:
    case PLAN_AIR_TRANSPORT:
        return TRIAD_AIR;
    case PLAN_NAVAL_POWER:
    case PLAN_NAVAL_TRANSPORT:
    case PLAN_NAVAL_CARRIER:
    case PLAN_NAVAL_MISSILE_TRANSPORT:
        return TRIAD_SEA;
    default:
        return TRIAD_LAND;
    }
}

// Looks at values only. A land unit with attack 1 and defence 1 passes PLAN_NAVAL_POWER here, and
// it is the class test in AllowedUnitPlans that rules it out.
bool CanUnitPlan(PlanTypes ePlan, const Proto& unit)
{
    const uint32_t dwActions = unit.getOrders();
    const uint32_t dwAir = unit.getAirMissions();
    const bool bLoad = Has(dwActions, UNIT_ACTION_LOAD);
    const bool bUnload = Has(dwActions, UNIT_ACTION_UNLOAD);
    const bool bBombard = Has(dwActions, UNIT_ACTION_BOMBARD);
    switch (ePlan)
    {
    case PLAN_OFFENCE:
    case PLAN_DEFENCE:
        return unit.getAttack() >= 1 && unit.getDefence() >= 1 && bLoad;
    case PLAN_ARTILLERY:
        return unit.getBombardStrength() >= 1 && bBombard && !HasAbility(unit, UNIT_ABILITY_CRUISE_MISSILE) &&
               !HasAbility(unit, UNIT_ABILITY_NUCLEAR_WEAPON) && unit.getBombardRange() >= 1;
    case PLAN_EXPLORE:
        return !HasAbility(unit, UNIT_ABILITY_IMMOBILE);
    case PLAN_ARMY:
        return HasAbility(unit, UNIT_ABILITY_ARMY) && bLoad;
    case PLAN_CRUISE_MISSILE:
        return bBombard && HasAbility(unit, UNIT_ABILITY_CRUISE_MISSILE) && unit.getBombardStrength() >= 1 &&
               unit.getRateOfFire() >= 1 && unit.getBombardRange() >= 1;
    case PLAN_AIR_BOMBARD:
        // Either kind of bombing will do, so this is not a Has test.
        return (dwAir & (UNIT_AIR_BOMBING | UNIT_AIR_PRECISION_BOMBING)) != 0 && unit.getBombardStrength() >= 1 &&
               unit.getOperationalRange() >= 1;
    case PLAN_AIR_DEFENCE:
        return unit.getAttack() >= 1 && Has(dwAir, UNIT_AIR_INTERCEPTION) && unit.getOperationalRange() >= 1;
    case PLAN_NAVAL_POWER:
        return unit.getAttack() >= 1 && unit.getDefence() >= 1;
    case PLAN_AIR_TRANSPORT:
        return Has(dwActions, UNIT_ACTION_AIRDROP) && bUnload && unit.getOperationalRange() >= 1;
    case PLAN_NAVAL_TRANSPORT:
        return bUnload;
    case PLAN_NAVAL_CARRIER:
        return HasAbility(unit, UNIT_ABILITY_TRANSPORTS_ONLY_AIRCRAFT) && bUnload;
    case PLAN_TERRAFORM:
        // Has wants all twelve actions of the mask; a unit type lacking just one of them cannot
        // hold the plan.
        return Has(dwActions, TERRAFORM_ACTIONS);
    case PLAN_SETTLE:
        return bLoad && Has(dwActions, UNIT_ACTION_BUILD_CITY | UNIT_ACTION_JOIN_CITY);
    case PLAN_LEADER:
        return Has(dwActions, UNIT_ACTION_BUILD_ARMY | UNIT_ACTION_FINISH_IMPROVEMENT);
    case PLAN_TACTICAL_NUKE:
        return bBombard && HasAbility(unit, UNIT_ABILITY_NUCLEAR_WEAPON) &&
               HasAbility(unit, UNIT_ABILITY_TACTICAL_MISSILE) && unit.getBombardRange() >= 1;
    case PLAN_ICBM:
        return bBombard && HasAbility(unit, UNIT_ABILITY_NUCLEAR_WEAPON) &&
               HasAbility(unit, UNIT_ABILITY_INFINITE_RANGE);
    case PLAN_NAVAL_MISSILE_TRANSPORT:
        return HasAbility(unit, UNIT_ABILITY_TRANSPORTS_ONLY_TACTICAL_MISSILES) && bUnload;
    // With no default case, a compiler that checks enum switches can point out a new plan that has
    // no rule.
    case NUM_PLANS:
        break;
    }
    return false;
}

uint32_t AllowedUnitPlans(const Proto& unit)
{
    uint32_t dwAllowed = 0;
    for (int b = 0; b < NUM_PLANS; ++b)
    {
        const auto ePlan = static_cast<PlanTypes>(b);
        if (UnitPlanClass(ePlan) == unit.getTriad() && CanUnitPlan(ePlan, unit))
            dwAllowed |= 1u << b;
    }
    return dwAllowed;
}

uint32_t DeriveAirMissionBits(uint32_t dwActions, uint32_t dwAir)
{
    struct SRow
    {
        uint32_t dwBit;
        uint32_t dwWhen;
        bool bFromAir;
    };
    // Bits are read from the actions word, or from the air word where bFromAir is set, and any one
    // bit of dwWhen is enough. With UNIT_ACTION_BUILD_ROAD and UNIT_AIR_BOMBING given, bits 7, 8,
    // 10 and 17 are added.
    static constexpr SRow kRows[] = {
        {1u << 6, UNIT_ACTION_BOMBARD, false},
        {1u << 7, UNIT_ACTION_BUILD_COLONY | UNIT_ACTION_BUILD_ROAD, false},  // either of the two
        {1u << 8, UNIT_ACTION_BUILD_ROAD, false},
        {1u << 9, UNIT_ACTION_BUILD_RAILROAD, false},
        {1u << 10, UNIT_ACTION_BUILD_ROAD, false},
        {1u << 11, UNIT_ACTION_IRRIGATE, false},
        {1u << 12, UNIT_ACTION_CLEAR_FOREST, false},
        {1u << 13, UNIT_ACTION_CLEAR_JUNGLE, false},
        {1u << 14, UNIT_ACTION_CLEAR_POLLUTION, false},
        {1u << 15, UNIT_ACTION_AUTOMATE, false},
        {1u << 16, UNIT_ACTION_AUTOMATE, false},
        {1u << 17, UNIT_AIR_BOMBING, true},
        {1u << 18, UNIT_AIR_PRECISION_BOMBING, true},
    };
    // dwAir changes while it is being read, but the rows read only its bits 0 and 4 and set none
    // below 6, so their order does not matter.
    for (const SRow& row : kRows)
        if (((row.bFromAir ? dwAir : dwActions) & row.dwWhen) != 0)
            dwAir |= row.dwBit;
    return dwAir;
}

// Pointers must not be null. The mirrored index of own records is not set here, so unit types must
// arrive with -1 for the merge to take them as own.
std::vector<Proto> UnitSectionRecords(const std::vector<const Proto*>& units)
{
    std::vector<Proto> own;
    std::vector<Proto> copies;
    for (size_t i = 0; i < units.size(); ++i)
    {
        const Proto& unit = *units[i];
        const uint32_t dwPlans = unit.getPlans() & UNIT_PLANS_DEFINED;
        if (dwPlans == 0)
        {
            // Also a word with bits above the defined plans only: the unit type is kept as it is.
            own.push_back(unit);
            continue;
        }
        // The word is not 0 here, so a lowest bit exists. Plans with bits 0, 2 and 5 give an own
        // record with bit 0 and copies with bits 2 and 5.
        const int nLowest = std::countr_zero(dwPlans);
        Proto first(unit);
        // Bits above the defined plans stay with the unit type's own record.
        first.setPlans((unit.getPlans() & ~UNIT_PLANS_DEFINED) | (1u << nLowest));
        own.push_back(first);
        for (int b = nLowest + 1; b < NUM_PLANS; ++b)
            if (dwPlans & (1u << b))
            {
                Proto copy(unit);
                copy.setPlans(1u << b);
                // Each unit type adds exactly one own record, so i is also that record's place in
                // the result.
                copy.setMirroredUnitIndex(static_cast<int>(i));
                copies.push_back(copy);
            }
    }
    // Copies go last: placed among the own records, they would shift the places that the indexes
    // name.
    own.insert(own.end(), copies.begin(), copies.end());
    return own;
}

std::vector<Proto> MergeUnitSectionRecords(const std::vector<Proto>& records, int* pnDropped)
{
    std::vector<Proto> units;
    int nDropped = 0;
    for (const Proto& record : records)
    {
        const int nOwner = record.getMirroredUnitIndex();
        if (nOwner == -1)
        {
            units.push_back(record);
            continue;
        }
        // The index counts own records, not positions in the section, and is checked against those
        // met so far.
        if (nOwner < 0 || nOwner >= static_cast<int>(units.size()))
        {
            ++nDropped;
            continue;
        }
        // A copy with several bits gives all of them.
        Proto& owner = units[static_cast<size_t>(nOwner)];
        // Only the plan bits of a copy are used; its other values are ignored. An own record with
        // bit 0 and copies with bits 2 and 5 give 1 + 4 + 32 = 37.
        owner.setPlans(owner.getPlans() | (record.getPlans() & UNIT_PLANS_DEFINED));
    }
    if (pnDropped != nullptr)
        *pnDropped = nDropped;
    return units;
}
