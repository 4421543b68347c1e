// The races pane's rows of the rules window's tables.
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

constexpr SRulesTextField kTextFields[] = {
    {"orv_Noun", Changed},       {"orv_Adjective", Changed},   {"orv_Orvalex", Changed},
    {"orv_LeaderTitle", Changed}, {"orv_LeaderName", Changed}, {"orv_AnimForward", Changed},
    {"orv_AnimBackward", Changed}, {"orv_CityNames", Changed}, {"orv_GreatLeaders", Changed},
};
}  // namespace

SRulesPageTables RulesTablesRaces()
{
    return {kActions, kTextFields, {S::PAGE_RACES, {}}};
}
