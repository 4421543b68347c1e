/*
 * Paints the sample pictures in memory and stores them on disk as PCX files. For each entry of
 * artFiles(), drawArtFile lays the entry's sheets on one canvas cell by cell, encodePcx turns the
 * result into bytes, and writeFile puts them in place. The note file is both the first thing
 * written and the mark that a later run looks for before it touches the folder. The first failure
 * ends the run and its message goes back to the caller.
 */
#include "sampledata/art_writer.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "sampledata/art_files.h"
#include "sampledata/art_pictures.h"
#include "sampledata/pcx_encoder.h"

namespace fs = std::filesystem;

// Changing this name makes folders from earlier runs look like foreign art, so they would no
// longer be updated.
const char* const kSampleArtNote = "SAMPLE-ART.txt";

namespace
{
// Cells are numbered from 0 along each row, then downwards. With perRow 4, index 6 gives column 2
// and row 1, so its corner is two cell widths right of and one cell height below the sheet's
// origin. perRow must not be 0, as it divides.
void drawCell(const ArtSheet& sheet, Canvas& canvas, int index)
{
    const Cell cell{canvas,
                    sheet.x + (index % sheet.perRow) * sheet.cellWidth,
                    sheet.y + (index / sheet.perRow) * sheet.cellHeight,
                    sheet.cellWidth,
                    sheet.cellHeight,
                    index,
                    sheet.style};
    // The clip keeps a painter that draws past its cell from marking the neighbouring cells.
    canvas.setClip(cell.x, cell.y, cell.w, cell.h);
    // A kind without a case leaves its cell as the canvas had it. The large and small jungle and
    // forest sheets share a painter and differ only by its flag.
    switch (sheet.kind)
    {
    case ArtKind::BaseTerrain: drawBaseTerrain(cell); break;
    case ArtKind::PolarIce: drawPolarIce(cell); break;
    case ArtKind::Hills: drawHills(cell); break;
    case ArtKind::FloodPlains: drawFloodPlains(cell); break;
    case ArtKind::Rivers: drawRivers(cell); break;
    case ArtKind::Waterfalls: drawWaterfalls(cell); break;
    case ArtKind::Irrigation: drawIrrigation(cell); break;
    case ArtKind::Mountains: drawMountains(cell); break;
    case ArtKind::Roads: drawRoads(cell); break;
    case ArtKind::Railroads: drawRailroads(cell); break;
    case ArtKind::Territory: drawTerritory(cell); break;
    case ArtKind::JungleLarge: drawJungle(cell, true); break;
    case ArtKind::JungleSmall: drawJungle(cell, false); break;
    case ArtKind::ForestLarge: drawForest(cell, true); break;
    case ArtKind::ForestSmall: drawForest(cell, false); break;
    case ArtKind::ForestPine: drawPineForest(cell); break;
    case ArtKind::Tufts: drawTufts(cell); break;
    case ArtKind::GoodyHuts: drawGoodyHut(cell); break;
    case ArtKind::Fortress: drawFortress(cell); break;
    case ArtKind::Colony: drawColony(cell); break;
    case ArtKind::BarbarianCamp: drawBarbarianCamp(cell); break;
    case ArtKind::Mine: drawMine(cell); break;
    case ArtKind::Pollution: drawPollution(cell); break;
    case ArtKind::TeamPalette: drawTeamPaletteChart(cell); break;
    case ArtKind::UnitIcons: drawUnitIcon(cell); break;
    case ArtKind::GoodIcons: drawGoodIcon(cell); break;
    case ArtKind::AdvanceIcon: drawAdvanceIcon(cell); break;
    }
    canvas.clearClip();
}

// Returns false with message filled in on failure; on success message is left alone.
bool writeFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& message)
{
    std::error_code ec;
    // A folder that exists already is no error here, so this can run for each file.
    fs::create_directories(path.parent_path(), ec);
    if (ec)
    {
        message = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Written beside and renamed, so that an interrupted run leaves no half-written file.
    const fs::path partial = path.string() + ".part";
    {
        // The inner block closes the stream before the rename, since Windows may refuse to rename
        // an open file. Truncating drops what a broken run left in the .part file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out)
        {
            message = "cannot write " + partial.string();
            return false;
        }
    }
    // The rename replaces a file of the same name, which is how a later run updates the set.
    fs::rename(partial, path, ec);
    if (ec)
    {
        message = "cannot rename " + partial.string() + ": " + ec.message();
        return false;
    }
    return true;
}
}  // namespace

// Sheets are painted in list order, so where two overlap the later one wins. The list must hold at
// least one sheet, because its first one is read below.
PcxImage drawArtFile(const ArtFile& file)
{
    Canvas canvas(file.width, file.height);
    for (const ArtSheet* sheet : file.sheets)
        for (int i = 0; i < sheet->count; ++i)
            drawCell(*sheet, canvas, i);
    PcxImage image;
    image.width = file.width;
    image.height = file.height;
    image.pixels = canvas.pixels();
    // A PCX file carries one palette, so the first sheet chooses it for the whole picture, and the
    // other sheets must be drawn with the same colours in mind.
    const ArtSheet& first = *file.sheets.front();
    image.palette = first.kind == ArtKind::TeamPalette ? teamPalette(first.style) : sharedPalette();
    return image;
}

ArtWriteResult writeSampleArt(const std::string& folder, std::string& message)
{
    const fs::path art = fs::path(folder) / "Art";
    const fs::path note = art / kSampleArtNote;
    std::error_code ec;
    // A missing, empty or marked folder goes on; one with content but no note is refused before
    // anything is written.
    if (fs::exists(art, ec) && !fs::is_empty(art, ec) && !fs::exists(note, ec))
    {
        message = art.string() + " holds art that this tool did not make; it is left as it is";
        return ArtWriteResult::LeftForeignArt;
    }
    // The note goes in first: a run that stops half way leaves a folder that the next run still
    // knows as its own and completes.
    const std::string text =
        "Placeholder art made by orv3_sampledata: free pictures with the names, sheet layouts and cell sizes\n"
        "the editor expects. Replace this folder with the game's own Art folder to see the game's pictures.\n";
    if (!writeFile(note, std::vector<uint8_t>(text.begin(), text.end()), message))
        return ArtWriteResult::Failed;
    for (const ArtFile& file : artFiles())
        if (!writeFile(fs::path(folder) / artPathOnDisk(file.path), encodePcx(drawArtFile(file)), message))
            return ArtWriteResult::Failed;
    return ArtWriteResult::Written;
}
