/*
 * Runs CArchive against a file kept in memory and, in two tests, against real paths, and compares
 * the stored bytes, the loaded values and the causes of thrown exceptions. The in-memory file logs
 * write sizes and exposes its position, so the tests can also see when the archive touches the
 * file, not just what ends up in it. Where a test both stores and loads, the storing archive lives
 * in an inner scope, because its last bytes reach the file at Close or at destruction. The file
 * object is declared before the archive that uses it, so it outlives the archive's destructor.
 */
#include "framework/core/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include "framework/core/carray.h"
#include "framework/core/file.h"
#include "tests/support/alert_script.h"

namespace {

// A file in memory that records the size of every write, and may end early on reads.
class CMemoryFile : public CFile {
public:
    std::vector<BYTE> bytes;
    std::vector<UINT> writes;
    ULONGLONG pos = 0;

    UINT Read(void* lpBuf, UINT nCount) override
    {
        // Comparing before subtracting keeps the unsigned difference from wrapping when a seek has
        // left pos beyond the end; the read then gives 0 bytes. With 3 bytes stored and pos at 2,
        // a request for 128 gives 1.
        const size_t n = std::min<size_t>(nCount, bytes.size() > pos ? bytes.size() - pos : 0);
        std::copy_n(bytes.begin() + static_cast<long>(pos), n, static_cast<BYTE*>(lpBuf));
        pos += n;
        return static_cast<UINT>(n);
    }
    void Write(const void* lpBuf, UINT nCount) override
    {
        // One entry per call, so a test can see how the archive split its data.
        writes.push_back(nCount);
        const BYTE* p = static_cast<const BYTE*>(lpBuf);
        // Grows just when the write runs past the end, so a write after a seek back overwrites in
        // place and keeps the bytes behind it.
        if (bytes.size() < pos + nCount)
            bytes.resize(pos + nCount);
        std::copy_n(p, nCount, bytes.begin() + static_cast<long>(pos));
        pos += nCount;
    }
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override
    {
        // The sum is signed, so a negative offset moves back: from 128, an offset of -126 relative
        // to current gives 2. Anything other than begin or current counts from the end.
        const LONGLONG base = nFrom == begin ? 0 : nFrom == current ? static_cast<LONGLONG>(pos) : static_cast<LONGLONG>(bytes.size());
        pos = static_cast<ULONGLONG>(base + lOff);
        return pos;
    }
    ULONGLONG GetPosition() const override { return pos; }
    CString GetFilePath() const override { return "memory.bin"; }
};

// Builds test data in which a swapped or repeated block shows. The term i * 7 alone repeats after
// 256 bytes; i / 251 shifts later stretches, so byte 0 is 0 but byte 256 is 1.
std::vector<BYTE> Pattern(size_t n)
{
    std::vector<BYTE> v(n);
    for (size_t i = 0; i < n; i++)
        v[i] = static_cast<BYTE>(i * 7 + i / 251);
    return v;
}

TEST(Archive, LargeWriteGoesStraightToTheFile)
{
    CMemoryFile file;
    const std::vector<BYTE> data = Pattern(10000);
    {
        CArchive ar(&file, CArchive::store, 4096);
        ar.Write(data.data(), static_cast<UINT>(data.size()));
        // 10000 bytes are two full buffers of 4096 and a rest of 1808. The full ones must be in
        // the file as soon as Write returns, while the rest waits in the buffer for Close.
        EXPECT_EQ((std::vector<UINT>{4096, 4096}), file.writes);
        EXPECT_EQ(1808, ar.GetBufferedCount());
        ar.Close();
        EXPECT_EQ((std::vector<UINT>{4096, 4096, 1808}), file.writes);
        // Close also detaches the archive from its file, so the destructor at the end of the scope
        // has nothing left to write.
        EXPECT_EQ(nullptr, ar.GetFile());
    }
    EXPECT_EQ(data, file.bytes);
}

TEST(Archive, ValuesAndCountsAreBigEndian)
{
    CMemoryFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<WORD>(0x1234) << static_cast<DWORD>(0xA1B2C3D4u);
        // A count below 65535 takes one WORD. The WORD 0xFFFF announces a DWORD, so 65535 itself
        // already needs the long form: FF FF, then 00 00 FF FF. The three counts sit on both sides
        // of that switch.
        ar.WriteCount(65534);
        ar.WriteCount(65535);
        ar.WriteCount(65536);
    }  // mode 0: the destructor flushes
    const std::vector<BYTE> expected = {0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 0xFF, 0xFE, 0xFF, 0xFF,
                                        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x00};
    EXPECT_EQ(expected, file.bytes);

