// The map view's art folder holding files that are no pictures (cut short, random bytes, a header
// larger than its data) or no files at all (a FIFO): each kind is told in one alert, which names
// the file and, for a damaged one, what is wrong with it; the view carries on without them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "tests/support/alert_script.h"
#include "tests/support/pcx_writer.h"

namespace fs = std::filesystem;

namespace
{

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> Picture(int nWidth, int nHeight)
{
    PcxImage image;
    image.width = nWidth;
    image.height = nHeight;
    image.palette = rampPalette();
    image.pixels.resize(size_t(nWidth) * size_t(nHeight));
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = uint8_t(i * 7);
    return encodePcx(image);
}

class DamagedArtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("orv3-damaged-art-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "Art" / "Terrain");
        m_previous = fs::current_path();
        // The view looks for its art in the working folder, as the program does.
        fs::current_path(m_dir);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }
    fs::path terrain(const char* name) const { return m_dir / "Art" / "Terrain" / name; }

    fs::path m_dir;
    fs::path m_previous;
};

}  // namespace

TEST_F(DamagedArtTest, DamagedFilesAreToldOnceWithWhyAndAFifoIsRefusedAtOnce)
{
    // Cut short in its lines.
    std::vector<uint8_t> truncated = Picture(512, 64);
    truncated.erase(truncated.begin() + 400, truncated.end() - 769);
    WriteFile(terrain("xtgc.pcx"), truncated);
    // Random bytes.
    std::mt19937 random(31);
    std::vector<uint8_t> noise(5000);
    for (uint8_t& b : noise)
        b = uint8_t(random());
    WriteFile(terrain("xpgc.pcx"), noise);
    // A FIFO nobody writes to: opened as a file it would wait for ever.
    ASSERT_EQ(mkfifo(terrain("xdgc.pcx").c_str(), 0600), 0);
    // A header declaring 65535 x 65535 pixels over a few hundred bytes of data.
    std::vector<uint8_t> huge = Picture(8, 8);
    huge[8] = huge[9] = huge[10] = huge[11] = 0xFF;
    WriteFile(terrain("tnt.pcx"), huge);

    CWorld world;
    world.setWidth(16);
    world.setHeight(16);
    ASSERT_EQ(world.initWorld(), 0);
    COrv3EditView view;
    ScriptedAlerts alerts;
    alerts.press("OK");
    alerts.press("OK");
    // A wait on the FIFO ends the test program instead of hanging it.
    alarm(60);
    testing::internal::CaptureStderr();
    view.InitView(&world);
    testing::internal::GetCapturedStderr();
    alarm(0);

    ASSERT_EQ(alerts.count(), 2u);
    const std::string folder = "Art\\Terrain\\";
    // The FIFO is the first file that is not there; the others were never made.
    EXPECT_NE(alerts[0].message.find(folder + "xdgc.pcx and "), std::string::npos) << alerts[0].message;
    EXPECT_EQ(alerts[1].message, "ERROR: Unsupported image format. Could not open file: " + folder +
                                     "xtgc.pcx (data is too short for the declared image) and 2 other art files.");
    EXPECT_EQ(alerts[1].icon, NSAlertIconStop);
    EXPECT_EQ(alerts[1].buttons, std::vector<std::string>{"OK"});
}
