/*
 * Checks how the team-colour palettes on disk become swatches, palette sprites and pop-up entries.
 * The fixture makes a temporary working folder, and a test writes up to 32 small images there
 * before it loads them, because loading looks the files up relative to the current folder. Init or
 * LoadTeamColorPalettes then builds the image list, which is compared with the colours the files
 * were made from. Where a palette is missing, a scripted alert has to be in place before the load,
 * since the load raises a message.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nspopupbutton.h"
#include "tests/editor/players/player_data_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/pcx_writer.h"
#include "tests/support/working_folder.h"

namespace fs = std::filesystem;

namespace
{
// Team colour i: entry 6 of its palette. The other entries are all the same, so a swatch of
// another entry would show.
PcxRgb teamColor(int i)
{
    // For i = 31 this gives 41, 169, 93, so the casts lose nothing over the 32 indexes, and red
    // alone already tells any two colours apart.
    return PcxRgb{uint8_t(10 + i), uint8_t(200 - i), uint8_t(3 * i)};
}

std::vector<uint8_t> palettePcx(int i)
{
    PcxImage image;
    image.width = 4;
    image.height = 2;
    // The 4 by 2 pixels all hold palette index 6.
    image.pixels.assign(8, 6);
    for (PcxRgb& c : image.palette)
        c = PcxRgb{1, 2, 3};
    // This must follow the filler loop, which would otherwise overwrite the team colour.
    image.palette[6] = teamColor(i);
    return encodePcx(image);
}

// A folder with the palettes named, as the program's current folder while the test runs.
class TeamColors : public ::testing::Test
{
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override
    {
        m_folder.emplace("team_colors");
        ASSERT_TRUE(m_folder->ok());
        m_dir = m_folder->path();
        fs::create_directories(m_dir / "Art" / "Units" / "Palettes");
    }
    void TearDown() override { m_folder.reset(); }
    // The range is half-open: writePalettes(0, 5) makes ntp00.pcx to ntp04.pcx, so two calls can
    // leave a gap at number 5.
    void writePalettes(int from, int to) const
    {
        for (int i = from; i < to; ++i)
        {
            char name[32];
            std::snprintf(name, sizeof name, "ntp%02d.pcx", i);
            const std::vector<uint8_t> bytes = palettePcx(i);
            std::ofstream out(m_dir / "Art" / "Units" / "Palettes" / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    // The message spells the path with backslashes although the files are written through
    // fs::path. The tests compare the full text, so a change of wording in the loader must be
    // repeated here.
    static std::string couldNotOpen(int i)
    {
        char path[64];
        std::snprintf(path, sizeof path, "Art\\Units\\Palettes\\ntp%02d.pcx", i);
        return std::string("ERROR: Could not open file: ") + path +
               ". Check to make sure the editor is run from the folder where Orvantia III was installed.";
    }
    // A failed ASSERT leaves only this helper, so a caller's loop goes on to the next swatch; the
    // text in what tells the failures apart.
    static void expectSwatch(void* handle, const PcxRgb& colour, const std::string& what)
    {
        auto* image = nsCast<NSImage>(static_cast<NSObject*>(handle));
        ASSERT_NE(image, nullptr) << what;
        NSBitmapImageRep* rep = image->firstRepresentation();
        ASSERT_NE(rep, nullptr) << what;
        EXPECT_EQ(rep->pixelsWide(), 32) << what;
        EXPECT_EQ(rep->pixelsHigh(), 10) << what;
        EXPECT_EQ(rep->bitsPerPixel(), 24) << what;
        // The corners stand for the whole area: a fill that stopped a row or column short would
        // miss one of them.
        for (int y : {0, 9})
            for (int x : {0, 31})
            {
                // Rows are stepped by bytesPerRow and not by 32 * 3 = 96, because bitmap rows may
                // be padded. Pixel (31, 9) lies 93 bytes into the tenth row.
                const unsigned char* p = rep->bitmapData() + y * rep->bytesPerRow() + x * 3;
                EXPECT_TRUE(p[0] == colour.red && p[1] == colour.green && p[2] == colour.blue)
                    << what << " at " << x << "," << y;
            }
    }

    // Optional, so that the folder lives from SetUp to TearDown and not as long as the fixture
    // object.
    std::optional<WorkingFolder> m_folder;
    fs::path m_dir;
};
}  // namespace

TEST_F(TeamColors, EveryPaletteGivesASwatchOfItsSixthEntry)
{
    writePalettes(0, 32);
    PlayerDataDocument d;
    EXPECT_TRUE(d.players.Init());
    _IMAGELIST* list = d.players.GetTeamColorPalettes()->GetSafeHandle();
    ASSERT_EQ(ImageList_GetImageCount(list), 32);
    for (int i = 0; i < 32; ++i)
    {
        expectSwatch(ImageList_GetImage(list, i), teamColor(i), "swatch " + std::to_string(i));
        CSprite* palette = d.players.GetTeamColorPalette(i);
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->GetWidth(), 4);
    }

    // Loading again starts a fresh list.
    EXPECT_TRUE(d.players.LoadTeamColorPalettes());
    // Appending to the old list would give 64.
    EXPECT_EQ(ImageList_GetImageCount(d.players.GetTeamColorPalettes()->GetSafeHandle()), 32);
}

TEST_F(TeamColors, AMissingPaletteIsReportedOnceAndEndsTheLoadingButNotTheDocument)
{
    writePalettes(0, 5);
    writePalettes(6, 32);  // present, but after the missing one: not tried
    PlayerDataDocument d;
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(d.players.LoadTeamColorPalettes());
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, couldNotOpen(5));
    }
    EXPECT_EQ(ImageList_GetImageCount(d.players.GetTeamColorPalettes()->GetSafeHandle()), 5);
    {
        // The document's set-up goes on all the same.
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_TRUE(d.players.Init());
        // A new script does the counting, so this alert is Init's own: it loads the palettes again
        // and meets the same gap.
        EXPECT_EQ(alerts.count(), 1u);
    }
    EXPECT_NE(d.players.GetTeamColorPalette(4), nullptr);

    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // Number 5 is the missing file, 6 and 31 are on disk but were not loaded, and 32 and -1 are
    // out of range. At least one of these calls must also trip a check, hence the script that
    // keeps pressing OK.
    for (int i : {5, 6, 31, 32, -1})
        EXPECT_EQ(d.players.GetTeamColorPalette(i), nullptr) << i;
    EXPECT_GE(alerts.checkCount(), 1u);
}

TEST_F(TeamColors, ThePopUpGetsThirtyTwoEntriesAndEmptySwatchesForPalettesNotLoaded)
{
    writePalettes(0, 3);
    PlayerDataDocument d;
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_TRUE(d.players.Init());
    }
    auto* popUp = new NSPopUpButton;
    CComboBoxEx combo;
    combo.Attach(popUp);
    EXPECT_EQ(d.send(SIBMSG_FILLTEAMCOLORCOMBO, FOURCC_LEAD, -1, reinterpret_cast<LPARAM>(&combo)), 1);
    // The pointers are compared, not the contents: the combo shares the players' own list.
    EXPECT_EQ(combo.GetImageList(), d.players.GetTeamColorPalettes());
    ASSERT_EQ(popUp->numberOfItems(), 32);
    for (int i = 0; i < 32; ++i)
    {
        NSObject* image = popUp->itemAtIndex(i)->image();
        if (i < 3)
            expectSwatch(image, teamColor(i), "entry " + std::to_string(i));
        else
            EXPECT_EQ(image, nullptr) << i;
    }
    // Detaching first leaves the wrapper without a pointer to the pop-up once the test gives up
    // its reference.
    combo.Detach();
    popUp->release();

    // Another code is not a team-colour pop-up.
    EXPECT_EQ(d.send(SIBMSG_FILLTEAMCOLORCOMBO, FOURCC_RACE, -1, 0), 0);
}

TEST_F(TeamColors, WithoutAnyPaletteTheListIsEmptyAndThePopUpStillHasItsEntries)
{
    PlayerDataDocument d;
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_TRUE(d.players.Init());
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, couldNotOpen(0));
    }
    EXPECT_EQ(ImageList_GetImageCount(d.players.GetTeamColorPalettes()->GetSafeHandle()), 0);
    auto* popUp = new NSPopUpButton;
    CComboBoxEx combo;
    combo.Attach(popUp);
    // The number of entries does not follow the image count, which is 0 here.
    d.players.FillWithTeamColorPalettes(&combo, TRUE);
    EXPECT_EQ(popUp->numberOfItems(), 32);
    EXPECT_EQ(popUp->itemAtIndex(0)->image(), nullptr);
    combo.Detach();
    popUp->release();
}
