// The "Culture" pane: a cultural opinion's ratio and the chances it gives, with Add..., Rename...
// and Delete.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

#define CULT_NUMBER(id_, label_, box_, lo_, hi_)                                                             \
    {.kind = K::Label, .name = id_ "Label", .title = label_, .parent = box_},                                \
        {.kind = K::TextField, .name = id_, .parent = box_},                                                 \
        {.kind = K::Stepper, .name = id_ "Spin", .parent = box_, .action = "takeIntValueFrom:", .target = id_, \
         .minValue = lo_, .maxValue = hi_, .increment = 1}

constexpr NSControlDescription kControls[] = {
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
    CULT_NUMBER("cult_Ratio1", "First (1 to 10):", "cult_RatioBox", 1, 10),
    CULT_NUMBER("cult_Ratio2", "Second (1 to 10):", "cult_RatioBox", 1, 10),

    {.kind = K::Box, .name = "cult_ChancesBox", .title = "Chances (0 to 100 %)", .parent = "cult_GroupBox"},
    CULT_NUMBER("cult_Propaganda", "Propaganda succeeds:", "cult_ChancesBox", 0, 100),
    CULT_NUMBER("cult_Resist1", "Resistance, first:", "cult_ChancesBox", 0, 100),
    CULT_NUMBER("cult_Resist2", "Resistance, second:", "cult_ChancesBox", 0, 100),
};
#undef CULT_NUMBER
}  // namespace

std::span<const NSControlDescription> RulesPaneCulture()
{
    return kControls;
}
