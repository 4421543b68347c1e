// The rules window's control ids: for each, the outlet of the rules controller that holds the
// control (and a radio cell's tag). Each pane brings its own rows; they are gathered here and
// registered with the framework's table at start.
#include <iterator>
#include <vector>

#include "framework/bridge/control_table.h"
#include "ruleseditor/window/rules_page_tables.h"
#include "ruleseditor/window/rules_windows.h"

namespace {
// The figures of every rules row, those the panes bring included.
constexpr MFCControlKindCount kRules[] = {
    {"NSButton", 208}, {"NSTextField", 154}, {"NSStepper", 121}, {"NSPopUpButton", 70}, {"NSMatrix", 27},
    {"NSBox", 15},     {"NSImageView", 3},   {"NSTableViewEx", 3}, {"NSTextView", 3},  {"NSSlider", 2},
};
}  // namespace

void RegisterRulesControlRows()
{
    std::vector<MFCControlTableRow> rows;
    RulesAppendControlRowsWorldSizes(rows);
    RulesAppendControlRowsExperience(rows);
    RulesAppendControlRowsEspionage(rows);
    RulesAppendControlRowsGovernments(rows);
    RulesAppendControlRowsRaces(rows);
    RulesAppendControlRowsWorkerJobs(rows);
    RulesAppendControlRowsAdvances(rows);
    RulesAppendControlRowsImprovements(rows);
    RulesAppendControlRowsUnits(rows);
    RulesAppendControlRowsGeneralSettings(rows);
    RulesAppendControlRowsEras(rows);
    RulesAppendControlRowsDifficulty(rows);
    RulesAppendControlRowsGoods(rows);
    RulesAppendControlRowsTerrain(rows);
    RulesAppendControlRowsCitizens(rows);
    RulesAppendControlRowsCulture(rows);
    MFC_RegisterControlRows(MFCControllerKind::Rules, rows, kRules);
}
