// The worker jobs pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <vector>

#include "ruleseditor/panes/worker_jobs/worker_jobs_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace WorkerJobsPane;
// One handler serves both the modified action and typing in the text fields, so the two report a
// change the same way.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageTerraform>;

// There is no add or delete action, in keeping with the zero add and delete ids in kPane: jobs can
// be renamed but not added or removed here.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesTerraformNameCombo:", S::PAGE_TERRAFORM, true, &RulesChooseName<P, &S::m_pageTerraform, kPane>},
    {"OnRulesTerraformRenameButton:", S::PAGE_TERRAFORM, false, &RulesRename<P, &S::m_pageTerraform, kPane>},
    {"work_OnModified:", S::PAGE_TERRAFORM, false, Changed},
};

// Only controls that are not in kFields or kTexts are listed; the rows of those fields are
// appended from their own tables.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "work_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "work_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "work_GroupBox", -1},
    {IDC_PREREQUISITE, MFCControllerKind::Rules, "work_Prerequisite", -1},
    {IDC_REQUIRED_GOOD_1, MFCControllerKind::Rules, "work_ReqResource1", -1},
    {IDC_REQUIRED_GOOD_2, MFCControllerKind::Rules, "work_ReqResource2", -1},
};
}  // namespace

SRulesPageTables RulesTablesWorkerJobs()
{
    // Both vectors are static, so they are built once and outlive the call.
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_TERRAFORM, steppers}};
}

void RulesAppendControlRowsWorkerJobs(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    // Adds the turns, key and order text rows, so a new field needs no row above.
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
