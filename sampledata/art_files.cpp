/*
 * Lists the sample art as sheets, each a grid of equal cells at some position in a picture file,
 * and groups them by file. buildSheets writes the list once and artSheets keeps it for the rest of
 * the run. artFiles then joins sheets that share a path and works out how large each picture must
 * be. Paths keep backslashes throughout, and artPathOnDisk converts one when a real file name is
 * needed.
 */
#include "sampledata/art_files.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Backslashes are part of the path that artFiles compares, so sheets of one file must spell it
// identically.
const char* const kTerrain = "Art\\Terrain\\";

std::string terrain(const char* name)
{
    return std::string(kTerrain) + name;
}

// The 83 advance icons, one file each, in icon order.
const char* const kAdvanceIconNames[] = {
    "00-AdvancedFlight-small.pcx", "01-alphabet-small.pcx", "02-AmphibiousWarfare-small.pcx",
    "03-Astronomy-small.pcx", "04-AtomicTheory-small-zq.pcx", "05-Banking-small.pcx",
    "06-bronzeWorking-small.pcx", "07-CeremonialBurial-small.pcx", "08-Chemistry-small.pcx",
    "09-Chivalry2-small.pcx", "10-CodeOfLaws-small.pcx", "11-Combustion-small-zq.pcx",
    "12-Communism-small-zq.pcx", "13-Computers-small-zq.pcx", "14-Construction-small.pcx",
    "15-Currency-small.pcx", "16-democracy-small.pcx", "17-Ecology-small.pcx", "18-Economics-small.pcx",
    "19-education-small.pcx", "20-Electricity-small-zq.pcx", "21-Electronics-small.pcx",
    "22-engineering-small.pcx", "23-espionage-small.pcx", "24-feudalism-small.pcx",
    "25-FissionPower-small.pcx", "26-Flight-small.pcx", "27-freeArtistry-small.pcx",
    "28-futureTechnology-small.pcx", "29-Genetics-small-zq.pcx", "30-gunpowder-small.pcx",
    "31-HorsebackRiding-small.pcx", "32-Industrialization-small.pcx", "33-integratedDefense-small.pcx",
    "34-Invention-bolt-small.pcx", "35-Ironworking-small.pcx", "36-literature-small.pcx",
    "37-Magnetism-small.pcx", "38-Manufacturing-small.pcx", "39-Mapmaking-small.pcx",
    "40-Masonry-small.pcx", "41-mathematics-small.pcx", "42-Medicine-small.pcx",
    "43-metallurgy-small.pcx", "44-militaryTradition-small.pcx", "45-Miniaturization-small.pcx",
    "46-Monarchy-small.pcx", "47-Monotheism-small.pcx", "48-MotorizedTransport-small.pcx",
    "49-musicTheory-small.pcx", "50-mysticism-small.pcx", "51-Nationalism-small.pcx",
    "52-navigation-small.pcx", "53-NuclearPower-small.pcx", "54-Philosophy-small.pcx",
    "55-physics-small.pcx", "56-Polytheism-small.pcx", "57-Pottery-small.pcx",
    "58-printing press-small.pcx", "59-Radio-small.pcx", "60-Recycle-small.pcx", "61-Refining-small.pcx",
    "62-ReplaceableParts-small.pcx", "63-robotics-small.pcx", "64-rocketry-small.pcx",
    "65-sanitation-small.pcx", "66-Satellites-small.pcx", "67-ScientificMethod-small.pcx",
    "68-SmartWeapons-small.pcx", "69-spaceflight-small.pcx", "70-Stealth-small.pcx",
    "71-SteamPower-small.pcx", "72-Steel-small.pcx", "73-Superconductor-small.pcx",
    "74-syntheticFibers-small.pcx", "75-Corporation-small.pcx", "76-Laser-small.pcx",
    "77-republic-small.pcx", "78-TheWheel-small.pcx", "79-theology-small.pcx",
    "80-theoryGravity-small.pcx", "81-Warrior Code-small.pcx", "82-writing-small.pcx",
};

// Size of a team-colour palette file: a chart of its 256 entries, one pixel each.
constexpr int kPaletteChart = 16;
// Size of an advance icon.
constexpr int kAdvanceIcon = 32;

