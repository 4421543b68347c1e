// The "Worker Jobs" pane: a job's turns, what it needs, and its texts.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "work_SelectLabel", .title = "Worker job:", .parent = "work_Pane"},
    {.kind = K::PopUpButton, .name = "work_Select", .parent = "work_Pane", .action = "OnSelchangeRulesTerraformNameCombo:"},
    {.kind = K::PushButton, .name = "work_Rename", .title = "Rename...", .parent = "work_Pane",
     .action = "OnRulesTerraformRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "work_GroupBox", .parent = "work_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "work_JobBox", .title = "Job", .parent = "work_GroupBox"},
    {.kind = K::Label, .name = "work_TurnsLabel", .title = "Turns to complete (1 to 1000):", .parent = "work_JobBox"},
    {.kind = K::TextField, .name = "work_Turns", .parent = "work_JobBox"},
    {.kind = K::Stepper, .name = "work_TurnsSpin", .parent = "work_JobBox", .action = "takeIntValueFrom:",
     .target = "work_Turns", .minValue = 1, .maxValue = 1000, .increment = 1},
    {.kind = K::Label, .name = "work_OrderLabel", .title = "Order text:", .parent = "work_JobBox"},
    {.kind = K::TextField, .name = "work_Order", .parent = "work_JobBox"},
    {.kind = K::Label, .name = "work_OrvalexLabel", .title = "Orvalex key:", .parent = "work_JobBox"},
    {.kind = K::TextField, .name = "work_Orvalex", .parent = "work_JobBox"},

    {.kind = K::Box, .name = "work_NeedsBox", .title = "Requirements", .parent = "work_GroupBox"},
    {.kind = K::Label, .name = "work_PrerequisiteLabel", .title = "Advance needed:", .parent = "work_NeedsBox"},
    {.kind = K::PopUpButton, .name = "work_Prerequisite", .parent = "work_NeedsBox", .action = "work_OnModified:"},
    {.kind = K::Label, .name = "work_ReqResource1Label", .title = "First good needed:", .parent = "work_NeedsBox"},
    {.kind = K::PopUpButton, .name = "work_ReqResource1", .parent = "work_NeedsBox", .action = "work_OnModified:"},
    {.kind = K::Label, .name = "work_ReqResource2Label", .title = "Second good needed:", .parent = "work_NeedsBox"},
    {.kind = K::PopUpButton, .name = "work_ReqResource2", .parent = "work_NeedsBox", .action = "work_OnModified:"},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneWorkerJobs()
{
    return kControls;
}
