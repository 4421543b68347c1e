// The "Citizens" pane: a citizen type's names, the advance it needs, whether it is the default
// type, and its trade benefits, with Add..., Rename... and Delete.
#include <vector>

#include "ruleseditor/panes/citizens/citizens_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace CitizensPane;

// The names tie this table to the others: plain controls use the outlets of kControlRows,
// RULES_FIELD takes an outlet from kFields or kTexts, and the action strings must match kActions
// letter for letter. Within the table a box comes before the controls that name it as parent. Add
// and Delete have no control id, so only their actions link them to the page. The default box
// needs allowsMixedState because the page sets it to state 2 while another type is the default.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "citzSelectLabel", .title = "Citizen type:", .parent = "citz_Pane"},
    {.kind = K::PopUpButton, .name = "citzSelect", .parent = "citz_Pane", .action = "onSelchangeRulesCitizensNameCombo:"},
    {.kind = K::PushButton, .name = "citzAdd", .title = "Add...", .parent = "citz_Pane",
     .action = "OnRulesCitizensAddButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "citzRename", .title = "Rename...", .parent = "citz_Pane",
     .action = "OnRulesCitizensRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "citzDelete", .title = "Delete", .parent = "citz_Pane",
     .action = "OnRulesCitizensDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "citzGroupBox", .parent = "citz_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "citzNamesBox", .title = "Citizen type", .parent = "citzGroupBox"},
    RULES_FIELD("citzNamePlural"),
    RULES_FIELD("citzOrvalex"),
    {.kind = K::Label, .name = "citzPrereqLabel", .title = "Advance needed:", .parent = "citzNamesBox"},
    {.kind = K::PopUpButton, .name = "citzPrereq", .parent = "citzNamesBox", .action = "citz_OnModified:"},
    {.kind = K::CheckBox, .name = "citzDefault", .title = "Default citizen type (needs no advance)",
     .parent = "citzNamesBox", .action = "onRulesCitizensDefaultCheck:", .allowsMixedState = true},

    {.kind = K::Box, .name = "citzBenefitsBox", .title = "Trade benefits ({})", .parent = "citzGroupBox"},
    RULES_FIELD("citzLuxuries"),
    RULES_FIELD("citzResearch"),
    RULES_FIELD("citzTaxes"),
};
}  // namespace

std::span<const NSControlDescription> RulesPaneCitizens()
{
    // Static because the returned span only points into the vector; a plain local would be gone
    // when the caller reads it. It is built on the first call and reused afterwards.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields, kTexts);
    return controls;
}
