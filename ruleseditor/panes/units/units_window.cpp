// The "Units" pane: a unit type's identity, costs and strength, abilities and the races that may
// build it, its orders and actions, and the plans its class allows.
#include <vector>

#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/panes/units/units_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace UnitsPane;
// The container of the whole pane, which has no entry of its own in the table. Only the top row
// (label, unit type pop-up, Rename, Add, Delete) and unit_GroupBox name it as their parent; the
// other controls hang below unit_GroupBox through the columns and boxes. A control that should sit
// among the record's fields therefore takes a box or column as parent, not this.
constexpr const char* PANE = "unit_Pane";
// The action of controls whose change is only reported as a modification: prerequisites,
// resources, races, standard orders and plans. The upgrade pop-up, the class radio and the
// abilities list name actions of their own, because a change there can affect other controls or
// records; giving them this one would skip that work. The trailing colon belongs to the selector,
// which takes one argument, so it must be kept.
constexpr const char* MOD = "unit_OnModified:";
// Shared by the nine special action boxes. They do not use MOD, since the plan rules read more
// than the plan boxes themselves and a click here can call for the plan boxes to be enabled anew.
// With the five standard orders and the thirteen worker actions they make 27 boxes, the size of
// the page's m_anActions.
constexpr const char* SPECIAL = "OnRulesUnitsActionsSpecialCheck:";
// Shared by the thirteen worker action boxes. One selector serves the whole group, so a new box
// needs an outlet name of its own but no new action; its value also needs a place among the page's
// mirrors.
constexpr const char* WORKER = "OnRulesUnitsActionsEngineerCheck:";
// Shared by the five air mission boxes, whose values have a separate mirror, m_anAirMissions[5],
// and are not counted among the 27 orders and actions.
constexpr const char* AIR = "OnRulesUnitsActionsAirCheck:";

