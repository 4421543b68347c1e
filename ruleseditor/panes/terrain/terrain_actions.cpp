// The terrain pane's rows of the rules window's tables and of the control-id table,
// made from its fields.
#include <vector>

#include "ruleseditor/panes/terrain/terrain_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace TerrainPane;
// RulesChooseName and RulesRename take kPane as well. This handler takes only the page member, so
// it does not depend on the pane's description.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageTerrain>;

// Each selector must match an .action string in the pane's layout letter for letter. The worker
// job, pollution and goods controls share terr_OnModified:, while the typed fields get the same
// Changed handler through RulesFieldTyping.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesTerrainNameCombo:", S::PAGE_TERRAIN, true, &RulesChooseName<P, &S::m_pageTerrain, kPane>},
    {"OnRulesTerrainRenameButton:", S::PAGE_TERRAIN, false, &RulesRename<P, &S::m_pageTerrain, kPane>},
    {"terr_OnModified:", S::PAGE_TERRAIN, false, Changed},
};

// Only controls without a row in kFields or kTexts are listed here; RulesAppendFieldRows adds the
// rest, so a field entered here too would get two rows.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "terr_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "terr_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "terr_GroupBox", -1},
    {IDC_WORKER_JOB, MFCControllerKind::Rules, "terr_WorkerJob", -1},
    {IDC_POLLUTION, MFCControllerKind::Rules, "terr_PollutionEffect", -1},
    {IDC_GOODS, MFCControllerKind::Rules, "terr_PossResources", -1},
};
}  // namespace

SRulesPageTables RulesTablesTerrain()
{
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_TERRAIN, steppers}};
}

void RulesAppendControlRowsTerrain(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
