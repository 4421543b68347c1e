/*
 * Describes the unit types pane as constant tables that the page, its action tables and the shared
 * pane flow all read. A number field is one row in kFields, and its mirror, range, steppers and
 * control rows are worked out from that row. EUnitNumber gives the row places by name, so its
 * order and the table's must agree. The id arrays give each check box its bit by position. kPane
 * is built last, from the tables above it.
 */
#pragma once
// The unit types pane's fields (each one's outlet, control ids, label, section, member and
// range) and the pane's description for the pane flow, written here once. The icon's number is
// no row: its stepper's range is the unit sheet's, and its typing shows the icon.
#include <vector>

#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/units/units_page.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

namespace UnitsPane {
using P = CPropPageUnits;

inline constexpr int IDC_SELECT = 1197;
inline constexpr int IDC_RENAME = 1198;
inline constexpr int IDC_GROUP = 1201;
inline constexpr int IDC_ICON_BOX = 1202;
inline constexpr int IDC_ICON = 1204;
inline constexpr int IDC_ICON_SPIN = 1205;
inline constexpr int IDC_PREREQUISITE = 1207;
inline constexpr int IDC_UPGRADE = 1212;
inline constexpr int IDC_ABILITIES = 1216;
inline constexpr int IDC_AVAILABLE_TO = 1233;
inline constexpr int IDC_ZONE_OF_CONTROL = 1535;
inline constexpr int IDC_CLASS = 1553;  // three cells
inline constexpr int kNameWidth = 31;
inline constexpr int kResourceIDs[3] = {1182, 1183, 1184};
// The boxes, bit by bit from bit 0 of their words.
inline constexpr int kActionIDs[27] = {1219, 1220, 1221, 1222, 1224, 1223, 1225, 1226, 1227,
                                       1228, 1229, 1230, 1231, 1232, 1234, 1235, 1236, 1237,
                                       1238, 1239, 1240, 1241, 1242, 1243, 1244, 1245, 1246};
// Place is bit: 1253 is bit 3, although the ids skip a number before it. Sorting or inserting ids
// would change which stored bit a box stands for.
inline constexpr int kAirIDs[5] = {1249, 1250, 1251, 1253, 1254};
// The order follows the plan bits and not the ids: 1545 is bit 3 and 1543 is bit 5. UpdatePlans
// indexes this array with each plan below NUM_PLANS, so a new plan needs its id here at its own
// place.
inline constexpr int kPlanIDs[18] = {1540, 1541, 1542, 1545, 1544, 1543, 1551, 11557, 1549,
                                     11558, 1550, 11556, 1547, 1548, 1546, 11559, 11560, 11561};
inline constexpr const char* kNumbersBox = "unit_numbers";

// The numbers the plan rules read: each typed change enables the plan boxes anew.
inline void PlanNumberTyped(CPropSheetRules& sheet, NSObject*)
{
    sheet.m_pageUnits.OnPlanNumberEdit();
}

// The width limits the field here and is applied again when StoreRecord cuts the key.
inline constexpr SRulesStringField<P> kTexts[] = {
    {"unit_Orvalex", 1639, "Orvalex key:", "unit_identity", &RulesMirror<&P::m_strLexKey>, kNameWidth},
};
// The rows' places, for the store.
enum EUnitNumber
{
    SHIELD_COST,
    POP_COST,
    MOVES,
    TRANSPORT,
    ATTACK,
    DEFENCE,
    BOMBARD_STRENGTH,
    BOMBARD_RANGE,
    RATE_OF_FIRE,
    OP_RANGE,
    HP_BONUS,
};
inline constexpr auto kRefused = ERulesRangeCheck::Refused;
// The two numbers after the mirror are the least and greatest value, so movement runs from 1 to
// 100 and the hit-point bonus from -20 to 20. The seven rows ending in PlanNumberTyped are the
// numbers MirroredUnit copies; a number that a plan rule starts to read needs both. Values are
// positional, so those rows must spell out what comes before the handler.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"unit_ShieldCost", 1209, 1210, "Shield cost ({}):", kNumbersBox, &RulesMirror<&P::m_nShieldCost>, 0, 1000},
    {"unit_PopCost", 11152, 11153, "Population cost ({}):", kNumbersBox, &RulesMirror<&P::m_nPopCost>, 0, 255},
    {"unit_Moves", 11164, 11165, "Movement ({}):", kNumbersBox, &RulesMirror<&P::m_nMoves>, 1, 100},
    {"unit_TransCapacity", 11176, 11177, "Transport capacity ({}):", kNumbersBox, &RulesMirror<&P::m_nTransport>,
     0, 100, 1, kRefused, &PlanNumberTyped},
    {"unit_AttackStr", 11155, 11156, "Attack ({}):", kNumbersBox, &RulesMirror<&P::m_nAttack>, 0, 1000, 1,
     kRefused, &PlanNumberTyped},
    {"unit_DefenseStr", 11158, 11159, "Defence ({}):", kNumbersBox, &RulesMirror<&P::m_nDefence>, 0, 1000, 1,
     kRefused, &PlanNumberTyped},
    {"unit_BombardStr", 11161, 11162, "Bombard strength ({}):", kNumbersBox, &RulesMirror<&P::m_nBombardStrength>,
     0, 1000, 1, kRefused, &PlanNumberTyped},
    {"unit_BombardRange", 11167, 11168, "Bombard range ({}):", kNumbersBox, &RulesMirror<&P::m_nBombardRange>, 0,
     8, 1, kRefused, &PlanNumberTyped},
    {"unit_RateOfFire", 11170, 11171, "Rate of fire ({}):", kNumbersBox, &RulesMirror<&P::m_nRateOfFire>, 0, 10,
     1, kRefused, &PlanNumberTyped},
    {"unit_OpRange", 11179, 11180, "Operational range ({}):", kNumbersBox, &RulesMirror<&P::m_nOpRange>, 0, 8, 1,
     kRefused, &PlanNumberTyped},
    {"unit_HPBonus", 11173, 11174, "Hit-point bonus ({}):", kNumbersBox, &RulesMirror<&P::m_nHPBonus>, -20, 20},
};
// Compares only the count. Two rows swapped would still compile, and kFields[ATTACK] would then be
// another field, so the order has to be kept by hand.
static_assert(std::size(kFields) == HP_BONUS + 1, "a row at each place");

