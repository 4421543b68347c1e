#pragma once
// The window "O3EditScenario" of the scenario sheet: a Scenario tab (about the scenario, the
// map's players and barbarians, playable races, victory conditions, game rules) and a Players
// tab (one player at a time: game settings, free units, leader), OK and Cancel.
struct NSWindowDescription;

const NSWindowDescription& ScenarioWindowDescription();
