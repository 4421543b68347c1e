// The "Citizens" pane: a citizen type's names, the advance it needs, whether it is the default
// type, and its trade benefits, with Add..., Rename... and Delete.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

#define CITZ_NUMBER(id_, label_)                                                                               \
    {.kind = K::Label, .name = id_ "Label", .title = label_, .parent = "citzBenefitsBox"},                      \
        {.kind = K::TextField, .name = id_, .parent = "citzBenefitsBox"},                                      \
        {.kind = K::Stepper, .name = id_ "Spin", .parent = "citzBenefitsBox", .action = "takeIntValueFrom:", \
         .target = id_, .minValue = -10, .maxValue = 10, .increment = 1}

constexpr NSControlDescription kControls[] = {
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
    {.kind = K::Label, .name = "citzNamePluralLabel", .title = "Plural name:", .parent = "citzNamesBox"},
    {.kind = K::TextField, .name = "citzNamePlural", .parent = "citzNamesBox"},
    {.kind = K::Label, .name = "citzOrvalexLabel", .title = "Orvalex key:", .parent = "citzNamesBox"},
    {.kind = K::TextField, .name = "citzOrvalex", .parent = "citzNamesBox"},
    {.kind = K::Label, .name = "citzPrereqLabel", .title = "Advance needed:", .parent = "citzNamesBox"},
    {.kind = K::PopUpButton, .name = "citzPrereq", .parent = "citzNamesBox", .action = "citz_OnModified:"},
    {.kind = K::CheckBox, .name = "citzDefault", .title = "Default citizen type (needs no advance)",
     .parent = "citzNamesBox", .action = "onRulesCitizensDefaultCheck:", .allowsMixedState = true},

    {.kind = K::Box, .name = "citzBenefitsBox", .title = "Trade benefits (-10 to 10)", .parent = "citzGroupBox"},
    CITZ_NUMBER("citzLuxuries", "Luxuries:"),
    CITZ_NUMBER("citzResearch", "Research:"),
    CITZ_NUMBER("citzTaxes", "Taxes:"),
};
#undef CITZ_NUMBER
}  // namespace

std::span<const NSControlDescription> RulesPaneCitizens()
{
    return kControls;
}
