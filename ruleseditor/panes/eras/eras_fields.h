#pragma once
// The eras pane's Orvalex key (its outlet, control id, label, section, member and length) and the
// pane's description for the pane flow, written here once. The researchers' rows stay the
// pane's own: each is a check box that enables its name, labelled by the box.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/eras/eras_page.h"

namespace ErasPane {
using P = CPropPageEras;

inline constexpr int IDC_SELECT = 11132;
inline constexpr int IDC_RENAME = 11133;
inline constexpr int IDC_GROUP = 11506;
inline constexpr int kCheckIDs[ERAS_WISE_MEN_NAME_MAX] = {11507, 11509, 1511, 11513, 11378};
inline constexpr int kNameIDs[ERAS_WISE_MEN_NAME_MAX] = {11508, 11510, 1512, 1514, 11361};
inline constexpr int kTextWidth = 31;

inline constexpr SRulesStringField<P> kTexts[] = {
    {"era_Orvalex", 1616, "Orvalex key:", "era_GroupBox", &RulesMirror<&P::m_strLexKey>, kTextWidth},
};

inline constexpr int kGroup[] = {IDC_GROUP, IDC_RENAME, kTexts[0].nID, 11507, 11509, 1511, 11513, 11378,
                                 11508,     11510,      1512,          1514,  11361};
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageEras",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = {},
    .nAddCaption = 0,
    .nPrompt = 361,
    .nRenameCaption = 362,
    .nDuplicate = 363,
    .nNameWidth = P::kNameWidth,
};
}  // namespace ErasPane
