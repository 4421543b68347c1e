#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/pcx.h"
#include "platform/cocoa/nsimage.h"
#include "tests/support/alert_script.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/outside_program.h"
#include "tests/support/pcx_writer.h"
#include "tests/support/working_folder.h"

namespace
{
// A decoded image and its first representation; releases the image at the end.
struct Decoded
{
    NSImage* image = nullptr;
    NSBitmapImageRep* rep() const { return image ? image->firstRepresentation() : nullptr; }
    ~Decoded() { NSRelease(image); }
};

std::vector<uint8_t> headerAndPalette(int width, int height, int bytesPerLine, const std::vector<uint8_t>& encoded)
{
    PcxImage blank;
    blank.width = width;
    blank.height = 0;  // no lines: we append our own encoding
    blank.bytesPerLine = bytesPerLine;
    blank.palette = rampPalette();
    std::vector<uint8_t> file = encodePcx(blank);
    // Fix the height, put the hand-made data between header and marker.
    file[10] = uint8_t((height - 1) & 0xFF);
    file[11] = uint8_t((height - 1) >> 8);
    file.insert(file.begin() + 128, encoded.begin(), encoded.end());
    return file;
}

// Runs of 63 ones: data for nRuns * 63 bytes of lines.
std::vector<uint8_t> runsOf(int nRuns)
{
    std::vector<uint8_t> runs;
    for (int i = 0; i < nRuns; ++i)
        runs.insert(runs.end(), {0xFF, 0x01});
    return runs;
}

// Codes for lines of the given length, drawn at random as art has them: literals, runs of two to
// six, runs of one for values of 0xC0 and above, long runs that go past a line's end, and the odd
// empty run.
std::vector<uint8_t> randomCodes(size_t lineBytes, int height, uint32_t seed)
{
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    std::vector<uint8_t> codes;
    for (size_t made = 0; made < lineBytes * size_t(height);)
    {
        const unsigned kind = next() % 10, value = next() % 256;
        if (kind < 4 && value < 0xC0)
        {
            codes.push_back(uint8_t(value));
            ++made;
            continue;
        }
        const size_t count = kind < 4 ? 1 : kind < 6 ? 2 + next() % 5 : kind < 9 ? next() % 64 : 0;
        codes.insert(codes.end(), {uint8_t(0xC0 | count), uint8_t(value)});
        made += count;
    }
    return codes;
}

// The image the codes describe, read the plain way: every line's bytes one after the other, the
// bytes past the width dropped; nothing when the codes end first.
std::optional<std::vector<uint8_t>> plainReading(const std::vector<uint8_t>& codes, int width, size_t lineBytes,
                                                 int height)
{
    std::vector<uint8_t> lines;
    for (size_t i = 0; lines.size() < lineBytes * size_t(height);)
    {
        if (i >= codes.size() || (codes[i] >= 0xC0 && i + 1 >= codes.size()))
            return std::nullopt;
        if (codes[i] >= 0xC0)
        {
            lines.insert(lines.end(), codes[i] & 0x3F, codes[i + 1]);
            i += 2;
        }
        else
            lines.push_back(codes[i++]);
    }
    std::vector<uint8_t> image;
    for (int y = 0; y < height; ++y)
        image.insert(image.end(), lines.begin() + std::ptrdiff_t(size_t(y) * lineBytes),
                     lines.begin() + std::ptrdiff_t(size_t(y) * lineBytes + size_t(width)));
    return image;
}

uint16_t wordAt(const std::vector<uint8_t>& bytes, int offset)
{
    uint16_t v;
    std::memcpy(&v, bytes.data() + offset, 2);
    return v;
}
}  // namespace

