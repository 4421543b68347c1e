// The eras pane's rows of the rules window's tables and of the control-id table.
#include <vector>

#include "ruleseditor/panes/eras/eras_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace ErasPane;
// One handler instantiated for this page and its member of the sheet; the action table and both
// sets of typing rows share it, so every edit is reported the same way.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageEras>;

// The strings are matched by spelling with the .action names in the pane's layout, so renaming one
// means renaming the other. Choosing and renaming use the shared flow driven by kPane, while the
// researcher check has its own method because one click can change several rows.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesErasNameCombo:", S::PAGE_ERAS, true, &RulesChooseName<P, &S::m_pageEras, kPane>},
    {"OnRulesErasRenameButton:", S::PAGE_ERAS, false, &RulesRename<P, &S::m_pageEras, kPane>},
    RULES_PAGE_ACTION("OnRulesErasResearcherCheck:", PAGE_ERAS, m_pageEras, OnRulesErasResearcherCheck, false),
    {"era_OnModified:", S::PAGE_ERAS, false, Changed},
};

// The researcher names are not in kTexts, so RulesFieldTyping does not produce rows for them and
// they are listed by hand.
constexpr SRulesTextField kResearcherTyping[] = {
    {"era_Researcher1", Changed}, {"era_Researcher2", Changed}, {"era_Researcher3", Changed},
    {"era_Researcher4", Changed}, {"era_Researcher5", Changed},
};

// Indexes start at 0 and outlet names at 1, so kCheckIDs[k] and kNameIDs[k] belong to row k + 1.
// The Orvalex key has no row here, since it is added from kTexts.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "era_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "era_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "era_GroupBox", -1},
    {kCheckIDs[0], MFCControllerKind::Rules, "era_1", -1},
    {kCheckIDs[1], MFCControllerKind::Rules, "era_2", -1},
    {kCheckIDs[2], MFCControllerKind::Rules, "era_3", -1},
    {kCheckIDs[3], MFCControllerKind::Rules, "era_4", -1},
    {kCheckIDs[4], MFCControllerKind::Rules, "era_5", -1},
    {kNameIDs[0], MFCControllerKind::Rules, "era_Researcher1", -1},
    {kNameIDs[1], MFCControllerKind::Rules, "era_Researcher2", -1},
    {kNameIDs[2], MFCControllerKind::Rules, "era_Researcher3", -1},
    {kNameIDs[3], MFCControllerKind::Rules, "era_Researcher4", -1},
    {kNameIDs[4], MFCControllerKind::Rules, "era_Researcher5", -1},
};
}  // namespace

SRulesPageTables RulesTablesEras()
{
    // The lambda is called on the spot, which lets the vector be assembled in several steps and
    // still be const and built only once. Static storage also keeps the rows alive after the
    // function returns.
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows = RulesFieldTyping<P>({}, kTexts, Changed);
        rows.insert(rows.end(), std::begin(kResearcherTyping), std::end(kResearcherTyping));
        return rows;
    }();
    // The page has no number fields, so its list of steppers is empty.
    return {kActions, typing, {S::PAGE_ERAS, {}}};
}

void RulesAppendControlRowsEras(std::vector<MFCControlTableRow>& rows)
{
    // Rows are added after those already in the caller's vector, which is never cleared here.
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendFieldRows<P>(rows, {}, kTexts);
}
