// The advances pane's rows of the rules window's tables and of the control-id table, made from
// its fields.
#include <iterator>
#include <vector>

#include "ruleseditor/panes/advances/advances_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace AdvancesPane;
// The handler that several controls share: the adv_OnModified: row below and the typing rows take
// it, so a plain edit needs no method of its own on the page.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageTechs>;

// The method's name is turned into its selector: OnSelchangeRulesTechsEraCombo becomes
// "OnSelchangeRulesTechsEraCombo:", the string that the era pop-up carries as its action in the
// pane's layout. Renaming a method therefore means renaming the action there too.
#define ADV_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_TECHS, m_pageTechs, method, name)

// Each selector is matched by its spelling with an action in the pane's layout. The chooser,
// rename, add and delete rows go to the shared templates, with kPane supplying the ids and
// captions; the pop-ups go to the page's own checks, which can put a choice back.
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

// The controls that no field row describes.
constexpr MFCControlTableRow kControlRows[] = {
    {1137, MFCControllerKind::Rules, "adv_Select", -1},
    {1138, MFCControllerKind::Rules, "adv_Rename", -1},
    {1141, MFCControllerKind::Rules, "adv_GroupBox", -1},
    {1142, MFCControllerKind::Rules, "adv_IconBox", -1},
    {1147, MFCControllerKind::Rules, "adv_Era", -1},
    {1152, MFCControllerKind::Rules, "adv_Prereq1", -1},
    {1153, MFCControllerKind::Rules, "adv_Prereq2", -1},
    {1154, MFCControllerKind::Rules, "adv_Prereq3", -1},
    {1155, MFCControllerKind::Rules, "adv_Prereq4", -1},
    {1160, MFCControllerKind::Rules, "adv_Diplomats", -1},
    {1161, MFCControllerKind::Rules, "adv_Irrigation", -1},
    {1162, MFCControllerKind::Rules, "adv_Bridges", -1},
    {1166, MFCControllerKind::Rules, "adv_Diseases", -1},
    {1167, MFCControllerKind::Rules, "adv_Conscription", -1},
    {1168, MFCControllerKind::Rules, "adv_MobilizationLevels", -1},
    {1169, MFCControllerKind::Rules, "adv_Recycling", -1},
    {1170, MFCControllerKind::Rules, "adv_PrecisionBombing", -1},
    {1171, MFCControllerKind::Rules, "adv_MutualProtection", -1},
    {1172, MFCControllerKind::Rules, "adv_RightOfPassage", -1},
    {1173, MFCControllerKind::Rules, "adv_MilitaryAlliances", -1},
    {1174, MFCControllerKind::Rules, "adv_TradeEmbargoes", -1},
    {1175, MFCControllerKind::Rules, "adv_DoubleWealth", -1},
    {1176, MFCControllerKind::Rules, "adv_TradeOverSea", -1},
    {1177, MFCControllerKind::Rules, "adv_TradeOverOcean", -1},
    {1178, MFCControllerKind::Rules, "adv_MapTrading", -1},
    {1179, MFCControllerKind::Rules, "adv_DoubleWorkRate", -1},
    {1180, MFCControllerKind::Rules, "adv_EraAdvance", -1},
    {11181, MFCControllerKind::Rules, "adv_CommunicationTrading", -1},
};
}  // namespace

// The vectors are static, so they are built at the first call and live until the program ends;
// tables that refer to them stay valid after the return.
SRulesPageTables RulesTablesAdvances()
{
    // Changed is passed as the general handler, while the adv_Icon row in kFields names IconTyped
    // for itself.
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_TECHS, steppers}};
}

// Rows are added at the end, so those of other panes already in the vector stay. A control belongs
// either in kControlRows or in a field row, not both: 1147 (adv_Era) is listed above, while 1149
// (adv_Cost) comes from kFields.
void RulesAppendControlRowsAdvances(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
