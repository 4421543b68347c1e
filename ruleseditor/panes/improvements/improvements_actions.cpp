// The improvements pane's rows of the rules window's tables.
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
constexpr auto Changed = &RulesReportChange<CPropPageBuildings, &S::m_pageBuildings>;

#define WOND_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_BUILDINGS, m_pageBuildings, method, name)

constexpr SRulesAction kActions[] = {
    WOND_ACTION(OnSelchangeRulesBuildingsNameCombo, true),
    WOND_ACTION(OnRulesBuildingsAddButton, false),
    WOND_ACTION(OnRulesBuildingsRenameButton, false),
    WOND_ACTION(OnRulesBuildingsDeleteButton, false),
    WOND_ACTION(OnRulesBuildingsCategoryRadio, false),
    WOND_ACTION(OnSelchangeRulesBuildingsPreqBuildingCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsWondersBuildingEquivalentCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsWondersBuildingEquivalentContinentalCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsSpaceshipPartTypeCombo, false),
    {"wond_OnModified:", S::PAGE_BUILDINGS, false, Changed},
};
#undef WOND_ACTION

constexpr SRulesTextField kTextFields[] = {
    {"wond_Unhappy", Changed},   {"wond_Happy", Changed},      {"wond_UnhappyAC", Changed},
    {"wond_HappyAC", Changed},   {"wond_BombDef", Changed},    {"wond_DefBonus", Changed},
    {"wond_NavalPower", Changed}, {"wond_NavalBombDef", Changed}, {"wond_AirPower", Changed},
    {"wond_Orvalex", Changed},   {"wond_Maintenance", Changed}, {"wond_Culture", Changed},
    {"wond_Production", Changed}, {"wond_Pollution", Changed}, {"wond_Cost", Changed},
    {"wond_ReqBldg", Changed},   {"wond_ReqArmies", Changed},
};

constexpr const char* kSteppers[] = {
    "wond_Unhappy", "wond_Happy",   "wond_UnhappyAC", "wond_HappyAC",    "wond_BombDef",   "wond_DefBonus",
    "wond_NavalPower", "wond_NavalBombDef", "wond_AirPower", "wond_Maintenance", "wond_Culture", "wond_Production",
    "wond_Pollution", "wond_Cost",  "wond_ReqBldg",   "wond_ReqArmies",
};
}  // namespace

SRulesPageTables RulesTablesImprovements()
{
    return {kActions, kTextFields, {S::PAGE_BUILDINGS, kSteppers}};
}
