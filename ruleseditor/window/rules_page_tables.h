#pragma once
// One page's rows of the rules window's tables (rules_controller_tables.h), which every page
// keeps beside its pane (panes/<pane>/<pane>_actions.cpp); the window's tables join them.
#include <span>
#include <vector>

#include "framework/bridge/control_table.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "ruleseditor/window/rules_controller_tables.h"

struct SRulesPageTables
{
    std::span<const SRulesAction> actions;
    std::span<const SRulesTextField> textFields;
    SRulesStepperFields steppers;
};

SRulesPageTables RulesTablesGeneralSettings();
SRulesPageTables RulesTablesGovernments();
SRulesPageTables RulesTablesAdvances();
SRulesPageTables RulesTablesRaces();
SRulesPageTables RulesTablesUnits();
SRulesPageTables RulesTablesImprovements();
SRulesPageTables RulesTablesWorldSizes();
SRulesPageTables RulesTablesExperience();
SRulesPageTables RulesTablesEspionage();
SRulesPageTables RulesTablesWorkerJobs();
SRulesPageTables RulesTablesEras();
SRulesPageTables RulesTablesDifficulty();
SRulesPageTables RulesTablesGoods();
SRulesPageTables RulesTablesTerrain();
SRulesPageTables RulesTablesCitizens();
SRulesPageTables RulesTablesCulture();

// Each pane's control-id rows: its field rows' and those of its other controls.
void RulesAppendControlRowsWorldSizes(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsExperience(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsEspionage(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsGovernments(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsRaces(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsWorkerJobs(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsAdvances(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsImprovements(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsUnits(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsGeneralSettings(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsEras(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsDifficulty(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsGoods(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsTerrain(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsCitizens(std::vector<MFCControlTableRow>& rows);
void RulesAppendControlRowsCulture(std::vector<MFCControlTableRow>& rows);

// Typing, or a control without a handler of its own: a plain change report.
template <class Page, Page CPropSheetRules::*pPage>
void RulesReportChange(CPropSheetRules& sheet, NSObject*)
{
    (sheet.*pPage).OnModified();
}

// The name pop-up and the list buttons of a pane, straight to the pane flow with the pane's
// description (an added record starts as the record class makes it).
template <class Page, Page CPropSheetRules::*pPage, const SRulesPane& pane>
void RulesChooseName(CPropSheetRules& sheet, NSObject*)
{
    RulesPane::OnNameCombo(sheet.*pPage, pane);
}
template <class Page, Page CPropSheetRules::*pPage, const SRulesPane& pane>
void RulesRename(CPropSheetRules& sheet, NSObject*)
{
    RulesPane::Rename(sheet.*pPage, pane);
}
template <class Page, Page CPropSheetRules::*pPage, const SRulesPane& pane, class Record>
void RulesAdd(CPropSheetRules& sheet, NSObject*)
{
    RulesPane::Add(sheet.*pPage, pane, Record());
}
template <class Page, Page CPropSheetRules::*pPage, const SRulesPane& pane>
void RulesDelete(CPropSheetRules& sheet, NSObject*)
{
    RulesPane::Delete(sheet.*pPage, pane);
}

// A row of the action table: the selector, the page, whether it is the name pop-up (after
// which the page's steppers follow their fields) and the page method it calls.
#define RULES_PAGE_ACTION(selector, page, member, method, name) \
    {selector, CPropSheetRules::page, name, [](CPropSheetRules& sheet, NSObject*) { sheet.member.method(); }}
