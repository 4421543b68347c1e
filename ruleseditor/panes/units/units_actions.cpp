// The unit types pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <iterator>
#include <string>
#include <vector>

#include "ruleseditor/panes/units/units_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace UnitsPane;
// The one handler that does nothing but report a change to this page. It serves the
// "unit_OnModified:" action below and is also handed to RulesFieldTyping for the typed fields, so
// both routes end in the same report.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageUnits>;

// Builds a row for an action that is simply a member of the page. The method's spelling plus ":"
// becomes the action's name, so UNIT_ACTION(OnRulesUnitsClassRadio, false) is listed as
// "OnRulesUnitsClassRadio:". Renaming the method therefore renames the action too, and whatever
// sends it must follow.
#define UNIT_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_UNITS, m_pageUnits, method, name)

// Shared by the engineer, special and air check rows. OnActionCheck reads the whole page through
// UpdateData, so it need not know which box was clicked. The lambda captures nothing, which lets
// it turn into a plain function pointer and stand in a constexpr table.
constexpr auto ActionChecked = [](S& sheet, NSObject*) { sheet.m_pageUnits.OnActionCheck(); };
// Ties each action name to its handler. The flag is true only for the name pop-up, the one action
// here that picks another record; every other row works on the record already shown. The first
// four rows use the shared pane flow with kPane, the others this page's own methods.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesUnitsNameCombo:", S::PAGE_UNITS, true, &RulesChooseName<P, &S::m_pageUnits, kPane>},
    {"OnRulesUnitsRenameButton:", S::PAGE_UNITS, false, &RulesRename<P, &S::m_pageUnits, kPane>},
    {"OnRulesUnitsAddButton:", S::PAGE_UNITS, false, &RulesAdd<P, &S::m_pageUnits, kPane, Proto>},
    {"OnRulesUnitsDeleteButton:", S::PAGE_UNITS, false, &RulesDelete<P, &S::m_pageUnits, kPane>},
    UNIT_ACTION(OnSelchangeRulesUnitsUpgradeCombo, false),
    UNIT_ACTION(OnSelchangeRulesUnitsAttribList, false),
    UNIT_ACTION(OnRulesUnitsClassRadio, false),
    {"OnRulesUnitsActionsEngineerCheck:", S::PAGE_UNITS, false, ActionChecked},
    {"OnRulesUnitsActionsSpecialCheck:", S::PAGE_UNITS, false, ActionChecked},
    {"OnRulesUnitsActionsAirCheck:", S::PAGE_UNITS, false, ActionChecked},
    {"unit_OnModified:", S::PAGE_UNITS, false, Changed},
};
#undef UNIT_ACTION

