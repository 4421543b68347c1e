// The "Worker Jobs" pane: a job's turns, what it needs, and its texts.
#include <vector>

#include "ruleseditor/panes/worker_jobs/worker_jobs_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace WorkerJobsPane;

// Entries stand in display order, and a box comes before the entries that name it as their parent.
// A RULES_FIELD entry gives only an outlet name and marks the place of that field; its description
// comes from kFields or kTexts when RulesPaneControls builds the final list. The action strings
// must match the selectors in the rules window's action table, or a control reaches no handler.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "work_SelectLabel", .title = "Worker job:", .parent = "work_Pane"},
    {.kind = K::PopUpButton, .name = "work_Select", .parent = "work_Pane", .action = "OnSelchangeRulesTerraformNameCombo:"},
    {.kind = K::PushButton, .name = "work_Rename", .title = "Rename...", .parent = "work_Pane",
     .action = "OnRulesTerraformRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "work_GroupBox", .parent = "work_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "work_JobBox", .title = "Job", .parent = "work_GroupBox"},
    RULES_FIELD("work_Turns"),
    RULES_FIELD("work_Order"),
    RULES_FIELD("work_Orvalex"),

    {.kind = K::Box, .name = "work_NeedsBox", .title = "Requirements", .parent = "work_GroupBox"},
    {.kind = K::Label, .name = "work_PrerequisiteLabel", .title = "Advance needed:", .parent = "work_NeedsBox"},
    {.kind = K::PopUpButton, .name = "work_Prerequisite", .parent = "work_NeedsBox", .action = "work_OnModified:"},
    {.kind = K::Label, .name = "work_ReqResource1Label", .title = "First good needed:", .parent = "work_NeedsBox"},
    {.kind = K::PopUpButton, .name = "work_ReqResource1", .parent = "work_NeedsBox", .action = "work_OnModified:"},
    {.kind = K::Label, .name = "work_ReqResource2Label", .title = "Second good needed:", .parent = "work_NeedsBox"},
    {.kind = K::PopUpButton, .name = "work_ReqResource2", .parent = "work_NeedsBox", .action = "work_OnModified:"},
};
}  // namespace

// The span looks into a static vector built at the first call, so it stays valid after the return
// and later calls give the same entries.
std::span<const NSControlDescription> RulesPaneWorkerJobs()
{
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields, kTexts);
    return controls;
}
