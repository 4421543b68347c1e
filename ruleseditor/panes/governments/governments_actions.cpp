// The governments pane's rows of the rules window's tables and of the control-id table, the
// number and text fields' made from their rows.
#include <iterator>
#include <vector>

#include "ruleseditor/panes/governments/governments_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace GovernmentsPane;
// The one handler for every row that reports an edit: the typed number and text fields, the ruler
// titles and the "govt_OnModified:" action. It is bound to this page's member of the sheet, so it
// needs no page argument.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageGovernment>;

// Builds a row from the method's own name, with the colon added, so that the action string cannot
// drift from the method it calls. Renaming a method here therefore changes the action name too.
#define GOVT_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_GOVERNMENT, m_pageGovernment, method, name)

// Selection and rename go straight to the shared pane templates with kPane. Add and delete use the
// page's own methods, since those must also reset the chosen modifier entries around the shared
// step.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesGovernmentNameCombo:", S::PAGE_GOVERNMENT, true,
     &RulesChooseName<P, &S::m_pageGovernment, kPane>},
    GOVT_ACTION(OnRulesGovernmentAddButton, false),
    {"OnRulesGovernmentRenameButton:", S::PAGE_GOVERNMENT, false, &RulesRename<P, &S::m_pageGovernment, kPane>},
    GOVT_ACTION(OnRulesGovernmentDeleteButton, false),
    GOVT_ACTION(OnRulesGovernmentSupportFreeCheck, false),
    GOVT_ACTION(OnSelchangeRulesGovernmentResistanceCombo, false),
    GOVT_ACTION(OnSelchangeRulesGovernmentEspionageBribeCombo, false),
    GOVT_ACTION(OnRulesGovernmentFlagsDefaultCheck, false),
    GOVT_ACTION(OnRulesGovernmentFlagsTransitionCheck, false),
    GOVT_ACTION(OnRulesGovernmentTitleCheck, false),
    {"govt_OnModified:", S::PAGE_GOVERNMENT, false, Changed},
};
#undef GOVT_ACTION

// The last value is the control's place within its outlet. Radio cells share one outlet and count
// up from 0 with consecutive ids, so the corruption cells are 1310 to 1314 with places 0 to 4; a
// control that has its outlet to itself carries -1. Controls described in kFields and kTexts are
// not listed, because RulesAppendControlRowsGovernments adds them from those tables.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "govt_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "govt_Rename", -1},
    {IDC_DELETE, MFCControllerKind::Rules, "govt_Delete", -1},
    {IDC_ADD, MFCControllerKind::Rules, "govt_Add", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "govt_GroupBox", -1},
    {IDC_PREREQUISITE, MFCControllerKind::Rules, "govt_Prerequisite", -1},
    {IDC_DEFAULT, MFCControllerKind::Rules, "govt_DefaultType", -1},
    {IDC_TRANSITION, MFCControllerKind::Rules, "govt_TransitionType", -1},
    {IDC_DIPLOMATS, MFCControllerKind::Rules, "govt_Diplomats", -1},
    {IDC_REQ_MAINTENANCE, MFCControllerKind::Rules, "govt_ReqMaintenance", -1},
    {IDC_TILE_PENALTY, MFCControllerKind::Rules, "govt_StdTilePenalty", -1},
    {IDC_TRADE_BONUS, MFCControllerKind::Rules, "govt_StdTradeBonus", -1},
    {IDC_CORRUPTION, MFCControllerKind::Rules, "govt_CorrMinimal", 0},
    {IDC_CORRUPTION + 1, MFCControllerKind::Rules, "govt_CorrMinimal", 1},
    {IDC_CORRUPTION + 2, MFCControllerKind::Rules, "govt_CorrMinimal", 2},
    {IDC_CORRUPTION + 3, MFCControllerKind::Rules, "govt_CorrMinimal", 3},
    {IDC_CORRUPTION + 4, MFCControllerKind::Rules, "govt_CorrMinimal", 4},
    {IDC_HURRY, MFCControllerKind::Rules, "govt_CantHurry", 0},
    {IDC_HURRY + 1, MFCControllerKind::Rules, "govt_CantHurry", 1},
    {IDC_HURRY + 2, MFCControllerKind::Rules, "govt_CantHurry", 2},
    {IDC_WEARINESS, MFCControllerKind::Rules, "govt_WearinessNone", 0},
    {IDC_WEARINESS + 1, MFCControllerKind::Rules, "govt_WearinessNone", 1},
    {IDC_WEARINESS + 2, MFCControllerKind::Rules, "govt_WearinessNone", 2},
    {IDC_ALL_UNITS_FREE, MFCControllerKind::Rules, "govt_AllUnitsFree", -1},
    {IDC_SPIES, MFCControllerKind::Rules, "govt_Spies", -1},
    {IDC_IMMUNE_TO, MFCControllerKind::Rules, "govt_ImmuneTo", -1},
    {IDC_PROPAGANDA_VS, MFCControllerKind::Rules, "govt_PropagandaVs", -1},
    {IDC_RESISTANCE_VS, MFCControllerKind::Rules, "govt_ResistanceVs", -1},
    {kTitleIDs[0], MFCControllerKind::Rules, "govt_RulerTitle1", -1},
    {kTitleIDs[1], MFCControllerKind::Rules, "govt_RulerTitle2", -1},
    {kTitleIDs[2], MFCControllerKind::Rules, "govt_RulerTitle3", -1},
    {kTitleIDs[3], MFCControllerKind::Rules, "govt_RulerTitle4", -1},
    {kTitleCheckIDs[0], MFCControllerKind::Rules, "govt_RulerTitleButton1", -1},
    {kTitleCheckIDs[1], MFCControllerKind::Rules, "govt_RulerTitleButton2", -1},
    {kTitleCheckIDs[2], MFCControllerKind::Rules, "govt_RulerTitleButton3", -1},
    {kTitleCheckIDs[3], MFCControllerKind::Rules, "govt_RulerTitleButton4", -1},
};
}  // namespace

// The two vectors are built on the first call and live until the program ends, so the returned
// tables can refer to them after the function has returned.
SRulesPageTables RulesTablesGovernments()
{
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows = RulesFieldTyping<P>(kFields, kTexts, Changed);
        // The titles have no row in kFields or kTexts, so RulesFieldTyping does not produce them
        // and they are added by name. The names must match the title outlets in kControlRows.
        for (const char* title : {"govt_RulerTitle1", "govt_RulerTitle2", "govt_RulerTitle3", "govt_RulerTitle4"})
            rows.push_back({title, Changed});
        return rows;
    }();
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_GOVERNMENT, steppers}};
}

void RulesAppendControlRowsGovernments(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    // A new number or text field needs only its row in kFields or kTexts to get its control rows
    // here; repeating it in kControlRows would give it two.
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
