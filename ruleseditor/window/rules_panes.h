#pragma once
// The panes of the rules window, one description each (panes/<pane>/<pane>_window.cpp). Every control of
// a pane names its tab item (RulesPaneName) or a section inside it as its parent; the window
// (rules_window_description.cpp) puts them together in the pane order.
#include <span>

#include "platform/cocoa/window_description.h"

// The tab item of a page (CPropSheetRules::EPropertyPages).
const char* RulesPaneName(int nPage);

std::span<const NSControlDescription> RulesPaneExperience();
std::span<const NSControlDescription> RulesPaneWorldSizes();
std::span<const NSControlDescription> RulesPaneEspionage();
std::span<const NSControlDescription> RulesPaneDifficulty();
std::span<const NSControlDescription> RulesPaneTerrain();
std::span<const NSControlDescription> RulesPaneWorkerJobs();
std::span<const NSControlDescription> RulesPaneCulture();
std::span<const NSControlDescription> RulesPaneEras();
std::span<const NSControlDescription> RulesPaneCitizens();
std::span<const NSControlDescription> RulesPaneGoods();
std::span<const NSControlDescription> RulesPaneGeneralSettings();
std::span<const NSControlDescription> RulesPaneGovernments();
std::span<const NSControlDescription> RulesPaneAdvances();
std::span<const NSControlDescription> RulesPaneRaces();
std::span<const NSControlDescription> RulesPaneUnits();
std::span<const NSControlDescription> RulesPaneImprovements();
