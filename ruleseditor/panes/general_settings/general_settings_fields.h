/*
 * Describes the pane's number and text fields as constant tables that the pane's other code loops
 * over: the dialog exchange, the stepper ranges, the clamping and the control-id rows are taken
 * from them. A row points at its mirror in the page, so values pass between control and page
 * without code for each field. The position of a row in kFields counts as well, because the
 * record's getters and setters are matched to it by index.
 */
#pragma once
// The general settings pane's fields (each one's outlet, control ids, label, section, mirror
// and range) and the ids of its other controls, written here once. The record holds the first
// kNumberFields numbers in m_anNumbers' order; the spaceship's two follow, then the city sizes.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/general_settings/general_settings_page.h"

namespace GeneralSettingsPane {
using P = CPropPageBasicRules;

// Fields handled purely through the tables have their ids in the rows alone. An id must stay
// unique within the pane, as GetDlgItem has nothing else to find a control by.
inline constexpr int IDC_CAPTURED_UNIT = 1043;
inline constexpr int IDC_START_UNIT_1 = 1045;
inline constexpr int IDC_START_UNIT_2 = 1047;
inline constexpr int IDC_BATTLE_CREATED_UNIT = 1059;
inline constexpr int IDC_ARMY_UNIT = 1063;
inline constexpr int IDC_SCOUT = 1065;
inline constexpr int IDC_DEFAULT_DIFFICULTY = 1611;
inline constexpr int IDC_SPACE_PART_NAME = 1642;
inline constexpr int IDC_CULTURE_LEVELS = 1677;
inline constexpr int IDC_ADVANCED_BARBARIAN = 11061;
inline constexpr int IDC_BASIC_BARBARIAN = 11110;
inline constexpr int IDC_SEA_BARBARIAN = 11112;
inline constexpr int IDC_SPACE_PARTS = 11120;
inline constexpr int IDC_SPACE_PARTS_SPIN = 11121;
inline constexpr int IDC_DEFAULT_MONEY = 11613;
// The parts-needed field and its stepper are named because EnablePartControls switches them and
// SetNumberText writes the field directly.
inline constexpr int IDC_PARTS_NEEDED = 13123;
inline constexpr int IDC_PARTS_NEEDED_SPIN = 13124;
// Bounds the field and its stepper, and also the count that the typing handler puts into the
// record.
inline constexpr int kMaxPartTypes = 100;
// Applied again whenever the pane stores a part's number: 150 would become 100.
inline constexpr int kMaxPartsNeeded = 100;
// One width for both the text fields and the cut in UpdateRuleData; if the two differed, text the
// field accepts could be stored shortened.
inline constexpr int kPopLevelNameWidth = 31;

// Rows are assigned to boxes by name, so a box's rows need not stand together: the military ones
// are rows 0, 13, 14, 16, 17 and 18.
inline constexpr const char* kCitiesBox = "rule_cities";
inline constexpr const char* kDefenceBox = "rule_defence";
inline constexpr const char* kEconomyBox = "rule_economy";
inline constexpr const char* kMilitaryBox = "rule_military";
inline constexpr const char* kSpaceshipBox = "rule_spaceship";
inline constexpr const char* kCultureBox = "rule_culture";

// Each row ends with its lowest and highest value, used for the stepper and for the clamp: a
// movement rate of 0 is stored as 1. Row i must point at m_anNumbers[i] and match
// kRecordNumbers[i]. A new record number therefore goes in before rule_SpaceParts, together with a
// larger kNumberFields and a row at the same place in kRecordNumbers; put in the middle, it shifts
// the indices after it.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"rule_MoveRate", 1032, 1033, "Movement rate:", kMilitaryBox, &RulesMirrorAt<&P::m_anNumbers, 0>, 1, 1000},
    {"rule_GoldenAge", 11108, 13126, "Golden age (turns):", kEconomyBox, &RulesMirrorAt<&P::m_anNumbers, 1>, 0, 100},
    {"rule_FoodConsumption", 1035, 1036, "Food eaten per citizen:", kCitiesBox,
     &RulesMirrorAt<&P::m_anNumbers, 2>, 1, 100},
    {"rule_Treasury", 1053, 1054, "Starting treasury:", kEconomyBox, &RulesMirrorAt<&P::m_anNumbers, 3>, 0, 1000000},
    {"rule_ShieldCost", 1088, 1089, "Shield cost:", kEconomyBox, &RulesMirrorAt<&P::m_anNumbers, 4>, 1, 1000},
    {"rule_HurryShieldCost", 1079, 1080, "Hurry cost per shield:", kEconomyBox,
     &RulesMirrorAt<&P::m_anNumbers, 5>, 1, 1000},
    {"rule_HurryCitzCost", 1082, 1083, "Hurry cost per citizen:", kEconomyBox,
     &RulesMirrorAt<&P::m_anNumbers, 6>, 1, 1000},
    {"rule_TechCost", 1039, 1040, "Advance cost:", kEconomyBox, &RulesMirrorAt<&P::m_anNumbers, 7>, 0, 1000},
    {"rule_MinResearch", 11049, 1050, "Fewest turns per advance:", kEconomyBox,
     &RulesMirrorAt<&P::m_anNumbers, 8>, 1, 100},
    {"rule_MaxResearch", 13085, 13086, "Most turns per advance:", kEconomyBox,
     &RulesMirrorAt<&P::m_anNumbers, 9>, 1, 100},
    {"rule_RiotChance", 1006, 1005, "Riot chance (%):", kCitiesBox, &RulesMirrorAt<&P::m_anNumbers, 10>, 0, 100},
    {"rule_MinPop", 1008, 1009, "Minimum population:", kCitiesBox, &RulesMirrorAt<&P::m_anNumbers, 11>, 0, 1000},
    {"rule_CitzPerHappyFace", 1024, 1025, "Citizens per happy face:", kCitiesBox,
     &RulesMirrorAt<&P::m_anNumbers, 12>, 1, 1000},
    {"rule_TurnPenaltySacrifice", 1027, 1028, "Sacrifice penalty (turns):", kMilitaryBox,
     &RulesMirrorAt<&P::m_anNumbers, 13>, 0, 1000},
    {"rule_TurnPenaltyDraft", 1067, 1068, "Draft penalty (turns):", kMilitaryBox,
     &RulesMirrorAt<&P::m_anNumbers, 14>, 0, 1000},
    {"rule_ForestValue", 1056, 1057, "Shields from a forest:", kEconomyBox,
     &RulesMirrorAt<&P::m_anNumbers, 15>, 0, 1000},
    {"rule_CitiesForArmy", 1070, 1071, "Cities for an army:", kMilitaryBox,
     &RulesMirrorAt<&P::m_anNumbers, 16>, 1, 1000},
    {"rule_InterceptAir", 11077, 11099, "Air interception (%):", kMilitaryBox,
     &RulesMirrorAt<&P::m_anNumbers, 17>, 0, 100},
    {"rule_InterceptStealth", 11101, 11102, "Stealth interception (%):", kMilitaryBox,
     &RulesMirrorAt<&P::m_anNumbers, 18>, 0, 100},
    {"rule_CitySizeMax1", 11131, 13132, "Largest town:", kCitiesBox, &RulesMirrorAt<&P::m_anNumbers, 19>, 0, 1000},
    {"rule_CitySizeMax2", 13133, 13134, "Largest city:", kCitiesBox, &RulesMirrorAt<&P::m_anNumbers, 20>, 0, 1000},
    {"rule_CultureMultiplier", 1679, 1680, "Culture multiplier:", kCultureBox,
     &RulesMirrorAt<&P::m_anNumbers, 21>, 1, 1000000},
    {"rule_BorderFactor", 1682, 11683, "Border factor:", kCultureBox, &RulesMirrorAt<&P::m_anNumbers, 22>, 1, 100},
    {"rule_DefTown", 11012, 11013, "Town:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 23>, 0, 1000},
    {"rule_DefCity", 11015, 1016, "City:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 24>, 0, 1000},
    {"rule_DefMetro", 1091, 1092, "Metropolis:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 25>, 0, 1000},
    {"rule_DefFort", 1094, 1095, "Fortress:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 26>, 0, 1000},
    {"rule_DefRiver", 1097, 1098, "River:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 27>, 0, 1000},
    {"rule_DefFortif", 11104, 11105, "Fortified unit:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 28>, 0, 1000},
    {"rule_DefCitz", 11114, 11115, "Citizens:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 29>, 0, 1000},
    {"rule_DefBuilding", 11117, 11118, "Buildings:", kDefenceBox, &RulesMirrorAt<&P::m_anNumbers, 30>, 0, 1000},
    {"rule_SpaceParts", IDC_SPACE_PARTS, IDC_SPACE_PARTS_SPIN, "Part types:", kSpaceshipBox,
     &RulesMirror<&P::m_nSpaceParts>, 0, kMaxPartTypes},
    {"rule_PartsNeeded", IDC_PARTS_NEEDED, IDC_PARTS_NEEDED_SPIN, "Parts needed:", kSpaceshipBox,
     &RulesMirror<&P::m_nPartsNeeded>, 0, kMaxPartsNeeded},
};
// Catches a forgotten row or a stale kNumberFields (31 + 2 = 33 rows), but not two rows in the
// wrong order.
static_assert(std::size(kFields) == P::kNumberFields + 2, "the record's numbers and the spaceship's two");

// Indices 0, 1 and 2 must stay town, city and metropolis, since UpdateRuleData pairs them with
// kPopLevels.
inline constexpr SRulesStringField<P> kTexts[] = {
    {"rule_CitySize1", 1519, "Town name:", kCitiesBox, &RulesMirrorAt<&P::m_astrCitySizes, 0>, kPopLevelNameWidth},
    {"rule_CitySize2", 1520, "City name:", kCitiesBox, &RulesMirrorAt<&P::m_astrCitySizes, 1>, kPopLevelNameWidth},
    {"rule_CitySize3", 1521, "Metropolis name:", kCitiesBox, &RulesMirrorAt<&P::m_astrCitySizes, 2>,
     kPopLevelNameWidth},
};
}  // namespace GeneralSettingsPane
