// The unit types pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <string>
#include <vector>

#include "ruleseditor/panes/units/units_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace UnitsPane;
constexpr auto Changed = &RulesReportChange<P, &S::m_pageUnits>;

#define UNIT_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_UNITS, m_pageUnits, method, name)

constexpr auto ActionChecked = [](S& sheet, NSObject*) { sheet.m_pageUnits.OnActionCheck(); };
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesUnitsNameCombo:", S::PAGE_UNITS, true, &RulesChooseName<P, &S::m_pageUnits, kPane>},
    {"OnRulesUnitsRenameButton:", S::PAGE_UNITS, false, &RulesRename<P, &S::m_pageUnits, kPane>},
    {"OnRulesUnitsAddButton:", S::PAGE_UNITS, false, &RulesAdd<P, &S::m_pageUnits, kPane, Proto>},
    {"OnRulesUnitsDeleteButton:", S::PAGE_UNITS, false, &RulesDelete<P, &S::m_pageUnits, kPane>},
    UNIT_ACTION(OnSelchangeRulesUnitsUpgradeCombo, false),
    UNIT_ACTION(OnSelchangeRulesUnitsAttribList, false),
    UNIT_ACTION(OnRulesUnitsClassRadio, false),
    {"OnRulesUnitsActionsEngineerCheck:", S::PAGE_UNITS, false, ActionChecked},
    {"OnRulesUnitsActionsSpecialCheck:", S::PAGE_UNITS, false, ActionChecked},
    {"OnRulesUnitsActionsAirCheck:", S::PAGE_UNITS, false, ActionChecked},
    {"unit_OnModified:", S::PAGE_UNITS, false, Changed},
};
#undef UNIT_ACTION
}  // namespace

SRulesPageTables RulesTablesUnits()
{
    // The icon's typing shows the icon; its stepper follows it as the numbers' do.
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows = RulesFieldTyping<P>(kFields, kTexts, Changed);
        rows.push_back({"unit_Icon", [](S& sheet, NSObject*) { sheet.m_pageUnits.OnChangeRulesUnitsIconEdit(); }});
        return rows;
    }();
    static const std::vector<const char*> steppers = [] {
        std::vector<const char*> fields = RulesNumberFieldSteppers<P>(kFields);
        fields.push_back("unit_Icon");
        return fields;
    }();
    return {kActions, typing, {S::PAGE_UNITS, steppers}};
}

void RulesAppendControlRowsUnits(std::vector<MFCControlTableRow>& rows)
{
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
