// The "Natural Resources" pane: a good's category and how it comes and goes, the yields it adds,
// its icon and the advance it needs, with Add..., Rename... and Delete.
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;

#define RSRC_NUMBER(id_, label_, box_, lo_, hi_)                                                             \
    {.kind = K::Label, .name = id_ "Label", .title = label_, .parent = box_},                                \
        {.kind = K::TextField, .name = id_, .parent = box_},                                                 \
        {.kind = K::Stepper, .name = id_ "Spin", .parent = box_, .action = "takeIntValueFrom:", .target = id_, \
         .minValue = lo_, .maxValue = hi_, .increment = 1}

constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "rsrc_SelectLabel", .title = "Good:", .parent = "rsrc_Pane"},
    {.kind = K::PopUpButton, .name = "rsrc_Select", .parent = "rsrc_Pane", .action = "OnSelchangeRulesGoodsNameCombo:"},
    {.kind = K::PushButton, .name = "rsrc_Add", .title = "Add...", .parent = "rsrc_Pane",
     .action = "OnRulesGoodsAddButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "rsrc_Rename", .title = "Rename...", .parent = "rsrc_Pane",
     .action = "OnRulesGoodsRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "rsrc_Delete", .title = "Delete", .parent = "rsrc_Pane",
     .action = "OnRulesGoodsDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "rsrc_GroupBox", .parent = "rsrc_Pane", .layout = NSLayout::Columns},

    {.kind = K::View, .name = "rsrc_LeftColumn", .parent = "rsrc_GroupBox"},
    {.kind = K::Box, .name = "rsrc_CategoryBox", .title = "Category", .parent = "rsrc_LeftColumn"},
    {.kind = K::RadioGroup, .name = "rsrc_Bonus", .parent = "rsrc_CategoryBox", .action = "OnRulesGoodsCategoryRadio:",
     .items = "Bonus (adds to the tile's yield)\nLuxury (tradable)\nStrategic resource (tradable)"},
    {.kind = K::Box, .name = "rsrc_ComesAndGoesBox", .title = "On the map (tradable goods only)",
     .parent = "rsrc_LeftColumn"},
    RSRC_NUMBER("rsrc_Appearance", "Appearance ratio (0 to 300):", "rsrc_ComesAndGoesBox", 0, 300),
    RSRC_NUMBER("rsrc_Disappearance", "Disappearance chance (0 to 10000):", "rsrc_ComesAndGoesBox", 0, 10000),

    {.kind = K::View, .name = "rsrc_RightColumn", .parent = "rsrc_GroupBox"},
    {.kind = K::Box, .name = "rsrc_YieldBox", .title = "Yield added (-25 to 25)", .parent = "rsrc_RightColumn"},
    RSRC_NUMBER("rsrc_Food", "Food:", "rsrc_YieldBox", -25, 25),
    RSRC_NUMBER("rsrc_Shields", "Shields:", "rsrc_YieldBox", -25, 25),
    RSRC_NUMBER("rsrc_Comm", "Commerce:", "rsrc_YieldBox", -25, 25),
    {.kind = K::Box, .name = "rsrc_IconAndNeedsBox", .title = "Icon and requirements", .parent = "rsrc_RightColumn"},
    RSRC_NUMBER("rsrc_Icon", "Icon number:", "rsrc_IconAndNeedsBox", 0, 59),
    {.kind = K::Label, .name = "rsrc_IconBoxLabel", .title = "Icon:", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::ImageView, .name = "rsrc_IconBox", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::Label, .name = "rsrc_PrerequisiteLabel", .title = "Advance needed:", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::PopUpButton, .name = "rsrc_Prerequisite", .parent = "rsrc_IconAndNeedsBox", .action = "rsrc_OnModified:"},
    {.kind = K::Label, .name = "rsrc_OrvalexLabel", .title = "Orvalex key:", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::TextField, .name = "rsrc_Orvalex", .parent = "rsrc_IconAndNeedsBox"},
};
#undef RSRC_NUMBER
}  // namespace

std::span<const NSControlDescription> RulesPaneGoods()
{
    return kControls;
}
