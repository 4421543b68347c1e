// The experience levels pane's rows of the rules window's tables and of the control-id table,
// made from its fields.
#include <vector>

#include "ruleseditor/panes/experience/experience_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace ExperiencePane;
// Number fields reach this handler through their typing rows, so kActions below holds nothing but
// the selection and the rename button.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageExperience>;

constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesExperienceNameCombo:", S::PAGE_EXPERIENCE, true,
     &RulesChooseName<P, &S::m_pageExperience, kPane>},
    {"OnRulesExperienceRenameButton:", S::PAGE_EXPERIENCE, false, &RulesRename<P, &S::m_pageExperience, kPane>},
};

// The group box's outlet name comes from the shared constant kGroupBox, so it cannot drift from
// the fields header.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "comb_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "comb_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, kGroupBox, -1},
};
}  // namespace

SRulesPageTables RulesTablesExperience()
{
    // Typing rows and steppers both come from kFields, which keeps them in step with each other.
    // They are built once and outlive the call.
    static const std::vector<SRulesTextField> typing = RulesNumberFieldTyping<P>(kFields, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_EXPERIENCE, steppers}};
}

void RulesAppendControlRowsExperience(std::vector<MFCControlTableRow>& rows)
{
    // The fixed rows go in first, followed by those made from the number fields; rows already in
    // the vector are kept.
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendNumberFieldRows<P>(rows, kFields);
}
