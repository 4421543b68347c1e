// The "Improvements and Wonders" pane: what an improvement costs and needs, its effects and
// characteristics, and what only wonders or small wonders have.
#include <vector>

#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/panes/improvements/improvements_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace ImprovementsPane;
// Parent of the selection row and of the outer box. Everything else hangs below that box by name:
// wond_GroupBox holds three columns, the columns hold the titled boxes, and the boxes hold the
// fields. A parent string therefore has to repeat the name of an earlier row exactly.
constexpr const char* PANE = "wond_Pane";
// Shared action of the controls whose change needs no handler of its own. The category radio, the
// spaceship part and the three improvement chain pop-ups name their own handlers instead: the
// first two affect which controls can be edited, and a chain choice has to be tested for a loop.
constexpr const char* MOD = "wond_OnModified:";

// The rows follow the page's mirrors. The check boxes number 25 for improvement effects, 8 for
// characteristics, 14 for wonders and 11 for small wonders, the sizes of the four flag arrays. The
// small-wonder boxes also stand in bit order where the page names a mask: the first three are 0x1,
// 0x2 and 0x4, and the eleventh is 0x400. The category items keep the order of ECategory, so value
// 0 is CATEGORY_IMPROVEMENT. A row added, dropped or moved here has to be matched in the mirrors
// and in the field tables.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "wond_SelectLabel", .title = "Improvement:", .parent = PANE},
    {.kind = K::PopUpButton, .name = "wond_Select", .parent = PANE, .action = "OnSelchangeRulesBuildingsNameCombo:"},
    {.kind = K::PushButton, .name = "wond_Rename", .title = "Rename...", .parent = PANE,
     .action = "OnRulesBuildingsRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "wond_Add", .title = "Add...", .parent = PANE,
     .action = "OnRulesBuildingsAddButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "wond_Delete", .title = "Delete...", .parent = PANE,
     .action = "OnRulesBuildingsDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "wond_GroupBox", .parent = PANE, .layout = NSLayout::Columns},
    RULES_COLUMN("wond_column1", "wond_GroupBox"),
    RULES_COLUMN("wond_column2", "wond_GroupBox"),
    RULES_COLUMN("wond_column3", "wond_GroupBox"),

    RULES_BOX("wond_building", "Improvement", "wond_column1"),
    RULES_FIELD("wond_Orvalex"),
    {.kind = K::Label, .name = "wond_CategoryLabel", .title = "Category:", .parent = "wond_building"},
    {.kind = K::RadioGroup, .name = "wond_CatImprovement", .parent = "wond_building",
     .action = "OnRulesBuildingsCategoryRadio:", .items = "Improvement\nWonder\nSmall wonder", .value = 0},
    RULES_POPUP("Spaceship part:", "wond_SpaceshipPart", "OnSelchangeRulesBuildingsSpaceshipPartTypeCombo:",
                "wond_building"),
    RULES_FIELD("wond_Cost"),
    RULES_FIELD("wond_Maintenance"),
    RULES_POPUP("Required advance:", "wond_ReqAdvance", MOD, "wond_building"),
    RULES_POPUP("Required government:", "wond_ReqGovt", MOD, "wond_building"),
    RULES_POPUP("Required improvement:", "wond_ReqImprovement", "OnSelchangeRulesBuildingsPreqBuildingCombo:",
                "wond_building"),
    RULES_FIELD("wond_ReqBldg"),
    RULES_POPUP("Required resource 1:", "wond_ReqResource1", MOD, "wond_building"),
    RULES_POPUP("Required resource 2:", "wond_ReqResource2", MOD, "wond_building"),
    RULES_FIELD("wond_ReqArmies"),

    RULES_BOX("wond_values", "Effects", "wond_column1"),
    RULES_FIELD("wond_Culture"),
    RULES_FIELD("wond_Production"),
    RULES_FIELD("wond_Pollution"),
    RULES_FIELD("wond_Unhappy"),
    RULES_FIELD("wond_Happy"),
    RULES_FIELD("wond_UnhappyAC"),
    RULES_FIELD("wond_HappyAC"),
    RULES_FIELD("wond_DefBonus"),
    RULES_FIELD("wond_BombDef"),
    RULES_FIELD("wond_NavalBombDef"),
    RULES_FIELD("wond_NavalPower"),
    RULES_FIELD("wond_AirPower"),

    RULES_BOX("wond_improvement", "Improvement effects", "wond_column2"),
    RULES_CHECK("Centre of empire", "wond_Improv_CenterOfEmpire", MOD, "wond_improvement"),
    RULES_CHECK("Capitalization", "wond_Improv_Capitalization", MOD, "wond_improvement"),
    RULES_CHECK("Veteran ground units", "wond_Improv_VeteranGround", MOD, "wond_improvement"),
    RULES_CHECK("Veteran sea units", "wond_Improv_VeteranSea", MOD, "wond_improvement"),
    RULES_CHECK("Veteran air units", "wond_Improv_VeteranAir", MOD, "wond_improvement"),
    RULES_CHECK("+50% research", "wond_Improv_50Research", MOD, "wond_improvement"),
    RULES_CHECK("+50% luxuries", "wond_Improv_50Luxury", MOD, "wond_improvement"),
    RULES_CHECK("+50% taxes", "wond_Improv_50Tax", MOD, "wond_improvement"),
    RULES_CHECK("No pollution from population", "wond_Improv_RemovePopPoll", MOD, "wond_improvement"),
    RULES_CHECK("No pollution from buildings", "wond_Improv_RemoveBldgPoll", MOD, "wond_improvement"),
    RULES_CHECK("Resists propaganda", "wond_Improv_ResistProp", MOD, "wond_improvement"),
    RULES_CHECK("Reduces corruption", "wond_Improv_ReduceCorrup", MOD, "wond_improvement"),
    RULES_CHECK("Doubles city growth", "wond_Improv_DoublesCityGrowthRate", MOD, "wond_improvement"),
    RULES_CHECK("Allows city size 2", "wond_Improv_AllowSize2", MOD, "wond_improvement"),
    RULES_CHECK("Allows city size 3", "wond_Improv_AllowSize3", MOD, "wond_improvement"),
    RULES_CHECK("More luxury trade", "wond_Improv_IncLuxuryTrade", MOD, "wond_improvement"),
    RULES_CHECK("Allows water trade", "wond_Improv_AllowWaterTrade", MOD, "wond_improvement"),
    RULES_CHECK("Allows air trade", "wond_Improv_AllowAirTrade", MOD, "wond_improvement"),
    RULES_CHECK("Reduces war weariness", "wond_Improv_ReduceWeariness", MOD, "wond_improvement"),
    RULES_CHECK("More shields in water", "wond_Improv_IncShieldsInWater", MOD, "wond_improvement"),
    RULES_CHECK("More food in water", "wond_Improv_IncFoodInWater", MOD, "wond_improvement"),
    RULES_CHECK("Must be near water", "wond_Improv_MustBeNearWater", MOD, "wond_improvement"),
    RULES_CHECK("Must be near a river", "wond_Improv_MustBeNearRiver", MOD, "wond_improvement"),
    RULES_CHECK("Can explode", "wond_Improv_CanExplode", MOD, "wond_improvement"),
    RULES_CHECK("Replaces all with this flag", "wond_Improv_ReplaceAllWithFlag", MOD, "wond_improvement"),

    RULES_BOX("wond_other", "Characteristics", "wond_column2"),
    RULES_CHECK("Coastal installation", "wond_Other_CoastalInstallation", MOD, "wond_other"),
    RULES_CHECK("Militaristic", "wond_Other_Militaristic", MOD, "wond_other"),
    RULES_CHECK("Mood effects on the continent", "wond_Other_ContMoodEffects", MOD, "wond_other"),
    RULES_CHECK("Scientific", "wond_Other_Scientific", MOD, "wond_other"),
    RULES_CHECK("Commercial", "wond_Other_Commercial", MOD, "wond_other"),
    RULES_CHECK("Expansionist", "wond_Other_Expansionist", MOD, "wond_other"),
    RULES_CHECK("Religious", "wond_Other_Religious", MOD, "wond_other"),
    RULES_CHECK("Industrious", "wond_Other_Industrious", MOD, "wond_other"),

    RULES_BOX("wond_wonder", "Wonders only", "wond_column3"),
    RULES_POPUP("Obsolete with:", "wond_Wond_ObsoleteBy", MOD, "wond_wonder"),
    RULES_POPUP("Doubles happiness of:", "wond_Wond_DoubleHappiness", MOD, "wond_wonder"),
    RULES_POPUP("Acts as, in every city:", "wond_Wond_GainInCity",
                "OnSelchangeRulesBuildingsWondersBuildingEquivalentCombo:", "wond_wonder"),
    RULES_POPUP("Acts as, on the continent:", "wond_Wond_GainInCityCont",
                "OnSelchangeRulesBuildingsWondersBuildingEquivalentContinentalCombo:", "wond_wonder"),
    RULES_CHECK("Safe sea travel", "wond_Wond_SafeSeaTravel", MOD, "wond_wonder"),
    RULES_CHECK("Gains advances", "wond_Wond_GainAdv", MOD, "wond_wonder"),
    RULES_CHECK("Doubles combat strength", "wond_Wond_DoubleCombStr", MOD, "wond_wonder"),
    RULES_CHECK("+1 ship movement", "wond_Wond_1Ship", MOD, "wond_wonder"),
    RULES_CHECK("Doubles research", "wond_Wond_DoubleResrch", MOD, "wond_wonder"),
    RULES_CHECK("+1 trade", "wond_Wond_1Trade", MOD, "wond_wonder"),
    RULES_CHECK("Halves upgrade cost", "wond_Wond_HalveUpgrade", MOD, "wond_wonder"),
    RULES_CHECK("Pays upkeep", "wond_Wond_PayMaint", MOD, "wond_wonder"),
    RULES_CHECK("Allows nuclear weapons", "wond_Wond_BuildNukes", MOD, "wond_wonder"),
    RULES_CHECK("+2 content citizens", "wond_Wond_2Citz", MOD, "wond_wonder"),
    RULES_CHECK("Two free advances", "wond_Wond_2FreeAdvances", MOD, "wond_wonder"),
    RULES_CHECK("Reduces war weariness", "wond_Wond_ReduceWeariness", MOD, "wond_wonder"),
    RULES_CHECK("Doubles defence", "wond_Wond_DoubleDefense", MOD, "wond_wonder"),
    RULES_CHECK("Diplomatic victory", "wond_Wond_DiploVictory", MOD, "wond_wonder"),

    RULES_BOX("wond_smallWonder", "Small wonders only", "wond_column3"),
    RULES_CHECK("More leaders", "wond_SmWond_IncLeader", MOD, "wond_smallWonder"),
    RULES_CHECK("Builds armies", "wond_SmWond_BuildArmies", MOD, "wond_smallWonder"),
    RULES_CHECK("Builds larger armies", "wond_SmWond_BuildLargeArmy", MOD, "wond_smallWonder"),
    RULES_CHECK("+5% treasury", "wond_SmWond_5Treasury", MOD, "wond_smallWonder"),
    RULES_CHECK("Builds the spaceship", "wond_SmWond_BuildSpaceship", MOD, "wond_smallWonder"),
    RULES_CHECK("Reduces corruption", "wond_SmWond_ReduceCorruption", MOD, "wond_smallWonder"),
    RULES_CHECK("Weakens missile attacks", "wond_SmWond_DecMissileAtt", MOD, "wond_smallWonder"),
    RULES_CHECK("Allows spies", "wond_SmWond_AllowSpy", MOD, "wond_smallWonder"),
    RULES_CHECK("Allows healing", "wond_SmWond_AllowHealing", MOD, "wond_smallWonder"),
    RULES_CHECK("Needs the goods in the city", "wond_SmWond_ReqGoodsInCity", MOD, "wond_smallWonder"),
    RULES_CHECK("Needs a victorious army", "wond_SmWond_ReqVictArmy", MOD, "wond_smallWonder"),
};
}  // namespace

// Joins the layout with the pane's number and text tables, which supply what the short RULES_FIELD
// rows leave out, since those give only a control name. The list is made on the first call and
// shared by later ones, so it describes the pane in its starting state and carries no values of a
// selected record.
std::span<const NSControlDescription> RulesPaneImprovements()
{
    // The record shows when the pane does; until then each number shows its low bound.
    static const std::vector<NSControlDescription> controls =
        RulesPaneControls<P>(kLayout, kFields, kTexts, ERulesFieldStart::AtLow);
    // The span only views the vector. Because the vector is static, the view stays valid after the
    // return, as long as nothing resizes it; a local vector would leave the caller with a dangling
    // view.
    return controls;
}
