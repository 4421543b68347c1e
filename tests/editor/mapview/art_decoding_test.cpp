// Art files decoded ahead on several threads: the same pictures, failures and checks as files
// decoded one by one as their sheets load.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/mapview/art_decoding.h"
#include "editor/mapview/sprite_pcx.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/pcx_indices.h"
#include "tests/support/alert_script.h"
#include "tests/support/pcx_writer.h"

namespace
{
// The seed sets both the run length and the starting value, so the pictures differ in how well
// they pack. Seed 0 changes value at each pixel (0, 7, 14...), while seed 3 repeats each value
// four times (3, 3, 3, 3, 10...). Values wrap at 256.
std::vector<uint8_t> picture(int width, int height, int seed)
{
    PcxImage image;
    image.width = width;
    image.height = height;
    image.palette = rampPalette();
    image.pixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = uint8_t((i / size_t(1 + seed % 5)) * 7 + size_t(seed));
    return encodePcx(image);
}

// One art file and what loading it must raise. A failed check counts in both numbers, so answers
// minus checks is the number of plain alerts.
struct Entry
{
    const char* what;
    std::vector<uint8_t> bytes;
    bool bRead = true;
    int checks = 0;   // failed checks its load raises
    int answers = 0;  // alerts and checks its load raises
};

std::vector<Entry> entries()
{
    std::vector<Entry> list;
    for (int i = 0; i < 12; ++i)
        list.push_back({"picture", picture(40 + 13 * i, 20 + 7 * i, i)});
    list.push_back({"cut short", picture(64, 32, 3)});
    // Keeps the first 200 bytes, which are the 128-byte header and 72 bytes of line data, and the
    // last 769, which are the palette marker and 256 three-byte colours. The palette is still
    // found, but the lines run out early. No answers are set, because this load fails without an
    // alert.
    list.back().bytes.erase(list.back().bytes.begin() + 200, list.back().bytes.end() - 769);
    list.push_back({"not a picture", std::vector<uint8_t>(900, 0x55)});
    list.push_back({"run byte at the marker", picture(16, 4, 1)});
    // Overwrites the palette marker, 769 bytes from the end, with 0xC0: a byte whose top two bits
    // mark a run, here with a count of zero.
    list.back().bytes[list.back().bytes.size() - 769] = 0xC0;
    list.back().checks = 1;
    list.back().answers = 1;
    list.push_back({"unread", picture(8, 8, 2)});
    list.back().bRead = false;
    list.back().answers = 1;
    list.push_back({"empty", {}});
    list.back().answers = 1;
    return list;
}

// Builds a fresh file in the state it has after reading and before decoding. The buffer has one
// byte more than the data, but nLength keeps the true length.
CDecodedArtFile fileOf(const Entry& e)
{
    CDecodedArtFile file;
    file.strPath = e.what;
    file.bRead = e.bRead;
    file.nLength = e.bytes.size();
    file.pBytes.reset(new unsigned char[e.bytes.size() + 1]);
    if (!e.bytes.empty())  // an empty file's vector may hold no storage at all
        std::memcpy(file.pBytes.get(), e.bytes.data(), e.bytes.size());
    return file;
}
}  // namespace

TEST(ArtDecoding, FilesDecodedOnSeveralThreadsAreThoseDecodedOneByOne)
{
    const std::vector<Entry> list = entries();
    std::vector<CDecodedArtFile> files;
    for (const Entry& e : list)
        files.push_back(fileOf(e));
    // Seventeen files are decoded in one call. The results are matched to the entries by index, so
    // each must stay in its place.
    DecodeArtFiles(files, 4);
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(list[i].what);
        const CDecodedArtFile& file = files[i];
        if (!list[i].bRead || list[i].bytes.empty())
        {
            EXPECT_FALSE(file.bDecoded);
            continue;
        }
        // bDecoded is set for damaged files too. It says that decoding was tried, and pszFailure
        // says how it ended.
        ASSERT_TRUE(file.bDecoded);
        PCXIndexedImage alone;
        bool bMarker = false;
        const char* pszFailure = DecodePCXIndicesQuietly(list[i].bytes.data(), list[i].bytes.size(), alone, bMarker);
        // A null failure becomes an empty string, since std::string cannot be built from null. The
        // texts are compared, not the pointers.
        EXPECT_EQ(std::string(file.pszFailure ? file.pszFailure : ""), std::string(pszFailure ? pszFailure : ""));
        EXPECT_EQ(file.bRunByteAtMarker, bMarker);
        if (pszFailure)
            continue;
        // These three assertions stop the test before memcmp reads through a null picture or past
        // the end of a smaller one.
        ASSERT_NE(file.pImage, nullptr);
        ASSERT_EQ(file.pImage->width, alone.width);
        ASSERT_EQ(file.pImage->height, alone.height);
        EXPECT_EQ(std::memcmp(file.pImage->indices.get(), alone.indices.get(), size_t(alone.width) * size_t(alone.height)), 0);
        EXPECT_EQ(std::memcmp(file.pImage->colours, alone.colours, sizeof alone.colours), 0);
    }
}