// The controls that no field row describes.
constexpr MFCControlTableRow kControlRows[] = {
    {1182, MFCControllerKind::Rules, "unit_ReqResources1", -1},
    {1183, MFCControllerKind::Rules, "unit_ReqResources2", -1},
    {1184, MFCControllerKind::Rules, "unit_ReqResources3", -1},
    {1197, MFCControllerKind::Rules, "unit_Select", -1},
    {1198, MFCControllerKind::Rules, "unit_Rename", -1},
    {1201, MFCControllerKind::Rules, "unit_GroupBox", -1},
    {1202, MFCControllerKind::Rules, "unit_IconBox", -1},
    {1204, MFCControllerKind::Rules, "unit_Icon", -1},
    {1205, MFCControllerKind::Rules, "unit_IconSpin", -1},
    {1207, MFCControllerKind::Rules, "unit_Prerequisite", -1},
    {1212, MFCControllerKind::Rules, "unit_UpgradeTo", -1},
    {1216, MFCControllerKind::Rules, "unit_Abilities", -1},
    {1219, MFCControllerKind::Rules, "unit_StdOrders_Skip", -1},
    {1220, MFCControllerKind::Rules, "unit_StdOrders_Wait", -1},
    {1221, MFCControllerKind::Rules, "unit_StdOrders_Fortify", -1},
    {1222, MFCControllerKind::Rules, "unit_StdOrders_Disband", -1},
    {1223, MFCControllerKind::Rules, "unit_Special_Load", -1},
    {1224, MFCControllerKind::Rules, "unit_StdOrders_GoTo", -1},
    {1225, MFCControllerKind::Rules, "unit_Special_Unload", -1},
    {1226, MFCControllerKind::Rules, "unit_Special_Airlift", -1},
    {1227, MFCControllerKind::Rules, "unit_Special_Pillage", -1},
    {1228, MFCControllerKind::Rules, "unit_Special_Bombard", -1},
    {1229, MFCControllerKind::Rules, "unit_Special_Airdrop", -1},
    {1230, MFCControllerKind::Rules, "unit_Special_BuildArmy", -1},
    {1231, MFCControllerKind::Rules, "unit_Special_FinishImprv", -1},
    {1232, MFCControllerKind::Rules, "unit_Special_Upgrade", -1},
    {1233, MFCControllerKind::Rules, "unit_AvailableTo", -1},
    {1234, MFCControllerKind::Rules, "unit_Worker_BuildColony", -1},
    {1235, MFCControllerKind::Rules, "unit_Worker_BuildCity", -1},
    {1236, MFCControllerKind::Rules, "unit_Worker_BuildRoad", -1},
    {1237, MFCControllerKind::Rules, "unit_Worker_BuildRR", -1},
    {1238, MFCControllerKind::Rules, "unit_Worker_BuildFort", -1},
    {1239, MFCControllerKind::Rules, "unit_Worker_BuildMine", -1},
    {1240, MFCControllerKind::Rules, "unit_Worker_Irrigate", -1},
    {1241, MFCControllerKind::Rules, "unit_Worker_ClearForest", -1},
    {1242, MFCControllerKind::Rules, "unit_Worker_ClearJungle", -1},
    {1243, MFCControllerKind::Rules, "unit_Worker_PlantForest", -1},
    {1244, MFCControllerKind::Rules, "unit_Worker_ClearPollution", -1},
    {1245, MFCControllerKind::Rules, "unit_Worker_Automate", -1},
    {1246, MFCControllerKind::Rules, "unit_Worker_JoinCity", -1},
    {1249, MFCControllerKind::Rules, "unit_AirMiss_Bombing", -1},
    {1250, MFCControllerKind::Rules, "unit_AirMiss_Recon", -1},
    {1251, MFCControllerKind::Rules, "unit_AirMiss_Interception", -1},
    {1253, MFCControllerKind::Rules, "unit_AirMiss_Rebase", -1},
    {1254, MFCControllerKind::Rules, "unit_AirMiss_PrecisionBombing", -1},
    {1535, MFCControllerKind::Rules, "unit_ZoneOfControl", -1},
    {1540, MFCControllerKind::Rules, "unit_Land_Offense", -1},
    {1541, MFCControllerKind::Rules, "unit_Land_Defense", -1},
    {1542, MFCControllerKind::Rules, "unit_Land_Artillery", -1},
    {1543, MFCControllerKind::Rules, "unit_Land_CruiseMiss", -1},
    {1544, MFCControllerKind::Rules, "unit_Land_Army", -1},
    {1545, MFCControllerKind::Rules, "unit_Land_Explore", -1},
    {1546, MFCControllerKind::Rules, "unit_Land_Leader", -1},
    {1547, MFCControllerKind::Rules, "unit_Land_Terraform", -1},
    {1548, MFCControllerKind::Rules, "unit_Land_Settle", -1},
    {1549, MFCControllerKind::Rules, "unit_Sea_NavalPower", -1},
    {1550, MFCControllerKind::Rules, "unit_Sea_Transport", -1},
    {1551, MFCControllerKind::Rules, "unit_Air_Bombard", -1},
    {1553, MFCControllerKind::Rules, "unit_ClassLand", 0},
    {1554, MFCControllerKind::Rules, "unit_ClassLand", 1},
    {1555, MFCControllerKind::Rules, "unit_ClassLand", 2},
    {11556, MFCControllerKind::Rules, "unit_Sea_Carrier", -1},
    {11557, MFCControllerKind::Rules, "unit_Air_Defense", -1},
    {11558, MFCControllerKind::Rules, "unit_Air_Transport", -1},
    {11559, MFCControllerKind::Rules, "unit_Land_Nuke", -1},
    {11560, MFCControllerKind::Rules, "unit_Land_ICBM", -1},
    {11561, MFCControllerKind::Rules, "unit_Sea_MissileTransport", -1},
};
}  // namespace

// Hands the window the pane's actions, typing handlers and steppers. Both lists are function
// statics, filled on the first call and alive until the program ends, so later calls build nothing
// and the result can refer to them for as long as it is kept.
SRulesPageTables RulesTablesUnits()
{
    // The icon's typing shows the icon; its stepper follows it as the numbers' do.
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows = RulesFieldTyping<P>(kFields, kTexts, Changed);
        // Appended by hand because the icon has no row in kFields. It cannot use Changed either: a
        // typed number must also redraw the picture, which OnChangeRulesUnitsIconEdit does after
        // reporting the change.
        rows.push_back({"unit_Icon", [](S& sheet, NSObject*) { sheet.m_pageUnits.OnChangeRulesUnitsIconEdit(); }});
        return rows;
    }();
    static const std::vector<const char*> steppers = [] {
        std::vector<const char*> fields = RulesNumberFieldSteppers<P>(kFields);
        // The name has to match the outlet in kControlRows and in the typing row above, since the
        // text is the only link between them.
        fields.push_back("unit_Icon");
        return fields;
    }();
    return {kActions, typing, {S::PAGE_UNITS, steppers}};
}

// Adds the pane's controls at the end of the caller's list and leaves the rows already in it
// alone. Calling it twice on one list would enter each control twice.
void RulesAppendControlRowsUnits(std::vector<MFCControlTableRow>& rows)
{
    // The three class radios share the outlet unit_ClassLand and are told apart by their last
    // column, 0 to 2; the other rows have -1 there. That cell number is also what m_nClass holds
    // after the exchange.
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    // Controls with a row in kFields or kTexts get their control rows from there. A new number
    // field thus needs no entry in kControlRows, and giving it one would list it twice.
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
