// The "Orvantias" pane: a race's names and leader, its city and great-leader names, the leader
// animations of each era, its character and the governor's habits.
#include <vector>

#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/panes/races/races_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
// The root of the layout. Rows name their parent, so the tree runs from here through orv_GroupBox
// and its three columns down to the titled boxes. The names are also the link to the control ids:
// the rows in races_fields.h give the same outlet names, such as orv_FreeTech1 for 1604, so a
// control renamed in one place has to be renamed in the other.
constexpr const char* PANE = "orv_Pane";
// For controls whose change has no effect on other controls; their values are picked up at the
// next exchange. Controls that need more name an action of their own: the era pop-up has to swap
// the animation texts, the Never and Often boxes have to clear each other, and the slider reports
// through its scroll action. The colon belongs to the name, as an action selector in Cocoa takes
// the sender as its argument.
constexpr const char* MOD = "orv_OnModified:";
// Shared by the whole Never column. It ends in OnBuildsCheck(true), which rereads the boxes
// instead of asking which one was clicked, so a new category needs no handler of its own.
constexpr const char* NEVER = "OnRulesRacesGovernorNeverCheck:";
// The counterpart for the Often column, ending in OnBuildsCheck(false). BUILDS makes both boxes of
// a category from one word: OffLandUnits gives orv_OffLandUnits_Never and orv_OffLandUnits_Often,
// the same names ORV_BUILDS forms in races_fields.h. Which bit a box stands for depends on its
// place in kNever and kOften, not on its place in the layout.
constexpr const char* OFTEN = "OnRulesRacesGovernorOftenCheck:";

// clang-format off
#define BUILDS(TITLE, CATEGORY) \
    RULES_CHECK(TITLE, "orv_" CATEGORY "_Never", NEVER, "orv_never"), \
    RULES_CHECK(TITLE, "orv_" CATEGORY "_Often", OFTEN, "orv_often")
// clang-format on

constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "orv_SelectLabel", .title = "Orvantia:", .parent = PANE},
    {.kind = K::PopUpButton, .name = "orv_Select", .parent = PANE, .action = "OnSelchangeRulesRacesNameCombo:"},
    {.kind = K::PushButton, .name = "orv_Rename", .title = "Rename...", .parent = PANE,
     .action = "OnRulesRacesRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "orv_Add", .title = "Add...", .parent = PANE, .action = "OnRulesRacesAddButton:",
     .sameRow = true},
    {.kind = K::PushButton, .name = "orv_Delete", .title = "Delete...", .parent = PANE,
     .action = "OnRulesRacesDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "orv_GroupBox", .parent = PANE, .layout = NSLayout::Columns},
    RULES_COLUMN("orv_column1", "orv_GroupBox"),
    RULES_COLUMN("orv_column2", "orv_GroupBox"),
    RULES_COLUMN("orv_column3", "orv_GroupBox"),

    RULES_BOX("orv_names", "Names", "orv_column1"),
    RULES_FIELD("orv_Noun"),
    {.kind = K::Label, .name = "orv_MasculineLabel", .title = "Noun gender:", .parent = "orv_names"},
    {.kind = K::RadioGroup, .name = "orv_Masculine", .parent = "orv_names", .action = MOD,
     .items = "Masculine\nFeminine\nNeuter", .value = 0},
    {.kind = K::Label, .name = "orv_SingularLabel", .title = "Noun number:", .parent = "orv_names"},
    {.kind = K::RadioGroup, .name = "orv_Singular", .parent = "orv_names", .action = MOD, .items = "Singular\nPlural",
     .value = 0},
    RULES_FIELD("orv_Adjective"),
    RULES_FIELD("orv_Orvalex"),
    RULES_POPUP("Culture group:", "orv_CultureGroup", MOD, "orv_names"),
    RULES_POPUP("Colour:", "orv_DefaultColor", MOD, "orv_names"),
    RULES_POPUP("Second colour:", "orv_AlternateColor", MOD, "orv_names"),

    RULES_BOX("orv_leader", "Leader", "orv_column1"),
    RULES_FIELD("orv_LeaderTitle"),
    RULES_FIELD("orv_LeaderName"),
    {.kind = K::Label, .name = "orv_MaleLabel", .title = "Leader gender:", .parent = "orv_leader"},
    {.kind = K::RadioGroup, .name = "orv_Male", .parent = "orv_leader", .action = MOD, .items = "Male\nFemale",
     .value = 0},

    RULES_BOX("orv_animations", "Leader animations", "orv_column1"),
    RULES_POPUP("Era:", "orv_AnimEra", "OnSelchangeRulesRacesAnimationsEraCombo:", "orv_animations"),
    RULES_TEXT("Forward:", "orv_AnimForward", "orv_animations"),
    RULES_TEXT("Backward:", "orv_AnimBackward", "orv_animations"),

    RULES_BOX("orv_lists", "Names, one a line", "orv_column2"),
    {.kind = K::Label, .name = "orv_CityNamesLabel", .title = "City Names:", .parent = "orv_lists"},
    {.kind = K::TextView, .name = "orv_CityNames", .parent = "orv_lists"},
    {.kind = K::Label, .name = "orv_GreatLeadersLabel", .title = "Great leaders:", .parent = "orv_lists"},
    {.kind = K::TextView, .name = "orv_GreatLeaders", .parent = "orv_lists"},

    RULES_BOX("orv_character", "Character", "orv_column2"),
    {.kind = K::Label, .name = "orv_AggressionLabel", .title = "Aggression (-2 to 2):", .parent = "orv_character"},
    {.kind = K::Slider, .name = "orv_Aggression", .parent = "orv_character", .action = "orv_OnHScroll:", .value = 0,
     .minValue = -2, .maxValue = 2},
    RULES_POPUP("Favourite government:", "orv_FavoriteGov", MOD, "orv_character"),
    RULES_POPUP("Shunned government:", "orv_ShunnedGov", MOD, "orv_character"),
    RULES_CHECK("Militaristic", "orv_Militaristic", MOD, "orv_character"),
    RULES_CHECK("Commercial", "orv_Commercial", MOD, "orv_character"),
    RULES_CHECK("Expansionist", "orv_Expansionist", MOD, "orv_character"),
    RULES_CHECK("Scientific", "orv_Scientific", MOD, "orv_character"),
    RULES_CHECK("Religious", "orv_Religious", MOD, "orv_character"),
    RULES_CHECK("Industrious", "orv_Industrious", MOD, "orv_character"),
    RULES_POPUP("Free advance 1:", "orv_FreeTech1", MOD, "orv_character"),
    RULES_POPUP("Free advance 2:", "orv_FreeTech2", MOD, "orv_character"),
    RULES_POPUP("Free advance 3:", "orv_FreeTech3", MOD, "orv_character"),
    RULES_POPUP("Free advance 4:", "orv_FreeTech4", MOD, "orv_character"),

    RULES_BOX("orv_governor", "City governor", "orv_column3"),
    RULES_CHECK("Manages citizens", "orv_ManageCitizens", MOD, "orv_governor"),
    RULES_CHECK("Emphasizes food", "orv_EmphasizeFood", MOD, "orv_governor"),
    RULES_CHECK("Emphasizes shields", "orv_EmphasizeShields", MOD, "orv_governor"),
    RULES_CHECK("Emphasizes trade", "orv_EmphasizeTrade", MOD, "orv_governor"),
    RULES_CHECK("Manages production", "orv_ManageProduction", MOD, "orv_governor"),
    RULES_CHECK("Builds no wonders", "orv_NoWonders", MOD, "orv_governor"),
    RULES_CHECK("Builds no small wonders", "orv_NoSmallWonders", MOD, "orv_governor"),
    {.kind = K::View, .name = "orv_builds", .parent = "orv_column3", .layout = NSLayout::Columns},
    RULES_BOX("orv_never", "Never builds", "orv_builds"),
    RULES_BOX("orv_often", "Often builds", "orv_builds"),
    BUILDS("Offensive land units", "OffLandUnits"),
    BUILDS("Defensive land units", "DefLandUnits"),
    BUILDS("Artillery", "ArtLandUnits"),
    BUILDS("Settlers", "Settlers"),
    BUILDS("Workers", "Workers"),
    BUILDS("Naval units", "NavalUnits"),
    BUILDS("Air units", "AirUnits"),
    BUILDS("Growth", "Growth"),
    BUILDS("Production", "Production"),
    BUILDS("Happiness", "Happiness"),
    BUILDS("Science", "Science"),
    BUILDS("Wealth", "Wealth"),
    BUILDS("Trade", "Trade"),
    BUILDS("Exploration", "Explore"),
    BUILDS("Culture", "Culture"),
};
#undef BUILDS
}  // namespace

// Joins the layout with the text fields described in kTexts. A RULES_FIELD row gives nothing but
// the outlet name, while the label, the box and the length stand in kTexts, so a new text field
// needs an entry in both under the same name. The two animation texts are spelled out with
// RULES_TEXT instead, because their content depends on the chosen era and they have no entry in
// kTexts.
std::span<const NSControlDescription> RulesPaneRaces()
{
    // Built at the first call and kept until the program ends; C++ runs the initializer once even
    // if several threads arrive together. It has to be static, because the returned span merely
    // points into the vector: with a plain local the caller would be left with freed memory. Being
    // const, it can't grow and move its elements either.
    static const std::vector<NSControlDescription> controls =
        RulesPaneControls<RacesPane::P>(kLayout, {}, RacesPane::kTexts);
    // Converts to a span without copying, so each call hands out the same descriptions.
    return controls;
}
