#pragma once
// The citizen types pane's fields (each one's outlet, control ids, label, section, member, range
// or length) and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/citizens/citizens_page.h"

namespace CitizensPane {
using P = CPropPageCitizens;

inline constexpr int IDC_SELECT = 1464;
inline constexpr int IDC_RENAME = 1465;
inline constexpr int IDC_GROUP = 11468;
inline constexpr int IDC_PREREQ = 11472;
inline constexpr int IDC_DEFAULT = 11473;
inline constexpr int kTextWidth = 31;
inline constexpr const char* kNamesBox = "citzNamesBox";
inline constexpr const char* kBenefitsBox = "citzBenefitsBox";

inline constexpr SRulesStringField<P> kTexts[] = {
    {"citzOrvalex", 1637, "Orvalex key:", kNamesBox, &RulesMirror<&P::m_strLexKey>, kTextWidth},
    {"citzNamePlural", 11470, "Plural name:", kNamesBox, &RulesMirror<&P::m_strPlural>, kTextWidth},
};
inline constexpr SRulesNumberField<P> kFields[] = {
    {"citzLuxuries", 11474, 1481, "Luxuries:", kBenefitsBox, &RulesMirrorAt<&P::m_anBenefits, TRADE_LUXURIES>,
     P::kMinBenefit, P::kMaxBenefit},
    {"citzResearch", 1475, 1482, "Research:", kBenefitsBox, &RulesMirrorAt<&P::m_anBenefits, TRADE_RESEARCH>,
     P::kMinBenefit, P::kMaxBenefit},
    {"citzTaxes", 11476, 1483, "Taxes:", kBenefitsBox, &RulesMirrorAt<&P::m_anBenefits, TRADE_TAXES>,
     P::kMinBenefit, P::kMaxBenefit},
};

inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_PREREQ, IDC_DEFAULT};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// The window's Add and Delete buttons have no control ids: they reach the page by their actions.
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageCitizens",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 328,
    .nPrompt = 329,
    .nRenameCaption = 330,
    .nDuplicate = 332,
    .nNameWidth = P::kNameWidth,
};
}  // namespace CitizensPane
