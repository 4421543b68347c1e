// The general settings pane's rows of the rules window's tables.
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
constexpr auto Changed = &RulesReportChange<CPropPageBasicRules, &S::m_pageBasicRules>;

constexpr SRulesAction kActions[] = {
    RULES_PAGE_ACTION("OnChangeRulesBasicRulesSpaceshipPartsTypesEdit:", PAGE_BASIC_RULES, m_pageBasicRules,
                      OnChangeRulesBasicRulesSpaceshipPartsTypesEdit, false),
    RULES_PAGE_ACTION("OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo:", PAGE_BASIC_RULES, m_pageBasicRules,
                      OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo, false),
    {"rule_OnModified:", S::PAGE_BASIC_RULES, false, Changed},
};

constexpr SRulesTextField kTextFields[] = {
    {"rule_MoveRate", Changed},         {"rule_GoldenAge", Changed},       {"rule_FoodConsumption", Changed},
    {"rule_Treasury", Changed},         {"rule_ShieldCost", Changed},      {"rule_HurryShieldCost", Changed},
    {"rule_HurryCitzCost", Changed},    {"rule_TechCost", Changed},        {"rule_MinResearch", Changed},
    {"rule_MaxResearch", Changed},      {"rule_RiotChance", Changed},      {"rule_MinPop", Changed},
    {"rule_CitzPerHappyFace", Changed}, {"rule_TurnPenaltySacrifice", Changed}, {"rule_TurnPenaltyDraft", Changed},
    {"rule_ForestValue", Changed},      {"rule_CitiesForArmy", Changed},   {"rule_InterceptAir", Changed},
    {"rule_InterceptStealth", Changed}, {"rule_CitySize1", Changed},       {"rule_CitySize2", Changed},
    {"rule_CitySize3", Changed},        {"rule_CitySizeMax1", Changed},    {"rule_CitySizeMax2", Changed},
    {"rule_CultureLevels", Changed},    {"rule_CultureMultiplier", Changed}, {"rule_BorderFactor", Changed},
    {"rule_DefTown", Changed},          {"rule_DefCity", Changed},         {"rule_DefMetro", Changed},
    {"rule_DefFort", Changed},          {"rule_DefRiver", Changed},        {"rule_DefFortif", Changed},
    {"rule_DefCitz", Changed},          {"rule_DefBuilding", Changed},     {"rule_PartsNeeded", Changed},
    {"rule_SpaceParts",
     [](S& sheet, NSObject*) { sheet.m_pageBasicRules.OnChangeRulesBasicRulesSpaceshipPartsTypesEdit(); }},
};

constexpr const char* kSteppers[] = {
    "rule_MoveRate",         "rule_GoldenAge",         "rule_FoodConsumption", "rule_Treasury",
    "rule_ShieldCost",       "rule_HurryShieldCost",   "rule_HurryCitzCost",   "rule_TechCost",
    "rule_MinResearch",      "rule_MaxResearch",       "rule_RiotChance",      "rule_MinPop",
    "rule_CitzPerHappyFace", "rule_TurnPenaltySacrifice", "rule_TurnPenaltyDraft", "rule_ForestValue",
    "rule_CitiesForArmy",    "rule_InterceptAir",      "rule_InterceptStealth", "rule_CitySizeMax1",
    "rule_CitySizeMax2",     "rule_CultureMultiplier", "rule_BorderFactor",    "rule_DefTown",
    "rule_DefCity",          "rule_DefMetro",          "rule_DefFort",         "rule_DefRiver",
    "rule_DefFortif",        "rule_DefCitz",           "rule_DefBuilding",     "rule_SpaceParts",
    "rule_PartsNeeded",
};
}  // namespace

SRulesPageTables RulesTablesGeneralSettings()
{
    return {kActions, kTextFields, {S::PAGE_BASIC_RULES, kSteppers}};
}
