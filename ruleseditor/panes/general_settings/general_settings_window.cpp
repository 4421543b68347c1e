// The general settings pane of the rules window: population levels, defence, economy and
// research, culture, spaceship parts, and the units and defaults the game takes from the rules.
#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
constexpr const char* PANE = "rule_Pane";
constexpr const char* MOD = "rule_OnModified:";

constexpr NSControlDescription kControls[] = {
    RULES_COLUMNS("rule_columns", PANE),
    RULES_COLUMN("rule_column1", "rule_columns"),
    RULES_COLUMN("rule_column2", "rule_columns"),
    RULES_COLUMN("rule_column3", "rule_columns"),

    RULES_BOX("rule_cities", "City sizes", "rule_column1"),
    RULES_TEXT("Town name:", "rule_CitySize1", "rule_cities"),
    RULES_NUMBER("Largest town:", "rule_CitySizeMax1", 0, 1000, "rule_cities"),
    RULES_TEXT("City name:", "rule_CitySize2", "rule_cities"),
    RULES_NUMBER("Largest city:", "rule_CitySizeMax2", 0, 1000, "rule_cities"),
    RULES_TEXT("Metropolis name:", "rule_CitySize3", "rule_cities"),
    RULES_NUMBER("Minimum population:", "rule_MinPop", 0, 1000, "rule_cities"),
    RULES_NUMBER("Citizens per happy face:", "rule_CitzPerHappyFace", 1, 1000, "rule_cities"),
    RULES_NUMBER("Riot chance (%):", "rule_RiotChance", 0, 100, "rule_cities"),
    RULES_NUMBER("Food eaten per citizen:", "rule_FoodConsumption", 1, 100, "rule_cities"),

    RULES_BOX("rule_defence", "Defence bonuses (%)", "rule_column1"),
    RULES_NUMBER("Town:", "rule_DefTown", 0, 1000, "rule_defence"),
    RULES_NUMBER("City:", "rule_DefCity", 0, 1000, "rule_defence"),
    RULES_NUMBER("Metropolis:", "rule_DefMetro", 0, 1000, "rule_defence"),
    RULES_NUMBER("Fortress:", "rule_DefFort", 0, 1000, "rule_defence"),
    RULES_NUMBER("River:", "rule_DefRiver", 0, 1000, "rule_defence"),
    RULES_NUMBER("Fortified unit:", "rule_DefFortif", 0, 1000, "rule_defence"),
    RULES_NUMBER("Citizens:", "rule_DefCitz", 0, 1000, "rule_defence"),
    RULES_NUMBER("Buildings:", "rule_DefBuilding", 0, 1000, "rule_defence"),

    RULES_BOX("rule_economy", "Economy and research", "rule_column2"),
    RULES_NUMBER("Starting treasury:", "rule_Treasury", 0, 1000000, "rule_economy"),
    RULES_NUMBER("Shield cost:", "rule_ShieldCost", 1, 1000, "rule_economy"),
    RULES_NUMBER("Hurry cost per shield:", "rule_HurryShieldCost", 1, 1000, "rule_economy"),
    RULES_NUMBER("Hurry cost per citizen:", "rule_HurryCitzCost", 1, 1000, "rule_economy"),
    RULES_NUMBER("Shields from a forest:", "rule_ForestValue", 0, 1000, "rule_economy"),
    RULES_NUMBER("Advance cost:", "rule_TechCost", 0, 1000, "rule_economy"),
    RULES_NUMBER("Fewest turns per advance:", "rule_MinResearch", 1, 100, "rule_economy"),
    RULES_NUMBER("Most turns per advance:", "rule_MaxResearch", 1, 100, "rule_economy"),
    RULES_NUMBER("Golden age (turns):", "rule_GoldenAge", 0, 100, "rule_economy"),
    RULES_POPUP("Money resource:", "rule_DefaultMoneyResource", MOD, "rule_economy"),
    RULES_POPUP("Default difficulty:", "rule_DefaultDifficulty", MOD, "rule_economy"),

    RULES_BOX("rule_military", "Military", "rule_column2"),
    RULES_NUMBER("Movement rate:", "rule_MoveRate", 1, 1000, "rule_military"),
    RULES_NUMBER("Cities for an army:", "rule_CitiesForArmy", 1, 1000, "rule_military"),
    RULES_NUMBER("Draft penalty (turns):", "rule_TurnPenaltyDraft", 0, 1000, "rule_military"),
    RULES_NUMBER("Sacrifice penalty (turns):", "rule_TurnPenaltySacrifice", 0, 1000, "rule_military"),
    RULES_NUMBER("Air interception (%):", "rule_InterceptAir", 0, 100, "rule_military"),
    RULES_NUMBER("Stealth interception (%):", "rule_InterceptStealth", 0, 100, "rule_military"),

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
    RULES_NUMBER("Part types:", "rule_SpaceParts", 0, 100, "rule_spaceship"),
    RULES_POPUP("Part type:", "rule_SpacePartName", "OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo:",
                "rule_spaceship"),
    RULES_NUMBER("Parts needed:", "rule_PartsNeeded", 0, 100, "rule_spaceship"),

    RULES_BOX("rule_culture", "Culture", "rule_column3"),
    RULES_NUMBER("Culture multiplier:", "rule_CultureMultiplier", 1, 1000000, "rule_culture"),
    RULES_NUMBER("Border factor:", "rule_BorderFactor", 1, 100, "rule_culture"),
    {.kind = K::Label, .title = "Culture levels, one a line:", .parent = "rule_culture"},
    {.kind = K::TextView, .name = "rule_CultureLevels", .parent = "rule_culture"},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneGeneralSettings()
{
    return kControls;
}
