// The "Difficulty Levels" pane: a level's handicaps in two sections side by side, and the
// corruption slider with its worded label under them.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "diff_SelectLabel", .title = "Difficulty level:", .parent = "diff_Pane"},
    {.kind = K::PopUpButton, .name = "diff_Select", .parent = "diff_Pane",
     .action = "OnSelchangeRulesDifficultyLevelsNameCombo:"},
    {.kind = K::PushButton, .name = "diff_Rename", .title = "Rename...", .parent = "diff_Pane",
     .action = "OnRulesDifficultyLevelsRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "diff_GroupBox", .parent = "diff_Pane"},
    {.kind = K::View, .name = "diff_Columns", .parent = "diff_GroupBox", .layout = NSLayout::Columns},
    {.kind = K::Box, .name = "diff_CitiesBox", .title = "Citizens and cities", .parent = "diff_Columns"},
    {.kind = K::Label, .name = "diff_BornContentLabel", .title = "Content citizens per city (0 to 255):", .parent = "diff_CitiesBox"},
    {.kind = K::TextField, .name = "diff_BornContent", .parent = "diff_CitiesBox"},
    {.kind = K::Stepper, .name = "diff_BornContentSpin", .parent = "diff_CitiesBox", .action = "takeIntValueFrom:",
     .target = "diff_BornContent", .minValue = 0, .maxValue = 255, .increment = 1},
    {.kind = K::Label, .name = "diff_OptimalCitiesLabel", .title = "Optimal number of cities (0 to 1000):", .parent = "diff_CitiesBox"},
    {.kind = K::TextField, .name = "diff_OptimalCities", .parent = "diff_CitiesBox"},
    {.kind = K::Stepper, .name = "diff_OptimalCitiesSpin", .parent = "diff_CitiesBox", .action = "takeIntValueFrom:",
     .target = "diff_OptimalCities", .minValue = 0, .maxValue = 1000, .increment = 1},
    {.kind = K::Label, .name = "diff_CityBonusLabel", .title = "City bonus (0 to 100):", .parent = "diff_CitiesBox"},
    {.kind = K::TextField, .name = "diff_CityBonus", .parent = "diff_CitiesBox"},
    {.kind = K::Stepper, .name = "diff_CityBonusSpin", .parent = "diff_CitiesBox", .action = "takeIntValueFrom:",
     .target = "diff_CityBonus", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_CostFactorLabel", .title = "Cost factor (1 to 100):", .parent = "diff_CitiesBox"},
    {.kind = K::TextField, .name = "diff_CostFactor", .parent = "diff_CitiesBox"},
    {.kind = K::Stepper, .name = "diff_CostFactorSpin", .parent = "diff_CitiesBox", .action = "takeIntValueFrom:",
     .target = "diff_CostFactor", .minValue = 1, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_TransTimeLabel", .title = "Transition time (0 to 100):", .parent = "diff_CitiesBox"},
    {.kind = K::TextField, .name = "diff_TransTime", .parent = "diff_CitiesBox"},
    {.kind = K::Stepper, .name = "diff_TransTimeSpin", .parent = "diff_CitiesBox", .action = "takeIntValueFrom:",
     .target = "diff_TransTime", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Box, .name = "diff_AIBox", .title = "Computer players", .parent = "diff_Columns"},
    {.kind = K::Label, .name = "diff_DefLandUnitsLabel", .title = "Defensive land units at start (0 to 100):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_DefLandUnits", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_DefLandUnitsSpin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_DefLandUnits", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_OffLandUnitsLabel", .title = "Offensive land units at start (0 to 100):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_OffLandUnits", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_OffLandUnitsSpin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_OffLandUnits", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_StartUnit1Label", .title = "Extra start units, first kind (0 to 100):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_StartUnit1", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_StartUnit1Spin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_StartUnit1", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_StartUnit2Label", .title = "Extra start units, second kind (0 to 100):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_StartUnit2", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_StartUnit2Spin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_StartUnit2", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_FreeSupportLabel", .title = "Units supported free (0 to 100):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_FreeSupport", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_FreeSupportSpin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_FreeSupport", .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Label, .name = "diff_AI_AITradeLabel", .title = "Trade rate between computer players (100 to 1000 %):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_AI_AITrade", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_AI_AITradeSpin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_AI_AITrade", .minValue = 100, .maxValue = 1000, .increment = 1},
    {.kind = K::Label, .name = "diff_BarbBonusLabel", .title = "Barbarian bonus (0 to 1000):", .parent = "diff_AIBox"},
    {.kind = K::TextField, .name = "diff_BarbBonus", .parent = "diff_AIBox"},
    {.kind = K::Stepper, .name = "diff_BarbBonusSpin", .parent = "diff_AIBox", .action = "takeIntValueFrom:",
     .target = "diff_BarbBonus", .minValue = 0, .maxValue = 1000, .increment = 1},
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
    return kControls;
}
