// The improvements pane's rows of the rules window's tables and of the control-id table, made
// from its fields.
#include <iterator>
#include <vector>

#include "ruleseditor/panes/improvements/improvements_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace ImprovementsPane;
// One function for two routes: the "wond_OnModified:" action of plain controls and typing in a
// text field. Both therefore report a change in the same way, and a different reaction has to be
// put in at this one place.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageBuildings>;

// Makes the action's text from the method's own name: WOND_ACTION(OnRulesBuildingsCategoryRadio,
// false) passes on "OnRulesBuildingsCategoryRadio:". Renaming the method thus renames the action,
// and the control that sends it has to follow.
#define WOND_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_BUILDINGS, m_pageBuildings, method, name)

// An action is found by its text, so each string must equal the one its control names, colon
// included. Choosing, adding, renaming and deleting a record go through the shared pane flow with
// kPane. The WOND_ACTION rows are for controls whose change can be refused or changes what else
// may be edited. A control with no such rule needs no row, only the action "wond_OnModified:".
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesBuildingsNameCombo:", S::PAGE_BUILDINGS, true, &RulesChooseName<P, &S::m_pageBuildings, kPane>},
    {"OnRulesBuildingsAddButton:", S::PAGE_BUILDINGS, false, &RulesAdd<P, &S::m_pageBuildings, kPane, Building>},
    {"OnRulesBuildingsRenameButton:", S::PAGE_BUILDINGS, false, &RulesRename<P, &S::m_pageBuildings, kPane>},
    {"OnRulesBuildingsDeleteButton:", S::PAGE_BUILDINGS, false, &RulesDelete<P, &S::m_pageBuildings, kPane>},
    WOND_ACTION(OnRulesBuildingsCategoryRadio, false),
    WOND_ACTION(OnSelchangeRulesBuildingsPreqBuildingCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsWondersBuildingEquivalentCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsWondersBuildingEquivalentContinentalCombo, false),
    WOND_ACTION(OnSelchangeRulesBuildingsSpaceshipPartTypeCombo, false),
    {"wond_OnModified:", S::PAGE_BUILDINGS, false, Changed},
};
#undef WOND_ACTION

