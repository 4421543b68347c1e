#pragma once
// The map view's terrain art for tests that set a document up in a private working folder: the
// sample art the build writes is linked in as "Art/Terrain", so that the view finds every sheet
// and raises no alert. Without the sample art (a build that writes none) nothing is linked.
#include <filesystem>
#include <system_error>

inline void LinkSampleTerrainArt()
{
#ifdef ORV3_SAMPLEDATA_DIR
    std::error_code ec;
    std::filesystem::create_directories("Art", ec);
    std::filesystem::create_directory_symlink(std::filesystem::path(ORV3_SAMPLEDATA_DIR) / "Art" / "Terrain",
                                              "Art/Terrain", ec);
#endif
}