TEST(PcxDecoder, DecodesIndexesThroughThePaletteWithTransparencyAndPadding)
{
    PcxImage source;
    source.width = 127;  // stored with 128 bytes a line: the last byte is padding
    source.height = 3;
    source.palette = rampPalette();
    source.pixels.resize(127 * 3);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = uint8_t(i % 256);
    source.pixels[0] = 254;
    source.pixels[1] = 255;
    source.pixels[2] = 253;
    std::vector<uint8_t> file = encodePcx(source);

    Decoded d{CreateDIB_PCX(file.data(), file.size())};
    ASSERT_NE(d.rep(), nullptr);
    EXPECT_EQ(d.rep()->pixelsWide(), 127);
    EXPECT_EQ(d.rep()->pixelsHigh(), 3);
    EXPECT_EQ(d.rep()->bitsPerPixel(), 32);
    EXPECT_TRUE(d.rep()->hasAlpha());
    EXPECT_EQ(d.rep()->pixelAt(0, 0).alpha, 0);
    EXPECT_EQ(d.rep()->pixelAt(1, 0).alpha, 0);
    EXPECT_EQ(d.rep()->pixelAt(2, 0), (NSPixelRGBA{253, 2, 126, 255}));
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 127; x += 31)
        {
            const uint8_t index = source.pixels[size_t(y * 127 + x)];
            EXPECT_EQ(d.rep()->pixelAt(x, y), (NSPixelRGBA{index, uint8_t(255 - index), uint8_t(index / 2), 255}));
        }
    // The header's words are left in host order for the caller.
    EXPECT_EQ(wordAt(file, 8), 126);
    EXPECT_EQ(wordAt(file, 10), 2);
    EXPECT_EQ(wordAt(file, 66), 128);
}

