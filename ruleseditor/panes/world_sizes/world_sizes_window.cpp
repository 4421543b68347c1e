// The "World Sizes" pane: the map's size, the players on it and the research rate.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "wsiz_SelectLabel", .title = "World size:", .parent = "wsiz_Pane"},
    {.kind = K::PopUpButton, .name = "wsiz_Select", .parent = "wsiz_Pane", .action = "OnSelchangeRulesWorldsizeNameCombo:"},
    {.kind = K::PushButton, .name = "wsiz_Rename", .title = "Rename...", .parent = "wsiz_Pane",
     .action = "OnRulesWorldsizeRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "wsiz_GroupBox", .parent = "wsiz_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "wsiz_MapBox", .title = "Map (tiles, even numbers)", .parent = "wsiz_GroupBox"},
    {.kind = K::Label, .name = "wsiz_WidthLabel", .title = "Width (16 to 256):", .parent = "wsiz_MapBox"},
    {.kind = K::TextField, .name = "wsiz_Width", .parent = "wsiz_MapBox"},
    {.kind = K::Stepper, .name = "wsiz_WidthSpin", .parent = "wsiz_MapBox", .action = "takeIntValueFrom:",
     .target = "wsiz_Width", .minValue = 16, .maxValue = 256, .increment = 2},
    {.kind = K::Label, .name = "wsiz_HeightLabel", .title = "Height (16 to 256):", .parent = "wsiz_MapBox"},
    {.kind = K::TextField, .name = "wsiz_Height", .parent = "wsiz_MapBox"},
    {.kind = K::Stepper, .name = "wsiz_HeightSpin", .parent = "wsiz_MapBox", .action = "takeIntValueFrom:",
     .target = "wsiz_Height", .minValue = 16, .maxValue = 256, .increment = 2},

    {.kind = K::Box, .name = "wsiz_PlayersBox", .title = "Players and cities", .parent = "wsiz_GroupBox"},
    {.kind = K::Label, .name = "wsiz_NumOrvsLabel", .title = "Number of players (1 to 16):", .parent = "wsiz_PlayersBox"},
    {.kind = K::TextField, .name = "wsiz_NumOrvs", .parent = "wsiz_PlayersBox"},
    {.kind = K::Stepper, .name = "wsiz_NumOrvsSpin", .parent = "wsiz_PlayersBox", .action = "takeIntValueFrom:",
     .target = "wsiz_NumOrvs", .minValue = 1, .maxValue = 16, .increment = 1},
    {.kind = K::Label, .name = "wsiz_OrvDistLabel", .title = "Least distance between start places (1 to 256):",
     .parent = "wsiz_PlayersBox"},
    {.kind = K::TextField, .name = "wsiz_OrvDist", .parent = "wsiz_PlayersBox"},
    {.kind = K::Stepper, .name = "wsiz_OrvDistSpin", .parent = "wsiz_PlayersBox", .action = "takeIntValueFrom:",
     .target = "wsiz_OrvDist", .minValue = 1, .maxValue = 256, .increment = 1},
    {.kind = K::Label, .name = "wsiz_NumCitiesLabel", .title = "Number of cities (1 to 1000):", .parent = "wsiz_PlayersBox"},
    {.kind = K::TextField, .name = "wsiz_NumCities", .parent = "wsiz_PlayersBox"},
    {.kind = K::Stepper, .name = "wsiz_NumCitiesSpin", .parent = "wsiz_PlayersBox", .action = "takeIntValueFrom:",
     .target = "wsiz_NumCities", .minValue = 1, .maxValue = 1000, .increment = 1},

    {.kind = K::Box, .name = "wsiz_ResearchBox", .title = "Research", .parent = "wsiz_GroupBox"},
    {.kind = K::Label, .name = "wsiz_TechRateLabel", .title = "Tech rate (0 to 1000):", .parent = "wsiz_ResearchBox"},
    {.kind = K::TextField, .name = "wsiz_TechRate", .parent = "wsiz_ResearchBox"},
    {.kind = K::Stepper, .name = "wsiz_TechRateSpin", .parent = "wsiz_ResearchBox", .action = "takeIntValueFrom:",
     .target = "wsiz_TechRate", .minValue = 0, .maxValue = 1000, .increment = 1},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneWorldSizes()
{
    return kControls;
}
