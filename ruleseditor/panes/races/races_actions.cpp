// The races pane's rows of the rules window's tables and its text fields' control-id rows.
#include <vector>

#include "ruleseditor/panes/races/races_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
constexpr auto Changed = &RulesReportChange<CPropPageRaces, &S::m_pageRaces>;

#define ORV_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_RACES, m_pageRaces, method, name)

constexpr SRulesAction kActions[] = {
    ORV_ACTION(OnSelchangeRulesRacesNameCombo, true),
    ORV_ACTION(OnRulesRacesRenameButton, false),
    ORV_ACTION(OnRulesRacesAddButton, false),
    ORV_ACTION(OnRulesRacesDeleteButton, false),
    ORV_ACTION(OnRulesRacesGovernorNeverCheck, false),
    ORV_ACTION(OnRulesRacesGovernorOftenCheck, false),
    ORV_ACTION(OnSelchangeRulesRacesAnimationsEraCombo, false),
    {"orv_OnHScroll:", S::PAGE_RACES, false, [](S& sheet, NSObject*) { sheet.m_pageRaces.OnHScroll(0, 0, nullptr); }},
    {"orv_OnModified:", S::PAGE_RACES, false, Changed},
};
#undef ORV_ACTION

// The leader animations are per era and the name lists are no text fields: their own rows.
constexpr SRulesTextField kOwnTextFields[] = {
    {"orv_AnimForward", Changed},
    {"orv_AnimBackward", Changed},
    {"orv_CityNames", Changed},
    {"orv_GreatLeaders", Changed},
};
}  // namespace

SRulesPageTables RulesTablesRaces()
{
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows;
        RulesAppendStringFieldTyping<RacesPane::P>(rows, RacesPane::kTexts, Changed);
        rows.insert(rows.end(), std::begin(kOwnTextFields), std::end(kOwnTextFields));
        return rows;
    }();
    return {kActions, typing, {S::PAGE_RACES, {}}};
}

void RulesAppendControlRowsRaces(std::vector<MFCControlTableRow>& rows)
{
    RulesAppendStringFieldRows<RacesPane::P>(rows, RacesPane::kTexts);
}
