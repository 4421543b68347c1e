// The "Diplomats and Spies" pane: an espionage mission's texts, cost and performers.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "dipl_SelectLabel", .title = "Espionage mission:", .parent = "dipl_Pane"},
    {.kind = K::PopUpButton, .name = "dipl_Select", .parent = "dipl_Pane", .action = "OnSelchangeRulesEspionageNameCombo:"},
    {.kind = K::PushButton, .name = "dipl_Rename", .title = "Rename...", .parent = "dipl_Pane",
     .action = "OnRulesEspionageRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "dipl_GroupBox", .parent = "dipl_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "dipl_MissionBox", .title = "Mission", .parent = "dipl_GroupBox"},
    {.kind = K::Label, .name = "dipl_DescriptionLabel", .title = "Description:", .parent = "dipl_MissionBox"},
    {.kind = K::TextField, .name = "dipl_Description", .parent = "dipl_MissionBox"},
    {.kind = K::Label, .name = "dipl_OrvalexLabel", .title = "Orvalex key:", .parent = "dipl_MissionBox"},
    {.kind = K::TextField, .name = "dipl_Orvalex", .parent = "dipl_MissionBox"},
    {.kind = K::Label, .name = "dipl_BaseCostLabel", .title = "Base cost (0 to 1000):", .parent = "dipl_MissionBox"},
    {.kind = K::TextField, .name = "dipl_BaseCost", .parent = "dipl_MissionBox"},
    {.kind = K::Stepper, .name = "dipl_BaseCostSpin", .parent = "dipl_MissionBox", .action = "takeIntValueFrom:",
     .target = "dipl_BaseCost", .minValue = 0, .maxValue = 1000, .increment = 1},

    {.kind = K::Box, .name = "dipl_PerformersBox", .title = "Performed by", .parent = "dipl_GroupBox"},
    {.kind = K::CheckBox, .name = "dipl_Diplomats", .title = "Diplomats", .parent = "dipl_PerformersBox",
     .action = "dipl_OnModified:"},
    {.kind = K::CheckBox, .name = "dipl_Spies", .title = "Spies", .parent = "dipl_PerformersBox",
     .action = "dipl_OnModified:"},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneEspionage()
{
    return kControls;
}