// A sheet loaded from a file decoded ahead is the sheet its own load makes, with the same alerts,
// failures and checks.
TEST(ArtDecoding, SheetsFromFilesDecodedAheadAreThoseTheirOwnLoadsMake)
{
    const std::vector<Entry> list = entries();
    std::vector<CDecodedArtFile> files;
    for (const Entry& e : list)
        files.push_back(fileOf(e));
    DecodeArtFiles(files, 3);
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(list[i].what);
        CSpritePCX ahead, own;
        std::vector<std::string> aheadAlerts, ownAlerts;
        unsigned aheadChecks = 0, ownChecks = 0;
        // The load from the decoded file goes first, so it is the one that shows a check's alert.
        for (bool bAhead : {true, false})
        {
            ScriptedAlerts alerts;
            // A check's alert is shown once per place in the program: the second load's is not.
            for (int k = 0; k < list[i].answers - (bAhead ? 0 : list[i].checks); ++k)
                alerts.pressIndex(0);
            // The count runs on through the whole program, so each load is measured by the
            // difference.
            const unsigned checksBefore = AfxFailedCheckCount();
            testing::internal::CaptureStderr();
            if (bAhead)
                ahead.LoadDecoded(files[i]);
            else
            {
                // The sheet's own load gets new bytes made from the entry, so it does not depend
                // on what the first load did with files[i].
                CDecodedArtFile copy = fileOf(list[i]);
                own.LoadFileBytes(copy.strPath, copy.bRead, copy.pBytes.get(), copy.nLength);
            }
            testing::internal::GetCapturedStderr();
            (bAhead ? aheadChecks : ownChecks) = AfxFailedCheckCount() - checksBefore;
            for (size_t k = 0; k < alerts.count(); ++k)
                if (!alerts[k].isCheck())
                    (bAhead ? aheadAlerts : ownAlerts).push_back(alerts[k].message);
        }
        EXPECT_EQ(aheadChecks, unsigned(list[i].checks));
        EXPECT_EQ(ownChecks, aheadChecks);
        EXPECT_EQ(aheadAlerts, ownAlerts);
        // Ties the alerts to the table: the unread file gives 1 alert + 0 checks, the run byte at
        // the marker 0 alerts + 1 check.
        EXPECT_EQ(ownAlerts.size() + ownChecks, size_t(list[i].answers));
        EXPECT_EQ(ahead.IsValid(), own.IsValid());
        EXPECT_EQ(std::string(ahead.GetFailure()), std::string(own.GetFailure()));
        // A sheet that failed has no pixels to compare; its failure text was compared above.
        if (!own.IsValid())
            continue;
        EXPECT_EQ(ahead.GetWidth(), own.GetWidth());
        EXPECT_EQ(ahead.GetHeight(), own.GetHeight());
        EXPECT_EQ(std::memcmp(ahead.GetColorTable(), own.GetColorTable(), 256 * sizeof(tagRGBQUAD)), 0);
        ASSERT_NE(ahead.GetIndexedImage(), nullptr);
        EXPECT_EQ(std::memcmp(ahead.GetIndexedImage()->indices.get(), own.GetIndexedImage()->indices.get(),
                              size_t(own.GetWidth()) * size_t(own.GetHeight())),
                  0);
    }
}
