/*
 * Constant tables from which the pane's actions, layout and data exchange are all made, so that a
 * field is changed in one place. The actions table takes typing and id rows from them, the layout
 * takes labels and sections, and the page takes ids for its exchange and ranges for its stores.
 * Everything is inline constexpr, so each source that includes it shares one definition.
 */
#pragma once
// The advances pane's fields (each one's outlet, control ids, label, section, member, range or
// length) and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/advances/advances_page.h"
#include "ruleseditor/panes/advances/tech_icon_files.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

namespace AdvancesPane {
using P = CPropPageTechs;

// These ids also stand as plain numbers in kControlRows, which ties them to their outlets; change
// both together.
inline constexpr int IDC_SELECT = 1137;
inline constexpr int IDC_RENAME = 1138;
inline constexpr int IDC_GROUP = 1141;
inline constexpr int IDC_ICON_BOX = 1142;
inline constexpr int IDC_ERA = 1147;
// The position is the prerequisite slot: 1154 is slot 2, the pop-up labelled "Third:".
inline constexpr int kPreqIDs[TECH_PREQ_NUM] = {1152, 1153, 1154, 1155};
// The flag boxes, bit by bit from 0x1.
inline constexpr int kFlagIDs[19] = {1160, 1161, 1162, 1166, 1167, 1168, 1169, 1170, 1171, 1172,
                                     1173, 1174, 1175, 1176, 1177, 1178, 1179, 1180, 11181};
inline constexpr int kNameWidth = 31;
inline constexpr const char* kAdvanceBox = "adv_advance";

// Typing the icon's number shows the icon.
inline void IconTyped(CPropSheetRules& sheet, NSObject*)
{
    sheet.m_pageTechs.OnChangeRulesTechsIconEdit();
}

inline constexpr SRulesStringField<P> kTexts[] = {
    {"adv_Orvalex", 1630, "Orvalex key:", kAdvanceBox, &RulesMirror<&P::m_strLexKey>, kNameWidth},
};
// Places in kFields, so that kFields[COST] finds the cost row; the order must follow the rows.
enum EAdvanceNumber
{
    COST,
    ICON,
    X,
    Y,
};
inline constexpr SRulesNumberField<P> kFields[] = {
    {"adv_Cost", 1149, 1150, "Cost ({}):", kAdvanceBox, &RulesMirror<&P::m_nCost>, 0, 1000},
    {"adv_Icon", 1144, 1145, "Icon ({}):", kAdvanceBox, &RulesMirror<&P::m_nIcon>, 0, TECH_ICON_COUNT - 1, 1,
     ERulesRangeCheck::Refused, &IconTyped},
    {"adv_X", 1158, 1159, "Place in the chooser, x:", kAdvanceBox, &RulesMirror<&P::m_nX>, -5000, 5000},
    {"adv_Y", 1164, 1165, "Place in the chooser, y:", kAdvanceBox, &RulesMirror<&P::m_nY>, -5000, 5000},
};
// Catches a row added or removed without its name, though not two rows swapped.
static_assert(std::size(kFields) == Y + 1, "a row at each place");

// Ids of the group that no field row supplies. The prerequisite and flag ids are written out
// again, so a new box needs its id here too.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_ICON_BOX, IDC_ERA, 1152, 1153, 1154, 1155,
                                   1160,      1161,       1162,         1166,    1167, 1168, 1169, 1170,
                                   1171,      1172,       1173,         1174,    1175, 1176, 1177, 1178,
                                   1179,      1180,       11181};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// Add and delete have id 0 because those buttons are reached through their actions and have no
// control-id row.
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageTechs",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 392,
    .nPrompt = 393,
    .nRenameCaption = 394,
    .nDuplicate = 399,
    .nNameWidth = kNameWidth,
};
}  // namespace AdvancesPane
