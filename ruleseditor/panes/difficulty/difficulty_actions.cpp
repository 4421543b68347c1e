// The difficulty levels pane's rows of the rules window's tables and of the control-id table,
// made from its fields.
#include <vector>

#include "ruleseditor/panes/difficulty/difficulty_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace DifficultyPane;
constexpr auto Changed = &RulesReportChange<P, &S::m_pageDifficulty>;

constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesDifficultyLevelsNameCombo:", S::PAGE_DIFFICULTY, true,
     &RulesChooseName<P, &S::m_pageDifficulty, kPane>},
    {"OnRulesDifficultyLevelsRenameButton:", S::PAGE_DIFFICULTY, false,
     &RulesRename<P, &S::m_pageDifficulty, kPane>},
    {"diff_OnModified:", S::PAGE_DIFFICULTY, false, Changed},
    {"diff_OnHScroll:", S::PAGE_DIFFICULTY, false,
     [](S& sheet, NSObject*) { sheet.m_pageDifficulty.OnHScroll(0, 0, nullptr); }},
};

constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "diff_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "diff_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "diff_GroupBox", -1},
    {IDC_CORRUPTION, MFCControllerKind::Rules, "diff_Corruption", -1},
    {IDC_CORRUPTION_LABEL, MFCControllerKind::Rules, "diff_CorruptionLabel", -1},
};
}  // namespace

SRulesPageTables RulesTablesDifficulty()
{
    // Every number of the level reports its typing (the born-content field too, whose typing
    // would otherwise reach the record unreported and leave the document unmodified), and so
    // does the corruption's label.
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows = RulesNumberFieldTyping<P>(kFields, Changed);
        rows.push_back({"diff_CorruptionLabel", Changed});
        return rows;
    }();
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_DIFFICULTY, steppers}};
}

void RulesAppendControlRowsDifficulty(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendNumberFieldRows<P>(rows, kFields);
}
