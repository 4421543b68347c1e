// The world sizes pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <vector>

#include "ruleseditor/panes/world_sizes/world_sizes_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace WorldSizesPane;
// One handler serves both the wsiz_OnModified: action and typing in the number fields, so either
// way of changing a value is reported the same way.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageWorldSize>;

// The first two selectors are the action strings of the pop-up and the Rename button in the pane's
// description; a change to one has to be made in both places.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesWorldsizeNameCombo:", S::PAGE_WORLD_SIZE, true, &RulesChooseName<P, &S::m_pageWorldSize, kPane>},
    {"OnRulesWorldsizeRenameButton:", S::PAGE_WORLD_SIZE, false, &RulesRename<P, &S::m_pageWorldSize, kPane>},
    {"wsiz_OnModified:", S::PAGE_WORLD_SIZE, false, Changed},
};

constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "wsiz_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "wsiz_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "wsiz_GroupBox", -1},
};
}  // namespace

// The typing and stepper lists are made from kFields at the first call and kept in statics, so a
// number field added to kFields gets both without a change here.
SRulesPageTables RulesTablesWorldSizes()
{
    static const std::vector<SRulesTextField> typing = RulesNumberFieldTyping<P>(kFields, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_WORLD_SIZE, steppers}};
}

// Appends to the rows already gathered from other panes and leaves those alone. It does not look
// for duplicates, so a second call on the same vector would add this pane's rows again.
void RulesAppendControlRowsWorldSizes(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendNumberFieldRows<P>(rows, kFields);
}
