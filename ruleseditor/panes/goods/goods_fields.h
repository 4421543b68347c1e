#pragma once
// The goods pane's fields (each one's outlet, control ids, label, section, member, range or
// length) and the pane's description for the pane flow, written here once. The icon's number is
// no row: its stepper's range is the icon sheet's, and its typing shows the icon.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/goods/goods_page.h"

namespace GoodsPane {
using P = CPropPageGoods;

inline constexpr int IDC_SELECT = 15011;
inline constexpr int IDC_RENAME = 11070;
inline constexpr int IDC_GROUP = 11071;
inline constexpr int IDC_CATEGORY = 11082;  // the bonus cell; 11087 luxury, 1086 strategic
inline constexpr int IDC_CATEGORY_LUXURY = 11087;
inline constexpr int IDC_CATEGORY_STRATEGIC = 1086;
inline constexpr int IDC_APPEARANCE = 11017;
inline constexpr int IDC_APPEARANCE_SPIN = 11089;
inline constexpr int IDC_DISAPPEARANCE = 11018;
inline constexpr int IDC_DISAPPEARANCE_SPIN = 13092;
inline constexpr int IDC_ICON = 15013;
inline constexpr int IDC_ICON_SPIN = 1077;
inline constexpr int IDC_ICON_BOX = 11072;
inline constexpr int IDC_PREREQ = 1074;
inline constexpr int kTextWidth = 31;
inline constexpr const char* kYieldBox = "rsrc_YieldBox";
inline constexpr const char* kMapBox = "rsrc_ComesAndGoesBox";
inline constexpr const char* kIconBox = "rsrc_IconAndNeedsBox";

inline constexpr SRulesStringField<P> kTexts[] = {
    {"rsrc_Orvalex", 1622, "Orvalex key:", kIconBox, &RulesMirror<&P::m_strLexKey>, kTextWidth},
};
// The yields, then (after the category, as the exchange takes them) the tradable goods' numbers.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"rsrc_Food", 13014, 11078, "Food:", kYieldBox, &RulesMirrorAt<&P::m_anBonus, RESOURCE_FOOD>, P::kMinBonus,
     P::kMaxBonus},
    {"rsrc_Shields", 13015, 11079, "Shields:", kYieldBox, &RulesMirrorAt<&P::m_anBonus, RESOURCE_SHIELDS>,
     P::kMinBonus, P::kMaxBonus},
    {"rsrc_Comm", 11016, 11080, "Commerce:", kYieldBox, &RulesMirrorAt<&P::m_anBonus, RESOURCE_COMMERCE>,
     P::kMinBonus, P::kMaxBonus},
    {"rsrc_Appearance", IDC_APPEARANCE, IDC_APPEARANCE_SPIN, "Appearance ratio ({}):", kMapBox,
     &RulesMirror<&P::m_nAppearance>, 0, P::kMaxAppearance},
    {"rsrc_Disappearance", IDC_DISAPPEARANCE, IDC_DISAPPEARANCE_SPIN, "Disappearance chance ({}):", kMapBox,
     &RulesMirror<&P::m_nDisappearance>, 0, P::kMaxDisappearance},
};
inline constexpr std::size_t kYields = 3;

inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_CATEGORY, IDC_ICON, IDC_ICON_SPIN, IDC_ICON_BOX,
                                   IDC_PREREQ};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// The window's Add and Delete buttons have no control ids: they reach the page by their actions.
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageGoods",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 384,
    .nPrompt = 385,
    .nRenameCaption = 386,
    .nDuplicate = 387,
    .nNameWidth = P::kNameWidth,
};
}  // namespace GoodsPane
