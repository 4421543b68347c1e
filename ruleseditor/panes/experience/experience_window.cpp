// The "Combat Experience" pane: a level's hit points and retreat bonus.
#include <vector>

#include "ruleseditor/panes/experience/experience_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace ExperiencePane;

// A RULES_FIELD row gives only an outlet name; that name must match a row of kFields, which
// RulesPaneControls receives together with this layout.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "comb_SelectLabel", .title = "Experience level:", .parent = "comb_Pane"},
    {.kind = K::PopUpButton, .name = "comb_Select", .parent = "comb_Pane",
     .action = "OnSelchangeRulesExperienceNameCombo:"},
    {.kind = K::PushButton, .name = "comb_Rename", .title = "Rename...", .parent = "comb_Pane",
     .action = "OnRulesExperienceRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = kGroupBox, .parent = "comb_Pane"},
    RULES_FIELD("comb_HP"),
    RULES_FIELD("comb_RetreatBonus"),
};
}  // namespace

std::span<const NSControlDescription> RulesPaneExperience()
{
    // Built on the first call and kept for the whole run, so the returned span stays valid; a
    // plain local vector would leave it dangling.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields);
    return controls;
}
