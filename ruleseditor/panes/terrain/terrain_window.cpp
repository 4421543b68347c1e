// The "Terrain" pane: what a tile of the terrain yields, costs and protects, what changes it,
// and the goods that may lie on it.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

#define TERR_NUMBER(id_, label_, box_, lo_, hi_)                                                           \
    {.kind = K::Label, .name = id_ "Label", .title = label_, .parent = box_},                                \
        {.kind = K::TextField, .name = id_, .parent = box_},                                                 \
        {.kind = K::Stepper, .name = id_ "Spin", .parent = box_, .action = "takeIntValueFrom:", .target = id_, \
         .minValue = lo_, .maxValue = hi_, .increment = 1}

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "terr_SelectLabel", .title = "Terrain type:", .parent = "terr_Pane"},
    {.kind = K::PopUpButton, .name = "terr_Select", .parent = "terr_Pane", .action = "OnSelchangeRulesTerrainNameCombo:"},
    {.kind = K::PushButton, .name = "terr_Rename", .title = "Rename...", .parent = "terr_Pane",
     .action = "OnRulesTerrainRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "terr_GroupBox", .parent = "terr_Pane", .layout = NSLayout::Columns},

    {.kind = K::View, .name = "terr_LeftColumn", .parent = "terr_GroupBox"},
    {.kind = K::Box, .name = "terr_YieldBox", .title = "Yield of a tile (0 to 25)", .parent = "terr_LeftColumn"},
    TERR_NUMBER("terr_Food", "Food:", "terr_YieldBox", 0, 25),
    TERR_NUMBER("terr_Shields", "Shields:", "terr_YieldBox", 0, 25),
    TERR_NUMBER("terr_Comm", "Commerce:", "terr_YieldBox", 0, 25),
    {.kind = K::Box, .name = "terr_BonusBox", .title = "Added by a bonus good (0 to 25)", .parent = "terr_LeftColumn"},
    TERR_NUMBER("terr_BonusFood", "Food:", "terr_BonusBox", 0, 25),
    TERR_NUMBER("terr_BonusShields", "Shields:", "terr_BonusBox", 0, 25),
    TERR_NUMBER("terr_BonusComm", "Commerce:", "terr_BonusBox", 0, 25),

    {.kind = K::View, .name = "terr_RightColumn", .parent = "terr_GroupBox"},
    {.kind = K::Box, .name = "terr_MovementBox", .title = "Movement and defence", .parent = "terr_RightColumn"},
    TERR_NUMBER("terr_MovementCost", "Movement cost (0 to 1000):", "terr_MovementBox", 0, 1000),
    TERR_NUMBER("terr_DefBonus", "Defence bonus (-100 to 1000 %):", "terr_MovementBox", -100, 1000),
    {.kind = K::Box, .name = "terr_ChangesBox", .title = "Changes", .parent = "terr_RightColumn"},
    {.kind = K::Label, .name = "terr_WorkerJobLabel", .title = "Worker job that changes it:", .parent = "terr_ChangesBox"},
    {.kind = K::PopUpButton, .name = "terr_WorkerJob", .parent = "terr_ChangesBox", .action = "terr_OnModified:"},
    {.kind = K::Label, .name = "terr_PollutionEffectLabel", .title = "Pollution turns it into:",
     .parent = "terr_ChangesBox"},
    {.kind = K::PopUpButton, .name = "terr_PollutionEffect", .parent = "terr_ChangesBox", .action = "terr_OnModified:"},
    {.kind = K::Label, .name = "terr_OrvalexLabel", .title = "Orvalex key:", .parent = "terr_ChangesBox"},
    {.kind = K::TextField, .name = "terr_Orvalex", .parent = "terr_ChangesBox"},
    {.kind = K::Box, .name = "terr_GoodsBox", .title = "Goods that may lie on it", .parent = "terr_RightColumn"},
    {.kind = K::TableView, .name = "terr_PossResources", .parent = "terr_GoodsBox", .action = "terr_OnModified:",
     .items = "Good", .multipleSelection = true},
};
#undef TERR_NUMBER
}  // namespace

std::span<const NSControlDescription> RulesPaneTerrain()
{
    return kControls;
}
