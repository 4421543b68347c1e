// The sample art set: every sheet the editor loads is written with its layout, loads through the
// editor's sprite sheets as the editor names it, and shows something in every cell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "editor/mapview/sprite.h"
#include "editor/mapview/sprite_pcx.h"
#include "framework/ui/gdi.h"
#include "platform/cocoa/nsimage.h"
#include "sampledata/art_files.h"
#include "sampledata/art_writer.h"
#include "sampledata/pcx_encoder.h"
#include "tests/sampledata/sheet_loading.h"
#include "tests/support/alert_script.h"

namespace fs = std::filesystem;
using sampledata_test::InFolder;
using sampledata_test::loadSheet;

namespace
{
// rfind with position 0 matches only at the start of the path. A full file name works as a prefix
// too, and then counts the sheets cut from that one file.
int countSheets(const std::string& prefix)
{
    return int(std::count_if(artSheets().begin(), artSheets().end(),
                             [&](const ArtSheet& s) { return s.path.rfind(prefix, 0) == 0; }));
}

// Opaque pixels in a rectangle of a sheet's image.
int opaquePixels(CSprite& sprite, int x, int y, int w, int h)
{
    auto* image = static_cast<NSImage*>(sprite.GetHandle());
    // A sprite without an image gives 0, so callers that expect visible pixels fail with a message
    // and do not crash.
    NSBitmapImageRep* rep = image ? image->firstRepresentation() : nullptr;
    if (!rep)
        return 0;
    int count = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (rep->pixelAt(i, j).alpha != 0)
                ++count;
    return count;
}
}  // namespace

TEST(SampleArtTable, NamesTheSheetsOfEveryPartOfTheEditor)
{
    // The map view cuts 51 sheets out of 35 terrain files.
    EXPECT_EQ(countSheets("Art\\Terrain\\"), 51);
    // The set counts each path once, however many sheets are cut from the file.
    std::set<std::string> terrainFiles;
    for (const ArtFile& f : artFiles())
        if (f.path.rfind("Art\\Terrain\\", 0) == 0)
            terrainFiles.insert(f.path);
    EXPECT_EQ(terrainFiles.size(), 35u);
    EXPECT_EQ(countSheets("Art\\Units\\Palettes\\ntp"), 32);
    EXPECT_EQ(countSheets("Art\\tech chooser\\Icons\\"), 83);
    EXPECT_EQ(countSheets("Art\\Units\\units_32.pcx"), 1);
    EXPECT_EQ(countSheets("Art\\resources.pcx"), 1);

    // The cells a hook may ask for lie within its sheet.
    std::map<std::string, int> cells;
    // The key puts y before x, the reverse of the trace text used further down. A sheet missing
    // from the table reads as 0 cells through operator[], so the checks below fail for it as well.
    for (const ArtSheet& s : artSheets())
        cells[s.path + "@" + std::to_string(s.y) + "," + std::to_string(s.x)] = s.rows() * s.perRow;
    EXPECT_GE((cells["Art\\Terrain\\xtgc.pcx@0,0"]), 81);
    EXPECT_GE((cells["Art\\Terrain\\railroads.pcx@0,0"]), 272);
    EXPECT_GE((cells["Art\\Terrain\\roads.pcx@0,0"]), 256);
    EXPECT_GE((cells["Art\\Terrain\\Territory.pcx@0,0"]), 8);
    EXPECT_GE((cells["Art\\Terrain\\pollution.pcx@0,0"]), 25);
    EXPECT_GE((cells["Art\\Terrain\\polarICEcaps-final.pcx@0,0"]), 32);
    // Pins the order of the table too: the icons come last and number 82 closes them.
    EXPECT_EQ(artSheets().back().path, "Art\\tech chooser\\Icons\\82-writing-small.pcx");
}

TEST(SampleArtTable, SheetsOfOneFileDoNotOverlap)
{
    for (const ArtFile& file : artFiles())
        for (size_t i = 0; i < file.sheets.size(); ++i)
            for (size_t j = i + 1; j < file.sheets.size(); ++j)
            {
                const ArtSheet& a = *file.sheets[i];
                const ArtSheet& b = *file.sheets[j];
                // Two rectangles are apart when they are separated along at least one axis.
                // Touching edges are allowed: a sheet at x 0 with width 128 and one at x 128 share
                // no pixel.
                const bool apart = a.x + a.width() <= b.x || b.x + b.width() <= a.x || a.y + a.height() <= b.y ||
                                   b.y + b.height() <= a.y;
                EXPECT_TRUE(apart) << file.path << ": sheets " << i << " and " << j;
            }
}

