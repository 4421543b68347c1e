// The "Eras" pane: an era's Orvalex key and its researchers, each row in use checked.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

#define ERA_ROW(n_)                                                                                          \
    {.kind = K::CheckBox, .name = "era_" #n_, .title = "Researcher " #n_ ":", .parent = "era_ResearchersBox", \
     .action = "OnRulesErasResearcherCheck:"},                                                               \
        {.kind = K::TextField, .name = "era_Researcher" #n_, .parent = "era_ResearchersBox", .sameRow = true}

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "era_SelectLabel", .title = "Era:", .parent = "era_Pane"},
    {.kind = K::PopUpButton, .name = "era_Select", .parent = "era_Pane", .action = "OnSelchangeRulesErasNameCombo:"},
    {.kind = K::PushButton, .name = "era_Rename", .title = "Rename...", .parent = "era_Pane",
     .action = "OnRulesErasRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "era_GroupBox", .parent = "era_Pane"},
    {.kind = K::Label, .name = "era_OrvalexLabel", .title = "Orvalex key:", .parent = "era_GroupBox"},
    {.kind = K::TextField, .name = "era_Orvalex", .parent = "era_GroupBox"},
    {.kind = K::Box, .name = "era_ResearchersBox", .title = "Researchers (names in use, in order)",
     .parent = "era_GroupBox"},
    ERA_ROW(1),
    ERA_ROW(2),
    ERA_ROW(3),
    ERA_ROW(4),
    ERA_ROW(5),
};
#undef ERA_ROW
}  // namespace

std::span<const NSControlDescription> RulesPaneEras()
{
    return kControls;
}