// The controls that no field row describes.
constexpr MFCControlTableRow kControlRows[] = {
    {1364, MFCControllerKind::Rules, "wond_Select", -1},
    {1365, MFCControllerKind::Rules, "wond_Rename", -1},
    {1368, MFCControllerKind::Rules, "wond_GroupBox", -1},
    {1371, MFCControllerKind::Rules, "wond_ReqImprovement", -1},
    {1373, MFCControllerKind::Rules, "wond_ReqAdvance", -1},
    {1378, MFCControllerKind::Rules, "wond_ReqResource2", -1},
    {1388, MFCControllerKind::Rules, "wond_Other_Expansionist", -1},
    {1389, MFCControllerKind::Rules, "wond_Other_Religious", -1},
    {1390, MFCControllerKind::Rules, "wond_Other_ContMoodEffects", -1},
    {1394, MFCControllerKind::Rules, "wond_Other_CoastalInstallation", -1},
    {1395, MFCControllerKind::Rules, "wond_Other_Militaristic", -1},
    {1396, MFCControllerKind::Rules, "wond_Other_Scientific", -1},
    {1397, MFCControllerKind::Rules, "wond_Other_Commercial", -1},
    {1398, MFCControllerKind::Rules, "wond_CatImprovement", 0},
    {1399, MFCControllerKind::Rules, "wond_CatImprovement", 1},
    {1400, MFCControllerKind::Rules, "wond_CatImprovement", 2},
    {1402, MFCControllerKind::Rules, "wond_Improv_CenterOfEmpire", -1},
    {1403, MFCControllerKind::Rules, "wond_Improv_Capitalization", -1},
    {1404, MFCControllerKind::Rules, "wond_Improv_VeteranGround", -1},
    {1405, MFCControllerKind::Rules, "wond_Improv_VeteranSea", -1},
    {1406, MFCControllerKind::Rules, "wond_Improv_VeteranAir", -1},
    {1407, MFCControllerKind::Rules, "wond_Improv_50Research", -1},
    {1408, MFCControllerKind::Rules, "wond_Improv_50Luxury", -1},
    {1409, MFCControllerKind::Rules, "wond_Improv_50Tax", -1},
    {1410, MFCControllerKind::Rules, "wond_Improv_RemovePopPoll", -1},
    {1411, MFCControllerKind::Rules, "wond_Improv_RemoveBldgPoll", -1},
    {1412, MFCControllerKind::Rules, "wond_Improv_ResistProp", -1},
    {1413, MFCControllerKind::Rules, "wond_Improv_ReduceCorrup", -1},
    {1414, MFCControllerKind::Rules, "wond_Improv_DoublesCityGrowthRate", -1},
    {1415, MFCControllerKind::Rules, "wond_Improv_AllowSize2", -1},
    {1416, MFCControllerKind::Rules, "wond_Improv_AllowSize3", -1},
    {1417, MFCControllerKind::Rules, "wond_Improv_IncLuxuryTrade", -1},
    {1418, MFCControllerKind::Rules, "wond_Improv_AllowWaterTrade", -1},
    {1419, MFCControllerKind::Rules, "wond_Improv_AllowAirTrade", -1},
    {1421, MFCControllerKind::Rules, "wond_Improv_MustBeNearWater", -1},
    {1422, MFCControllerKind::Rules, "wond_Improv_MustBeNearRiver", -1},
    {1423, MFCControllerKind::Rules, "wond_Improv_CanExplode", -1},
    {1424, MFCControllerKind::Rules, "wond_Improv_ReplaceAllWithFlag", -1},
    {1439, MFCControllerKind::Rules, "wond_Improv_ReduceWeariness", -1},
    {1440, MFCControllerKind::Rules, "wond_Wond_SafeSeaTravel", -1},
    {1441, MFCControllerKind::Rules, "wond_Wond_GainAdv", -1},
    {1442, MFCControllerKind::Rules, "wond_Wond_DoubleCombStr", -1},
    {1443, MFCControllerKind::Rules, "wond_Wond_1Ship", -1},
    {1444, MFCControllerKind::Rules, "wond_Wond_DoubleResrch", -1},
    {1445, MFCControllerKind::Rules, "wond_Wond_1Trade", -1},
    {1446, MFCControllerKind::Rules, "wond_Wond_HalveUpgrade", -1},
    {1447, MFCControllerKind::Rules, "wond_Wond_2FreeAdvances", -1},
    {1448, MFCControllerKind::Rules, "wond_Wond_2Citz", -1},
    {1449, MFCControllerKind::Rules, "wond_Wond_BuildNukes", -1},
    {1450, MFCControllerKind::Rules, "wond_Wond_PayMaint", -1},
    {1451, MFCControllerKind::Rules, "wond_Improv_IncShieldsInWater", -1},
    {1452, MFCControllerKind::Rules, "wond_Wond_ReduceWeariness", -1},
    {1453, MFCControllerKind::Rules, "wond_Wond_DoubleDefense", -1},
    {1455, MFCControllerKind::Rules, "wond_Improv_IncFoodInWater", -1},
    {1456, MFCControllerKind::Rules, "wond_Wond_DiploVictory", -1},
    {1457, MFCControllerKind::Rules, "wond_Other_Industrious", -1},
    {1462, MFCControllerKind::Rules, "wond_Wond_ObsoleteBy", -1},
    {1468, MFCControllerKind::Rules, "wond_SmWond_IncLeader", -1},
    {1469, MFCControllerKind::Rules, "wond_SmWond_BuildArmies", -1},
    {1470, MFCControllerKind::Rules, "wond_SmWond_BuildLargeArmy", -1},
    {1471, MFCControllerKind::Rules, "wond_SmWond_5Treasury", -1},
    {1472, MFCControllerKind::Rules, "wond_SmWond_ReduceCorruption", -1},
    {1473, MFCControllerKind::Rules, "wond_SmWond_BuildSpaceship", -1},
    {1474, MFCControllerKind::Rules, "wond_SmWond_DecMissileAtt", -1},
    {1476, MFCControllerKind::Rules, "wond_SmWond_AllowHealing", -1},
    {1478, MFCControllerKind::Rules, "wond_SmWond_AllowSpy", -1},
    {1645, MFCControllerKind::Rules, "wond_SpaceshipPart", -1},
    {11375, MFCControllerKind::Rules, "wond_ReqGovt", -1},
    {11377, MFCControllerKind::Rules, "wond_ReqResource1", -1},
    {11464, MFCControllerKind::Rules, "wond_Wond_GainInCityCont", -1},
    {11466, MFCControllerKind::Rules, "wond_Wond_GainInCity", -1},
    {11475, MFCControllerKind::Rules, "wond_Wond_DoubleHappiness", -1},
    {11477, MFCControllerKind::Rules, "wond_SmWond_ReqGoodsInCity", -1},
    {11485, MFCControllerKind::Rules, "wond_SmWond_ReqVictArmy", -1},
};
}  // namespace

// Hands the rules window what it needs to drive the pane without knowing its fields: the actions,
// the text fields to watch for typing and the numbers that have steppers. The last two are made
// from the field tables, so a new field row brings its typing and stepper along, while a new
// action needs a row in kActions.
SRulesPageTables RulesTablesImprovements()
{
    // Static, like the steppers below, so that a view of the list stays valid after the return; it
    // is made once, on the first call. Numbers and texts both take part, since typing in either
    // changes the record.
    static const std::vector<SRulesTextField> typing = RulesFieldTyping<P>(kFields, kTexts, Changed);
    // Made from kFields alone: a number's row has a spin control's id next to the field's, and a
    // text's row has none.
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_BUILDINGS, steppers}};
}

// Adds to the caller's list and leaves the rows already in it alone, so several panes can fill one
// table in turn. Each call adds the rows again, so one call per list is enough. A row's last value
// is the cell within a radio group: 1398, 1399 and 1400 all lead to "wond_CatImprovement", as
// cells 0, 1 and 2, and the other rows have -1.
void RulesAppendControlRowsImprovements(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    // The numbers and the text key get their rows here, from the same tables that describe them.
    // That is why 1383 (the cost) and 1454 (the key) are absent from kControlRows; listing them
    // there as well would enter them twice.
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