// Each entry gives the cell size, cells per row, cell count, the kind of picture and a style
// number that tells variants of one kind apart. The order of the entries decides the order of the
// files in artFiles.
std::vector<ArtSheet> buildSheets()
{
    using K = ArtKind;
    std::vector<ArtSheet> s;
    // For a grid that starts at the top left corner of its file.
    auto whole = [&](std::string path, int w, int h, int perRow, int count, K kind, int style = 0) {
        s.push_back(ArtSheet{std::move(path), 0, 0, w, h, perRow, count, kind, style});
    };
    // For a grid at a given offset, which lets several grids share one file.
    auto cut = [&](std::string path, int x, int y, int w, int h, int perRow, int count, K kind, int style = 0) {
        s.push_back(ArtSheet{std::move(path), x, y, w, h, perRow, count, kind, style});
    };

    // The map view's terrain art.
    const char* const blends[] = {"xtgc.pcx", "xpgc.pcx", "xdgc.pcx", "xdpc.pcx", "xdgp.pcx",
                                  "xggc.pcx", "wCSO.pcx", "wSSS.pcx", "wOOO.pcx"};
    // The position in blends becomes the style, so reordering the names would give files each
    // other's style. Each file holds 81 cells, nine rows of nine.
    for (int i = 0; i < 9; ++i)
        whole(terrain(blends[i]), 128, 64, 9, 81, K::BaseTerrain, i);
    whole(terrain("polarICEcaps-final.pcx"), 128, 64, 8, 32, K::PolarIce);
    whole(terrain("xhills.pcx"), 128, 72, 4, 16, K::Hills, 0);
    whole(terrain("hill forests.pcx"), 128, 72, 4, 16, K::Hills, 1);
    whole(terrain("hill jungle.pcx"), 128, 72, 4, 16, K::Hills, 2);
    whole(terrain("floodplains.pcx"), 128, 64, 4, 16, K::FloodPlains);
    whole(terrain("deltaRivers.pcx"), 128, 64, 4, 16, K::Rivers, 0);
    whole(terrain("mtnRivers.pcx"), 128, 64, 4, 16, K::Rivers, 1);
    whole(terrain("waterfalls.pcx"), 128, 64, 4, 4, K::Waterfalls);
    whole(terrain("irrigation DESETT.pcx"), 128, 64, 4, 16, K::Irrigation, 0);
    whole(terrain("irrigation PLAINS.pcx"), 128, 64, 4, 16, K::Irrigation, 1);
    whole(terrain("irrigation.pcx"), 128, 64, 4, 16, K::Irrigation, 2);
    whole(terrain("irrigation TUNDRA.pcx"), 128, 64, 4, 16, K::Irrigation, 3);
    whole(terrain("Mountains.pcx"), 128, 88, 4, 16, K::Mountains, 0);
    whole(terrain("mountain forests.pcx"), 128, 88, 4, 16, K::Mountains, 1);
    whole(terrain("mountain jungles.pcx"), 128, 88, 4, 16, K::Mountains, 2);
    whole(terrain("Mountains-snow.pcx"), 128, 88, 4, 16, K::Mountains, 3);
    whole(terrain("roads.pcx"), 128, 64, 16, 256, K::Roads);
    // With 16 cells per row, 272 cells make 17 rows, one more than the roads have.
    whole(terrain("railroads.pcx"), 128, 64, 16, 272, K::Railroads);
    whole(terrain("Territory.pcx"), 128, 72, 2, 8, K::Territory);

    // Three forest files of five bands each; only the grassland file's jungle bands are cut
    // (there are no plains or tundra jungles), so the other two files leave those bands empty.
    const char* const forests[] = {"grassland forests.pcx", "plains forests.pcx", "tundra forests.pcx"};
    // Each band is two rows of 88 pixels, so the bands start at 0, 176, 352, 528 and 704. The
    // forest offsets are the same in all three files, whether or not the jungle bands are filled.
    for (int f = 0; f < 3; ++f)
    {
        const std::string path = terrain(forests[f]);
        if (f == 0)
        {
            cut(path, 0, 0, 128, 88, 4, 8, K::JungleLarge, f);
            cut(path, 0, 176, 128, 88, 6, 12, K::JungleSmall, f);
        }
        cut(path, 0, 352, 128, 88, 4, 8, K::ForestLarge, f);
        cut(path, 0, 528, 128, 88, 5, 10, K::ForestSmall, f);
        cut(path, 0, 704, 128, 88, 6, 12, K::ForestPine, f);
    }
    // One row of three cells per band, each 64 pixels below the last; the sixth starts at 320.
    for (int band = 0; band < 6; ++band)
        cut(terrain("tnt.pcx"), 0, 64 * band, 128, 64, 3, 3, K::Tufts, band);
    // Eight cells at three per row leave the last place of the third row without a cell.
    whole(terrain("goodyhuts.pcx"), 128, 64, 3, 8, K::GoodyHuts);
    // Four sheets share this file in columns of 128 pixels: fortresses at x 0, colonies at 128,
    // and the camp with the mine below it at 256.
    cut(terrain("TerrainBuildings.pcx"), 0, 0, 128, 64, 1, 4, K::Fortress);
    cut(terrain("TerrainBuildings.pcx"), 128, 0, 128, 64, 1, 4, K::Colony);
    cut(terrain("TerrainBuildings.pcx"), 256, 0, 128, 64, 1, 1, K::BarbarianCamp);
    cut(terrain("TerrainBuildings.pcx"), 256, 64, 128, 64, 1, 1, K::Mine);
    whole(terrain("pollution.pcx"), 128, 64, 5, 25, K::Pollution);

    // The players' team colours: entry 6 of each palette is the colour.
    for (int i = 0; i < 32; ++i)
    {
        char name[64];
        // The number is padded to two digits, so player 7 gets ntp07.pcx. The same number is
        // passed on as the style.
        std::snprintf(name, sizeof name, "Art\\Units\\Palettes\\ntp%02d.pcx", i);
        whole(name, kPaletteChart, kPaletteChart, 1, 1, K::TeamPalette, i);
    }

    // The rules pages' icons.
    whole("Art\\Units\\units_32.pcx", 33, 33, 14, kUnitIconsLand + kUnitIconsSea + kUnitIconsAir, K::UnitIcons);
    whole("Art\\resources.pcx", 50, 50, 6, 36, K::GoodIcons);
    // The loop count must match the length of kAdvanceIconNames. Index and style are the same
    // number, so icon 5 goes to "05-Banking-small.pcx" with style 5.
    for (int i = 0; i < 83; ++i)
        whole(std::string("Art\\tech chooser\\Icons\\") + kAdvanceIconNames[i], kAdvanceIcon, kAdvanceIcon, 1, 1,
              K::AdvanceIcon, i);
    return s;
}
}  // namespace