TEST(PcxDecoder, RunsCountSixBitsAndCarryOverToTheNextLine)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> encoded;
        int expected[3][4];
    };
    const Case cases[] = {
        // Lines of 4 bytes: a run of 4 fives, then 0x3F alone, an empty run (0xC0), then a run
        // of 6 sevens that fills line 2's rest and line 3's start.
        {"into the next line", {0xC4, 0x05, 0x3F, 0xC0, 0x99, 0xC6, 0x07, 0x01}, {{5, 5, 5, 5}, {63, 7, 7, 7}, {7, 7, 7, 1}}},
        // A run of 10 nines: all of lines 1 and 2 and the start of line 3.
        {"over a whole line", {0xCA, 0x09, 0x02, 0x03}, {{9, 9, 9, 9}, {9, 9, 9, 9}, {9, 9, 2, 3}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = headerAndPalette(4, 3, 4, c.encoded);
        Decoded d{CreateDIB_PCX(file.data(), file.size())};
        ASSERT_NE(d.rep(), nullptr);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(d.rep()->pixelAt(x, y).red, c.expected[y][x]) << x << "," << y;
    }
}

// Wide lines are decoded with fewer checks than their last pixels: every layout and every cut of
// the data must still give the plain reading's pixels, or nil where the data ends too early.
TEST(PcxDecoder, WideLinesGiveThePlainReadingOfTheirCodes)
{
    struct Layout
    {
        int width;
        int lineBytes;
        int height;
    };
    const Layout layouts[] = {{64, 64, 6}, {65, 68, 5}, {127, 128, 7}, {130, 130, 1}, {301, 304, 4}, {1024, 1024, 3}};
    uint32_t seed = 7;
    for (const Layout& l : layouts)
    {
        const std::vector<uint8_t> codes = randomCodes(size_t(l.lineBytes), l.height, seed++);
        // The whole data, then cuts: in the middle, the last code's value, the last code.
        std::vector<size_t> cuts = {codes.size(), codes.size() / 2, codes.size() - 1, codes.size() - 2};
        for (size_t cut : cuts)
        {
            SCOPED_TRACE(testing::Message() << l.width << " wide, " << l.lineBytes << " a line, cut at " << cut << " of "
                                            << codes.size());
            const std::vector<uint8_t> kept(codes.begin(), codes.begin() + std::ptrdiff_t(cut));
            const auto expected = plainReading(kept, l.width, size_t(l.lineBytes), l.height);
            std::vector<uint8_t> file = headerAndPalette(l.width, l.height, l.lineBytes, kept);
            testing::internal::CaptureStderr();
            Decoded d{CreateDIB_PCX(file.data(), file.size())};
            testing::internal::GetCapturedStderr();
            ASSERT_EQ(d.rep() != nullptr, expected.has_value());
            if (!expected)
                continue;
            int wrong = 0;
            for (int y = 0; y < l.height; ++y)
                for (int x = 0; x < l.width; ++x)
                {
                    const uint8_t index = (*expected)[size_t(y) * size_t(l.width) + size_t(x)];
                    const NSPixelRGBA pixel = d.rep()->pixelAt(x, y);
                    wrong += pixel.red != index || pixel.alpha != (index >= 254 ? 0 : 255);
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(PcxDecoder, RefusesDamagedFilesWithoutReadingPastThem)
{
    PcxImage good;
    good.width = 8;
    good.height = 4;
    good.pixels.assign(32, 3);
    good.palette = rampPalette();
    const std::vector<uint8_t> valid = encodePcx(good);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"not a pcx", valid});
    cases.back().bytes[0] = 9;
    cases.push_back({"shorter than the header", std::vector<uint8_t>(valid.begin(), valid.begin() + 100)});
    cases.push_back({"no room for the palette", std::vector<uint8_t>(valid.begin(), valid.begin() + 600)});
    cases.push_back({"xmax below xmin", valid});
    cases.back().bytes[4] = 9;
    cases.push_back({"ymax below ymin", valid});
    cases.back().bytes[6] = 5;
    cases.push_back({"no bytes per line", valid});
    cases.back().bytes[66] = 0;
    cases.push_back({"huge image", valid});
    cases.back().bytes[8] = cases.back().bytes[9] = cases.back().bytes[10] = cases.back().bytes[11] = 0xFF;
    {
        // Lines that need more data than the file holds.
        std::vector<uint8_t> truncated = headerAndPalette(8, 4, 8, {0xC8, 0x01, 0xC8, 0x02});
        cases.push_back({"data ends early", truncated});
        // A run byte as the last byte before the palette.
        cases.push_back({"run without value", headerAndPalette(2, 1, 2, {0xC2})});
    }
    for (Case& c : cases)
    {
        // An exact-size heap copy, so a read past the end is caught by the sanitizers.
        std::vector<uint8_t> copy(c.bytes);
        testing::internal::CaptureStderr();
        NSImage* image = CreateDIB_PCX(copy.data(), copy.size());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(image, nullptr) << c.what;
        EXPECT_NE(err.find("Error: pcx"), std::string::npos) << c.what;
        NSRelease(image);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateDIB_PCX(nullptr, 10), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: pcxData is nil!\n");
}

namespace
{
// The process's peak resident memory so far, in KiB.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

TEST(PcxDecoder, HeadersThatTheDataCannotHoldAreRefusedBeforeAllocating)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        uint8_t planes;
        const char* message;
    };
    const std::vector<Case> cases = {
        // 16384 x 4096 from three bytes of data: 256 MiB of image.
        {"huge image, little data", headerAndPalette(16384, 4096, 16384, {0xFF, 0x01, 0x02}), 1,
         "Error: pcx data is too short for the declared image!\n"},
        // Two runs of 63 and a literal give 127 bytes: one short of the line.
        {"one byte more than the data can give", headerAndPalette(127, 1, 128, {0xFF, 0x01, 0xFF, 0x02, 0x03}), 1,
         "Error: pcx data is too short for the declared image!\n"},
        // 65535 bytes a line in 255 planes: a 16 MB line for one pixel.
        {"lines far longer than the width", headerAndPalette(1, 1, 65535, {0x01}), 255,
         "Error: pcx bytes per line do not fit the image width!\n"},
        // One byte a line covers the 6473 lines: 1,103 bytes that declare 265 MB of image.
        {"lines narrower than the image", headerAndPalette(10258, 6473, 1, runsOf(103)), 1,
         "Error: pcx lines are narrower than the image!\n"},
        {"lines narrower in every plane", headerAndPalette(300, 2, 100, runsOf(8)), 2,
         "Error: pcx lines are narrower than the image!\n"},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> copy(c.bytes);
        copy[65] = c.planes;
        const long before = peakKiB();
        testing::internal::CaptureStderr();
        AllocationCounter counted;
        NSImage* image = CreateDIB_PCX(copy.data(), copy.size());
        const size_t nLargest = counted.largest();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.what;
        EXPECT_EQ(image, nullptr) << c.what;
        ASSERT_NE(CreateDIB_PCXFailure(), nullptr);
        EXPECT_EQ(std::string(CreateDIB_PCXFailure()) + "\n", c.message) << c.what;
        EXPECT_LT(nLargest, copy.size()) << c.what << ": memory was set aside before the data was checked";
        EXPECT_LT(peakKiB() - before, 4096) << c.what << ": memory was set aside before the data was checked";
        NSRelease(image);
    }
    // Data that can give exactly the image is decoded, and lines padded to four bytes are taken.
    const std::vector<uint8_t> exact = headerAndPalette(127, 1, 127, {0xFF, 0x01, 0xFF, 0x02, 0x03});
    const std::vector<uint8_t> padded = headerAndPalette(127, 1, 128, {0xFF, 0x01, 0xFF, 0x02, 0xC2, 0x03});
    for (std::vector<uint8_t> file : {exact, padded})
    {
        Decoded d{CreateDIB_PCX(file.data(), file.size())};
        ASSERT_NE(d.rep(), nullptr);
        EXPECT_EQ(CreateDIB_PCXFailure(), nullptr);
        EXPECT_EQ(d.rep()->pixelAt(126, 0).red, 3);
    }
}

TEST(PcxDecoder, MarkerOfRunByteBeforeThePaletteIsReportedButDecoded)
{
    std::vector<uint8_t> file = headerAndPalette(2, 1, 2, {0x01, 0x02});
    file[file.size() - 769] = 0xC0;
    ScriptedAlerts alerts;
    alerts.pressIndex(0);
    testing::internal::CaptureStderr();
    Decoded d{CreateDIB_PCX(file.data(), file.size())};
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(d.rep(), nullptr);
    EXPECT_EQ(alerts.checkCount(), 1u);
    EXPECT_NE(err.find("Assertion failed"), std::string::npos);
}

TEST(PcxSubImage, CutsTheCellCountedFromTheTop)
{
    PcxImage sheet;
    sheet.width = 8;
    sheet.height = 4;
    sheet.palette = rampPalette();
    sheet.pixels.resize(32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            sheet.pixels[size_t(y * 8 + x)] = uint8_t(y * 8 + x);
    std::vector<uint8_t> file = encodePcx(sheet);
    Decoded whole{CreateDIB_PCX(file.data(), file.size())};
    ASSERT_NE(whole.rep(), nullptr);

    // The second 4x2 cell of the top row.
    Decoded cell{CreateDIB_SubImage(whole.image, 4, 0, 4, 2)};
    ASSERT_NE(cell.rep(), nullptr);
    EXPECT_EQ(cell.image->size(), NSMakeSize(4, 2));
    EXPECT_EQ(cell.rep()->pixelAt(0, 0).red, 4);
    EXPECT_EQ(cell.rep()->pixelAt(3, 1).red, 15);

    testing::internal::CaptureStderr();
    EXPECT_EQ(CreateDIB_SubImage(nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: source bitmap is nil!\n");
}

namespace
{
std::vector<uint8_t> readAll(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb"))
    {
        int c;
        while ((c = std::fgetc(f)) != EOF)
            bytes.push_back(uint8_t(c));
        std::fclose(f);
    }
    return bytes;
}
}  // namespace

namespace
{
// Sets PATH while it lives.
struct ScopedPath
{
    std::string previous;
    explicit ScopedPath(const std::string& value)
    {
        const char* p = std::getenv("PATH");
        previous = p ? p : "";
        setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", previous.c_str(), 1); }
};

// A program of another kind, named as ImageMagick's: it says something else and fails.
void writeFakeConvert(const std::string& folder)
{
    const std::string file = folder + "/convert";
    std::ofstream(file) << "#!/bin/sh\necho 'convert: a converter of another kind'\nexit 3\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// ImageMagick's 8-bit palette PCX, decoded and compared with ImageMagick's own RGB reading.
void crossCheckWithImageMagick()
{
    const FoundProgram convert = findImageMagickConvert();
    ASSERT_TRUE(convert.found()) << convert.error;
    std::printf("cross-check with %s (%s)\n", convert.path.c_str(), convert.identity.c_str());
    TestFolder dir("orv3pcx");
    ASSERT_TRUE(dir.ok());
    const std::string pcx = dir.path().string() + "/a.pcx";
    const std::string rgb = dir.path().string() + "/a.rgb";
    const ProgramRun write =
        runProgram(convert.path, {"-size", "37x9", "gradient:red-blue", "-type", "Palette", "-colors", "200", "PCX:" + pcx});
    ASSERT_EQ(write.status, 0) << convert.path << ": " << write.output;
    const ProgramRun read = runProgram(convert.path, {pcx, "-depth", "8", "RGB:" + rgb});
    ASSERT_EQ(read.status, 0) << convert.path << ": " << read.output;
    std::vector<uint8_t> file = readAll(pcx);
    const std::vector<uint8_t> pixels = readAll(rgb);
    ASSERT_EQ(pixels.size(), 37u * 9u * 3u);

    Decoded d{CreateDIB_PCX(file.data(), file.size())};
    ASSERT_NE(d.rep(), nullptr);
    ASSERT_EQ(d.rep()->pixelsWide(), 37);
    ASSERT_EQ(d.rep()->pixelsHigh(), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 37; ++x)
        {
            const size_t i = size_t(y * 37 + x) * 3;
            const NSPixelRGBA p = d.rep()->pixelAt(x, y);
            ASSERT_EQ((NSPixelRGBA{p.red, p.green, p.blue, 0}),
                      (NSPixelRGBA{pixels[i], pixels[i + 1], pixels[i + 2], 0}))
                << x << "," << y;
        }
}
}  // namespace

// Files from another writer. ImageMagick is installed by scripts/setup: its absence fails the test.
TEST(PcxDecoder, ReadsFilesWrittenByImageMagick)
{
    crossCheckWithImageMagick();
}

// A fresh machine may have another program named convert first in the PATH.
TEST(PcxDecoder, CrossCheckPassesOverAnotherConvertFirstInThePath)
{
    TestFolder fake("orv3pcx");
    ASSERT_TRUE(fake.ok());
    writeFakeConvert(fake.path().string());
    const char* path = std::getenv("PATH");
    ScopedPath scoped(fake.path().string() + ":" + (path ? path : "/usr/bin:/bin"));
    const FoundProgram convert = findImageMagickConvert();
    if (convert.found())
        EXPECT_NE(convert.path, fake.path().string() + "/convert");
    else  // then the message names the impostor and what it said
        EXPECT_NE(convert.error.find(fake.path().string() + "/convert: not ImageMagick's convert (exit status 3, printed "
                                     "\"convert: a converter of another kind\")"),
                  std::string::npos)
            << convert.error;
    crossCheckWithImageMagick();
}

TEST(PcxDecoder, AMissingOrWrongImageMagickIsNamedInTheFailure)
{
    TestFolder fake("orv3pcx");
    ASSERT_TRUE(fake.ok());
    writeFakeConvert(fake.path().string());
    ProgramIdentity id = imageMagickConvert();
    id.packagePaths = {fake.path().string() + "/no-such-convert"};
    {
        ScopedPath scoped(fake.path().string());
        const FoundProgram convert = findProgram(id);
        EXPECT_FALSE(convert.found());
        EXPECT_EQ(convert.error,
                  "ImageMagick's convert was not found: no candidate answered 'convert -version' with a line beginning "
                  "\"Version: ImageMagick \".\n  " +
                      fake.path().string() + "/no-such-convert: not there\n  " + fake.path().string() +
                      "/convert: not ImageMagick's convert (exit status 3, printed \"convert: a converter of another "
                      "kind\")\nscripts/setup installs it (Debian package imagemagick).");
    }
    {
        ScopedPath scoped(fake.path().string() + "/empty");
        const FoundProgram convert = findProgram(id);
        EXPECT_FALSE(convert.found());
        EXPECT_NE(convert.error.find("no-such-convert: not there\n  no other convert in the PATH (" + fake.path().string() +
                                     "/empty)"),
                  std::string::npos)
            << convert.error;
    }
}