    // The loading archive starts at the file's current position, which the writes left at the end.
    file.pos = 0;
    CArchive ar(&file, CArchive::load);
    WORD w = 0;
    DWORD dw = 0;
    ar >> w >> dw;
    EXPECT_EQ(0x1234, w);
    EXPECT_EQ(0xA1B2C3D4u, dw);
    EXPECT_EQ(65534u, ar.ReadCount());
    EXPECT_EQ(65535u, ar.ReadCount());
    EXPECT_EQ(65536u, ar.ReadCount());
}

TEST(Archive, ReadingPastTheEndThrowsEndOfFile)
{
    CMemoryFile file;
    file.bytes = {1, 2, 3};
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    WORD w = 0;
    ar >> w;
    EXPECT_EQ(0x0102, w);
    int cause = -1;
    testing::internal::CaptureStdout();
    try {
        // One byte is left of the three, too few for a WORD, so the operator throws instead of
        // giving half a value.
        ar >> w;
    } catch (CException* e) {
        // For another class of exception the cause stays -1 and the comparison below fails, rather
        // than the cast reading a field that is not there.
        if (e->IsKindOf(RUNTIME_CLASS(CArchiveException)))
            cause = static_cast<CArchiveException*>(e)->m_cause;
        // Framework exceptions are caught by pointer and released through Delete, which also suits
        // those not made with new.
        e->Delete();
    }
    EXPECT_EQ("CArchive exception: endOfFile.\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(CArchiveException::endOfFile, cause);

    // Read reports the end by a short count instead.
    file.pos = 0;
    CArchive again(&file, CArchive::load);
    BYTE buffer[8] = {};
    EXPECT_EQ(3u, again.Read(buffer, sizeof buffer));
    EXPECT_EQ(0u, again.Read(buffer, sizeof buffer));
}

TEST(Archive, BufferSizeAndFlushOnDestruction)
{
    CMemoryFile file;
    BYTE callerBuffer[16];
    {
        CArchive ar(&file, CArchive::store, 16, callerBuffer);
        // The requested 16 is raised to 128. Working with 128 bytes in the caller's 16-byte array
        // would overrun it, so the archive has to bring its own.
        EXPECT_EQ(128, ar.GetBufferSize());  // and the caller's buffer is not used
        ar << static_cast<WORD>(7);
    }
    EXPECT_EQ(2u, file.bytes.size());
    {
        // With this flag, destruction without Close discards what is buffered, so the file stays
        // at the two bytes of the first archive.
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << static_cast<WORD>(8);
    }  // dropped
    EXPECT_EQ(2u, file.bytes.size());
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<WORD>(9);
        // After Abort the destructor writes nothing either, even without the flag.
        ar.Abort();
    }
    EXPECT_EQ(2u, file.bytes.size());

    // A caller's buffer of enough size is used as it is.
    std::vector<BYTE> own(256, 0);
    {
        CArchive ar(&file, CArchive::store, 256, own.data());
        ar << static_cast<WORD>(0xBEEF);
        // The bytes are visible here before any flush, high byte first.
        EXPECT_EQ(0xBE, own[0]);
        EXPECT_EQ(0xEF, own[1]);
    }
}

