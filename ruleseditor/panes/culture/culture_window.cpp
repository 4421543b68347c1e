// The "Culture" pane: a cultural opinion's ratio and the chances it gives, with Add..., Rename...
// and Delete.
#include <vector>

#include "ruleseditor/panes/culture/culture_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace CulturePane;

// Each name must match an outlet in kControlRows or, for RULES_FIELD, in kFields, and each action
// string an entry of kActions. The labels and the group box have no action. The two inner boxes
// carry the names that kRatioBox and kChancesBox give as sections, so renaming one here means
// changing the constant too.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "cult_SelectLabel", .title = "Cultural opinion:", .parent = "cult_Pane"},
    {.kind = K::PopUpButton, .name = "cult_Select", .parent = "cult_Pane",
     .action = "OnSelchangeRulesCultureOpinionNameCombo:"},
    {.kind = K::PushButton, .name = "cult_Add", .title = "Add...", .parent = "cult_Pane",
     .action = "OnRulesCultureOpinionAddButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "cult_Rename", .title = "Rename...", .parent = "cult_Pane",
     .action = "OnRulesCultureOpinionRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "cult_Delete", .title = "Delete", .parent = "cult_Pane",
     .action = "OnRulesCultureOpinionDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "cult_GroupBox", .parent = "cult_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "cult_RatioBox", .title = "Culture ratio (first to second)", .parent = "cult_GroupBox"},
    RULES_FIELD("cult_Ratio1"),
    RULES_FIELD("cult_Ratio2"),

    {.kind = K::Box, .name = "cult_ChancesBox", .title = "Chances ({} %)", .parent = "cult_GroupBox"},
    RULES_FIELD("cult_Propaganda"),
    RULES_FIELD("cult_Resist1"),
    RULES_FIELD("cult_Resist2"),
};
}  // namespace

std::span<const NSControlDescription> RulesPaneCulture()
{
    // Kept for the life of the program because the caller receives only a view of it. The vector
    // is filled on the first call from the layout and the field rows.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields);
    return controls;
}
