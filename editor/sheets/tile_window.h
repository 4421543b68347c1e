#pragma once
// The window "Tile" of the tile sheet: a tab per page (tile, city, unit), the tile page's fields
// in two titled sections, OK and Cancel.
struct NSWindowDescription;

const NSWindowDescription& TileWindowDescription();