const std::vector<ArtSheet>& artSheets()
{
    // The list must not change once built, because artFiles hands out pointers to its elements.
    static const std::vector<ArtSheet> sheets = buildSheets();
    return sheets;
}

// Files come out in the order in which their paths first appear, and each keeps its sheets in list
// order. The vector is built anew on every call, but its sheet pointers lead to the shared static
// list and are not owned.
std::vector<ArtFile> artFiles()
{
    std::vector<ArtFile> files;
    for (const ArtSheet& sheet : artSheets())
    {
        // A plain search from the front, so no separate index by path has to be kept.
        auto it = std::find_if(files.begin(), files.end(), [&](const ArtFile& f) { return f.path == sheet.path; });
        if (it == files.end())
        {
            files.push_back(ArtFile{sheet.path, 0, 0, {}});
            // push_back may move the vector's storage, which makes the old iterator invalid, so it
            // is taken again from the end.
            it = files.end() - 1;
        }
        // The file grows to the furthest right and bottom edge of its sheets. It starts at 0 by 0,
        // and a sheet at x 256 that is 128 wide brings the width to at least 384.
        it->width = std::max(it->width, sheet.x + sheet.width());
        it->height = std::max(it->height, sheet.y + sheet.height());
        it->sheets.push_back(&sheet);
    }
    return files;
}

// Works on a copy, so the path in the list still serves for comparing.
std::string artPathOnDisk(const std::string& path)
{
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}