TEST(Archive, ReadsAcrossBufferBoundaries)
{
    CMemoryFile file;
    file.bytes = Pattern(1000);
    CArchive ar(&file, CArchive::load, 128);
    std::vector<BYTE> got(1000);
    UINT total = 0;
    // The chunks add up to 1000 and meet the 128-byte buffer in different ways: 1 and 127 end
    // exactly on its edge, 2 starts a new one, 129 is one byte more than a buffer, and 300 and 436
    // span several.
    for (UINT chunk : {1u, 127u, 2u, 300u, 5u, 129u, 436u}) {
        EXPECT_EQ(chunk, ar.Read(got.data() + total, chunk));
        total += chunk;
    }
    EXPECT_EQ(1000u, total);
    EXPECT_EQ(file.bytes, got);
    BYTE b;
    EXPECT_EQ(0u, ar.Read(&b, 1));
}

TEST(Archive, LoadingFlushSeeksBackOverUnreadBytes)
{
    CMemoryFile file;
    file.bytes = Pattern(300);
    CArchive ar(&file, CArchive::load, 128);
    WORD w;
    ar >> w;
    EXPECT_EQ(128u, file.pos);  // one buffer read ahead
    // Two of the 128 bytes were used, so Flush has to move the file back by 126, to where the next
    // reader should go on.
    ar.Flush();
    EXPECT_EQ(2u, file.pos);
    ar.Close();
}

TEST(Archive, FillBufferNeverReadsPastItsBuffer)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CMemoryFile file;
    file.bytes = Pattern(1000);
    CArchive ar(&file, CArchive::load, 128);
    int cause = -1;
    testing::internal::CaptureStdout();
    try {
        // 500 bytes cannot fit the 128-byte buffer. The request is expected to fail a check, whose
        // alert the script answers with OK, and then to throw.
        ar.FillBuffer(500);
    } catch (CException* e) {
        if (e->IsKindOf(RUNTIME_CLASS(CArchiveException)))
            cause = static_cast<CArchiveException*>(e)->m_cause;
        e->Delete();
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(CArchiveException::generic, cause);
    EXPECT_GE(alerts.checkCount(), 1u);
}

TEST(Archive, RoundTripThroughARealFile)
{
    char path[] = "/tmp/orv3_archive_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // mkstemp leaves the file open; the test needs just the unique name, as CFile opens the path
    // itself.
    close(fd);
    const std::vector<BYTE> data = Pattern(9000);
    testing::internal::CaptureStderr();
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
        EXPECT_STREQ(path, ar.m_strFileName);
        EXPECT_TRUE(ar.IsStoring());
        EXPECT_EQ(&file, ar.GetFile());
        ar << static_cast<WORD>(0xCAFE);
        ar.WriteCount(70000);
        ar.Write(data.data(), static_cast<UINT>(data.size()));
        ar << static_cast<DWORD>(42);
        CArray<int, int> ints;
        for (int i = 0; i < 5; i++)
            ints.SetAtGrow(i, i * i);
        ints.Serialize(ar);
        // The archive closes first, since its last buffered bytes still need an open file. Because
        // of bNoFlushOnDelete they would be lost without this call.
        ar.Close();
        file.Close();
    }
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeRead));
        // In order: the WORD, the count 70000 in its long form, the pattern, the DWORD, then the
        // array as a short count and five ints of 4 bytes, 9034 in all.
        EXPECT_EQ(2u + 6u + 9000u + 4u + 2u + 20u, file.GetLength());
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
        EXPECT_TRUE(ar.IsLoading());
        WORD w = 0;
        ar >> w;
        EXPECT_EQ(0xCAFE, w);
        EXPECT_EQ(70000u, ar.ReadCount());
        std::vector<BYTE> got(data.size());
        EXPECT_EQ(data.size(), ar.Read(got.data(), static_cast<UINT>(got.size())));
        EXPECT_EQ(data, got);
        DWORD dw = 0;
        ar >> dw;
        EXPECT_EQ(42u, dw);
        CArray<int, int> ints;
        ints.Serialize(ar);
        ASSERT_EQ(5, ints.GetSize());
        EXPECT_EQ(16, ints[4]);
        ar.Close();
    }
    testing::internal::GetCapturedStderr();
    remove(path);
}