// The Art folder the build placed beside the program.
TEST(SampleArtSet, EveryFileLoadsThroughTheEditorsSpriteSheetsWithItsLayout)
{
    const fs::path folder = ORV3_SAMPLEDATA_DIR;
    ASSERT_TRUE(fs::exists(folder / "Art" / kSampleArtNote)) << "the build writes the sample art to " << folder;
    // The sheet paths are relative, starting at Art, so this object has to stay in scope for as
    // long as sheets are loaded.
    InFolder here(folder);
    for (const ArtSheet& sheet : artSheets())
    {
        SCOPED_TRACE(sheet.path + " at " + std::to_string(sheet.x) + "," + std::to_string(sheet.y));
        CSprite sprite;
        ASSERT_TRUE(loadSheet(sheet, sprite));
        EXPECT_EQ(sprite.GetWidth(), sheet.width());
        EXPECT_EQ(sprite.GetHeight(), sheet.height());
        EXPECT_EQ(sprite.GetSpritesPerRow(), sheet.perRow);
        EXPECT_EQ(sprite.GetSpriteDimensions(), CSize(sheet.cellWidth, sheet.cellHeight));
        // The image may hold more cells than the editor uses; only the first count cells must show
        // something.
        EXPECT_GE(sprite.GetNumSprites(), sheet.count);
        ASSERT_NE(sprite.GetPalette(), nullptr) << "every file carries a 256-colour palette";
        // Every cell the editor may draw shows something.
        for (int cell = 0; cell < sheet.count; ++cell)
        {
            // Cells are numbered along the rows: with 4 per row and cells of 10 by 20, cell 6 is
            // column 2 of row 1 and starts at 20,20.
            const int x = (cell % sheet.perRow) * sheet.cellWidth, y = (cell / sheet.perRow) * sheet.cellHeight;
            EXPECT_GT(opaquePixels(sprite, x, y, sheet.cellWidth, sheet.cellHeight), 0) << "cell " << cell;
        }
    }
}

TEST(SampleArtSet, BaseTerrainCellsFillTheirDiamondAndNothingElse)
{
    // The blends of neighbouring vertices must meet without gaps and without covering each other.
    InFolder here(ORV3_SAMPLEDATA_DIR);
    for (const ArtSheet& sheet : artSheets())
    {
        if (sheet.kind != ArtKind::BaseTerrain)
            continue;
        CSprite sprite;
        ASSERT_TRUE(loadSheet(sheet, sprite));
        // The first, middle and last cell of a sheet of 9 by 9, starting at 0,0, at 512,256 and at
        // 1024,512.
        for (int cell : {0, 40, 80})
        {
            const int x = (cell % 9) * 128, y = (cell / 9) * 64;
            auto* rep = static_cast<NSImage*>(sprite.GetHandle())->firstRepresentation();
            for (int v = 0; v < 64; ++v)
                for (int u = 0; u < 128; ++u)
                {
                    // The centre lies between pixels, since both sides of the cell are even. Row 0
                    // leaves |u - 63.5| < 1, which is pixels 63 and 64; row 1 has 6 pixels, and
                    // row 31 has 126, from 1 to 126. The sum is never exactly 1, so no pixel's
                    // side depends on rounding.
                    const bool inside = std::abs(u - 63.5) / 64 + std::abs(v - 31.5) / 32 < 1.0;
                    ASSERT_EQ(rep->pixelAt(x + u, y + v).alpha != 0, inside)
                        << sheet.path << " cell " << cell << " pixel " << u << "," << v;
                }
        }
    }
}

TEST(SampleArtSet, TeamPalettesGiveThirtyTwoDifferentColours)
{
    // The players' colour swatches are entry 6 of each palette.
    InFolder here(ORV3_SAMPLEDATA_DIR);
    std::set<uint32_t> colours;
    for (int i = 0; i < 32; ++i)
    {
        char path[64];
        // The number is padded to two digits, so the names run from ntp00 to ntp31.
        std::snprintf(path, sizeof path, "Art\\Units\\Palettes\\ntp%02d.pcx", i);
        CSprite palette;
        ASSERT_TRUE(palette.Load(CString(path)));
        ASSERT_NE(palette.GetPalette(), nullptr);
        tagPALETTEENTRY entry{};
        ASSERT_EQ(palette.GetPalette()->GetPaletteEntries(6, 1, &entry), 1u);
        // Packs red, green and blue into one number and leaves the entry's flags out, so two
        // palettes count as different only if the colour itself differs. A set of 32 then means
        // that no two of them match.
        colours.insert(uint32_t(entry.peRed) | uint32_t(entry.peGreen) << 8 | uint32_t(entry.peBlue) << 16);
    }
    EXPECT_EQ(colours.size(), 32u);
}

TEST(SampleArtWriter, LeavesAnArtFolderItDidNotMakeAsItIs)
{
    // The process id keeps test programs running at the same time out of each other's folder; the
    // removal clears what an earlier process with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("orv3_art_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "Art" / "Terrain");
    const fs::path theirs = folder / "Art" / "Terrain" / "xtgc.pcx";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the writer looks at the folder.
    std::ofstream(theirs) << "the game's own";

    std::string message;
    // These are EXPECTs, not ASSERTs, so a failure still reaches the removal of the folder at the
    // end.
    EXPECT_EQ(writeSampleArt(folder.string(), message), ArtWriteResult::LeftForeignArt);
    EXPECT_NE(message.find("left as it is"), std::string::npos);
    std::ifstream in(theirs);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "the game's own");
    // Keeping the one file is not enough: no sample sheet may be added beside it either.
    EXPECT_FALSE(fs::exists(folder / "Art" / "resources.pcx"));
    fs::remove_all(folder);
}
