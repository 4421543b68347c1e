// The rules tests run in the folder that holds the sample art, as the program runs beside its
// art folder: the goods, unit types and advances pages load their icon sheets at their first
// reset.
#include <filesystem>

#include <gtest/gtest.h>

namespace
{
class ArtFolderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::current_path(ORV3_SAMPLEDATA_DIR);
#endif
    }
};

const auto* const kArtFolder = ::testing::AddGlobalTestEnvironment(new ArtFolderEnvironment);
}  // namespace
