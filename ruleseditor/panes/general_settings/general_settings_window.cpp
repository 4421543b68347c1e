// The general settings pane of the rules window: population levels, defence, economy and
// research, culture, spaceship parts, and the units and defaults the game takes from the rules.
#include <vector>

#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/panes/general_settings/general_settings_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace GeneralSettingsPane;
// Name of the view that the three columns hang in. It must match the pane's own name, because the
// rows of this layout are tied together by name alone.
constexpr const char* PANE = "rule_Pane";
// Action sent by the pop-ups whose choice is simply a changed setting. The part type pop-up does
// not use it, because choosing another part there must first store the parts needed for the part
// shown so far.
constexpr const char* MOD = "rule_OnModified:";

// The nesting is given by names: the columns sit in the pane, the boxes in a column and the
// controls in a box, so renaming a box means changing the parent in its rows too. A RULES_FIELD
// row gives only the place of a field; its label and range come from the entry of the same name in
// kFields or kTexts. Pop-ups have no entry there and state their label, action and box here. The
// culture levels are written out in full because they are a text of several lines, one level to a
// line, and not a single number or string.
constexpr NSControlDescription kLayout[] = {
    RULES_COLUMNS("rule_columns", PANE),
    RULES_COLUMN("rule_column1", "rule_columns"),
    RULES_COLUMN("rule_column2", "rule_columns"),
    RULES_COLUMN("rule_column3", "rule_columns"),

    RULES_BOX("rule_cities", "City sizes", "rule_column1"),
    RULES_FIELD("rule_CitySize1"),
    RULES_FIELD("rule_CitySizeMax1"),
    RULES_FIELD("rule_CitySize2"),
    RULES_FIELD("rule_CitySizeMax2"),
    RULES_FIELD("rule_CitySize3"),
    RULES_FIELD("rule_MinPop"),
    RULES_FIELD("rule_CitzPerHappyFace"),
    RULES_FIELD("rule_RiotChance"),
    RULES_FIELD("rule_FoodConsumption"),

    RULES_BOX("rule_defence", "Defence bonuses (%)", "rule_column1"),
    RULES_FIELD("rule_DefTown"),
    RULES_FIELD("rule_DefCity"),
    RULES_FIELD("rule_DefMetro"),
    RULES_FIELD("rule_DefFort"),
    RULES_FIELD("rule_DefRiver"),
    RULES_FIELD("rule_DefFortif"),
    RULES_FIELD("rule_DefCitz"),
    RULES_FIELD("rule_DefBuilding"),

    RULES_BOX("rule_economy", "Economy and research", "rule_column2"),
    RULES_FIELD("rule_Treasury"),
    RULES_FIELD("rule_ShieldCost"),
    RULES_FIELD("rule_HurryShieldCost"),
    RULES_FIELD("rule_HurryCitzCost"),
    RULES_FIELD("rule_ForestValue"),
    RULES_FIELD("rule_TechCost"),
    RULES_FIELD("rule_MinResearch"),
    RULES_FIELD("rule_MaxResearch"),
    RULES_FIELD("rule_GoldenAge"),
    RULES_POPUP("Money resource:", "rule_DefaultMoneyResource", MOD, "rule_economy"),
    RULES_POPUP("Default difficulty:", "rule_DefaultDifficulty", MOD, "rule_economy"),

    RULES_BOX("rule_military", "Military", "rule_column2"),
    RULES_FIELD("rule_MoveRate"),
    RULES_FIELD("rule_CitiesForArmy"),
    RULES_FIELD("rule_TurnPenaltyDraft"),
    RULES_FIELD("rule_TurnPenaltySacrifice"),
    RULES_FIELD("rule_InterceptAir"),
    RULES_FIELD("rule_InterceptStealth"),

    RULES_BOX("rule_units", "Units with a role", "rule_column3"),
    RULES_POPUP("First start unit:", "rule_StartUnit1", MOD, "rule_units"),
    RULES_POPUP("Second start unit:", "rule_StartUnit2", MOD, "rule_units"),
    RULES_POPUP("Scout:", "rule_Scout", MOD, "rule_units"),
    RULES_POPUP("Unit made by battle:", "rule_BattleCreatedUnit", MOD, "rule_units"),
    RULES_POPUP("Army:", "rule_BuildArmyUnit", MOD, "rule_units"),
    RULES_POPUP("Captured unit:", "rule_CapturedUnit", MOD, "rule_units"),
    RULES_POPUP("Basic barbarian:", "rule_BasicBarbarian", MOD, "rule_units"),
    RULES_POPUP("Advanced barbarian:", "rule_AdvBarbarian", MOD, "rule_units"),
    RULES_POPUP("Sea barbarian:", "rule_SeaBarbarian", MOD, "rule_units"),

    RULES_BOX("rule_spaceship", "Spaceship", "rule_column3"),
    RULES_FIELD("rule_SpaceParts"),
    RULES_POPUP("Part type:", "rule_SpacePartName", "OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo:",
                "rule_spaceship"),
    RULES_FIELD("rule_PartsNeeded"),

    RULES_BOX("rule_culture", "Culture", "rule_column3"),
    RULES_FIELD("rule_CultureMultiplier"),
    RULES_FIELD("rule_BorderFactor"),
    {.kind = K::Label, .title = "Culture levels, one a line:", .parent = "rule_culture"},
    {.kind = K::TextView, .name = "rule_CultureLevels", .parent = "rule_culture"},
};
}  // namespace

// Joins the layout with the field tables on the first call and returns the same list on every
// later one. A new number field therefore needs both its row in kLayout, which places it, and its
// entry in the field table, which describes it.
std::span<const NSControlDescription> RulesPaneGeneralSettings()
{
    // The record shows when the pane does; until then each number shows its low bound.
    static const std::vector<NSControlDescription> controls =
        RulesPaneControls<P>(kLayout, kFields, kTexts, ERulesFieldStart::AtLow);
    // The span only points at the vector's elements and owns nothing. It stays valid after the
    // return because the vector is static and const; with a local vector the caller would be left
    // with freed memory.
    return controls;
}
