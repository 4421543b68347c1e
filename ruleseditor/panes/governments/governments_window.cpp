// The "Governments" pane: a government's flags and ruler titles, its rates and limits, how it
// supports units, and what it does against other governments' resistance and espionage.
#include <vector>

#include "ruleseditor/pages/rules_pane_macros.h"
#include "ruleseditor/panes/governments/governments_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace GovernmentsPane;
// Parents are given by name, so the text has to equal the name of the control that holds the row.
// The pane itself is not a row of the table; the other parents (the group box, its columns, the
// boxes in them) are, each before its first child.
constexpr const char* PANE = "govt_Pane";
// The action of controls whose change only has to be reported. A control whose change affects
// others, such as "All units free" or the resistance pop-up, names a handler of its own instead.
// The trailing colon is part of the name.
constexpr const char* MOD = "govt_OnModified:";
// One action serves all four title boxes, and its handler takes no argument. It therefore cannot
// know which box was clicked and has to work from the state of all four.
constexpr const char* TITLE = "OnRulesGovernmentTitleCheck:";

// Rows are read from top to bottom, and a row with sameRow joins the line of the row before it, as
// each title's text field joins its check box. A RULES_FIELD row gives only a name and so only a
// position; label, range and box come from the field tables, so the name must match there exactly.
// The default and transition boxes allow the mixed state because their mirrors can be 2, when
// another government holds the flag. C++ wants designated members in the order the struct declares
// them, so a new row keeps the order used here.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "govt_SelectLabel", .title = "Government:", .parent = PANE},
    {.kind = K::PopUpButton, .name = "govt_Select", .parent = PANE, .action = "OnSelchangeRulesGovernmentNameCombo:"},
    {.kind = K::PushButton, .name = "govt_Rename", .title = "Rename...", .parent = PANE,
     .action = "OnRulesGovernmentRenameButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "govt_Add", .title = "Add...", .parent = PANE,
     .action = "OnRulesGovernmentAddButton:", .sameRow = true},
    {.kind = K::PushButton, .name = "govt_Delete", .title = "Delete...", .parent = PANE,
     .action = "OnRulesGovernmentDeleteButton:", .sameRow = true},
    {.kind = K::Box, .name = "govt_GroupBox", .parent = PANE, .layout = NSLayout::Columns},
    RULES_COLUMN("govt_column1", "govt_GroupBox"),
    RULES_COLUMN("govt_column2", "govt_GroupBox"),
    RULES_COLUMN("govt_column3", "govt_GroupBox"),

    RULES_BOX("govt_government", "Government", "govt_column1"),
    RULES_FIELD("govt_Orvalex"),
    RULES_POPUP("Required advance:", "govt_Prerequisite", MOD, "govt_government"),
    {.kind = K::CheckBox, .name = "govt_DefaultType", .title = "Default government", .parent = "govt_government",
     .action = "OnRulesGovernmentFlagsDefaultCheck:", .allowsMixedState = true},
    {.kind = K::CheckBox, .name = "govt_TransitionType", .title = "Transition government (anarchy)",
     .parent = "govt_government", .action = "OnRulesGovernmentFlagsTransitionCheck:", .allowsMixedState = true},
    RULES_CHECK("Buildings need upkeep", "govt_ReqMaintenance", MOD, "govt_government"),
    RULES_CHECK("Standard tile penalty", "govt_StdTilePenalty", MOD, "govt_government"),
    RULES_CHECK("Standard trade bonus", "govt_StdTradeBonus", MOD, "govt_government"),

    RULES_BOX("govt_titles", "Ruler titles (male/female)", "govt_column1"),
    RULES_CHECK("First:", "govt_RulerTitleButton1", TITLE, "govt_titles"),
    {.kind = K::TextField, .name = "govt_RulerTitle1", .parent = "govt_titles", .sameRow = true},
    RULES_CHECK("Second:", "govt_RulerTitleButton2", TITLE, "govt_titles"),
    {.kind = K::TextField, .name = "govt_RulerTitle2", .parent = "govt_titles", .sameRow = true},
    RULES_CHECK("Third:", "govt_RulerTitleButton3", TITLE, "govt_titles"),
    {.kind = K::TextField, .name = "govt_RulerTitle3", .parent = "govt_titles", .sameRow = true},
    RULES_CHECK("Fourth:", "govt_RulerTitleButton4", TITLE, "govt_titles"),
    {.kind = K::TextField, .name = "govt_RulerTitle4", .parent = "govt_titles", .sameRow = true},

    RULES_BOX("govt_rates", "Rates and limits", "govt_column2"),
    RULES_FIELD("govt_RateCap"),
    RULES_FIELD("govt_WorkerRate"),
    RULES_FIELD("govt_Assim"),
    RULES_FIELD("govt_DraftLimit"),
    RULES_FIELD("govt_MPLimit"),
    {.kind = K::Label, .name = "govt_CorruptionLabel", .title = "Corruption and waste:", .parent = "govt_rates"},
    {.kind = K::RadioGroup, .name = "govt_CorrMinimal", .parent = "govt_rates", .action = MOD,
     .items = "Minimal\nNuisance\nProblematic\nRampant\nCatastrophic", .value = 0},
    {.kind = K::Label, .name = "govt_HurryLabel", .title = "Hurrying:", .parent = "govt_rates"},
    {.kind = K::RadioGroup, .name = "govt_CantHurry", .parent = "govt_rates", .action = MOD,
     .items = "Not allowed\nWith citizens\nWith gold", .value = 0},
    {.kind = K::Label, .name = "govt_WearinessLabel", .title = "War weariness:", .parent = "govt_rates"},
    {.kind = K::RadioGroup, .name = "govt_WearinessNone", .parent = "govt_rates", .action = MOD,
     .items = "None\nLow\nHigh", .value = 0},

    RULES_BOX("govt_support", "Unit support", "govt_column2"),
    RULES_FIELD("govt_CostPerUnit"),
    {.kind = K::CheckBox, .name = "govt_AllUnitsFree", .title = "All units free", .parent = "govt_support",
     .action = "OnRulesGovernmentSupportFreeCheck:"},
    RULES_FIELD("govt_FreeUnits"),
    RULES_FIELD("govt_FreeUnitsPerTown"),
    RULES_FIELD("govt_FreeUnitsPerCity"),
    RULES_FIELD("govt_FreeUnitsPerMetro"),

    RULES_BOX("govt_resistance", "Resistance to conquest", "govt_column3"),
    RULES_POPUP("Against:", "govt_ResistanceVs", "OnSelchangeRulesGovernmentResistanceCombo:", "govt_resistance"),
    RULES_FIELD("govt_ResistanceRate"),

    RULES_BOX("govt_espionage", "Espionage", "govt_column3"),
    RULES_POPUP("Diplomats' level:", "govt_Diplomats", MOD, "govt_espionage"),
    RULES_POPUP("Spies' level:", "govt_Spies", MOD, "govt_espionage"),
    RULES_POPUP("Immune to:", "govt_ImmuneTo", MOD, "govt_espionage"),
    RULES_POPUP("Propaganda against:", "govt_PropagandaVs", "OnSelchangeRulesGovernmentEspionageBribeCombo:",
                "govt_espionage"),
    RULES_FIELD("govt_PropagandaRate"),
};
}  // namespace

// Joins the two halves of the pane's description: kLayout says where a control stands, kFields and
// kTexts say what a field is. The caller gets a view and not a list of its own, so it must not
// outlive or alter what stands behind it.
std::span<const NSControlDescription> RulesPaneGovernments()
{
    // Static because the returned span points into this vector: with a local one the span would
    // dangle as soon as the function returned. It is built on the first call and is const, so
    // later calls give a view of the same elements.
    static const std::vector<NSControlDescription> controls =
        RulesPaneControls<P>(kLayout, kFields, kTexts, ERulesFieldStart::AtLow);
    return controls;
}
