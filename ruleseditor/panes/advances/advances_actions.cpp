// The advances pane's rows of the rules window's tables and of the control-id table, made from
// its fields.
#include <vector>

#include "ruleseditor/panes/advances/advances_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace AdvancesPane;
constexpr auto Changed = &RulesReportChange<P, &S::m_pageTechs>;

#define ADV_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_TECHS, m_pageTechs, method, name)

constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesTechsNameCombo:", S::PAGE_TECHS, true, &RulesChooseName<P, &S::m_pageTechs, kPane>},
    {"OnRulesTechsRenameButton:", S::PAGE_TECHS, false, &RulesRename<P, &S::m_pageTechs, kPane>},
    {"OnRulesTechsAddButton:", S::PAGE_TECHS, false, &RulesAdd<P, &S::m_pageTechs, kPane, Tech>},
    {"OnRulesTechsDeleteButton:", S::PAGE_TECHS, false, &RulesDelete<P, &S::m_pageTechs, kPane>},
    ADV_ACTION(OnSelchangeRulesTechsPreq1Combo, false), ADV_ACTION(OnSelchangeRulesTechsPreq2Combo, false),
    ADV_ACTION(OnSelchangeRulesTechsPreq3Combo, false), ADV_ACTION(OnSelchangeRulesTechsPreq4Combo, false),
    ADV_ACTION(OnSelchangeRulesTechsEraCombo, false),
    {"OnChangeRulesTechsIconEdit:", S::PAGE_TECHS, false, &IconTyped},
    {"adv_OnModified:", S::PAGE_TECHS, false, Changed},
};
#undef ADV_ACTION
}  // namespace

SRulesPageTables RulesTablesAdvances()
{
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_TECHS, steppers}};
}

void RulesAppendControlRowsAdvances(std::vector<MFCControlTableRow>& rows)
{
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