// Gathers the pane's control ids apart from the name pop-up, IDC_SELECT. 1554 and 1555 are the
// other two class radios after IDC_CLASS. The number fields come from kFields, so a new row joins
// by itself, while any other new control must be added here. It must stay above kPane, which uses
// it during initialisation.
inline const std::vector<int> kGroup = [] {
    std::vector<int> ids{IDC_GROUP,     IDC_RENAME,  IDC_ICON_BOX,        IDC_ICON,  IDC_ICON_SPIN, IDC_PREREQUISITE,
                         IDC_UPGRADE,   IDC_ABILITIES, IDC_AVAILABLE_TO,  IDC_ZONE_OF_CONTROL,
                         IDC_CLASS,     1554,        1555,                kTexts[0].nID};
    for (const SRulesNumberField<P>& field : kFields)
    {
        ids.push_back(field.nID);
        ids.push_back(field.nSpinID);
    }
    ids.insert(ids.end(), std::begin(kResourceIDs), std::end(kResourceIDs));
    ids.insert(ids.end(), std::begin(kActionIDs), std::end(kActionIDs));
    ids.insert(ids.end(), std::begin(kAirIDs), std::end(kAirIDs));
    ids.insert(ids.end(), std::begin(kPlanIDs), std::end(kPlanIDs));
    return ids;
}();
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// Add and delete have no button ids in this pane, so both are 0. The designated initialisers must
// keep the order in which SRulesPane declares its members.
inline const SRulesPane kPane{
    .pszPageClass = "CPropPageUnits",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 440,
    .nPrompt = 441,
    .nRenameCaption = 442,
    .nDuplicate = 445,
    .nNameWidth = kNameWidth,
};
}  // namespace UnitsPane
