#pragma once
// The experience levels pane's fields (each one's outlet, control ids, label, section, member,
// range and step) and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/experience/experience_page.h"

namespace ExperiencePane {
using P = CPropPageExperience;

inline constexpr int IDC_SELECT = 1188;
inline constexpr int IDC_RENAME = 1189;
inline constexpr int IDC_GROUP = 1530;
inline constexpr const char* kGroupBox = "comb_GroupBox";

inline constexpr SRulesNumberField<P> kFields[] = {
    {"comb_HP", 1532, 1533, "Hit points ({}):", kGroupBox, &RulesMirror<&P::m_nHitPoints>, P::kMinHitPoints,
     P::kMaxHitPoints},
    {"comb_RetreatBonus", 11535, 11536, "Retreat bonus ({} %):", kGroupBox, &RulesMirror<&P::m_nRetreatBonus>,
     P::kMinRetreatBonus, P::kMaxRetreatBonus},
};

inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageExperience",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 369,
    .nRenameCaption = 370,
    .nDuplicate = 371,
    .nNameWidth = P::kNameWidth,
};
}  // namespace ExperiencePane
