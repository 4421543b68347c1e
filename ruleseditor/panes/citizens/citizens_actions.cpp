// The citizen types pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <vector>

#include "framework/ui/button.h"
#include "ruleseditor/panes/citizens/citizens_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace CitizensPane;
constexpr auto Changed = &RulesReportChange<P, &S::m_pageCitizens>;

constexpr SRulesAction kActions[] = {
    // The name pop-up and the default box have actions of their own spelling.
    {"onSelchangeRulesCitizensNameCombo:", S::PAGE_CITIZENS, true, &RulesChooseName<P, &S::m_pageCitizens, kPane>},
    {"OnRulesCitizensRenameButton:", S::PAGE_CITIZENS, false, &RulesRename<P, &S::m_pageCitizens, kPane>},
    {"OnRulesCitizensAddButton:", S::PAGE_CITIZENS, false, &RulesAdd<P, &S::m_pageCitizens, kPane, CitizenType>},
    {"OnRulesCitizensDeleteButton:", S::PAGE_CITIZENS, false, &RulesDelete<P, &S::m_pageCitizens, kPane>},
    // The box is put back as it was before the click: the page alone decides its new state.
    {"onRulesCitizensDefaultCheck:", S::PAGE_CITIZENS, false,
     [](S& sheet, NSObject* sender) {
         MFC_Check_Cleanup(sender);
         sheet.m_pageCitizens.OnRulesCitizensDefaultCheck();
     }},
    {"citz_OnModified:", S::PAGE_CITIZENS, false, Changed},
};

constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "citzSelect", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "citzRename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "citzGroupBox", -1},
    {IDC_PREREQ, MFCControllerKind::Rules, "citzPrereq", -1},
    {IDC_DEFAULT, MFCControllerKind::Rules, "citzDefault", -1},
};
}  // namespace

SRulesPageTables RulesTablesCitizens()
{
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_CITIZENS, steppers}};
}

void RulesAppendControlRowsCitizens(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
