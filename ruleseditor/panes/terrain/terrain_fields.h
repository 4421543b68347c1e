/*
 * Binds each editable value of a terrain to its control, its page member and its limits, so that
 * the pane's other code can be driven by tables. The number and string tables are read by the data
 * exchange, the control-id rows, the typing handlers and the layout. The group and spin tables are
 * computed from them at compile time, and kPane gathers the results for the shared pane flow. A
 * new number or text field therefore starts as a row here and also needs its RULES_FIELD entry in
 * the layout.
 */
#pragma once
// The terrain pane's fields (each one's outlet, control ids, label, section, member, range or
// length) and the pane's description for the pane flow, written here once. A yield out of its
// range is taken and brought into it when stored.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/terrain/terrain_page.h"

namespace TerrainPane {
using P = CPropPageTerrain;

inline constexpr int IDC_SELECT = 11092;
inline constexpr int IDC_RENAME = 11094;
inline constexpr int IDC_GROUP = 11095;
inline constexpr int IDC_WORKER_JOB = 17011;
inline constexpr int IDC_POLLUTION = 15012;
inline constexpr int IDC_GOODS = 11090;
// These four strings must equal the names of Box entries in the pane's layout, because a field
// names its section by string.
inline constexpr const char* kYieldBox = "terr_YieldBox";
inline constexpr const char* kBonusBox = "terr_BonusBox";
inline constexpr const char* kMovementBox = "terr_MovementBox";
inline constexpr const char* kChangesBox = "terr_ChangesBox";
inline constexpr auto kClamped = ERulesRangeCheck::Clamped;

inline constexpr SRulesStringField<P> kTexts[] = {
    {"terr_Orvalex", 1634, "Orvalex key:", kChangesBox, &RulesMirror<&P::m_strLexKey>, 31},
};
// The yield and bonus rows ask for kClamped; movement cost and defence bonus name no check and
// take the default of SRulesNumberField. StoreRecord applies the same P:: limits, so a limit
// changed there changes in both places.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"terr_Food", 11098, 1099, "Food:", kYieldBox, &RulesMirrorAt<&P::m_anResources, RESOURCE_FOOD>, P::kMinYield,
     P::kMaxYield, 1, kClamped},
    {"terr_Shields", 1101, 1102, "Shields:", kYieldBox, &RulesMirrorAt<&P::m_anResources, RESOURCE_SHIELDS>,
     P::kMinYield, P::kMaxYield, 1, kClamped},
    {"terr_Comm", 1104, 1105, "Commerce:", kYieldBox, &RulesMirrorAt<&P::m_anResources, RESOURCE_COMMERCE>,
     P::kMinYield, P::kMaxYield, 1, kClamped},
    {"terr_BonusFood", 1108, 1109, "Food:", kBonusBox, &RulesMirror<&P::m_nBonusFood>, P::kMinYield, P::kMaxYield, 1,
     kClamped},
    {"terr_BonusShields", 1111, 1112, "Shields:", kBonusBox, &RulesMirror<&P::m_nBonusShields>, P::kMinYield,
     P::kMaxYield, 1, kClamped},
    {"terr_BonusComm", 1114, 1115, "Commerce:", kBonusBox, &RulesMirror<&P::m_nBonusCommerce>, P::kMinYield,
     P::kMaxYield, 1, kClamped},
    {"terr_MovementCost", 17013, 1117, "Movement cost ({}):", kMovementBox, &RulesMirror<&P::m_nMovementCost>,
     P::kMinMovement, P::kMaxMovement},
    {"terr_DefBonus", 15014, 1119, "Defence bonus ({} %):", kMovementBox, &RulesMirror<&P::m_nDefenceBonus>,
     P::kMinDefence, P::kMaxDefence},
};

// Controls of the group that no field table describes. IDC_SELECT is left out and reaches the pane
// through nSelectID instead.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_WORKER_JOB, IDC_POLLUTION, IDC_GOODS};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageTerrain",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 409,
    .nRenameCaption = 410,
    .nDuplicate = 411,
    .nNameWidth = P::kNameWidth,
};
}  // namespace TerrainPane
