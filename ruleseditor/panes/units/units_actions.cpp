// The unit types pane's rows of the rules window's tables.
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
constexpr auto Changed = &RulesReportChange<CPropPageUnits, &S::m_pageUnits>;

#define UNIT_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_UNITS, m_pageUnits, method, name)
#define UNIT_FIELD(outlet, method) {outlet, [](S& sheet, NSObject*) { sheet.m_pageUnits.method(); }}

constexpr SRulesAction kActions[] = {
    UNIT_ACTION(OnSelchangeRulesUnitsNameCombo, true),
    UNIT_ACTION(OnRulesUnitsRenameButton, false),
    UNIT_ACTION(OnRulesUnitsAddButton, false),
    UNIT_ACTION(OnRulesUnitsDeleteButton, false),
    UNIT_ACTION(OnSelchangeRulesUnitsUpgradeCombo, false),
    UNIT_ACTION(OnSelchangeRulesUnitsAttribList, false),
    UNIT_ACTION(OnRulesUnitsClassRadio, false),
    UNIT_ACTION(OnRulesUnitsActionsEngineerCheck, false),
    UNIT_ACTION(OnRulesUnitsActionsSpecialCheck, false),
    UNIT_ACTION(OnRulesUnitsActionsAirCheck, false),
    {"unit_OnModified:", S::PAGE_UNITS, false, Changed},
};

constexpr SRulesTextField kTextFields[] = {
    {"unit_Orvalex", Changed},
    {"unit_PopCost", Changed},
    {"unit_ShieldCost", Changed},
    {"unit_Moves", Changed},
    {"unit_HPBonus", Changed},
    UNIT_FIELD("unit_Icon", OnChangeRulesUnitsIconEdit),
    UNIT_FIELD("unit_AttackStr", OnChangeRulesUnitsAttackEdit),
    UNIT_FIELD("unit_DefenseStr", OnChangeRulesUnitsDefenseEdit),
    UNIT_FIELD("unit_TransCapacity", OnChangeRulesUnitsCargoEdit),
    UNIT_FIELD("unit_OpRange", OnChangeRulesUnitsOpRangeEdit),
    UNIT_FIELD("unit_BombardRange", OnChangeRulesUnitsRangeEdit),
    UNIT_FIELD("unit_RateOfFire", OnChangeRulesUnitsFireRateEdit),
    UNIT_FIELD("unit_BombardStr", OnChangeRulesUnitsArtilleryEdit),
};
#undef UNIT_ACTION
#undef UNIT_FIELD

constexpr const char* kSteppers[] = {
    "unit_Icon",   "unit_ShieldCost", "unit_PopCost",   "unit_Moves",       "unit_TransCapacity", "unit_AttackStr",
    "unit_DefenseStr", "unit_OpRange", "unit_BombardStr", "unit_BombardRange", "unit_RateOfFire",   "unit_HPBonus",
};
}  // namespace

SRulesPageTables RulesTablesUnits()
{
    return {kActions, kTextFields, {S::PAGE_UNITS, kSteppers}};
}
