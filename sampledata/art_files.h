#pragma once
// Every art file the editor loads, as the sprite sheets it cuts from them: the layout the sample
// art is drawn to and the layout a test checks each written file against.
//
// A sheet is the rectangle (x, y) .. (x + perRow * cellWidth, y + rows * cellHeight) of its file,
// rows being count / perRow rounded up; most files are one sheet at (0, 0), a few are cut into
// several. A file's size is the smallest that holds all of its sheets.
#include <string>
#include <vector>

// What a sheet shows; the drawing code picks its picture from this and the sheet's style.
enum class ArtKind
{
    BaseTerrain,  // style: blend sheet 0..8
    PolarIce,
    Hills,        // style: 0 plain, 1 forest, 2 jungle
    FloodPlains,
    Rivers,       // style: 0 delta, 1 mountain
    Waterfalls,
    Irrigation,   // style: base terrain 0 desert, 1 plains, 2 grassland, 3 tundra
    Mountains,    // style: 0 plain, 1 forest, 2 jungle, 3 snow
    Roads,
    Railroads,
    Territory,
    JungleLarge,  // style (forests and jungles): 0 grassland, 1 plains, 2 tundra floor
    JungleSmall,
    ForestLarge,
    ForestSmall,
    ForestPine,
    Tufts,        // style: 0 grassland, 1 shield grassland, 2 plains, 3 desert, 4 tundra, 5 flood plain
    GoodyHuts,
    Fortress,
    Colony,
    BarbarianCamp,
    Mine,
    Pollution,
    TeamPalette,  // style: team colour 0..31
    UnitIcons,
    GoodIcons,
    AdvanceIcon,  // style: icon number 0..82
};

struct ArtSheet
{
    std::string path;  // as the editor names it: relative, with backslashes
    int x, y;          // the sheet's top-left corner in its file
    int cellWidth, cellHeight;
    int perRow;
    int count;         // cells the editor draws or offers
    ArtKind kind;
    int style;

    int rows() const { return (count + perRow - 1) / perRow; }
    int width() const { return perRow * cellWidth; }
    int height() const { return rows() * cellHeight; }
};

// The sheets, in the order the editor loads them.
const std::vector<ArtSheet>& artSheets();

struct ArtFile
{
    std::string path;
    int width, height;
    std::vector<const ArtSheet*> sheets;
};

// The files, each once, in the order of their first sheet.
std::vector<ArtFile> artFiles();

// A path of the table as a relative path of the platform: '\' turned into '/'.
std::string artPathOnDisk(const std::string& path);

// Units: cells of "Art\Units\units_32.pcx" by class, for the sample rules' icon numbers.
constexpr int kUnitIconsLand = 56;  // icons 0..55
constexpr int kUnitIconsSea = 28;   // icons 56..83
constexpr int kUnitIconsAir = 28;   // icons 84..111
