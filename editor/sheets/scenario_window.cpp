/*
 * Describes the scenario sheet's whole window as one constant table, with a row for each control,
 * and hands it out together with the window's title and size. No code here runs for a single
 * control; the names and action strings are what tie the table to ScenarioController. That class
 * finds controls by name through outlet() and matches the page controls' action strings in
 * performSelector(). A name or action changed here therefore has to be changed there too, or the
 * control no longer reaches its handler.
 */
#include "editor/sheets/scenario_window.h"

#include "platform/cocoa/window_description.h"

namespace
{
using K = NSControlKind;

// Each tab name serves twice, as the name of the tab item and as the parent of the controls that
// lie directly on its page. The constant keeps the two equal; a parent string that differs from
// the item's name would leave the control without its tab.
constexpr const char kScen[] = "tabViewItem_Scenario";
// Only the player pop-up, its label and play_playerNum_Box lie directly on this tab. The other
// controls of the page sit inside that box, which sets its three inner boxes side by side as
// columns.
constexpr const char kPlay[] = "tabViewItem_Player";

// A parent's row comes before the rows that name it, and C++ wants the designated fields in the
// order the struct declares them, so .action goes before .items. The limits belong to the
// steppers, as the text fields have none: 1 to 16 players, 0 to 1000000 gold in steps of 10, 0 to
// 25 units. A stepper and its field start with the same number, such as 8 players. The pop-ups
// list no items, so their entries must be filled in at run time. The two buttons have no parent
// and so stay outside the tabs; "\x1b" is Escape and "\r" is Return.
constexpr NSControlDescription kScenarioControls[] = {
    {.kind = K::TabView, .name = "_tab"},
    {.kind = K::TabViewItem, .name = kScen, .title = "Scenario", .parent = "_tab"},
    {.kind = K::TabViewItem, .name = kPlay, .title = "Players", .parent = "_tab"},

    // --- the scenario page
    {.kind = K::Box, .name = "scen_AboutBox", .title = "About this scenario", .parent = kScen},
    {.kind = K::Label, .name = "scen_TitleLabel", .title = "Title:", .parent = "scen_AboutBox"},
    {.kind = K::TextField, .name = "scen_Title", .parent = "scen_AboutBox"},
    {.kind = K::Label, .name = "scen_DescriptionLabel", .title = "Description:", .parent = "scen_AboutBox"},
    {.kind = K::TextField, .name = "scen_Description", .parent = "scen_AboutBox"},

    {.kind = K::View, .name = "scen_Columns", .parent = kScen, .layout = NSLayout::Columns},
    {.kind = K::View, .name = "scen_LeftColumn", .parent = "scen_Columns"},
    {.kind = K::Box, .name = "scen_MapBox", .title = "Players and barbarians", .parent = "scen_LeftColumn"},
    {.kind = K::Label, .name = "scen_NumPlayersLabel", .title = "Number of players:", .parent = "scen_MapBox"},
    {.kind = K::TextField, .name = "scen_NumPlayers", .parent = "scen_MapBox",
     .action = "OnChangeScenPropsPlayersEdit:", .value = 8},
    {.kind = K::Stepper, .name = "scen_NumPlayersSpin", .parent = "scen_MapBox", .action = "OnStep:", .value = 8,
     .minValue = 1, .maxValue = 16, .increment = 1},
    {.kind = K::Label, .name = "scen_BarbarianActivityLabel", .title = "Barbarian activity:", .parent = "scen_MapBox"},
    {.kind = K::PopUpButton, .name = "scen_BarbarianActivity", .parent = "scen_MapBox", .action = "scen_OnModified:"},
    {.kind = K::Box, .name = "scen_RacesBox", .title = "Playable races", .parent = "scen_LeftColumn"},
    {.kind = K::TableView, .name = "scen_PlayableOrvs", .parent = "scen_RacesBox",
     .action = "OnSelchangeScenPropsRacesList:", .items = "Race", .multipleSelection = true},

    {.kind = K::Box, .name = "scen_VictoryBox", .title = "Victory conditions", .parent = "scen_Columns"},
    {.kind = K::CheckBox, .name = "scen_DefaultVictory", .title = "Use the default victory conditions",
     .parent = "scen_VictoryBox", .action = "OnScenPropsVictoryConditionsCheck:"},
    {.kind = K::TableView, .name = "scen_DefaultVictory_table", .parent = "scen_VictoryBox",
     .action = "scen_OnModified:", .items = "Victory condition", .multipleSelection = true},
    {.kind = K::Box, .name = "scen_RulesBox", .title = "Game rules", .parent = "scen_Columns"},
    {.kind = K::CheckBox, .name = "scen_DefaultRules", .title = "Use the default game rules",
     .parent = "scen_RulesBox", .action = "OnScenPropsGameRulesCheck:"},
    {.kind = K::TableView, .name = "scen_DefaultRules_table", .parent = "scen_RulesBox",
     .action = "scen_OnModified:", .items = "Rule", .multipleSelection = true},

    // --- the players page
    {.kind = K::Label, .name = "play_playerNumLabel", .title = "Player:", .parent = kPlay},
    {.kind = K::PopUpButton, .name = "play_playerNum", .parent = kPlay, .action = "OnSelchangePlyrPropsNumberCombo:"},
    {.kind = K::Box, .name = "play_playerNum_Box", .title = "Player 1", .parent = kPlay, .layout = NSLayout::Columns},

    {.kind = K::Box, .name = "play_GameBox", .title = "Start of the game", .parent = "play_playerNum_Box"},
    {.kind = K::Label, .name = "play_TreasuryLabel", .title = "Treasury (gold):", .parent = "play_GameBox"},
    {.kind = K::TextField, .name = "play_Treasury", .parent = "play_GameBox", .value = 0},
    {.kind = K::Stepper, .name = "play_TreasurySpin", .parent = "play_GameBox", .action = "OnStep:", .value = 0,
     .minValue = 0, .maxValue = 1000000, .increment = 10},
    {.kind = K::Label, .name = "play_GovernmentLabel", .title = "Government:", .parent = "play_GameBox"},
    {.kind = K::PopUpButton, .name = "play_Government", .parent = "play_GameBox", .action = "play_OnModified:"},
    {.kind = K::Label, .name = "play_InitialEraLabel", .title = "Starting era:", .parent = "play_GameBox"},
    {.kind = K::PopUpButton, .name = "play_InitialEra", .parent = "play_GameBox", .action = "play_OnModified:"},
    {.kind = K::Label, .name = "play_DifficultyLabel", .title = "Difficulty level:", .parent = "play_GameBox"},
    {.kind = K::PopUpButton, .name = "play_Difficulty", .parent = "play_GameBox", .action = "play_OnModified:"},
    {.kind = K::Label, .name = "play_OrvantiaLabel", .title = "Orvantia (race):", .parent = "play_GameBox"},
    {.kind = K::PopUpButton, .name = "play_Orvantia", .parent = "play_GameBox",
     .action = "OnSelchangePlyrPropsRaceCombo:"},
    {.kind = K::CheckBox, .name = "play_Human", .title = "Human player", .parent = "play_GameBox",
     .action = "OnPlyrPropsHumanCheck:", .allowsMixedState = true},
    {.kind = K::CheckBox, .name = "play_OrvDefaults", .title = "Use the race's leader, colour and advances",
     .parent = "play_GameBox", .action = "OnPlyrPropsDefaultsCheck:"},

    {.kind = K::Box, .name = "play_UnitsBox", .title = "Free units", .parent = "play_playerNum_Box"},
    {.kind = K::TableView, .name = "play_Units_table", .parent = "play_UnitsBox",
     .action = "OnSelchangePlyrPropsUnitsList:", .items = "Land unit", .multipleSelection = true},
    {.kind = K::Label, .name = "play_UnitLabel", .title = "Unit:", .parent = "play_UnitsBox"},
    {.kind = K::PopUpButton, .name = "play_Unit", .parent = "play_UnitsBox",
     .action = "OnSelchangePlyrPropsUnitsCombo:"},
    {.kind = K::Label, .name = "play_UnitCountLabel", .title = "How many:", .parent = "play_UnitsBox"},
    {.kind = K::TextField, .name = "play_UnitCount", .parent = "play_UnitsBox", .value = 0},
    {.kind = K::Stepper, .name = "play_UnitCountSpin", .parent = "play_UnitsBox", .action = "OnStep:", .value = 0,
     .minValue = 0, .maxValue = 25, .increment = 1},

    {.kind = K::Box, .name = "play_Orvantia_Box", .title = "Leader", .parent = "play_playerNum_Box"},
    {.kind = K::Label, .name = "play_TeamColorLabel", .title = "Team colour:", .parent = "play_Orvantia_Box"},
    {.kind = K::PopUpButton, .name = "play_TeamColor", .parent = "play_Orvantia_Box", .action = "play_OnModified:"},
    {.kind = K::Label, .name = "play_LeaderNameLabel", .title = "Leader name:", .parent = "play_Orvantia_Box"},
    {.kind = K::TextField, .name = "play_LeaderName", .parent = "play_Orvantia_Box"},
    {.kind = K::Label, .name = "play_GenderLabel", .title = "Gender:", .parent = "play_Orvantia_Box"},
    {.kind = K::RadioGroup, .name = "play_Gender", .parent = "play_Orvantia_Box", .action = "play_OnModified:",
     .items = "Male\nFemale"},
    {.kind = K::Label, .name = "play_FreeTechs_tableLabel", .title = "Free advances:", .parent = "play_Orvantia_Box"},
    {.kind = K::TableView, .name = "play_FreeTechs_table", .parent = "play_Orvantia_Box",
     .action = "play_OnModified:", .items = "Advance", .multipleSelection = true},

    {.kind = K::PushButton, .name = "scen_cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
    {.kind = K::PushButton, .name = "scen_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
}  // namespace

// RegisterSheetWindows() passes the address of this result on, so the object has to outlive the
// call. It is the same object each time, and nothing may be changed in it after the build.
const NSWindowDescription& ScenarioWindowDescription()
{
    // Static for that reason: a plain local would be gone on return and leave the registered
    // pointer dangling. The control table lies at namespace scope and lasts as long. The name has
    // to stay equal to the one the ScenarioController constructor passes to its base class, since
    // both mean the same window.
    static constexpr NSWindowDescription kWindow{
        .name = "O3EditScenario", .title = "Scenario Properties", .size = {1120, 640}, .controls = kScenarioControls};
    return kWindow;
}
