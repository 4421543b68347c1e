/*
 * Describes the tile sheet's window as constant data: a flat table of controls and a window record
 * that points at it. The table builds its tree by name, each entry giving its container in
 * .parent, while .action holds the selector text a control sends. OnOK: and OnCancel: match
 * handlers of TileController, and the header there says the other actions reach the tile page.
 * Nothing is built here; callers get a reference to the finished description.
 */
#include "editor/sheets/tile_window.h"

#include "platform/cocoa/window_description.h"

namespace
{
using K = NSControlKind;

// Each container stands before the entries that name it as parent. Followed upwards,
// tile_goodCombo lies in tile_featuresBox, tile_leftColumn, tile_sections, tabViewItem_Tile and
// finally _tab. The Columns layout of tile_sections sets its two children, the left column and the
// improvements box, side by side. OK and Cancel name no parent, so they belong to no tab page.
// Parents and actions are plain strings: the compiler accepts a misspelt one, so a rename must be
// carried through every entry that uses it. Starting location begins disabled.
constexpr NSControlDescription kTileControls[] = {
    {.kind = K::TabView, .name = "_tab"},
    {.kind = K::TabViewItem, .name = "tabViewItem_Tile", .title = "Tile", .parent = "_tab"},
    {.kind = K::TabViewItem, .name = "tabViewItem_City", .title = "City", .parent = "_tab"},
    {.kind = K::TabViewItem, .name = "tabViewItem_Unit", .title = "Units", .parent = "_tab"},

    {.kind = K::View, .name = "tile_sections", .parent = "tabViewItem_Tile", .layout = NSLayout::Columns},
    {.kind = K::View, .name = "tile_leftColumn", .parent = "tile_sections"},
    {.kind = K::Box, .name = "tile_terrainBox", .title = "Terrain", .parent = "tile_leftColumn"},
    {.kind = K::Label, .name = "tile_terrainLabel", .parent = "tile_terrainBox"},

    {.kind = K::Box, .name = "tile_featuresBox", .title = "On this tile", .parent = "tile_leftColumn"},
    {.kind = K::Label, .name = "tile_goodLabel", .title = "Resource:", .parent = "tile_featuresBox"},
    {.kind = K::PopUpButton, .name = "tile_goodCombo", .parent = "tile_featuresBox",
     .action = "OnSelchangeTileTileGoodCombo:"},
    {.kind = K::Label, .name = "tile_barbLabel", .title = "Barbarian camp:", .parent = "tile_featuresBox"},
    {.kind = K::PopUpButton, .name = "tile_barbCombo", .parent = "tile_featuresBox",
     .action = "OnSelchangeTileTileBarbCombo:"},
    {.kind = K::Label, .name = "tile_slocLabel", .title = "Starting location:", .parent = "tile_featuresBox"},
    {.kind = K::PopUpButton, .name = "tile_slocCombo", .parent = "tile_featuresBox",
     .action = "OnSelchangeTileTileSlocCombo:", .enabled = false},
    {.kind = K::CheckBox, .name = "tile_goodyCheck", .title = "Goody hut", .parent = "tile_featuresBox",
     .action = "OnTileTileGoodyCheck:"},
    {.kind = K::CheckBox, .name = "tile_pollutionCheck", .title = "Pollution", .parent = "tile_featuresBox",
     .action = "OnTileTilePollutionCheck:"},

    {.kind = K::Box, .name = "tile_improvementsBox", .title = "Terrain improvements", .parent = "tile_sections"},
    {.kind = K::CheckBox, .name = "tile_irrigationCheck", .title = "Irrigation", .parent = "tile_improvementsBox",
     .action = "OnTileTileIrrigationCheck:"},
    {.kind = K::CheckBox, .name = "tile_mineCheck", .title = "Mine", .parent = "tile_improvementsBox",
     .action = "OnTileTileMineCheck:"},
    {.kind = K::CheckBox, .name = "tile_roadCheck", .title = "Road", .parent = "tile_improvementsBox",
     .action = "OnTileTileRoadCheck:"},
    {.kind = K::CheckBox, .name = "tile_railroadCheck", .title = "Railroad (includes a road)",
     .parent = "tile_improvementsBox", .action = "OnTileTileRailroadCheck:"},
    {.kind = K::CheckBox, .name = "tile_fortressCheck", .title = "Fortress", .parent = "tile_improvementsBox",
     .action = "OnTileTileFortressCheck:"},

    {.kind = K::Label, .name = "tile_cityNote", .title = "The city on this tile has no settings to edit here.",
     .parent = "tabViewItem_City"},
    {.kind = K::Label, .name = "tile_unitNote", .title = "The units on this tile have no settings to edit here.",
     .parent = "tabViewItem_Unit"},

    {.kind = K::PushButton, .name = "tile_cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
    {.kind = K::PushButton, .name = "tile_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
}  // namespace

const NSWindowDescription& TileWindowDescription()
{
    // Static storage keeps the returned reference valid after the call; the control table it
    // refers to has static storage too.
    static constexpr NSWindowDescription kWindow{
        .name = "Tile", .title = "Tile Properties", .size = {560, 380}, .controls = kTileControls};
    return kWindow;
}
