// The map view's terrain art: which file fills which sheet, with what cells.
#include "editor/mapview/orv3edit_view.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "editor/mapview/art_decoding.h"
#include "editor/mapview/sprite_pcx.h"
#include "framework/core/diagnostics.h"
#include "framework/core/file.h"
#include "framework/core/shims.h"
#include "framework/core/string_array.h"
#include "framework/core/trace.h"

namespace
{

constexpr UINT IDS_UNSUPPORTED_IMAGE = 2051;
constexpr UINT IDS_COULD_NOT_OPEN_ART = 2052;

const char* const FILENAME_NEW_TERRAIN_VERTS[9] = {
    "Art\\Terrain\\xtgc.pcx", "Art\\Terrain\\xpgc.pcx", "Art\\Terrain\\xdgc.pcx",
    "Art\\Terrain\\xdpc.pcx", "Art\\Terrain\\xdgp.pcx", "Art\\Terrain\\xggc.pcx",
    "Art\\Terrain\\wCSO.pcx", "Art\\Terrain\\wSSS.pcx", "Art\\Terrain\\wOOO.pcx",
};
const char* const FILENAME_RIVERS[2] = {"Art\\Terrain\\deltaRivers.pcx", "Art\\Terrain\\mtnRivers.pcx"};

// A sheet loaded from a whole file.
struct WholeSheet
{
    int sheet;
    const char* file;
    int cellW, cellH, perRow;
};

// A sheet cut out of a file that holds several.
struct Cut
{
    int sheet;
    int x, y, w, h;
    int cellW, cellH, perRow;  // cellW 0: the whole cut is one cell
};
struct CutFile
{
    const char* file;
    Cut cuts[6];
    int count;
};

using V = COrv3EditView;

const WholeSheet kWholeBefore[] = {
    {V::SHEET_POLAR_ICE, "Art\\Terrain\\polarICEcaps-final.pcx", 128, 64, 8},
    {V::SHEET_HILLS + 0, "Art\\Terrain\\xhills.pcx", 128, 72, 4},
    {V::SHEET_HILLS + 1, "Art\\Terrain\\hill forests.pcx", 128, 72, 4},
    {V::SHEET_HILLS + 2, "Art\\Terrain\\hill jungle.pcx", 128, 72, 4},
    {V::SHEET_FLOOD_PLAINS, "Art\\Terrain\\floodplains.pcx", 128, 64, 4},
};
const WholeSheet kWholeAfter[] = {
    {V::SHEET_WATERFALLS, "Art\\Terrain\\waterfalls.pcx", 128, 64, 4},
    {V::SHEET_IRRIGATION + 0, "Art\\Terrain\\irrigation DESETT.pcx", 128, 64, 4},
    {V::SHEET_IRRIGATION + 1, "Art\\Terrain\\irrigation PLAINS.pcx", 128, 64, 4},
    {V::SHEET_IRRIGATION + 2, "Art\\Terrain\\irrigation.pcx", 128, 64, 4},
    {V::SHEET_IRRIGATION + 3, "Art\\Terrain\\irrigation TUNDRA.pcx", 128, 64, 4},
    {V::SHEET_MOUNTAINS + 0, "Art\\Terrain\\Mountains.pcx", 128, 88, 4},
    {V::SHEET_MOUNTAINS + 1, "Art\\Terrain\\mountain forests.pcx", 128, 88, 4},
    {V::SHEET_MOUNTAINS + 2, "Art\\Terrain\\mountain jungles.pcx", 128, 88, 4},
    {V::SHEET_MOUNTAINS + 3, "Art\\Terrain\\Mountains-snow.pcx", 128, 88, 4},
    {V::SHEET_ROADS, "Art\\Terrain\\roads.pcx", 128, 64, 16},
    {V::SHEET_RAILROADS, "Art\\Terrain\\railroads.pcx", 128, 64, 16},
    {V::SHEET_TERRITORY, "Art\\Terrain\\Territory.pcx", 128, 72, 2},
};

constexpr int kForest = V::SHEET_FORESTS;
const CutFile kCutFiles[] = {
    {"Art\\Terrain\\grassland forests.pcx",
     {{V::SHEET_JUNGLE_LARGE, 0, 0, 512, 176, 128, 88, 4},
      {V::SHEET_JUNGLE_SMALL, 0, 176, 768, 176, 128, 88, 6},
      {kForest + 0, 0, 352, 512, 176, 128, 88, 4},
      {kForest + 1, 0, 528, 640, 176, 128, 88, 5},
      {kForest + 2, 0, 704, 768, 176, 128, 88, 6}},
     5},
    {"Art\\Terrain\\plains forests.pcx",
     {{kForest + 3, 0, 352, 512, 176, 128, 88, 4},
      {kForest + 4, 0, 528, 640, 176, 128, 88, 5},
      {kForest + 5, 0, 704, 768, 176, 128, 88, 6}},
     3},
    {"Art\\Terrain\\tundra forests.pcx",
     {{kForest + 6, 0, 352, 512, 176, 128, 88, 4},
      {kForest + 7, 0, 528, 640, 176, 128, 88, 5},
      {kForest + 8, 0, 704, 768, 176, 128, 88, 6}},
     3},
    {"Art\\Terrain\\tnt.pcx",
     {{V::SHEET_ICONS_GRASSLAND, 0, 0, 384, 64, 128, 64, 3},
      {V::SHEET_ICONS_SHIELD_GRASSLAND, 0, 64, 384, 64, 128, 64, 3},
      {V::SHEET_ICONS_PLAINS, 0, 128, 384, 64, 128, 64, 3},
      {V::SHEET_ICONS_DESERT, 0, 192, 384, 64, 128, 64, 3},
      {V::SHEET_ICONS_TUNDRA, 0, 256, 384, 64, 128, 64, 3},
      {V::SHEET_ICONS_FLOOD_PLAIN, 0, 320, 384, 64, 128, 64, 3}},
     6},
};
const WholeSheet kGoodyHuts = {V::SHEET_GOODY_HUTS, "Art\\Terrain\\goodyhuts.pcx", 128, 64, 3};
const CutFile kBuildings = {"Art\\Terrain\\TerrainBuildings.pcx",
                            {{V::SHEET_FORTRESS, 0, 0, 128, 256, 128, 64, 1},
                             {V::SHEET_COLONY, 128, 0, 128, 256, 128, 64, 1},
                             {V::SHEET_BARBARIAN_CAMP, 256, 0, 128, 64, 0, 0, 1},
                             {V::SHEET_MINE, 256, 64, 128, 64, 0, 0, 1}},
                            4};
const WholeSheet kPollution = {V::SHEET_POLLUTION, "Art\\Terrain\\pollution.pcx", 128, 64, 5};

}  // namespace

