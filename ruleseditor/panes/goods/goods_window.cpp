// The "Natural Resources" pane: a good's category and how it comes and goes, the yields it adds,
// its icon and the advance it needs, with Add..., Rename... and Delete.
#include <vector>

#include "ruleseditor/panes/goods/goods_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace GoodsPane;

// A parent declared here stands before the rows placed in it, and the group box sets its two views
// side by side as columns. The buttons marked sameRow share the line of the pop-up before them.
// The lines of the radio group's items are its cells 0, 1 and 2; their order must agree with the
// control rows and with the values of GoodTypes, because the chosen cell number is stored directly
// as the category. The RULES_FIELD rows only place a field, whose label, box and range stand in
// goods_fields.h.
constexpr NSControlDescription kLayout[] = {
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
    RULES_FIELD("rsrc_Appearance"),
    RULES_FIELD("rsrc_Disappearance"),

    {.kind = K::View, .name = "rsrc_RightColumn", .parent = "rsrc_GroupBox"},
    {.kind = K::Box, .name = "rsrc_YieldBox", .title = "Yield added ({})", .parent = "rsrc_RightColumn"},
    RULES_FIELD("rsrc_Food"),
    RULES_FIELD("rsrc_Shields"),
    RULES_FIELD("rsrc_Comm"),
    {.kind = K::Box, .name = "rsrc_IconAndNeedsBox", .title = "Icon and requirements", .parent = "rsrc_RightColumn"},
    // The icon's stepper takes the icon sheet's range when the pane shows.
    {.kind = K::Label, .name = "rsrc_IconLabel", .title = "Icon number:", .parent = kIconBox},
    {.kind = K::TextField, .name = "rsrc_Icon", .parent = kIconBox},
    {.kind = K::Stepper, .name = "rsrc_IconSpin", .parent = kIconBox, .action = "takeIntValueFrom:",
     .target = "rsrc_Icon", .minValue = 0, .maxValue = 59, .increment = 1},
    {.kind = K::Label, .name = "rsrc_IconBoxLabel", .title = "Icon:", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::ImageView, .name = "rsrc_IconBox", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::Label, .name = "rsrc_PrerequisiteLabel", .title = "Advance needed:", .parent = "rsrc_IconAndNeedsBox"},
    {.kind = K::PopUpButton, .name = "rsrc_Prerequisite", .parent = "rsrc_IconAndNeedsBox", .action = "rsrc_OnModified:"},
    RULES_FIELD("rsrc_Orvalex"),
};
}  // namespace

// Gives the window the finished description of the pane, with the placed fields filled in from
// kFields and kTexts. The icon number, its stepper and the advance pop-up are not in those tables,
// so changes to them are made in kLayout itself.
std::span<const NSControlDescription> RulesPaneGoods()
{
    // Built once, on the first call. No starting value is passed for the number fields, so the
    // default of RulesPaneControls applies, unlike in the general settings pane.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields, kTexts);
    // The returned span refers to the static vector, which must therefore not become a local.
    return controls;
}
