// The advances pane's rows of the rules window's tables.
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
constexpr auto Changed = &RulesReportChange<CPropPageTechs, &S::m_pageTechs>;

#define ADV_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_TECHS, m_pageTechs, method, name)

constexpr SRulesAction kActions[] = {
    ADV_ACTION(OnSelchangeRulesTechsNameCombo, true),  ADV_ACTION(OnRulesTechsRenameButton, false),
    ADV_ACTION(OnRulesTechsAddButton, false),          ADV_ACTION(OnRulesTechsDeleteButton, false),
    ADV_ACTION(OnSelchangeRulesTechsPreq1Combo, false), ADV_ACTION(OnSelchangeRulesTechsPreq2Combo, false),
    ADV_ACTION(OnSelchangeRulesTechsPreq3Combo, false), ADV_ACTION(OnSelchangeRulesTechsPreq4Combo, false),
    ADV_ACTION(OnSelchangeRulesTechsEraCombo, false),  ADV_ACTION(OnChangeRulesTechsIconEdit, false),
    {"adv_OnModified:", S::PAGE_TECHS, false, Changed},
};
#undef ADV_ACTION

constexpr SRulesTextField kTextFields[] = {
    {"adv_Cost", Changed},
    {"adv_X", Changed},
    {"adv_Y", Changed},
    {"adv_Orvalex", Changed},
    {"adv_Icon", [](S& sheet, NSObject*) { sheet.m_pageTechs.OnChangeRulesTechsIconEdit(); }},
};

constexpr const char* kSteppers[] = {"adv_Icon", "adv_Cost", "adv_X", "adv_Y"};
}  // namespace

SRulesPageTables RulesTablesAdvances()
{
    return {kActions, kTextFields, {S::PAGE_TECHS, kSteppers}};
}
