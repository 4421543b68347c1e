// The improvements pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <vector>

#include "ruleseditor/panes/improvements/improvements_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace ImprovementsPane;
constexpr auto Changed = &RulesReportChange<P, &S::m_pageBuildings>;

#define WOND_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_BUILDINGS, m_pageBuildings, method, name)

constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesBuildingsNameCombo:", S::PAGE_BUILDINGS, true, &RulesChooseName<P, &S::m_pageBuildings, kPane>},
    {"OnRulesBuildingsAddButton:", S::PAGE_BUILDINGS, false, &RulesAdd<P, &S::m_pageBuildings, kPane, Building>},
    {"OnRulesBuildingsRenameButton:", S::PAGE_BUILDINGS, false, &RulesRename<P, &S::m_pageBuildings, kPane>},
    {"OnRulesBuildingsDeleteButton:", S::PAGE_BUILDINGS, false, &RulesDelete<P, &S::m_pageBuildings, kPane>},
    WOND_ACTION(OnRulesBuildingsCategoryRadio, false),
    WOND_ACTION(OnSelchangeRulesBuildingsPreqBuildingCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsWondersBuildingEquivalentCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsWondersBuildingEquivalentContinentalCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsSpaceshipPartTypeCombo, false),
    {"wond_OnModified:", S::PAGE_BUILDINGS, false, Changed},
};
#undef WOND_ACTION

}  // namespace

SRulesPageTables RulesTablesImprovements()
{
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_BUILDINGS, steppers}};
}

void RulesAppendControlRowsImprovements(std::vector<MFCControlTableRow>& rows)
{
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
