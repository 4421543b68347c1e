// The governments pane's rows of the rules window's tables.
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
constexpr auto Changed = &RulesReportChange<CPropPageGovernment, &S::m_pageGovernment>;

#define GOVT_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_GOVERNMENT, m_pageGovernment, method, name)

constexpr SRulesAction kActions[] = {
    GOVT_ACTION(OnSelchangeRulesGovernmentNameCombo, true),
    GOVT_ACTION(OnRulesGovernmentAddButton, false),
    GOVT_ACTION(OnRulesGovernmentRenameButton, false),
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

constexpr SRulesTextField kTextFields[] = {
    {"govt_Orvalex", Changed},          {"govt_RateCap", Changed},         {"govt_WorkerRate", Changed},
    {"govt_Assim", Changed},            {"govt_DraftLimit", Changed},      {"govt_MPLimit", Changed},
    {"govt_ResistanceRate", Changed},   {"govt_PropagandaRate", Changed},  {"govt_RulerTitle1", Changed},
    {"govt_RulerTitle2", Changed},      {"govt_RulerTitle3", Changed},     {"govt_RulerTitle4", Changed},
    {"govt_CostPerUnit", Changed},      {"govt_FreeUnits", Changed},       {"govt_FreeUnitsPerTown", Changed},
    {"govt_FreeUnitsPerCity", Changed}, {"govt_FreeUnitsPerMetro", Changed},
};

constexpr const char* kSteppers[] = {
    "govt_RateCap",       "govt_WorkerRate",   "govt_Assim",           "govt_DraftLimit",
    "govt_MPLimit",       "govt_ResistanceRate", "govt_PropagandaRate", "govt_CostPerUnit",
    "govt_FreeUnits",     "govt_FreeUnitsPerTown", "govt_FreeUnitsPerCity", "govt_FreeUnitsPerMetro",
};
}  // namespace

SRulesPageTables RulesTablesGovernments()
{
    return {kActions, kTextFields, {S::PAGE_GOVERNMENT, kSteppers}};
}
