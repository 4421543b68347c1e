// The stream in memory behaves as a disk file's stream does for the record code: the same reads,
// seeks (past the end too) and positions; a file is read once, whole; what is written to it is
// what a disk file would hold.
#include "framework/core/memory_stdio_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class MemoryStdioFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/orv3memfile-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_dir = templ;
    }
    void TearDown() override
    {
        std::remove(Path().c_str());
        rmdir(m_dir.c_str());
    }
    std::string Path() const { return m_dir + "/f.bin"; }
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }

    std::string m_dir;
};

// One step of a reader: read n bytes, or seek by n from where, then note the position.
struct Step
{
    enum Kind { read, seek } kind;
    long long n;
    UINT from = CFile::begin;
};

std::vector<std::string> Walk(CStdioFile& file, const std::vector<Step>& steps)
{
    std::vector<std::string> seen;
    for (const Step& s : steps)
    {
        if (s.kind == Step::read)
        {
            std::string buf(size_t(s.n), '\0');
            buf.resize(file.Read(buf.data(), UINT(s.n)));
            seen.push_back("read " + buf);
        }
        else
        {
            seen.push_back("seek " + std::to_string(file.Seek(s.n, s.from)));
        }
        seen.push_back("at " + std::to_string(file.GetPosition()));
    }
    return seen;
}

TEST_F(MemoryStdioFileTest, ReadsSeeksAndPositionsAsTheDiskFileDoes)
{
    Write("QSX 0123456789abcdef");
    const std::vector<Step> steps = {
        {Step::read, 4},
        {Step::seek, 3, CFile::current},
        {Step::read, 5},
        {Step::seek, -2, CFile::end},
        {Step::read, 8},   // cut off by the end
        {Step::read, 1},   // nothing left
        {Step::seek, 40, CFile::begin},  // past the end
        {Step::read, 4},
        {Step::seek, -50, CFile::current},  // before the start: refused, the position stays
        {Step::seek, 0, CFile::end},
        {Step::seek, 6, CFile::begin},
        {Step::read, 2},
    };
    CStdioFile disk;
    ASSERT_TRUE(disk.Open(Path().c_str(), CFile::modeRead | CFile::typeBinary));
    const std::vector<std::string> expected = Walk(disk, steps);
    disk.Abort();

    CMemoryStdioFile memory;
    ASSERT_TRUE(memory.Open(Path().c_str(), CFile::modeRead | CFile::typeBinary));
    EXPECT_TRUE(memory.IsInMemory());
    // Taken whole: what happens to the disk file afterwards is not seen.
    Write("changed");
    EXPECT_EQ(Walk(memory, steps), expected);
    memory.Abort();
    EXPECT_EQ(memory.m_pStream, nullptr);
}

TEST_F(MemoryStdioFileTest, FilesThatAreNotReadIntoMemoryAreReadFromTheDisk)
{
    // An empty file, and a missing one, which does not open.
    Write("");
    CMemoryStdioFile empty;
    ASSERT_TRUE(empty.Open(Path().c_str(), CFile::modeRead | CFile::typeBinary));
    EXPECT_FALSE(empty.IsInMemory());
    char c = 0;
    EXPECT_EQ(empty.Read(&c, 1), 0u);
    empty.Close();

    CMemoryStdioFile missing;
    EXPECT_FALSE(missing.Open((m_dir + "/none").c_str(), CFile::modeRead | CFile::typeBinary));
    EXPECT_EQ(missing.m_pStream, nullptr);

    // Only reading is offered.
    CMemoryStdioFile writer;
    EXPECT_FALSE(writer.Open(Path().c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    EXPECT_EQ(writer.m_pStream, nullptr);
}

TEST_F(MemoryStdioFileTest, EncodedBytesAreWhatADiskFileWouldHold)
{
    // Writes, a seek back over them, one past the end (the gap reads as zeros), a read.
    auto script = [](FILE* f) {
        std::fwrite("header--", 1, 8, f);
        std::fseek(f, 2, SEEK_SET);
        std::fwrite("AB", 1, 2, f);
        std::fseek(f, 12, SEEK_SET);
        std::fwrite("tail", 1, 4, f);
        std::fseek(f, 0, SEEK_SET);
        char b[3] = {};
        std::fread(b, 1, 3, f);
        std::fseek(f, 0, SEEK_END);
        std::fwrite(b, 1, 3, f);
    };
    FILE* disk = std::tmpfile();
    ASSERT_NE(disk, nullptr);
    script(disk);
    std::fflush(disk);
    std::rewind(disk);
    std::string expected(64, '\0');
    expected.resize(std::fread(expected.data(), 1, expected.size(), disk));
    std::fclose(disk);
    ASSERT_EQ(expected.size(), 19u);

    CMemoryStdioFile memory;
    ASSERT_TRUE(memory.OpenForEncoding());
    script(memory.m_pStream);
    const BYTE* pData = nullptr;
    size_t nSize = 0;
    ASSERT_TRUE(memory.GetEncoded(pData, nSize));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pData), nSize), expected);
    // A second look after more writes sees them too.
    std::fwrite("!", 1, 1, memory.m_pStream);
    ASSERT_TRUE(memory.GetEncoded(pData, nSize));
    EXPECT_EQ(nSize, expected.size() + 1);
    memory.Close();
    EXPECT_EQ(memory.m_pStream, nullptr);
    EXPECT_FALSE(memory.IsInMemory());
}

}  // namespace

// A stream over borrowed bytes reads them where they are, and gives them back whichever way it
// ends: closed, aborted, opened again over something else, or destroyed.
TEST(MemoryStdioFileBorrowTest, BorrowedBytesComeBackHoweverTheStreamEnds)
{
    const std::vector<BYTE> original = {'Q', 'S', 'X', ' ', 1, 2, 3, 4, 5};
    enum { CLOSE, ABORT, REOPEN, DESTROY };
    for (int eEnd : {CLOSE, ABORT, REOPEN, DESTROY})
    {
        SCOPED_TRACE(eEnd);
        std::vector<BYTE> bytes = original;
        {
            CMemoryStdioFile file;
            ASSERT_TRUE(file.OpenOnBorrowedBytes(bytes));
            EXPECT_TRUE(bytes.empty());
            char got[6] = {};
            EXPECT_EQ(file.Read(got, 6), 6u);
            EXPECT_EQ(std::string(got, 6), std::string("QSX \x01\x02"));
            if (eEnd == CLOSE)
            {
                file.Close();
            }
            else if (eEnd == ABORT)
            {
                file.Abort();
            }
            else if (eEnd == REOPEN)
            {
                ASSERT_TRUE(file.OpenForEncoding());
            }
            if (eEnd != DESTROY)
            {
                EXPECT_EQ(bytes, original);
            }
        }
        EXPECT_EQ(bytes, original);
    }
}
