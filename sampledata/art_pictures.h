#pragma once
// The pictures of the sample art, one function per kind of sheet. Each draws cell `index` of its
// sheet with the cell's top-left corner at (x, y); the canvas is clipped to the cell.
#include "sampledata/art_canvas.h"

struct Cell
{
    Canvas& canvas;
    int x, y;    // top-left corner of the cell on the canvas
    int w, h;    // cell size
    int index;   // cell number within its sheet
    int style;   // the sheet's style (see ArtKind)
};

// Terrain (art_terrain.cpp).
void drawBaseTerrain(const Cell& cell);
void drawPolarIce(const Cell& cell);
void drawHills(const Cell& cell);
void drawMountains(const Cell& cell);
void drawFloodPlains(const Cell& cell);
void drawRivers(const Cell& cell);
void drawWaterfalls(const Cell& cell);
void drawIrrigation(const Cell& cell);
void drawTufts(const Cell& cell);

// Trees (art_forests.cpp): large and small jungle, large, small and pine forest.
void drawJungle(const Cell& cell, bool large);
void drawForest(const Cell& cell, bool large);
void drawPineForest(const Cell& cell);

// Works of people (art_overlays.cpp).
void drawRoads(const Cell& cell);
void drawRailroads(const Cell& cell);
void drawTerritory(const Cell& cell);
void drawGoodyHut(const Cell& cell);
void drawFortress(const Cell& cell);
void drawColony(const Cell& cell);
void drawBarbarianCamp(const Cell& cell);
void drawMine(const Cell& cell);
void drawPollution(const Cell& cell);

// Icons and palettes (art_icons.cpp).
void drawTeamPaletteChart(const Cell& cell);
void drawUnitIcon(const Cell& cell);
void drawGoodIcon(const Cell& cell);
void drawAdvanceIcon(const Cell& cell);
// Palette of team colour `team` (0..31): entries 0..15 a ramp of the colour, entry 6 the colour
// itself; the rest is the shared palette.
std::array<PcxRgb, 256> teamPalette(int team);

// The direction vectors from a tile's (or vertex's) centre to the midpoints of its diamond's
// edges: 0 NW, 1 NE, 2 SW, 3 SE, in half-diamond units (multiply by w/2, h/2).
constexpr double kDiagDX[4] = {-0.5, 0.5, -0.5, 0.5};
constexpr double kDiagDY[4] = {-0.5, -0.5, 0.5, 0.5};