void COrv3EditView::loadSprites()
{
    auto path = [this](const char* file) {
        if (m_strArtFolder.IsEmpty())
            return CString(file);
        return AfxJoinProgramPath(m_strArtFolder, file);
    };
    // Every file, in the order its sheets load. Each is looked for and read, then all are decoded
    // at once on a few threads; the sheets then load from them in that order.
    std::vector<const char*> order(std::begin(FILENAME_NEW_TERRAIN_VERTS), std::end(FILENAME_NEW_TERRAIN_VERTS));
    for (const WholeSheet& s : kWholeBefore)
        order.push_back(s.file);
    order.insert(order.end(), std::begin(FILENAME_RIVERS), std::end(FILENAME_RIVERS));
    for (const WholeSheet& s : kWholeAfter)
        order.push_back(s.file);
    for (const CutFile& f : kCutFiles)
        order.push_back(f.file);
    for (const char* file : {kGoodyHuts.file, kBuildings.file, kPollution.file})
        order.push_back(file);
    // A file that is not there is not handed to the sheet, which would report each one: a
    // missing art folder would be one alert per file. What is missing is told once, below.
    CStringArray missing;
    const int nFiles = int(order.size());
    std::vector<CDecodedArtFile> files(order.size());
    std::vector<bool> there(order.size(), false);
    for (size_t i = 0; i < order.size(); ++i)
    {
        CDecodedArtFile& file = files[i];
        file.strPath = path(order[i]);
        CFileStatus status;
        // A file that is there but cannot be read (a folder in its place, a length no picture
        // has, a failed read) is told with those that are not there, not in an alert of its own.
        there[i] = CFile::GetStatus(file.strPath, status) != FALSE &&
                   CSprite::ReadFile(file.strPath, file.pBytes, file.nLength);
        file.bRead = there[i];
        if (!there[i])
            missing.Add(file.strPath);
    }
    DecodeArtFiles(files);
    // The file read for a sheet, or null when it is not there.
    auto present = [&](const char* file) -> CDecodedArtFile* {
        for (size_t i = 0; i < order.size(); ++i)
            if (std::strcmp(order[i], file) == 0)
                return there[i] ? &files[i] : nullptr;
        return nullptr;
    };
    // A file that is there but no picture is told once as well, with what is wrong with it; the
    // sheet reader itself says nothing of it.
    CStringArray damaged;
    auto noteDamaged = [&](const CSpritePCX& sprite, const char* file) {
        if (!sprite.GetFailure().IsEmpty())
            damaged.Add(path(file) + " (" + static_cast<const char*>(sprite.GetFailure()) + ")");
    };
    // The file read for a sheet that may hold a picture: an empty one is told with the damaged
    // ones, not by the sheet's own alert.
    auto picture = [&](const char* file) -> CDecodedArtFile* {
        CDecodedArtFile* pFile = present(file);
        if (pFile && pFile->nLength == 0)
        {
            damaged.Add(path(file) + " (file is empty)");
            return nullptr;
        }
        return pFile;
    };
    auto loadWhole = [&](const WholeSheet& s) {
        CSpritePCX sheet;
        CDecodedArtFile* pFile = picture(s.file);
        if (pFile && sheet.LoadDecoded(*pFile))
        {
            // A sound picture smaller than a row of its cells: the cells off it draw nothing.
            if (sheet.GetWidth() < s.cellW * s.perRow || sheet.GetHeight() < s.cellH)
                TRACE("%s: a picture of %d x %d is smaller than a row of %d cells of %d x %d; the cells off it "
                      "draw nothing\n",
                      static_cast<const char*>(pFile->strPath), sheet.GetWidth(), sheet.GetHeight(), s.perRow,
                      s.cellW, s.cellH);
            sheet.SetSpriteDimensions(CSize(s.cellW, s.cellH), s.perRow);
            m_Sprites[s.sheet] = sheet;
        }
        else
            m_Sprites[s.sheet].Reset(true);
        noteDamaged(sheet, s.file);
    };
    auto loadCuts = [&](const CutFile& f) {
        CSpritePCX scratch;
        CDecodedArtFile* pFile = picture(f.file);
        const bool bLoaded = pFile && scratch.LoadDecoded(*pFile) != FALSE;
        noteDamaged(scratch, f.file);
        for (int i = 0; i < f.count; ++i)
        {
            const Cut& c = f.cuts[i];
            CSprite& sheet = m_Sprites[c.sheet];
            if (!bLoaded)
            {
                sheet.Reset(true);
                continue;
            }
            // A file too small for a cut leaves that sheet empty.
            if (int64_t(c.x) + c.w > scratch.GetWidth() || int64_t(c.y) + c.h > scratch.GetHeight())
            {
                TRACE("%s: a picture of %d x %d does not hold the %d x %d at (%d, %d) of one of its sheets; that "
                      "sheet draws nothing\n",
                      static_cast<const char*>(pFile->strPath), scratch.GetWidth(), scratch.GetHeight(), c.w, c.h,
                      c.x, c.y);
                sheet.Reset(true);
                continue;
            }
            if (!sheet.Extract(scratch, c.x, c.y, c.w, c.h))
                continue;
            if (c.cellW > 0)
                sheet.SetSpriteDimensions(CSize(c.cellW, c.cellH), c.perRow);
        }
    };

    for (int i = 0; i < 9; ++i)
        loadWhole({SHEET_BASE_TERRAIN + i, FILENAME_NEW_TERRAIN_VERTS[i], 128, 64, 9});
    for (const WholeSheet& s : kWholeBefore)
        loadWhole(s);
    for (int i = 0; i < 2; ++i)
        loadWhole({SHEET_RIVERS + i, FILENAME_RIVERS[i], 128, 64, 4});
    for (const WholeSheet& s : kWholeAfter)
        loadWhole(s);
    for (const CutFile& f : kCutFiles)
        loadCuts(f);
    loadWhole(kGoodyHuts);
    loadCuts(kBuildings);
    loadWhole(kPollution);
    ReportMissingArt(missing, nFiles);
    ReportDamagedArt(damaged);
    ClearRasters();
}

