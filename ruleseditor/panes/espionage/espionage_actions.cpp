// The espionage missions pane's rows of the rules window's tables and of the control-id table,
// made from its fields.
#include <vector>

#include "ruleseditor/panes/espionage/espionage_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace EspionagePane;
// Shared by the check boxes, through kActions, and by the typing rows of the text and number
// fields.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageEspionage>;

// Both performer check boxes send dipl_OnModified:, so neither needs a handler of its own; their
// values are read later by DoDataExchange.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesEspionageNameCombo:", S::PAGE_ESPIONAGE, true, &RulesChooseName<P, &S::m_pageEspionage, kPane>},
    {"OnRulesEspionageRenameButton:", S::PAGE_ESPIONAGE, false, &RulesRename<P, &S::m_pageEspionage, kPane>},
    {"dipl_OnModified:", S::PAGE_ESPIONAGE, false, Changed},
};

// Only controls outside kFields and kTexts are listed. The others get their rows from
// RulesAppendFieldRows, so a field added to those tables needs no row here.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "dipl_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "dipl_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "dipl_GroupBox", -1},
    {IDC_DIPLOMATS, MFCControllerKind::Rules, "dipl_Diplomats", -1},
    {IDC_SPIES, MFCControllerKind::Rules, "dipl_Spies", -1},
};
}  // namespace

SRulesPageTables RulesTablesEspionage()
{
    // Both vectors are built once, on the first call, and stay alive after the tables are
    // returned.
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_ESPIONAGE, steppers}};
}

void RulesAppendControlRowsEspionage(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
