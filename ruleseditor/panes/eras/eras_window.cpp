// The "Eras" pane: an era's Orvalex key and its researchers, each row in use checked.
#include <vector>

#include "ruleseditor/panes/eras/eras_fields.h"
#include "ruleseditor/window/rules_panes.h"

namespace {
using K = NSControlKind;
using namespace ErasPane;

// One use expands to two descriptions, a check box and the text field beside it. #n_ turns the
// argument into a string that joins its neighbours, so ERA_ROW(2) gives "era_2", "Researcher 2:"
// and "era_Researcher2", the names used in the control-id table.
#define ERA_ROW(n_)                                                                                          \
    {.kind = K::CheckBox, .name = "era_" #n_, .title = "Researcher " #n_ ":", .parent = "era_ResearchersBox", \
     .action = "OnRulesErasResearcherCheck:"},                                                               \
        {.kind = K::TextField, .name = "era_Researcher" #n_, .parent = "era_ResearchersBox", .sameRow = true}

// Five rows are written out to match ERAS_WISE_MEN_NAME_MAX; a change to that constant needs a
// change here too.
constexpr NSControlDescription kLayout[] = {
    {.kind = K::Label, .name = "era_SelectLabel", .title = "Era:", .parent = "era_Pane"},
    {.kind = K::PopUpButton, .name = "era_Select", .parent = "era_Pane", .action = "OnSelchangeRulesErasNameCombo:"},
    {.kind = K::PushButton, .name = "era_Rename", .title = "Rename...", .parent = "era_Pane",
     .action = "OnRulesErasRenameButton:", .sameRow = true},
    {.kind = K::Box, .name = "era_GroupBox", .parent = "era_Pane"},
    RULES_FIELD("era_Orvalex"),
    {.kind = K::Box, .name = "era_ResearchersBox", .title = "Researchers (names in use, in order)",
     .parent = "era_GroupBox"},
    ERA_ROW(1),
    ERA_ROW(2),
    ERA_ROW(3),
    ERA_ROW(4),
    ERA_ROW(5),
};
#undef ERA_ROW
}  // namespace

std::span<const NSControlDescription> RulesPaneEras()
{
    // The empty braces stand for number fields, which this pane lacks. The vector is static
    // because the returned span only refers to it.
    static const std::vector<NSControlDescription> controls = RulesPaneControls<P>(kLayout, {}, kTexts);
    return controls;
}
