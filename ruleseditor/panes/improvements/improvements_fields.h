#pragma once
// The improvements pane's fields (each one's outlet, control ids, label, section, mirror and
// range) and the pane's description for the pane flow, written here once. The record's member
// behind each number, and whether only a plain improvement has it, follow in the same order.
#include <cstdint>
#include <vector>

#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/improvements/improvements_page.h"

namespace ImprovementsPane {
using P = CPropPageBuildings;

inline constexpr int IDC_REQ_COUNT = 11480;
inline constexpr int IDC_REQ_COUNT_SPIN = 13483;
inline constexpr int kNameWidth = 31;
inline constexpr const char* kBuildingBox = "wond_building";
inline constexpr const char* kValuesBox = "wond_values";

inline constexpr SRulesStringField<P> kTexts[] = {
    {"wond_Orvalex", 1454, "Orvalex key:", kBuildingBox, &RulesMirror<&P::m_strLexKey>, kNameWidth},
};
inline constexpr SRulesNumberField<P> kFields[] = {
    {"wond_Cost", 1383, 1384, "Cost ({}):", kBuildingBox, &RulesMirrorAt<&P::m_anNumbers, 0>, 0, 1000},
    {"wond_Culture", 11316, 11317, "Culture ({}):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 1>, -100, 100},
    {"wond_BombDef", 11126, 11127, "Bombard defence:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 2>, 0, 1000},
    {"wond_NavalBombDef", 11129, 11130, "Naval bombard defence:", kValuesBox,
     &RulesMirrorAt<&P::m_anNumbers, 3>, 0, 1000},
    {"wond_DefBonus", 11123, 11124, "Defence bonus (%):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 4>, 0, 1000},
    {"wond_Maintenance", 1386, 1387, "Upkeep ({}):", kBuildingBox, &RulesMirrorAt<&P::m_anNumbers, 5>, 0, 100},
    {"wond_HappyAC", 1437, 1438, "Happy, all cities:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 6>, 0, 255},
    {"wond_Happy", 1431, 1432, "Content made happy:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 7>, 0, 255},
    {"wond_UnhappyAC", 1434, 1435, "Unhappy, all cities:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 8>, 0, 255},
    {"wond_Unhappy", 1393, 1425, "Unhappy made content:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 9>, 0, 255},
    {"wond_ReqBldg", IDC_REQ_COUNT, IDC_REQ_COUNT_SPIN, "How many of it ({}):", kBuildingBox,
     &RulesMirrorAt<&P::m_anNumbers, 10>, 1, 25},
    {"wond_AirPower", 13135, 13136, "Air power:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 11>, 0, 1000},
    {"wond_NavalPower", 11138, 11139, "Naval power:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 12>, 0, 1000},
    {"wond_Pollution", 11313, 11314, "Pollution ({}):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 13>, -100, 100},
    {"wond_Production", 11310, 11311, "Production ({}):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 14>, 0, 100},
    {"wond_ReqArmies", 13482, 11484, "Armies required ({}):", kBuildingBox, &RulesMirrorAt<&P::m_anNumbers, 15>, 0, 50},
};
static_assert(std::size(kFields) == P::kNumberFields, "a row for every number of the record");

struct SRecordNumber
{
    int32_t Building::*pField;
    bool bImprovementOnly;  // disabled for a spaceship part
};
inline constexpr SRecordNumber kRecordNumbers[P::kNumberFields] = {
    {&Building::m_nCost, false},  // wond_Cost
    {&Building::m_nCulture, true},  // wond_Culture
    {&Building::m_nBombardDefence, true},  // wond_BombDef
    {&Building::m_nNavalBombardDefence, true},  // wond_NavalBombDef
    {&Building::m_nDefenceBonus, true},  // wond_DefBonus
    {&Building::m_nMaintenance, true},  // wond_Maintenance
    {&Building::m_nHappyAllCities, true},  // wond_HappyAC
    {&Building::m_nHappy, true},  // wond_Happy
    {&Building::m_nUnhappyAllCities, true},  // wond_UnhappyAC
    {&Building::m_nUnhappy, true},  // wond_Unhappy
    {&Building::m_nNumRequiredBuildings, false},  // wond_ReqBldg
    {&Building::m_nAirPower, true},  // wond_AirPower
    {&Building::m_nNavalPower, true},  // wond_NavalPower
    {&Building::m_nPollution, true},  // wond_Pollution
    {&Building::m_nProduction, true},  // wond_Production
    {&Building::m_nRequiredArmies, false},  // wond_ReqArmies
};
inline constexpr int kRequiredCount = 10;  // the row of the number of required improvements
}  // namespace ImprovementsPane
