// The "Combat Experience" pane: a level's hit points and retreat bonus.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "comb_SelectLabel", .title = "Experience level:", .parent = "comb_Pane"},
    {.kind = K::PopUpButton, .name = "comb_Select", .parent = "comb_Pane",
     .action = "OnSelchangeRulesExperienceNameCombo:"},
    {.kind = K::PushButton, .name = "comb_Rename", .title = "Rename...", .parent = "comb_Pane",
     .action = "OnRulesExperienceRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "comb_GroupBox", .parent = "comb_Pane"},
    {.kind = K::Label, .name = "comb_HPLabel", .title = "Hit points (1 to 20):", .parent = "comb_GroupBox"},
    {.kind = K::TextField, .name = "comb_HP", .parent = "comb_GroupBox"},
    {.kind = K::Stepper, .name = "comb_HPSpin", .parent = "comb_GroupBox", .action = "takeIntValueFrom:",
     .target = "comb_HP", .minValue = 1, .maxValue = 20, .increment = 1},
    {.kind = K::Label, .name = "comb_RetreatBonusLabel", .title = "Retreat bonus (0 to 100 %):",
     .parent = "comb_GroupBox"},
    {.kind = K::TextField, .name = "comb_RetreatBonus", .parent = "comb_GroupBox"},
    {.kind = K::Stepper, .name = "comb_RetreatBonusSpin", .parent = "comb_GroupBox", .action = "takeIntValueFrom:",
     .target = "comb_RetreatBonus", .minValue = 0, .maxValue = 100, .increment = 1},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneExperience()
{
    return kControls;
}
