// The cultural opinions pane's rows of the rules window's tables and of the control-id table,
// made from its fields.
#include <vector>

#include "ruleseditor/panes/culture/culture_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace CulturePane;
// One handler serves both the cult_OnModified: action and the typing rows, so stepping and typing
// report a change to the same page.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageCulture>;

// The action strings must equal those in the pane's layout. Add alone also takes the record type,
// since it has to make a new CulturalOpinion.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesCultureOpinionNameCombo:", S::PAGE_CULTURE, true, &RulesChooseName<P, &S::m_pageCulture, kPane>},
    {"OnRulesCultureOpinionRenameButton:", S::PAGE_CULTURE, false, &RulesRename<P, &S::m_pageCulture, kPane>},
    {"OnRulesCultureOpinionAddButton:", S::PAGE_CULTURE, false,
     &RulesAdd<P, &S::m_pageCulture, kPane, CulturalOpinion>},
    {"OnRulesCultureOpinionDeleteButton:", S::PAGE_CULTURE, false, &RulesDelete<P, &S::m_pageCulture, kPane>},
    {"cult_OnModified:", S::PAGE_CULTURE, false, Changed},
};

// Only the controls outside kFields are listed by hand; the number fields' rows are appended from
// kFields below.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "cult_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "cult_Rename", -1},
    {IDC_DELETE, MFCControllerKind::Rules, "cult_Delete", -1},
    {IDC_ADD, MFCControllerKind::Rules, "cult_Add", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "cult_GroupBox", -1},
};
}  // namespace

SRulesPageTables RulesTablesCulture()
{
    // Static, so the lists are built once and outlive this call, whatever the returned tables keep
    // of them.
    static const std::vector<SRulesTextField> typing = RulesNumberFieldTyping<P>(kFields, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_CULTURE, steppers}};
}

void RulesAppendControlRowsCulture(std::vector<MFCControlTableRow>& rows)
{
    // Adds at the end and leaves the rows already gathered from other panes in place.
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendNumberFieldRows<P>(rows, kFields);
}
