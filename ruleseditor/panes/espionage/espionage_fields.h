/*
 * Describes the pane's controls as compile-time tables that the layout, the data exchange, the
 * action tables and the pane flow all read. The lists of group ids and spin ranges are computed
 * from the field tables, and kPane gathers them, so a new text or number field is added in one
 * place.
 */
#pragma once
// The espionage missions pane's fields (each one's outlet, control ids, label, section, member,
// range or length) and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/espionage/espionage_page.h"

namespace EspionagePane {
using P = CPropPageEspionage;

inline constexpr int IDC_SELECT = 1260;
inline constexpr int IDC_RENAME = 1261;
inline constexpr int IDC_GROUP = 1262;
inline constexpr int IDC_DIPLOMATS = 1264;
inline constexpr int IDC_SPIES = 1265;
// Must equal the name of the box in the pane's layout, since the fields are attached to it by that
// name.
inline constexpr const char* kMissionBox = "dipl_MissionBox";

inline constexpr SRulesStringField<P> kTexts[] = {
    {"dipl_Description", 1267, "Description:", kMissionBox, &RulesMirror<&P::m_strDescription>, 127},
    {"dipl_Orvalex", 1618, "Orvalex key:", kMissionBox, &RulesMirror<&P::m_strLexKey>, 31},
};
inline constexpr SRulesNumberField<P> kFields[] = {
    {"dipl_BaseCost", 1738, 1739, "Base cost ({}):", kMissionBox, &RulesMirror<&P::m_nBaseCost>, P::kMinBaseCost,
     P::kMaxBaseCost},
};

// Controls that are in neither field table and so must be named by hand. The selection list is
// left out; kPane carries its id separately.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_DIPLOMATS, IDC_SPIES};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// The ids for adding and deleting are 0 because missions can only be renamed.
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageEspionage",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 353,
    .nRenameCaption = 354,
    .nDuplicate = 355,
    .nNameWidth = P::kNameWidth,
};
}  // namespace EspionagePane
