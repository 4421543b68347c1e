// The general settings pane's rows of the rules window's tables and of the control-id table,
// made from its fields.
#include <string>
#include <vector>

#include "ruleseditor/panes/general_settings/general_settings_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace GeneralSettingsPane;
constexpr auto Changed = &RulesReportChange<P, &S::m_pageBasicRules>;
// Reaches the page through the sheet and ignores the sending control. kActions and the typing rows
// both use it, so both routes run the same handler.
constexpr auto PartTypesTyped = [](S& sheet, NSObject*) {
    sheet.m_pageBasicRules.OnChangeRulesBasicRulesSpaceshipPartsTypesEdit();
};

// The part pop-up's choice has its own row, since the page must store the old part's number before
// it shows the new one's; rule_OnModified: goes through Changed.
constexpr SRulesAction kActions[] = {
    {"OnChangeRulesBasicRulesSpaceshipPartsTypesEdit:", S::PAGE_BASIC_RULES, false, PartTypesTyped},
    RULES_PAGE_ACTION("OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo:", PAGE_BASIC_RULES, m_pageBasicRules,
                      OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo, false),
    {"rule_OnModified:", S::PAGE_BASIC_RULES, false, Changed},
};

// Lists just the controls that have no row in kFields or kTexts; those rows are added by
// RulesAppendFieldRows, so a field listed here as well would appear twice.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_CAPTURED_UNIT, MFCControllerKind::Rules, "rule_CapturedUnit", -1},
    {IDC_START_UNIT_1, MFCControllerKind::Rules, "rule_StartUnit1", -1},
    {IDC_START_UNIT_2, MFCControllerKind::Rules, "rule_StartUnit2", -1},
    {IDC_BATTLE_CREATED_UNIT, MFCControllerKind::Rules, "rule_BattleCreatedUnit", -1},
    {IDC_ARMY_UNIT, MFCControllerKind::Rules, "rule_BuildArmyUnit", -1},
    {IDC_SCOUT, MFCControllerKind::Rules, "rule_Scout", -1},
    {IDC_DEFAULT_DIFFICULTY, MFCControllerKind::Rules, "rule_DefaultDifficulty", -1},
    {IDC_SPACE_PART_NAME, MFCControllerKind::Rules, "rule_SpacePartName", -1},
    {IDC_CULTURE_LEVELS, MFCControllerKind::Rules, "rule_CultureLevels", -1},
    {IDC_ADVANCED_BARBARIAN, MFCControllerKind::Rules, "rule_AdvBarbarian", -1},
    {IDC_BASIC_BARBARIAN, MFCControllerKind::Rules, "rule_BasicBarbarian", -1},
    {IDC_SEA_BARBARIAN, MFCControllerKind::Rules, "rule_SeaBarbarian", -1},
    {IDC_DEFAULT_MONEY, MFCControllerKind::Rules, "rule_DefaultMoneyResource", -1},
};
}  // namespace

SRulesPageTables RulesTablesGeneralSettings()
{
    // Typing a number of part types changes the part pop-up at once; every other field, and the
    // culture levels, report a plain change.
    static const std::vector<SRulesTextField> typing = [] {
        // Each row starts with the plain report; the loop below then replaces the call of one of
        // them.
        std::vector<SRulesTextField> rows = RulesFieldTyping<P>(kFields, kTexts, Changed);
        // Comparing through std::string matches the characters of the outlet name, not its
        // address.
        for (SRulesTextField& row : rows)
            if (std::string(row.outlet) == "rule_SpaceParts")
                row.call = PartTypesTyped;
        // The multi-line culture field stands in neither kFields nor kTexts, so its row is added
        // by hand.
        rows.push_back({"rule_CultureLevels", Changed});
        return rows;
    }();
    static const std::vector<const char*> steppers = RulesNumberFieldSteppers<P>(kFields);
    return {kActions, typing, {S::PAGE_BASIC_RULES, steppers}};
}

void RulesAppendControlRowsGeneralSettings(std::vector<MFCControlTableRow>& rows)
{
    // Appends, and leaves the rows already in the table alone.
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
