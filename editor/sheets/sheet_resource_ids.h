#pragma once
// The resource ids of the scenario and tile property sheets: their dialog ids, the control ids
// their pages exchange (rows of the control-id table) and the string-table entries they show.
#include "framework/core/win_types.h"

// Dialogs.
constexpr UINT IDD_PLAYER_PROPERTIES = 191;  // the players page
constexpr UINT IDD_TILE_PROPERTIES = 286;    // window "Tile"
constexpr UINT IDD_SCENARIO_PROPERTIES = 287;  // window "O3EditScenario"

// The scenario page.
constexpr int IDC_SCEN_TITLE = 1721;
constexpr int IDC_SCEN_DESCRIPTION = 1722;
constexpr int IDC_SCEN_NUM_PLAYERS = 1723;
constexpr int IDC_SCEN_NUM_PLAYERS_SPIN = 1724;
constexpr int IDC_SCEN_BARBARIANS = 1732;
constexpr int IDC_SCEN_PLAYABLE_RACES = 1821;
constexpr int IDC_SCEN_DEFAULT_VICTORY = 1822;
constexpr int IDC_SCEN_VICTORY_LIST = 1823;
constexpr int IDC_SCEN_DEFAULT_RULES = 1824;
constexpr int IDC_SCEN_RULES_LIST = 1825;

// The players page.
constexpr int IDC_PLAY_DEFAULTS = 1777;
constexpr int IDC_PLAY_HUMAN = 1778;
constexpr int IDC_PLAY_UNITS_LIST = 1779;
constexpr int IDC_PLAY_FREE_TECHS_LIST = 1780;
constexpr int IDC_PLAY_NUMBER = 1781;
constexpr int IDC_PLAY_NUMBER_BOX = 1782;
constexpr int IDC_PLAY_TREASURY = 1784;
constexpr int IDC_PLAY_TREASURY_SPIN = 1785;
constexpr int IDC_PLAY_RACE_BOX = 1788;
constexpr int IDC_PLAY_TEAM_COLOR = 1790;
constexpr int IDC_PLAY_UNIT_COUNT = 11056;
constexpr int IDC_PLAY_UNIT_COUNT_SPIN = 11057;
constexpr int IDC_PLAY_GOVERNMENT = 11563;
constexpr int IDC_PLAY_DIFFICULTY = 11565;
constexpr int IDC_PLAY_UNIT = 11567;
constexpr int IDC_PLAY_LEADER_NAME = 11792;
constexpr int IDC_PLAY_GENDER = 11794;
constexpr int IDC_PLAY_RACE = 13559;
constexpr int IDC_PLAY_ERA = 13561;

// The tile page.
constexpr int IDC_TILE_TERRAIN = 1749;
constexpr int IDC_TILE_GOOD = 1756;
constexpr int IDC_TILE_BARBARIANS = 1757;
constexpr int IDC_TILE_START_LOCATION = 1758;
constexpr int IDC_TILE_IRRIGATION = 1759;
constexpr int IDC_TILE_MINE = 1760;
constexpr int IDC_TILE_ROAD = 1761;
constexpr int IDC_TILE_FORTRESS = 1763;
constexpr int IDC_TILE_POLLUTION = 1764;
constexpr int IDC_TILE_GOODY_HUT = 1765;
constexpr int IDC_TILE_RAILROAD = 1776;

// Strings.
constexpr UINT IDS_PLAYER_N = 134;             // "Player %d"
constexpr UINT IDS_NONE = 272;                 // "None"
constexpr UINT IDS_ANY = 288;                  // "Any"
constexpr UINT IDS_FUTURE_ERA = 364;           // "Future Era"
constexpr UINT IDS_RANDOM = 462;               // "Random"
constexpr UINT IDS_HUMAN_CONFLICT = 472;       // "Player %d is already designated as the human player. ..."
constexpr UINT IDS_RACE_CONFLICT = 473;        // "%s is already assigned to Player %d. ..."
constexpr UINT IDS_UNDO_EDIT_SCENARIO = 1803;  // "Edit Scenario Properties"
constexpr UINT IDS_UNDO_EDIT_TILE = 1804;      // "Edit Tile Properties"
constexpr UINT IDS_UNDO_EDIT_CITY = 1805;      // "Edit City Properties"
constexpr UINT IDS_UNDO_EDIT_UNIT = 1806;      // "Edit Unit Properties"
constexpr UINT IDS_UNDO_EDIT_PLAYERS = 1807;   // "Edit Player Properties"
constexpr UINT IDS_BARBARIAN_ACTIVITIES = 11047;
constexpr UINT IDS_VICTORY_CONDITIONS = 11281;
constexpr UINT IDS_GAME_RULES = 11282;

// What a page's SHEETMSG_MODIFIED carries: it stored a change (keep the step), or nothing.
constexpr LPARAM SHEET_CHANGE_STORED = 1128;
constexpr LPARAM SHEET_NOTHING_STORED = 1133;
