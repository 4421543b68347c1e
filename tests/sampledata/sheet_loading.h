#pragma once
// Loading a sheet of the sample art as the editor does: the file loaded whole, the sheet's
// rectangle cut out when the file holds several, then cut into cells.
#include <filesystem>
#include <vector>

#include "editor/mapview/sprite.h"
#include "sampledata/art_files.h"

namespace sampledata_test
{
inline bool loadSheet(const ArtSheet& sheet, CSprite& out)
{
    static const std::vector<ArtFile> files = artFiles();
    const ArtFile* file = nullptr;
    for (const ArtFile& f : files)
        if (f.path == sheet.path)
            file = &f;
    if (!file)
        return false;
    if (file->sheets.size() == 1)
        return out.Load(CString(sheet.path.c_str()), CSize(sheet.cellWidth, sheet.cellHeight), sheet.perRow);
    CSprite whole;
    if (!whole.Load(CString(sheet.path.c_str())))
        return false;
    out.Extract(whole, sheet.x, sheet.y, sheet.width(), sheet.height());
    if (!out.IsValid())
        return false;
    out.SetSpriteDimensions(CSize(sheet.cellWidth, sheet.cellHeight), sheet.perRow);
    return true;
}

// Runs a test in a folder, as the editor runs in the folder that holds "Art".
class InFolder
{
public:
    explicit InFolder(const std::filesystem::path& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};
}  // namespace sampledata_test
