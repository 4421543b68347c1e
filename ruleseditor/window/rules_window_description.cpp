// The rules window "O3EditRules": the pane pop-up, the sixteen panes of one tab view without
// tabs (each scrolling inside the window when it is taller), and OK.
#include <string>
#include <vector>

#include "ruleseditor/window/rules_panes.h"
#include "ruleseditor/window/rules_windows.h"

namespace {
using K = NSControlKind;

// The index is the page number given to RulesPaneName. The two tables below follow the same order,
// so a new or moved pane has to change in all three: index 3 is comb_Pane here, "Combat
// Experience" in the titles and the fourth line of the pop-up items.
constexpr const char* kPaneNames[] = {
    "citz_Pane", "orv_Pane",  "adv_Pane",  "comb_Pane", "cult_Pane", "diff_Pane", "dipl_Pane", "era_Pane",
    "rule_Pane", "govt_Pane", "wond_Pane", "rsrc_Pane", "terr_Pane", "unit_Pane", "work_Pane", "wsiz_Pane",
};
constexpr const char* kPaneTitles[] = {
    "Citizens", "Orvantias",   "Orvantia Advances", "Combat Experience", "Culture", "Difficulty Levels",
    "Diplomats and Spies", "Eras", "General Settings", "Governments", "Improvements and Wonders",
    "Natural Resources", "Terrain", "Units", "Worker Jobs", "World Sizes",
};
// One string with a newline between items, repeating the text of kPaneTitles.
constexpr char kPaneItems[] =
    "Citizens\nOrvantias\nOrvantia Advances\nCombat Experience\nCulture\nDifficulty Levels\nDiplomats and Spies\n"
    "Eras\nGeneral Settings\nGovernments\nImprovements and Wonders\nNatural Resources\nTerrain\nUnits\nWorker Jobs\n"
    "World Sizes";

std::vector<NSControlDescription> BuildControls()
{
    std::vector<NSControlDescription> controls{
        {.kind = K::Label, .name = "rules_PaneLabel", .title = "Rules section:"},
        {.kind = K::PopUpButton, .name = "_tabSelect", .action = "onChangeRulePane:", .items = kPaneItems},
        {.kind = K::TabView, .name = "_tab", .drawsTabs = false},
    };
    // The tab items go into the list ahead of the controls that name them as parent. This loop
    // alone sets the order of the tabs.
    for (size_t i = 0; i < std::size(kPaneNames); ++i)
        controls.push_back({.kind = K::TabViewItem, .name = kPaneNames[i], .title = kPaneTitles[i], .parent = "_tab",
                            .scrolls = true});
    // The order of the panes here need not match kPaneNames, because a control finds its tab
    // through its parent name and not through its position.
    for (auto pane : {RulesPaneExperience(), RulesPaneDifficulty(), RulesPaneEspionage(), RulesPaneTerrain(),
                      RulesPaneWorkerJobs(), RulesPaneWorldSizes(), RulesPaneCulture(), RulesPaneEras(),
                      RulesPaneCitizens(), RulesPaneGoods()})
        controls.insert(controls.end(), pane.begin(), pane.end());
    for (auto pane : {RulesPaneGeneralSettings(), RulesPaneGovernments(), RulesPaneAdvances(), RulesPaneRaces(), RulesPaneUnits(),
                      RulesPaneImprovements()})
        controls.insert(controls.end(), pane.begin(), pane.end());
    // OK has no parent, so it stands outside the tab view and stays in place whichever pane shows.
    // The carriage return makes the Return key press it.
    controls.push_back(
        {.kind = K::PushButton, .name = "rules_OK", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"});
    return controls;
}
}  // namespace

// A page number outside the table gives an empty string, never null: with sixteen panes, 15 gives
// "wsiz_Pane", while 16 and -1 give "".
const char* RulesPaneName(int nPage)
{
    return nPage >= 0 && nPage < static_cast<int>(std::size(kPaneNames)) ? kPaneNames[nPage] : "";
}

const NSWindowDescription& RulesWindowDescription()
{
    // The list is declared before the window because the window's description is made from it.
    // Both are static, so the reference returned here stays good after the call.
    static const std::vector<NSControlDescription> controls = BuildControls();
    static const NSWindowDescription window{
        .name = "O3EditRules", .title = "Edit Orvantia 3 Rules", .size = {940, 660}, .controls = controls};
    return window;
}
