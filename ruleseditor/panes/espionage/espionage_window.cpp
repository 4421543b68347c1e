// The "Diplomats and Spies" pane: an espionage mission's texts, cost and performers.
#include <vector>

#include "ruleseditor/panes/espionage/espionage_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace EspionagePane;

// The group box lays its children out in columns, so the mission and performer boxes stand side by
// side. The RULES_FIELD names must match entries in kTexts and kFields. The check boxes are
// written out in full because they are in neither table, and they share one action.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "dipl_SelectLabel", .title = "Espionage mission:", .parent = "dipl_Pane"},
    {.kind = K::PopUpButton, .name = "dipl_Select", .parent = "dipl_Pane", .action = "OnSelchangeRulesEspionageNameCombo:"},
    {.kind = K::PushButton, .name = "dipl_Rename", .title = "Rename...", .parent = "dipl_Pane",
     .action = "OnRulesEspionageRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "dipl_GroupBox", .parent = "dipl_Pane", .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "dipl_MissionBox", .title = "Mission", .parent = "dipl_GroupBox"},
    RULES_FIELD("dipl_Description"),
    RULES_FIELD("dipl_Orvalex"),
    RULES_FIELD("dipl_BaseCost"),

    {.kind = K::Box, .name = "dipl_PerformersBox", .title = "Performed by", .parent = "dipl_GroupBox"},
    {.kind = K::CheckBox, .name = "dipl_Diplomats", .title = "Diplomats", .parent = "dipl_PerformersBox",
     .action = "dipl_OnModified:"},
    {.kind = K::CheckBox, .name = "dipl_Spies", .title = "Spies", .parent = "dipl_PerformersBox",
     .action = "dipl_OnModified:"},
};
}  // namespace

std::span<const NSControlDescription> RulesPaneEspionage()
{
    // The layout and both field tables are combined once, on the first call. The vector is static
    // because the caller receives a span that does not own the descriptions.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, kFields, kTexts);
    return controls;
}