// Each entry names its parent by string, and a parent stands above its children, so a moved box
// must stay ahead of its contents. RULES_FIELD gives just an outlet name; its label and range come
// from kFields and kTexts, so change them there. unit_Icon instead has its range here, and 0 to
// 10000 is wider than the sheet, which is why IsIconInSheet exists. Titles may repeat ("Bombard"
// is both an action and an air plan), so the name tells controls apart. The plan boxes number 11
// land, 4 sea and 3 air: 18, as in m_anPlans.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "unit_SelectLabel", .title = "Unit type:", .parent = PANE},
    {.kind = K::PopUpButton, .name = "unit_Select", .parent = PANE, .action = "OnSelchangeRulesUnitsNameCombo:"},
    {.kind = K::PushButton, .name = "unit_Rename", .title = "Rename...", .parent = PANE,
     .action = "OnRulesUnitsRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "unit_Add", .title = "Add...", .parent = PANE, .action = "OnRulesUnitsAddButton:",
     .sameRow = true},
    {.kind = K::PushButton, .name = "unit_Delete", .title = "Delete...", .parent = PANE,
     .action = "OnRulesUnitsDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "unit_GroupBox", .parent = PANE, .layout = NSLayout::Columns},
    RULES_COLUMN("unit_column1", "unit_GroupBox"),
    RULES_COLUMN("unit_column2", "unit_GroupBox"),
    RULES_COLUMN("unit_column3", "unit_GroupBox"),

    RULES_BOX("unit_identity", "Unit type", "unit_column1"),
    RULES_FIELD("unit_Orvalex"),
    {.kind = K::Label, .name = "unit_ClassLabel", .title = "Class:", .parent = "unit_identity"},
    {.kind = K::RadioGroup, .name = "unit_ClassLand", .parent = "unit_identity", .action = "OnRulesUnitsClassRadio:",
     .items = "Land\nSea\nAir", .value = 0},
    RULES_NUMBER("Icon (cell of the unit sheet):", "unit_Icon", 0, 10000, "unit_identity"),
    {.kind = K::ImageView, .name = "unit_IconBox", .parent = "unit_identity", .sameRow = true},
    RULES_POPUP("Upgrades to:", "unit_UpgradeTo", "OnSelchangeRulesUnitsUpgradeCombo:", "unit_identity"),
    RULES_POPUP("Required advance:", "unit_Prerequisite", MOD, "unit_identity"),
    RULES_POPUP("Required resource 1:", "unit_ReqResources1", MOD, "unit_identity"),
    RULES_POPUP("Required resource 2:", "unit_ReqResources2", MOD, "unit_identity"),
    RULES_POPUP("Required resource 3:", "unit_ReqResources3", MOD, "unit_identity"),
    RULES_CHECK("Exerts a zone of control", "unit_ZoneOfControl", MOD, "unit_identity"),

    RULES_BOX("unit_numbers", "Cost and strength", "unit_column1"),
    RULES_FIELD("unit_ShieldCost"),
    RULES_FIELD("unit_PopCost"),
    RULES_FIELD("unit_Moves"),
    RULES_FIELD("unit_AttackStr"),
    RULES_FIELD("unit_DefenseStr"),
    RULES_FIELD("unit_HPBonus"),
    RULES_FIELD("unit_BombardStr"),
    RULES_FIELD("unit_BombardRange"),
    RULES_FIELD("unit_RateOfFire"),
    RULES_FIELD("unit_TransCapacity"),
    RULES_FIELD("unit_OpRange"),

    RULES_BOX("unit_abilities", "Abilities", "unit_column2"),
    {.kind = K::TableView, .name = "unit_Abilities", .parent = "unit_abilities",
     .action = "OnSelchangeRulesUnitsAttribList:", .items = "Ability", .multipleSelection = true},
    RULES_BOX("unit_races", "Races that may build it", "unit_column2"),
    {.kind = K::TableView, .name = "unit_AvailableTo", .parent = "unit_races", .action = MOD, .items = "Race",
     .multipleSelection = true},
    RULES_BOX("unit_air", "Air missions", "unit_column2"),
    RULES_CHECK("Bombing", "unit_AirMiss_Bombing", AIR, "unit_air"),
    RULES_CHECK("Reconnaissance", "unit_AirMiss_Recon", AIR, "unit_air"),
    RULES_CHECK("Interception", "unit_AirMiss_Interception", AIR, "unit_air"),
    RULES_CHECK("Rebase", "unit_AirMiss_Rebase", AIR, "unit_air"),
    RULES_CHECK("Precision bombing", "unit_AirMiss_PrecisionBombing", AIR, "unit_air"),

    RULES_COLUMNS("unit_orders", "unit_column3"),
    RULES_COLUMN("unit_ordersLeft", "unit_orders"),
    RULES_COLUMN("unit_ordersRight", "unit_orders"),
    RULES_BOX("unit_standard", "Standard orders", "unit_ordersLeft"),
    RULES_CHECK("Skip turn", "unit_StdOrders_Skip", MOD, "unit_standard"),
    RULES_CHECK("Wait", "unit_StdOrders_Wait", MOD, "unit_standard"),
    RULES_CHECK("Fortify", "unit_StdOrders_Fortify", MOD, "unit_standard"),
    RULES_CHECK("Disband", "unit_StdOrders_Disband", MOD, "unit_standard"),
    RULES_CHECK("Go to", "unit_StdOrders_GoTo", MOD, "unit_standard"),
    RULES_BOX("unit_special", "Special actions", "unit_ordersLeft"),
    RULES_CHECK("Load", "unit_Special_Load", SPECIAL, "unit_special"),
    RULES_CHECK("Unload", "unit_Special_Unload", SPECIAL, "unit_special"),
    RULES_CHECK("Airlift", "unit_Special_Airlift", SPECIAL, "unit_special"),
    RULES_CHECK("Pillage", "unit_Special_Pillage", SPECIAL, "unit_special"),
    RULES_CHECK("Bombard", "unit_Special_Bombard", SPECIAL, "unit_special"),
    RULES_CHECK("Airdrop", "unit_Special_Airdrop", SPECIAL, "unit_special"),
    RULES_CHECK("Build army", "unit_Special_BuildArmy", SPECIAL, "unit_special"),
    RULES_CHECK("Finish improvement", "unit_Special_FinishImprv", SPECIAL, "unit_special"),
    RULES_CHECK("Upgrade", "unit_Special_Upgrade", SPECIAL, "unit_special"),
    RULES_BOX("unit_worker", "Worker actions", "unit_ordersRight"),
    RULES_CHECK("Build colony", "unit_Worker_BuildColony", WORKER, "unit_worker"),
    RULES_CHECK("Build city", "unit_Worker_BuildCity", WORKER, "unit_worker"),
    RULES_CHECK("Build road", "unit_Worker_BuildRoad", WORKER, "unit_worker"),
    RULES_CHECK("Build railroad", "unit_Worker_BuildRR", WORKER, "unit_worker"),
    RULES_CHECK("Build fortress", "unit_Worker_BuildFort", WORKER, "unit_worker"),
    RULES_CHECK("Build mine", "unit_Worker_BuildMine", WORKER, "unit_worker"),
    RULES_CHECK("Irrigate", "unit_Worker_Irrigate", WORKER, "unit_worker"),
    RULES_CHECK("Clear forest", "unit_Worker_ClearForest", WORKER, "unit_worker"),
    RULES_CHECK("Clear jungle", "unit_Worker_ClearJungle", WORKER, "unit_worker"),
    RULES_CHECK("Plant forest", "unit_Worker_PlantForest", WORKER, "unit_worker"),
    RULES_CHECK("Clear pollution", "unit_Worker_ClearPollution", WORKER, "unit_worker"),
    RULES_CHECK("Automate", "unit_Worker_Automate", WORKER, "unit_worker"),
    RULES_CHECK("Join city", "unit_Worker_JoinCity", WORKER, "unit_worker"),

    RULES_COLUMNS("unit_plans", "unit_column3"),
    RULES_BOX("unit_landPlans", "Land plans", "unit_plans"),
    RULES_CHECK("Offence", "unit_Land_Offense", MOD, "unit_landPlans"),
    RULES_CHECK("Defence", "unit_Land_Defense", MOD, "unit_landPlans"),
    RULES_CHECK("Artillery", "unit_Land_Artillery", MOD, "unit_landPlans"),
    RULES_CHECK("Explore", "unit_Land_Explore", MOD, "unit_landPlans"),
    RULES_CHECK("Army", "unit_Land_Army", MOD, "unit_landPlans"),
    RULES_CHECK("Cruise missile", "unit_Land_CruiseMiss", MOD, "unit_landPlans"),
    RULES_CHECK("Terraform", "unit_Land_Terraform", MOD, "unit_landPlans"),
    RULES_CHECK("Settle", "unit_Land_Settle", MOD, "unit_landPlans"),
    RULES_CHECK("Leader", "unit_Land_Leader", MOD, "unit_landPlans"),
    RULES_CHECK("Tactical nuke", "unit_Land_Nuke", MOD, "unit_landPlans"),
    RULES_CHECK("ICBM", "unit_Land_ICBM", MOD, "unit_landPlans"),
    RULES_COLUMN("unit_otherPlans", "unit_plans"),
    RULES_BOX("unit_seaPlans", "Sea plans", "unit_otherPlans"),
    RULES_CHECK("Naval power", "unit_Sea_NavalPower", MOD, "unit_seaPlans"),
    RULES_CHECK("Transport", "unit_Sea_Transport", MOD, "unit_seaPlans"),
    RULES_CHECK("Carrier", "unit_Sea_Carrier", MOD, "unit_seaPlans"),
    RULES_CHECK("Missile transport", "unit_Sea_MissileTransport", MOD, "unit_seaPlans"),
    RULES_BOX("unit_airPlans", "Air plans", "unit_otherPlans"),
    RULES_CHECK("Bombard", "unit_Air_Bombard", MOD, "unit_airPlans"),
    RULES_CHECK("Air defence", "unit_Air_Defense", MOD, "unit_airPlans"),
    RULES_CHECK("Air transport", "unit_Air_Transport", MOD, "unit_airPlans"),
};
}  // namespace

// Hands out the pane's finished control list. RulesPaneControls joins the layout above with the
// field tables, so a field's text and limits are written once and serve both the window and the
// page's data exchange. The list is made on the first call and reused by later ones.
std::span<const NSControlDescription> RulesPaneUnits()
{
    // The record shows when the pane does; until then each number shows its low bound.
    static const std::vector<NSControlDescription> controls =
        RulesPaneControls<P>(kLayout, kFields, kTexts, ERulesFieldStart::AtLow);
    // The span returned only points into the vector and owns nothing. It stays valid after the
    // return because the vector is static, and const keeps its storage from moving; a plain local
    // would leave the caller with a dangling span.
    return controls;
}
