// The "Orvantia Advances" pane: an advance's era, cost, icon and place in the chooser, its four
// prerequisites and what it allows.
#include <vector>

#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/panes/advances/advances_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace AdvancesPane;
// The outermost parent. No row below describes it, so the name has to match the pane's view in the
// window.
constexpr const char* PANE = "adv_Pane";
// Shared by all the effect boxes. It must be spelled as in the actions table, where the row of
// that name marks the page as modified.
constexpr const char* MOD = "adv_OnModified:";

// Nesting is given by parent names: adv_GroupBox holds two columns, the first with the Advance and
// Prerequisites boxes, the second with Effects. Each parent other than adv_Pane comes before the
// rows that name it. A RULES_FIELD row gives just an outlet and marks the field's place; its
// label, section and range come from kFields or kTexts. The order of the check boxes is for
// display alone: "Enables communication trading" stands before "Doubles work rate" yet owns bit 18
// against bit 16, because bits follow kFlagIDs.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "adv_SelectLabel", .title = "Advance:", .parent = PANE},
    {.kind = K::PopUpButton, .name = "adv_Select", .parent = PANE, .action = "OnSelchangeRulesTechsNameCombo:"},
    {.kind = K::PushButton, .name = "adv_Rename", .title = "Rename...", .parent = PANE,
     .action = "OnRulesTechsRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "adv_Add", .title = "Add...", .parent = PANE, .action = "OnRulesTechsAddButton:",
     .sameRow = true},
    {.kind = K::PushButton, .name = "adv_Delete", .title = "Delete...", .parent = PANE,
     .action = "OnRulesTechsDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "adv_GroupBox", .parent = PANE, .layout = NSLayout::Columns},
    RULES_COLUMN("adv_column1", "adv_GroupBox"),
    RULES_COLUMN("adv_column2", "adv_GroupBox"),

    RULES_BOX("adv_advance", "Advance", "adv_column1"),
    RULES_FIELD("adv_Orvalex"),
    RULES_POPUP("Era:", "adv_Era", "OnSelchangeRulesTechsEraCombo:", "adv_advance"),
    RULES_FIELD("adv_Cost"),
    RULES_FIELD("adv_Icon"),
    {.kind = K::ImageView, .name = "adv_IconBox", .parent = "adv_advance", .sameRow = true},
    RULES_FIELD("adv_X"),
    RULES_FIELD("adv_Y"),

    RULES_BOX("adv_prerequisites", "Prerequisites (of the same era)", "adv_column1"),
    RULES_POPUP("First:", "adv_Prereq1", "OnSelchangeRulesTechsPreq1Combo:", "adv_prerequisites"),
    RULES_POPUP("Second:", "adv_Prereq2", "OnSelchangeRulesTechsPreq2Combo:", "adv_prerequisites"),
    RULES_POPUP("Third:", "adv_Prereq3", "OnSelchangeRulesTechsPreq3Combo:", "adv_prerequisites"),
    RULES_POPUP("Fourth:", "adv_Prereq4", "OnSelchangeRulesTechsPreq4Combo:", "adv_prerequisites"),

    RULES_BOX("adv_flags", "Effects", "adv_column2"),
    RULES_CHECK("Enables diplomats", "adv_Diplomats", MOD, "adv_flags"),
    RULES_CHECK("Irrigation without fresh water", "adv_Irrigation", MOD, "adv_flags"),
    RULES_CHECK("Bridge building", "adv_Bridges", MOD, "adv_flags"),
    RULES_CHECK("Disables diseases from flood plains", "adv_Diseases", MOD, "adv_flags"),
    RULES_CHECK("Enables conscription", "adv_Conscription", MOD, "adv_flags"),
    RULES_CHECK("Enables mobilization levels", "adv_MobilizationLevels", MOD, "adv_flags"),
    RULES_CHECK("Enables recycling", "adv_Recycling", MOD, "adv_flags"),
    RULES_CHECK("Enables precision bombing", "adv_PrecisionBombing", MOD, "adv_flags"),
    RULES_CHECK("Enables mutual protection pacts", "adv_MutualProtection", MOD, "adv_flags"),
    RULES_CHECK("Enables right of passage treaties", "adv_RightOfPassage", MOD, "adv_flags"),
    RULES_CHECK("Enables military alliances", "adv_MilitaryAlliances", MOD, "adv_flags"),
    RULES_CHECK("Enables trade embargoes", "adv_TradeEmbargoes", MOD, "adv_flags"),
    RULES_CHECK("Doubles wealth production", "adv_DoubleWealth", MOD, "adv_flags"),
    RULES_CHECK("Enables trade over sea", "adv_TradeOverSea", MOD, "adv_flags"),
    RULES_CHECK("Enables trade over ocean", "adv_TradeOverOcean", MOD, "adv_flags"),
    RULES_CHECK("Enables map trading", "adv_MapTrading", MOD, "adv_flags"),
    RULES_CHECK("Enables communication trading", "adv_CommunicationTrading", MOD, "adv_flags"),
    RULES_CHECK("Doubles work rate", "adv_DoubleWorkRate", MOD, "adv_flags"),
    RULES_CHECK("Required to enter the next era", "adv_EraAdvance", MOD, "adv_flags"),
};
}  // namespace

// The span points into a static vector, built at the first call and unchanged afterwards, so
// callers may keep it without copying. The layout is joined here with the same kFields and kTexts
// that the exchange and the id rows use, which keeps outlets, labels and ids in step. A new field
// needs its row in those tables and a RULES_FIELD line in kLayout to give it a place.
std::span<const NSControlDescription> RulesPaneAdvances()
{
    // The record shows when the pane does; until then each number shows its low bound.
    static const std::vector<NSControlDescription> controls =
        RulesPaneControls<P>(kLayout, kFields, kTexts, ERulesFieldStart::AtLow);
    return controls;
}
