// The map view's art folder holding files that are no pictures (cut short, random bytes, a header
// larger than its data) or no files at all (a FIFO): each kind is told in one alert, which names
// the file and, for a damaged one, what is wrong with it; the view carries on without them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/byte_builder.h"
#include "tests/support/pcx_writer.h"
#include "framework/ui/pcx_indices.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"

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
    world.setWidth(10);
    world.setHeight(10);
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

// --- every kind of broken sheet, at start-up and in the frames drawn afterwards

#ifdef ORV3_SAMPLEDATA_DIR

namespace
{

// The sheets broken in each case: a whole sheet under the land, a file cut into several sheets,
// one cut into single pictures, and a sheet of sixteen cells a row; and the goods' icons, which
// the rules load (the goods page's file, cells and row) and the map draws.
const char* const kBroken[] = {"xtgc.pcx", "grassland forests.pcx", "TerrainBuildings.pcx", "roads.pcx"};
const char* const kGoodIconsFile = "resources.pcx";
constexpr int kGoodIconSize = 50, kGoodIconsPerRow = 6, kGoods = 36;

// What a start-up with the broken sheets says: the alert of the files not found, the alert of the
// files that are no pictures, or nothing (the sheets load, perhaps with fewer cells).
enum class Told
{
    NotFound,
    NoPicture,
    Nothing,
};

// What the map draws of the broken sheets.
enum class Drawn
{
    AsNotThere,   // nothing: the pixels of the map with their files not there
    AsValid,      // the pixels of the valid sheets
    WhatTheyHold, // the cells that lie on the picture
};

std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The w x h top-left part of a valid sheet, written as a sheet of its own.
std::vector<uint8_t> TopLeftOf(const std::vector<uint8_t>& sheet, int w, int h)
{
    PCXIndexedImage decoded;
    EXPECT_EQ(DecodePCXIndices(sheet.data(), static_cast<unsigned long>(sheet.size()), decoded), nullptr);
    PcxImage image;
    image.width = std::min(w, decoded.width);
    image.height = std::min(h, decoded.height);
    for (int i = 0; i < 256; ++i)
        image.palette[size_t(i)] = PcxRgb{uint8_t(decoded.colours[i]), uint8_t(decoded.colours[i] >> 8),
                                          uint8_t(decoded.colours[i] >> 16)};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back(decoded.Row(y)[x]);
    return encodePcx(image);
}

struct Breakage
{
    const char* what;
    Told told;
    // The reason the alert gives for the first broken file; null: whatever the decoder finds.
    const char* why;
    Drawn drawn;
    // Of kBroken, the files a trace names: pictures too small for some of their cells.
    std::vector<const char*> traced;
    // Puts the broken file in place of the valid sheet's bytes.
    std::function<void(const fs::path&, const std::vector<uint8_t>&)> make;
};

std::vector<Breakage> Breakages()
{
    auto bytes = [](std::function<std::vector<uint8_t>(std::vector<uint8_t>)> change) {
        return [change](const fs::path& path, const std::vector<uint8_t>& valid) { WriteFile(path, change(valid)); };
    };
    auto part = [](int nWidthDiv, int nHeightDiv, bool bOnePixel) {
        return [=](std::vector<uint8_t> b) {
            PCXIndexedImage d;
            EXPECT_EQ(DecodePCXIndices(b.data(), static_cast<unsigned long>(b.size()), d), nullptr);
            return bOnePixel ? TopLeftOf(b, 1, 1) : TopLeftOf(b, d.width / nWidthDiv, d.height / nHeightDiv);
        };
    };
    const std::vector<const char*> cutFiles = {kBroken[1], kBroken[2]};
    const std::vector<const char*> all(std::begin(kBroken), std::end(kBroken));
    return {
        {"not there", Told::NotFound, nullptr, Drawn::AsNotThere, {}, [](const fs::path&, const std::vector<uint8_t>&) {}},
        {"no bytes", Told::NoPicture, "file is empty", Drawn::AsNotThere, {}, bytes([](auto) { return std::vector<uint8_t>{}; })},
        {"cut in its header", Told::NoPicture, "data is shorter than its header", Drawn::AsNotThere, {},
         bytes([](auto b) { return std::vector<uint8_t>(b.begin(), b.begin() + 70); })},
        {"cut in its lines", Told::NoPicture, nullptr, Drawn::AsNotThere, {},
         bytes([](auto b) { return std::vector<uint8_t>(b.begin(), b.begin() + std::ptrdiff_t(b.size() / 2)); })},
        {"cut in its palette", Told::NoPicture, nullptr, Drawn::AsNotThere, {},
         bytes([](auto b) { return std::vector<uint8_t>(b.begin(), b.end() - 300); })},
        {"lines cut, palette kept", Told::NoPicture, "data is too short for the declared image", Drawn::AsNotThere, {},
         bytes([](auto b) {
             b.erase(b.begin() + 128 + 500, b.end() - 769);
             return b;
         })},
        {"a header of 65535 x 65535", Told::NoPicture, "lines are narrower than the image", Drawn::AsNotThere, {},
         bytes([](auto b) { return ByteBuilder(b).set16(4, 0).set16(6, 0).set16(8, 0xFFFF).set16(10, 0xFFFF).bytes(); })},
        {"a header of 16384 x 16384 with lines to match", Told::NoPicture, "data is too short for the declared image",
         Drawn::AsNotThere, {}, bytes([](auto b) {
             return ByteBuilder(b).set16(4, 0).set16(6, 0).set16(8, 16383).set16(10, 16383).set16(66, 16384).bytes();
         })},
        {"24 bits in three planes", Told::NoPicture, nullptr, Drawn::AsNotThere, {},
         bytes([](auto b) { return ByteBuilder(b).set8(65, 3).bytes(); })},
        {"half as wide as its cells", Told::Nothing, nullptr, Drawn::WhatTheyHold, all, bytes(part(2, 1, false))},
        {"half as high as its cells", Told::Nothing, nullptr, Drawn::WhatTheyHold, cutFiles, bytes(part(1, 2, false))},
        {"one pixel", Told::Nothing, nullptr, Drawn::WhatTheyHold, all, bytes(part(1, 1, true))},
        // The depth byte is not read: the lines are decoded as 8 bits a pixel.
        {"1 bit a pixel", Told::Nothing, nullptr, Drawn::AsValid, {}, bytes([](auto b) { return ByteBuilder(b).set8(3, 1).bytes(); })},
        // The colours come from the trailing block all the same.
        {"no palette marker", Told::Nothing, nullptr, Drawn::AsValid, {},
         bytes([](auto b) { return ByteBuilder(b).set8(b.size() - 769, 0).bytes(); })},
        {"a folder", Told::NotFound, nullptr, Drawn::AsNotThere, {},
         [](const fs::path& path, const std::vector<uint8_t>&) { fs::create_directory(path); }},
        // Sparse: nothing is written.
        {"a length no picture has", Told::NotFound, nullptr, Drawn::AsNotThere, {},
         [](const fs::path& path, const std::vector<uint8_t>&) {
             std::ofstream(path).close();
             fs::resize_file(path, uintmax_t(1) << 32);
         }},
        {"not readable", Told::NotFound, nullptr, Drawn::AsNotThere, {},
         [](const fs::path& path, const std::vector<uint8_t>& valid) {
             WriteFile(path, valid);
             fs::permissions(path, fs::perms::none);
         }},
    };
}

// Every kind of ground and water, roads, railroads, irrigation, mines, fortresses, huts, camps,
// pollution, rivers, territory, the polar ice and every good's icon, on a map that wraps in x.
void MakeEveryTerrainMap(CWorld& world, FakeRulesPart& rules)
{
    for (int g = 0; g < kGoods; ++g)
        rules.goods[size_t(rules.addGood(GOOD_BONUS, {}))].setIconIndex(g);
    world.deleteTiles();
    world.setWidth(10);
    world.setHeight(10);
    ASSERT_EQ(world.initWorld(), 0);
    world.setFlags(WMAP_WRAP_X | WMAP_POLAR_ICE);
    const uint32_t extras[] = {TILE_ROAD, TILE_RAIL, TILE_IRRIGATION, TILE_MINE, TILE_FORTRESS,
                               TILE_GOODY_HUT, TILE_POLLUTION, TILE_BARB_CAMP, TILE_ROAD | TILE_IRRIGATION};
    for (int i = 0; i < world.numTiles(); ++i)
    {
        int x = 0, y = 0;
        world.tileCoords(i, x, y);
        Tile* p = world.getTilePtr(i);
        p->changeTerrain((x / 2 + y / 2 * 5) % NUM_TERRAINS, -1, -1);
        if (!p->isWater())
            p->setBits(extras[(x * 5 + y * 3) % std::size(extras)], -1, -1);
        p->setTerritory((x / 4 + y / 4) % 4);
        if (!p->isWater())
            p->setGood(i % kGoods);
    }
    world.fixWorld();
    for (const CPoint v : {CPoint(2, 3), CPoint(3, 4), CPoint(4, 5), CPoint(7, 6), CPoint(8, 7)})
        world.AddRiverToVertex(v);
}

class GridView : public COrv3EditView
{
public:
    void showGrid(bool bOn) { m_bShowGrid = bOn; }
};

class BrokenSheetTest : public WorldTest
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = fs::temp_directory_path() / ("orv3-broken-sheets-" + std::to_string(getpid()));
        fs::remove_all(s_dir);
        fs::create_directories(s_dir / "Art");
        fs::copy(fs::path(ORV3_SAMPLEDATA_DIR) / "Art" / "Terrain", s_dir / "Art" / "Terrain");
        fs::copy(fs::path(ORV3_SAMPLEDATA_DIR) / "Art" / kGoodIconsFile, goodIcons());
    }
    static void TearDownTestSuite() { fs::remove_all(s_dir); }

    static fs::path terrain(const char* name) { return s_dir / "Art" / "Terrain" / name; }
    static fs::path goodIcons() { return s_dir / "Art" / kGoodIconsFile; }
    // Every broken file: the terrain sheets, then the goods' icons.
    static std::vector<fs::path> brokenFiles()
    {
        std::vector<fs::path> files;
        for (const char* name : kBroken)
            files.push_back(terrain(name));
        files.push_back(goodIcons());
        return files;
    }

    // The view's pixels, rows from the top, of the whole map without the grid and with it, and of a
    // part across the seam at the left painted on its own, as after a scroll.
    std::vector<std::vector<uint8_t>> paintings(const std::function<void(GridView&)>& initView)
    {
        GridView view;
        // The goods' icons come from the document.
        view.SetDocument(&doc());
        initView(view);
        const CSize total = view.ComputeScrollSize();
        NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
        view.SetView(pView);
        std::vector<std::vector<uint8_t>> out;
        const std::pair<NSRect, bool> parts[] = {
            {pView->bounds(), false}, {pView->bounds(), true}, {NSMakeRect(0, 37, 301, 203), true}};
        for (const auto& [dirty, bGrid] : parts)
            {
                view.showGrid(bGrid);
                auto* context = new NSGraphicsContext(pView->bounds(), dirty);
                NSBitmapImageRep* picture = nullptr;
                {
                    NSGraphicsContextScope scope(context);
                    view.DrawRect(pView, dirty);
                    picture = context->render(NSPixelRGBA{0, 0, 0, 255});
                }
                context->release();
                const auto* bits = picture->bitmapData();
                const std::vector<uint8_t> pixels(bits, bits + size_t(picture->bytesPerRow()) * size_t(total.cy));
                picture->release();
                out.push_back(std::move(pixels));
            }
        pView->release();
        view.SetDocument(nullptr);
        return out;
    }

    static fs::path s_dir;
};

