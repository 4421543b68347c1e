#include "framework/core/stream_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

std::vector<unsigned char> numbered(size_t n)
{
    std::vector<unsigned char> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + i / 256);
    return bytes;
}

FILE* streamOver(const std::vector<unsigned char>& bytes, char* pBuffer, size_t nBuffer)
{
    FILE* pf = std::tmpfile();
    if (pf == nullptr)
        return nullptr;
    std::fwrite(bytes.data(), 1, bytes.size(), pf);
    std::fflush(pf);
    std::rewind(pf);
    // A small buffer, so that many reads straddle its end.
    std::setvbuf(pf, pBuffer, _IOFBF, nBuffer);
    return pf;
}

}  // namespace

// Reads of every small size, across the buffer's edges, between seeks and after writes, give
// the bytes, positions and end-of-file mark of fread.
TEST(StreamRead, ReadsAsFreadAcrossTheBufferSeeksAndWrites)
{
    const std::vector<unsigned char> bytes = numbered(1000);
    char buffer[16];
    FILE* pf = streamOver(bytes, buffer, sizeof buffer);
    ASSERT_NE(pf, nullptr);

    size_t nPos = 0;
    size_t nSize = 0;
    while (nPos < bytes.size())
    {
        nSize = nSize % 23 + 1;
        unsigned char got[32] = {};
        const size_t nExpected = std::min(nSize, bytes.size() - nPos);
        ASSERT_EQ(StreamRead(got, nExpected, pf), nExpected) << "at " << nPos;
        ASSERT_EQ(std::vector<unsigned char>(got, got + nExpected),
                  std::vector<unsigned char>(bytes.begin() + long(nPos), bytes.begin() + long(nPos + nExpected)))
            << "at " << nPos;
        nPos += nExpected;
        ASSERT_EQ(std::ftell(pf), long(nPos));
        // Now and then back a little, as a record reader that gives back what it read ahead.
        if (nPos % 5 == 0 && nPos > 3 && nPos < bytes.size())
        {
            ASSERT_EQ(std::fseek(pf, -3, SEEK_CUR), 0);
            nPos -= 3;
        }
    }
    // A read that finds the end short, as fread does: the bytes there are, and the mark.
    EXPECT_EQ(std::feof(pf), 0);
    ASSERT_EQ(std::fseek(pf, -2, SEEK_END), 0);
    unsigned char more[4] = {};
    EXPECT_EQ(StreamRead(more, 4, pf), 2u);
    EXPECT_EQ(more[1], bytes.back());
    EXPECT_NE(std::feof(pf), 0);
    EXPECT_EQ(StreamRead(more, 0, pf), 0u);

    // After a write the stream holds no input for the fast path; the read goes by fread.
    ASSERT_EQ(std::fseek(pf, 10, SEEK_SET), 0);
    ASSERT_EQ(std::fputc(0x42, pf), 0x42);
    ASSERT_EQ(std::fseek(pf, 10, SEEK_SET), 0);
    unsigned char two[2];
    ASSERT_EQ(StreamRead(two, 2, pf), 2u);
    EXPECT_EQ(two[0], 0x42);
    EXPECT_EQ(two[1], bytes[11]);
    std::fclose(pf);
}
