/*
 * Describes the pane as constant tables from which the other culture sources build their controls,
 * actions and data exchange. Each number is one row of kFields, and the group and spin lists are
 * computed from those rows, so a new row reaches them without further edits. kPane then gathers
 * the ids, lists and message numbers for the shared pane flow.
 */
#pragma once
// The cultural opinions pane's fields (each one's outlet, control ids, label, section, member
// and range) and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/culture/culture_page.h"

namespace CulturePane {
using P = CPropPageCulture;

inline constexpr int IDC_SELECT = 1496;
inline constexpr int IDC_RENAME = 1497;
inline constexpr int IDC_DELETE = 1498;
inline constexpr int IDC_ADD = 1499;
inline constexpr int IDC_GROUP = 1500;
inline constexpr const char* kRatioBox = "cult_RatioBox";
inline constexpr const char* kChancesBox = "cult_ChancesBox";

// The bounds are the page's own constants, the same ones StoreOpinion clamps with, so the fields
// and the stored record cannot drift apart.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"cult_Ratio1", 1502, 1503, "First ({}):", kRatioBox, &RulesMirror<&P::m_nRatioFirst>, P::kMinRatio,
     P::kMaxRatio},
    {"cult_Ratio2", 1505, 1506, "Second ({}):", kRatioBox, &RulesMirror<&P::m_nRatioSecond>, P::kMinRatio,
     P::kMaxRatio},
    {"cult_Propaganda", 1508, 1509, "Propaganda succeeds:", kChancesBox, &RulesMirror<&P::m_nPropaganda>, P::kMinChance,
     P::kMaxChance},
    {"cult_Resist1", 11511, 11512, "Resistance, first:", kChancesBox, &RulesMirror<&P::m_nResist1>, P::kMinChance,
     P::kMaxChance},
    {"cult_Resist2", 11516, 11517, "Resistance, second:", kChancesBox, &RulesMirror<&P::m_nResist2>, P::kMinChance,
     P::kMaxChance},
};

// Rename and Delete act on an existing opinion and belong to the group; the name pop-up and Add
// are left out of it.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_DELETE};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageCulture",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = IDC_ADD,
    .nDeleteID = IDC_DELETE,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 336,
    .nPrompt = 337,
    .nRenameCaption = 338,
    .nDuplicate = 339,
    .nNameWidth = P::kNameWidth,
};
}  // namespace CulturePane