fs::path BrokenSheetTest::s_dir;

}  // namespace

// A start-up whose art folder has broken sheets tells each kind once, as the alert for files
// that are not there does; the map draws without what they lack, the same pixels as with those
// files not there, or what the sheets do hold, and nothing is read outside them.
TEST_F(BrokenSheetTest, EachKindIsToldOnceAndTheMapDrawsWithoutWhatIsBroken)
{
    MakeEveryTerrainMap(world(), rules());
    CSprite goods;
    rules().goodIcons = &goods;
    const auto initView = [&](GridView& view) {
        goods.Load(CString(goodIcons().string().c_str()), CSize(kGoodIconSize, kGoodIconSize), kGoodIconsPerRow);
        view.SetArtFolder(CString(s_dir.string().c_str()));
        view.SetShowTuftsAndRocks(TRUE);
        view.InitView(&world());
    };
    const std::vector<fs::path> files = brokenFiles();
    std::vector<std::vector<uint8_t>> valid;
    for (const fs::path& file : files)
        valid.push_back(ReadBytes(file));
    std::vector<std::vector<uint8_t>> withValidArt;
    {
        ScriptedAlerts alerts;
        withValidArt = paintings(initView);
    }

    // The pictures with the broken files not there at all.
    for (const fs::path& file : files)
        fs::remove(file);
    std::vector<std::vector<uint8_t>> withoutThem;
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        alerts.press("OK");
        testing::internal::CaptureStdout();
        withoutThem = paintings(initView);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(alerts.count(), 2u);
    }
    ASSERT_EQ(withValidArt.size(), withoutThem.size());
    for (size_t k = 0; k < withoutThem.size(); ++k)
        EXPECT_FALSE(withValidArt[k] == withoutThem[k]) << "painting " << k;
    // The other sheets draw most of the map.
    size_t coloured = 0;
    for (size_t i = 0; i + 3 < withoutThem[0].size(); i += 4)
        coloured += (withoutThem[0][i] | withoutThem[0][i + 1] | withoutThem[0][i + 2]) ? 1 : 0;
    EXPECT_GT(coloured, withoutThem[0].size() / 4 / 2);

    const std::string first = terrain(kBroken[0]).string();
    const std::string icons = goodIcons().string();
    for (const Breakage& b : Breakages())
    {
        SCOPED_TRACE(b.what);
        for (size_t i = 0; i < files.size(); ++i)
        {
            std::error_code ec;
            fs::remove_all(files[i], ec);
            b.make(files[i], valid[i]);
        }
        // Permissions do not keep the superuser out.
        if (b.told == Told::NotFound && std::ifstream(terrain(kBroken[0])).good() &&
            fs::is_regular_file(terrain(kBroken[0])) && fs::file_size(terrain(kBroken[0])) == valid[0].size())
        {
            std::cout << "[ SKIPPED  ] " << b.what << ": the file can still be read by this user\n";
            continue;
        }
        std::vector<std::vector<uint8_t>> painted;
        std::string traced;
        ScriptedAlerts alerts;
        if (b.told != Told::Nothing)
        {
            alerts.press("OK");
            alerts.press("OK");
        }
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        painted = paintings(initView);
        traced = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();

        switch (b.told)
        {
        // The goods' icons are loaded first, each sheet with its own alert.
        case Told::NotFound:
            ASSERT_EQ(alerts.count(), 2u);
            EXPECT_EQ(alerts[0].message, "ERROR: Could not open file: " + icons +
                                             ". Check to make sure the editor is run from the folder where Orvantia "
                                             "III was installed.");
            EXPECT_EQ(alerts[1].message, "ERROR: Could not open file: " + first +
                                             " and 3 other art files. Check to make sure the editor is run from the "
                                             "folder where Orvantia III was installed.");
            EXPECT_EQ(alerts[1].icon, NSAlertIconStop);
            break;
        case Told::NoPicture:
            ASSERT_EQ(alerts.count(), 2u);
            EXPECT_EQ(alerts[0].message, "ERROR: Unsupported image format. Could not open file: " + icons + ".");
            if (b.why)
                EXPECT_EQ(alerts[1].message, "ERROR: Unsupported image format. Could not open file: " + first + " (" +
                                                 b.why + ") and 3 other art files.");
            else
                EXPECT_EQ(alerts[1].message.rfind("ERROR: Unsupported image format. Could not open file: " + first + " (", 0),
                          0u)
                    << alerts[1].message;
            EXPECT_EQ(alerts[1].icon, NSAlertIconStop);
            break;
        case Told::Nothing:
            EXPECT_EQ(alerts.count(), 0u);
            break;
        }
        for (const char* name : kBroken)
        {
            const bool bNamed = traced.find(terrain(name).string() + ": a picture of") != std::string::npos;
            EXPECT_EQ(bNamed, std::find(b.traced.begin(), b.traced.end(), std::string_view(name)) != b.traced.end())
                << name << "\n" << traced;
        }
        ASSERT_EQ(painted.size(), withoutThem.size());
        for (size_t k = 0; k < painted.size() && b.drawn != Drawn::WhatTheyHold; ++k)
        {
            const auto& expected = b.drawn == Drawn::AsNotThere ? withoutThem[k] : withValidArt[k];
            EXPECT_TRUE(painted[k] == expected) << "painting " << k;
        }
    }
    rules().goodIcons = nullptr;
}
#endif
