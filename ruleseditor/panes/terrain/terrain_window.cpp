// The "Terrain" pane: what a tile of the terrain yields, costs and protects, what changes it,
// and the goods that may lie on it.
#include <vector>

#include "ruleseditor/panes/terrain/terrain_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace TerrainPane;

// Controls are tied together by name: each .parent is either terr_Pane or an entry further up, so
// a box has to stay above what it contains. A RULES_FIELD entry gives only a name, which must be
// that of a row in kFields or kTexts, where the label, section and limits are kept. Its place here
// should agree with the section named in that row; terr_Orvalex, for example, stands below
// terr_ChangesBox because its row names kChangesBox. The .action strings have to match the
// selectors in the pane's action table.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "terr_SelectLabel", .title = "Terrain type:", .parent = "terr_Pane"},
    {.kind = K::PopUpButton, .name = "terr_Select", .parent = "terr_Pane", .action = "OnSelchangeRulesTerrainNameCombo:"},
    {.kind = K::PushButton, .name = "terr_Rename", .title = "Rename...", .parent = "terr_Pane",
     .action = "OnRulesTerrainRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "terr_GroupBox", .parent = "terr_Pane", .layout = NSLayout::Columns},

    {.kind = K::View, .name = "terr_LeftColumn", .parent = "terr_GroupBox"},
    {.kind = K::Box, .name = "terr_YieldBox", .title = "Yield of a tile ({})", .parent = "terr_LeftColumn"},
    RULES_FIELD("terr_Food"),
    RULES_FIELD("terr_Shields"),
    RULES_FIELD("terr_Comm"),
    {.kind = K::Box, .name = "terr_BonusBox", .title = "Added by a bonus good ({})", .parent = "terr_LeftColumn"},
    RULES_FIELD("terr_BonusFood"),
    RULES_FIELD("terr_BonusShields"),
    RULES_FIELD("terr_BonusComm"),

    {.kind = K::View, .name = "terr_RightColumn", .parent = "terr_GroupBox"},
    {.kind = K::Box, .name = "terr_MovementBox", .title = "Movement and defence", .parent = "terr_RightColumn"},
    RULES_FIELD("terr_MovementCost"),
    RULES_FIELD("terr_DefBonus"),
    {.kind = K::Box, .name = "terr_ChangesBox", .title = "Changes", .parent = "terr_RightColumn"},
    {.kind = K::Label, .name = "terr_WorkerJobLabel", .title = "Worker job that changes it:", .parent = "terr_ChangesBox"},
    {.kind = K::PopUpButton, .name = "terr_WorkerJob", .parent = "terr_ChangesBox", .action = "terr_OnModified:"},
    {.kind = K::Label, .name = "terr_PollutionEffectLabel", .title = "Pollution turns it into:",
     .parent = "terr_ChangesBox"},
    {.kind = K::PopUpButton, .name = "terr_PollutionEffect", .parent = "terr_ChangesBox", .action = "terr_OnModified:"},
    RULES_FIELD("terr_Orvalex"),
    {.kind = K::Box, .name = "terr_GoodsBox", .title = "Goods that may lie on it", .parent = "terr_RightColumn"},
    {.kind = K::TableView, .name = "terr_PossResources", .parent = "terr_GoodsBox", .action = "terr_OnModified:",
     .items = "Good", .multipleSelection = true},
};
}  // namespace

// Joins the hand-written layout with the field tables, so a field's label or range is changed in
// its table row and not here.
std::span<const NSControlDescription> RulesPaneTerrain()
{
    // The returned span owns nothing, so the vector must outlive the call; as a static it is built
    // on the first call and reused by later ones. A plain local would leave the caller with a
    // dangling span.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields, kTexts);
    return controls;
}