void COrv3EditView::ReleaseDecodedSheet(int nSheet)
{
    m_Sprites[nSheet].ReleaseImage();
}

void COrv3EditView::ReportDamagedArt(const CStringArray& damaged) const
{
    const int nDamaged = int(damaged.GetSize());
    if (nDamaged == 0)
        return;
    // The system's message for a file that is no picture, naming the first file with its fault
    // and how many more there are.
    CString strWhat = damaged.GetAt(0);
    if (nDamaged > 1)
        strWhat.Format("%s and %d other art files", static_cast<const char*>(damaged.GetAt(0)), nDamaged - 1);
    CString strText;
    AfxFormatString1(strText, IDS_UNSUPPORTED_IMAGE, strWhat);
    AfxMessageBox(strText, MB_OK | MB_ICONSTOP);
}

void COrv3EditView::ReportMissingArt(const CStringArray& missing, int nFiles) const
{
    const int nMissing = int(missing.GetSize());
    if (nMissing == 0)
        return;
    // The system's message for a missing art file, naming the one file, the folder when none
    // of its files is there, or the first file and how many more.
    CString strWhat;
    if (nMissing == 1)
        strWhat = missing.GetAt(0);
    else if (nMissing == nFiles)
        strWhat.Format("the art folder %s", static_cast<const char*>(
                                                m_strArtFolder.IsEmpty() ? CString("Art\\Terrain")
                                                                         : AfxJoinProgramPath(m_strArtFolder, "Art\\Terrain")));
    else
        strWhat.Format("%s and %d other art files", static_cast<const char*>(missing.GetAt(0)), nMissing - 1);
    CString strText;
    AfxFormatString1(strText, IDS_COULD_NOT_OPEN_ART, strWhat);
    AfxMessageBox(strText, MB_OK | MB_ICONSTOP);
}

void COrv3EditView::ClearRasters()
{
    for (CSheetRaster& raster : m_Rasters)
        raster.Clear();
}

CSheetRaster& COrv3EditView::RasterFor(int nSheet)
{
    CSheetRaster& raster = m_Rasters[nSheet];
    // Cut once: a sheet whose cut came out empty has let its pixels go and is not tried again.
    if (raster.IsEmpty() && m_Sprites[nSheet].IsValid() && m_Sprites[nSheet].GetPixelSource())
    {
        raster.Prepare(m_Sprites[nSheet]);
        ReleaseDecodedSheet(nSheet);
    }
    return raster;
}
