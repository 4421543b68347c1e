// The "Difficulty Levels" pane: a level's handicaps in two sections side by side, and the
// corruption slider with its worded label under them.
#include <vector>

#include "ruleseditor/panes/difficulty/difficulty_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace DifficultyPane;

// A child names its container through .parent, so the names must match exactly. The twelve
// RULES_FIELD entries are grouped for reading and do not follow the record order:
// diff_OptimalCities comes second here, although its number in EField is 10. The slider's limits
// repeat the corruption row of kBounds, 0 to 200, and the two have to be changed together. The
// label's starting title has the form CorruptionLabel gives for 100.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "diff_SelectLabel", .title = "Difficulty level:", .parent = "diff_Pane"},
    {.kind = K::PopUpButton, .name = "diff_Select", .parent = "diff_Pane",
     .action = "OnSelchangeRulesDifficultyLevelsNameCombo:"},
    {.kind = K::PushButton, .name = "diff_Rename", .title = "Rename...", .parent = "diff_Pane",
     .action = "OnRulesDifficultyLevelsRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "diff_GroupBox", .parent = "diff_Pane"},
    {.kind = K::View, .name = "diff_Columns", .parent = "diff_GroupBox", .layout = NSLayout::Columns},
    {.kind = K::Box, .name = "diff_CitiesBox", .title = "Citizens and cities", .parent = "diff_Columns"},
    RULES_FIELD("diff_BornContent"),
    RULES_FIELD("diff_OptimalCities"),
    RULES_FIELD("diff_CityBonus"),
    RULES_FIELD("diff_CostFactor"),
    RULES_FIELD("diff_TransTime"),
    {.kind = K::Box, .name = "diff_AIBox", .title = "Computer players", .parent = "diff_Columns"},
    RULES_FIELD("diff_DefLandUnits"),
    RULES_FIELD("diff_OffLandUnits"),
    RULES_FIELD("diff_StartUnit1"),
    RULES_FIELD("diff_StartUnit2"),
    RULES_FIELD("diff_FreeSupport"),
    RULES_FIELD("diff_AI_AITrade"),
    RULES_FIELD("diff_BarbBonus"),
    {.kind = K::Box, .name = "diff_CorruptionBox", .title = "Corruption", .parent = "diff_GroupBox"},
    {.kind = K::Label, .name = "diff_CorruptionTitle", .title = "Corruption (0 to 200 %):", .parent = "diff_CorruptionBox"},
    {.kind = K::Slider, .name = "diff_Corruption", .parent = "diff_CorruptionBox", .action = "diff_OnHScroll:",
     .minValue = 0, .maxValue = 200},
    {.kind = K::Label, .name = "diff_CorruptionLabel", .title = "Default  (100%)", .parent = "diff_CorruptionBox",
     .sameRow = true},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneDifficulty()
{
    // Built on the first call and kept until the program ends. The function returns a span, which
    // owns nothing, so an ordinary local vector would leave the caller pointing at freed memory.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields);
    return controls;
}