TEST(Archive, ShortWriteOfTheFileReachesTheCaller)
{
    testing::internal::CaptureStderr();
    CFile file;
    // On Linux a write to this device fails as if the disk were full, which gives a real write
    // error without filling anything.
    ASSERT_TRUE(file.Open("/dev/full", CFile::modeCreate | CFile::modeWrite));
    testing::internal::GetCapturedStderr();
    const std::vector<BYTE> data = Pattern(1 << 16);
    int cause = -1;
    testing::internal::CaptureStdout();
    {
        CArchive ar(&file, CArchive::store);
        // Both calls are inside the try because the failure may surface in either, depending on
        // how much Write passes on at once.
        try {
            ar.Write(data.data(), static_cast<UINT>(data.size()));
            ar.Close();
        } catch (CException* e) {
            if (e->IsKindOf(RUNTIME_CLASS(CFileException)))
                cause = static_cast<CFileException*>(e)->m_cause;
            e->Delete();
        }
    }  // the destructor meets the failure again and must not throw
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(CFileException::diskFull, cause);
    // Abort closes the file without throwing, which suits a file whose writes have failed.
    file.Abort();
}

TEST(Archive, ALoadedCountBeyondTheFileIsRefusedBeforeAnyAllocation)
{
    struct Case {
        DWORD count;    // as the file claims it
        size_t stored;  // int elements that really follow
        int cause;      // -1: loads
    } cases[] = {
        {3, 3, -1},
        {3, 2, CArchiveException::endOfFile},
        {1000000, 2, CArchiveException::endOfFile},
        {0x7FFFFFFF, 0, CArchiveException::badIndex},  // more bytes than one read can carry
    };
    for (const Case& c : cases) {
        CMemoryFile file;
        {
            // Builds by hand what an array would store, a count followed by raw elements, so that
            // the count can disagree with the data.
            CArchive ar(&file, CArchive::store);
            ar.WriteCount(c.count);
            const std::vector<BYTE> elements(c.stored * sizeof(int), 1);
            ar.Write(elements.data(), static_cast<UINT>(elements.size()));
        }
        file.pos = 0;
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        CArray<int, int> ints;
        int cause = -1;
        testing::internal::CaptureStdout();
        try {
            ints.Serialize(ar);
        } catch (CException* e) {
            if (e->IsKindOf(RUNTIME_CLASS(CArchiveException)))
                cause = static_cast<CArchiveException*>(e)->m_cause;
            e->Delete();
        }
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.cause, cause) << c.count;
        if (c.cause == -1) {
            ASSERT_EQ(static_cast<int>(c.count), ints.GetSize());
            // With each byte set to 1 the int reads the same in either byte order.
            EXPECT_EQ(0x01010101, ints[2]);
        } else {
            EXPECT_EQ(0, ints.GetMaxSize()) << c.count;  // refused before it was sized
        }
    }
}

TEST(Archive, ElementsThatOwnStorageAreNotSerialized)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CMemoryFile file;
    CArchive ar(&file, CArchive::store);
    CArray<CString, const CString&> strings;
    strings.Add(CString("owned"));
    bool thrown = false;
    try {
        // A CString refers to its text through a pointer, so its raw bytes would mean nothing once
        // loaded; the array has to throw instead.
        strings.Serialize(ar);
    } catch (CException* e) {
        thrown = e->IsKindOf(RUNTIME_CLASS(CNotSupportedException));
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(file.bytes.empty());
}

}  // namespace
