// The framing every part's section shares: the tag and count, the count checked against the
// bytes left, records skipped by their lengths, and why a broken framing is refused.
#include "framework/core/section_framing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "framework/core/stdio_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(n >> (8 * i)));
}

// A CStdioFile over a temporary stream holding the bytes, at its start.
class BytesFile : public CStdioFile
{
public:
    explicit BytesFile(const Bytes& bytes = {})
    {
        m_pStream = std::tmpfile();
        m_bStreamCloseOnDelete = TRUE;
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), m_pStream);
        std::rewind(m_pStream);
    }
    long position() const { return std::ftell(m_pStream); }
    Bytes all() const
    {
        std::fflush(m_pStream);
        std::rewind(m_pStream);
        Bytes b;
        for (int c; (c = std::fgetc(m_pStream)) != EOF;)
            b.push_back(uint8_t(c));
        return b;
    }
};

const uint32_t kTag = 'A' | 'B' << 8 | 'C' << 16 | 'D' << 24;

// Records of the given payload sizes, each behind its length word.
Bytes records(const std::vector<uint32_t>& sizes)
{
    Bytes b;
    for (uint32_t n : sizes)
    {
        put32(b, n);
        b.insert(b.end(), n, uint8_t(0xAB));
    }
    return b;
}

TEST(SectionFramingTest, AHeaderWrittenIsReadBackAndThePeekLeavesThePosition)
{
    BytesFile file;
    ASSERT_TRUE(SectionWriteHeader(file, kTag, -7));
    EXPECT_EQ(file.all(), (Bytes{'A', 'B', 'C', 'D', 0xF9, 0xFF, 0xFF, 0xFF}));

    std::rewind(file.m_pStream);
    uint32_t dwTag = 0;
    ASSERT_TRUE(SectionPeekTag(file, dwTag));
    EXPECT_EQ(dwTag, kTag);
    EXPECT_EQ(file.position(), 0);
    int32_t nCount = 0;
    EXPECT_EQ(SectionReadHeader(file, dwTag, nCount), SECTIONFAULT_NONE);
    EXPECT_EQ(nCount, -7);
    EXPECT_EQ(file.position(), 8);
}

TEST(SectionFramingTest, AFileThatEndsInsideTheTagOrCountIsCutShort)
{
    for (size_t n : {0u, 3u, 4u, 7u})
    {
        SCOPED_TRACE(n);
        Bytes b = {'A', 'B', 'C', 'D', 1, 0, 0, 0};
        b.resize(n);
        BytesFile file(b);
        uint32_t dwTag = 0;
        EXPECT_EQ(SectionPeekTag(file, dwTag), n >= 4);
        EXPECT_EQ(file.position(), 0);
        int32_t nCount = 0;
        EXPECT_EQ(SectionReadHeader(file, dwTag, nCount), SECTIONFAULT_CUT_SHORT);
    }
}

TEST(SectionFramingTest, ACountIsCheckedAgainstTheBytesLeft)
{
    // Eight bytes after the count: room for two empty records at most.
    struct Case { int32_t nCount; ESectionFault eFault; };
    const Case kCases[] = {
        {0, SECTIONFAULT_NONE},
        {2, SECTIONFAULT_NONE},
        {3, SECTIONFAULT_COUNT_PAST_END},
        {0x7FFFFFFF, SECTIONFAULT_COUNT_PAST_END},
        {-1, SECTIONFAULT_NEGATIVE_COUNT},
        {int32_t(0x80000000), SECTIONFAULT_NEGATIVE_COUNT},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.nCount);
        BytesFile file(records({0, 0}));
        EXPECT_EQ(SectionCheckCount(file, c.nCount), c.eFault);
        EXPECT_EQ(file.position(), 0);
    }
}

TEST(SectionFramingTest, RecordsAreSkippedByTheirLengthsAndNeverPastTheEnd)
{
    const Bytes three = records({5, 0, 12});
    {
        BytesFile file(three);
        EXPECT_EQ(SectionSkipRecords(file, 3), SECTIONFAULT_NONE);
        EXPECT_EQ(file.position(), long(three.size()));
    }
    for (int32_t n : {0, -4})
    {
        BytesFile file(three);
        EXPECT_EQ(SectionSkipRecords(file, n), SECTIONFAULT_NONE);
        EXPECT_EQ(file.position(), 0);
    }
    // One record more than there are, a length past the end, a length word cut in two.
    Bytes pastEnd = records({5});
    put32(pastEnd, 100);
    pastEnd.insert(pastEnd.end(), 99, 0);
    Bytes cutWord = records({5});
    cutWord.insert(cutWord.end(), {1, 0});
    for (const auto& [what, bytes, n] : {std::tuple{"one more", three, 4}, std::tuple{"length past the end", pastEnd, 2},
                                         std::tuple{"length word cut", cutWord, 2}})
    {
        SCOPED_TRACE(what);
        BytesFile file(bytes);
        EXPECT_EQ(SectionSkipRecords(file, n), SECTIONFAULT_CUT_SHORT);
    }
}

}  // namespace
