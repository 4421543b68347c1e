/*
 * Runs CFile, CStdioFile and the path helpers mostly against real files, and judges them by what
 * is on disk, what is returned and what is traced. Tests built on the fixture get a temporary
 * folder before the body and lose it afterwards, so short relative names are enough. Trace text is
 * checked by starting a capture of stderr or stdout, making the calls and then taking the text; a
 * capture has to be taken before another of the same stream begins. Bytes written through a file
 * object are read back through plain streams after a close, so the classes are not used to vouch
 * for themselves.
 */
#include "framework/core/file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/diagnostics.h"
#include "framework/core/stdio_file.h"
#include "tests/support/alert_script.h"
#include "tests/support/file_trace_setting.h"
#include "tests/support/working_folder.h"

namespace {

// Each test runs in a fresh temporary folder as the current folder.
class FileTest : public ::testing::Test {
protected:
    // A fatal failure in here makes the framework skip the test body, so no test writes its files
    // into whatever folder happened to be current.
    void SetUp() override
    {
        m_folder.emplace("orv3_file_test");
        ASSERT_TRUE(m_folder->ok());
        // Kept as text for the test that needs an absolute path.
        m_dir = m_folder->path().string();
    }
    // Ends the folder's lifetime here rather than in the fixture's destructor; on an empty
    // optional the reset does nothing.
    void TearDown() override { m_folder.reset(); }

    // Replaces any earlier contents. The stream closes on return, so the bytes are in the file
    // before the next call looks at it. A failure to open is not reported.
    static void WriteFile(const std::string& path, const std::string& contents)
    {
        std::ofstream out(path, std::ios::binary);
        out << contents;
    }
    // A file that cannot be opened reads as an empty string, so a test that must tell missing from
    // empty uses Exists. Bytes still buffered in an open file object do not show up here: close it
    // first.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Asks the system with the exact name, without the backslash and letter-case handling of
    // CFile::Open. Folders count as existing too.
    static bool Exists(const std::string& path)
    {
        struct stat st;
        return stat(path.c_str(), &st) == 0;
    }

    // Optional so that the folder is made in SetUp, where its failure can be asserted, and not
    // when the fixture is constructed.
    std::optional<WorkingFolder> m_folder;
    std::string m_dir;
};

TEST_F(FileTest, OpenTurnsBackslashesAndMatchesLetterCase)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    ASSERT_EQ(0, mkdir("Art", 0755));
    ASSERT_EQ(0, mkdir("Art/Units", 0755));
    WriteFile("Art/Units/units_32.pcx", "PCX");

    CFile file;
    // Started after the folders and the file are made, so that the captured text holds the trace
    // of this one Open.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(file.Open("Art\\Units\\units_32.pcx", CFile::modeRead | CFile::shareDenyWrite));
    // CFile traces the path after the backslashes are turned; CStdioFile traces it before, as a
    // later test shows.
    EXPECT_EQ("CFile::Open Art/Units/units_32.pcx\n", testing::internal::GetCapturedStderr());
    char buffer[8] = {};
    // Asking for 8 bytes of a 3-byte file is no error: the count tells how many came. The zeroed
    // buffer supplies the end of the string for the comparison.
    EXPECT_EQ(3u, file.Read(buffer, sizeof buffer));
    EXPECT_STREQ("PCX", buffer);
    // At the end of the file a read returns 0 instead of throwing.
    EXPECT_EQ(0u, file.Read(buffer, sizeof buffer));
    EXPECT_STREQ("Art/Units/units_32.pcx", file.m_strFileName);
    file.Close();

    // The game's files come from a case-blind file system.
    EXPECT_TRUE(file.Open("ART\\units\\UNITS_32.PCX", CFile::modeRead));
    // The same object is opened again further down, so it must be closed first.
    file.Close();
    CStdioFile stdioFile;
    EXPECT_TRUE(stdioFile.Open("art\\UNITS\\Units_32.pcx", CFile::typeBinary));
    stdioFile.Close();

    // An absolute path is used as given.
    const std::string absolute = m_dir + "/ART/units/units_32.pcx";
    // Only swallows what the failing open may print; the text is not compared.
    testing::internal::CaptureStderr();
    // ART differs from the folder Art only in letter case. The relative names above were matched
    // regardless of case, but here the name has to be exact.
    EXPECT_FALSE(file.Open(absolute.c_str(), CFile::modeRead));
    testing::internal::GetCapturedStderr();
    // The earlier refusal leaves the object usable for another Open. The destructor closes this
    // one.
    EXPECT_TRUE(file.Open((m_dir + "/Art/Units/units_32.pcx").c_str(), CFile::modeRead));
}

// The two classes read the same flags differently. In these rows CFile looks at the lowest two
// bits alone: 0 gives rb, 1 gives wb, 2 gives w+b. CStdioFile also weighs create, no-truncate and
// binary: 0x9001 is 0x8000 + 0x1000 + 1, so binary, create and write give wb, while 0x0001 has
// neither create nor binary and gives at.
TEST_F(FileTest, ModesFromFlags)
{
    struct Case {
        UINT flags;
        const char* cfile;
        const char* stdio;
    } cases[] = {
        {0x8020, "rb", "rb"},  // load a sprite sheet
        {0x1012, "w+b", "w+t"},  // create, read and write, exclusive (the document save)
        {0x8000, "rb", "rb"},  // scenario load
        {0x9001, "wb", "wb"},  // scenario save
        {0x1002, "w+b", "w+t"},  // create, read and write
        {0x0002, "w+b", "r+t"},  // read and write: created or emptied, as with create
        {0x3001, "wb", "at"},  // create, no truncate, write
        {0x0001, "wb", "at"},  // write without create
        {0x1000, "rb", "w+t"},  // create without write
        {0x0000, "rb", "rt"},
    };
    // StreamMode only turns flags into a mode string, so no file is needed. The flags are printed
    // in hex to identify the failing row.
    for (const Case& c : cases) {
        EXPECT_STREQ(c.cfile, CFile::StreamMode(c.flags)) << std::hex << c.flags;
        EXPECT_STREQ(c.stdio, CStdioFile::StreamMode(c.flags)) << std::hex << c.flags;
    }
}

TEST_F(FileTest, WritingCreatesEmptiesOrKeeps)
{
    // Twelve bytes, longer than the three written next, so a file that was not emptied would show
    // a leftover tail.
    WriteFile("data.bin", "old contents");
    {
        CFile file;
        ASSERT_TRUE(file.Open("data.bin", 0x1012));
        file.Write("new", 3);
        // Closing pushes out the buffered bytes; ReadFile would otherwise be too early.
        file.Close();
    }
    EXPECT_EQ("new", ReadFile("data.bin"));
    // Long contents again, for the same reason as before.
    WriteFile("data.bin", "longer old contents");
    {
        // Writing without create still empties the file: callers count only the access bits.
        CFile file;
        ASSERT_TRUE(file.Open("data.bin", CFile::modeWrite));
        file.Write("nEw", 3);
        file.Close();
    }
    EXPECT_EQ("nEw", ReadFile("data.bin"));
    {
        CFile file;
        // The mode table gives wb for create, no-truncate and write, yet the contents survive this
        // Open. Whoever changes how Open uses the mode string has to keep that.
        ASSERT_TRUE(file.Open("data.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
        // SeekToEnd returns the new position, here the 3 bytes of nEw, so the next byte is
        // appended and makes nEw!.
        EXPECT_EQ(3u, file.SeekToEnd());
        file.Write("!", 1);
    }  // the destructor closes
    EXPECT_EQ("nEw!", ReadFile("data.bin"));

    CFile missing;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(missing.Open("missing.bin", CFile::modeRead));
    // The failed open for reading must not leave an empty file behind; checked before the next
    // call creates one.
    EXPECT_FALSE(Exists("missing.bin"));
    // Writing without create makes a missing file too.
    EXPECT_TRUE(missing.Open("missing.bin", CFile::modeWrite));
    testing::internal::GetCapturedStderr();
    missing.Close();
    EXPECT_TRUE(Exists("missing.bin"));
}

// Positions are 64 bits wide, and moving beyond the end neither fails nor makes the file grow.
TEST_F(FileTest, SeeksArePast4GiB)
{
    WriteFile("big.bin", "x");
    CFile file;
    // No-truncate keeps the single byte, which the length check at the end relies on.
    ASSERT_TRUE(file.Open("big.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    // 5 times 2^30 is 5368709120, above the 4294967296 that 32 bits can hold. An offset cut to 32
    // bits would come out as 1073741824.
    const ULONGLONG far = 5ULL << 30;
    EXPECT_EQ(far, file.Seek(static_cast<LONGLONG>(far), CFile::begin));
    EXPECT_EQ(far, file.GetPosition());
    EXPECT_EQ(far - 1, file.Seek(-1, CFile::current));
    // A failed seek leaves the position where it was.
    EXPECT_EQ(far - 1, file.Seek(-static_cast<LONGLONG>(far) * 2, CFile::current));
    // Nothing was written at the distant position, so the length is still the one byte.
    EXPECT_EQ(1u, file.GetLength());
}

// The low two bits of 0x1003 are 3, which is none of read, write or read-write. Open has to turn
// that down before the create flag can make a file.
TEST_F(FileTest, AccessThreeAndTextFailWithoutTouchingFiles)
{
    // Set up before the call, because the bad access value raises a check and the script has to be
    // there to answer it.
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CFile file;
    EXPECT_FALSE(file.Open("three.bin", 0x1003));
    EXPECT_FALSE(Exists("three.bin"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_GE(alerts.checkCount(), 1u);
}

// A call on a file that was never opened reports a check and returns; those with a result give 0.
// None of them may throw or touch a null stream.
TEST_F(FileTest, ClosedFileCallsAreChecksThatDoNothing)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CFile file;
    // Left without values, since the reads must not deliver anything and the contents are not
    // looked at.
    char buffer[4];
    EXPECT_EQ(0u, file.Read(buffer, sizeof buffer));
    file.Write("abc", 3);
    EXPECT_EQ(0u, file.Seek(4, CFile::begin));
    EXPECT_EQ(0u, file.GetPosition());
    file.Flush();
    file.Close();
    file.Abort();
    CStdioFile stdioFile;
    EXPECT_EQ(0u, stdioFile.Read(buffer, sizeof buffer));
    stdioFile.Write("abc", 3);
    EXPECT_EQ(0u, stdioFile.Seek(1, CFile::begin));
    stdioFile.Close();
    stdioFile.Abort();
    // A lower bound for the twelve calls above; it does not fix which of them report.
    EXPECT_GE(alerts.checkCount(), 5u);
}

// The Linux device /dev/full opens normally and refuses written data with a disk-full error, so
// the failure can be had without filling a disk.
TEST_F(FileTest, ShortWriteThrowsDiskFull)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    CFile file;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(file.Open("/dev/full", CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ("CFile::Open /dev/full\n", testing::internal::GetCapturedStderr());
    std::string big(1 << 16, 'x');  // larger than the stream's buffer: the write reaches the device
    bool thrown = false;
    // The exception is traced on stdout, while the trace of Open goes to stderr, hence the
    // separate capture.
    testing::internal::CaptureStdout();
    try {
        file.Write(big.data(), static_cast<UINT>(big.size()));
    } catch (CException* e) {
        thrown = true;
        // Confirms the type before the cast below relies on it.
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        CFileException* pFileException = static_cast<CFileException*>(e);
        EXPECT_EQ(CFileException::diskFull, pFileException->m_cause);
        // The write fails as a short count and carries no system error number, so the field stays
        // at -1.
        EXPECT_EQ(-1, pFileException->m_lOsError);
        EXPECT_STREQ("/dev/full", pFileException->m_strFileName);
        // The exception arrives as a pointer, and the handler has to release it through Delete.
        e->Delete();
    }
    EXPECT_EQ("CFile exception: diskFull, File /dev/full, OS error information = -1.\n",
              testing::internal::GetCapturedStdout());
    EXPECT_TRUE(thrown);
    // Abort gives the file up without an exception. Close is the call that reports unwritten
    // bytes, as the next test shows for CStdioFile.
    file.Abort();
}

TEST_F(FileTest, BufferedWriteFailureShowsAtClose)
{
    // A small write sits in the stream's buffer: the failure comes when it is pushed out.
    for (int pass = 0; pass < 2; pass++) {
        // A new file for each pass: pass 0 meets the failure in Close, pass 1 in Flush.
        CStdioFile file;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(file.Open("/dev/full", 0x9001));
        testing::internal::GetCapturedStderr();
        // Going straight to the stream bypasses the checks of Write, and four bytes fit in the
        // buffer, so no error is visible yet.
        fwrite("GAME", 1, 4, file.m_pStream);  // as the record writers do
        // Stays -1 if nothing is thrown or the exception is of another type; both count as not
        // thrown below.
        int cause = -1;
        // If the flush happens here, the stream's error mark may be the only sign left, and Close
        // or Flush still has to throw.
        testing::internal::CaptureStdout();  // (flushes every stream: the failure may come here)
        try {
            if (pass == 0)
                file.Close();
            else
                file.Flush();
        } catch (CException* e) {
            if (e->IsKindOf(RUNTIME_CLASS(CFileException)))
                cause = static_cast<CFileException*>(e)->m_cause;
            e->Delete();
        }
        testing::internal::GetCapturedStdout();
        const bool thrown = cause != -1;
        EXPECT_EQ(CFileException::diskFull, cause);
        EXPECT_TRUE(thrown) << pass;
        if (pass == 0) {
            // Close lets go of the stream even when it throws, so the destructor does not close it
            // a second time. In pass 1 the file is still open and the destructor ends it.
            EXPECT_EQ(nullptr, file.m_pStream);  // closed all the same
        }
    }

    // A destructor that meets the failure only traces it.
    testing::internal::CaptureStdout();
    // Both captures span the two blocks below, since the failures come when the objects go out of
    // scope.
    testing::internal::CaptureStderr();
    {
        CFile file;
        ASSERT_TRUE(file.Open("/dev/full", CFile::modeCreate | CFile::modeWrite));
        // One byte stays in the buffer, so the destructor is the first to meet the full device. An
        // exception leaving a destructor would end the program.
        file.Write("x", 1);
    }
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open("/dev/full", 0x9001));
        file.Write("x", 1);
    }
    testing::internal::GetCapturedStderr();
    // One match is enough, so this proves a trace from at least one of the two destructors.
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("failed"));
}

TEST_F(FileTest, StdioFileOpenTracesThePathAsGiven)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    ASSERT_EQ(0, mkdir("TempUndo", 0755));
    CStdioFile file;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(file.Open("TempUndo\\undo1.tmp", 0x9001));
    // The backslash is still in the trace, although the file that gets created lies inside
    // TempUndo, as the read below confirms.
    EXPECT_EQ("CStdioFile::Open TempUndo\\undo1.tmp\n", testing::internal::GetCapturedStderr());
    file.Write("VER#", 4);
    // Position and length both count the four bytes while the file is still open for writing.
    EXPECT_EQ(4u, file.GetPosition());
    EXPECT_EQ(4u, file.GetLength());
    EXPECT_TRUE(file.GetFilePath().IsEmpty());  // the CFile part records no path
    file.Close();
    EXPECT_EQ("VER#", ReadFile("TempUndo/undo1.tmp"));

    {
        CStdioFile reader;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(reader.Open("TempUndo\\undo1.tmp", 0x8000));
        testing::internal::GetCapturedStderr();
        char tag[5] = {};
        // Reading directly from m_pStream moves the same position that the member calls use. The
        // fifth byte of tag stays zero and ends the string.
        EXPECT_EQ(4u, fread(tag, 1, 4, reader.m_pStream));
        EXPECT_STREQ("VER#", tag);
        EXPECT_EQ(1u, reader.Seek(1, CFile::begin));
        // From position 1 only ER# is left, so a request for 4 bytes gives 3.
        EXPECT_EQ(3u, reader.Read(tag, 4));
    }  // the destructor closes the open stream

    {
        CStdioFile writer;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(writer.Open("late.tmp", 0x9001));
        testing::internal::GetCapturedStderr();
        // No Close follows on purpose: leaving the block has to deliver these bytes.
        fwrite("data", 1, 4, writer.m_pStream);
    }
    EXPECT_EQ("data", ReadFile("late.tmp"));  // flushed by the destructor's close
}

// Twelve folder names of 40 letters with a slash each make 492 characters, and the file name adds
// 8, so the path has 500. It must come through Open, the stored name and the status whole.
TEST_F(FileTest, LongPathsAreNotCut)
{
    std::string path;
    for (int i = 0; i < 12; i++) {
        path += std::string(40, static_cast<char>('a' + i));
        // Each level is made before the next is added, because mkdir does not create missing
        // parents.
        ASSERT_EQ(0, mkdir(path.c_str(), 0755));
        path += "/";
    }
    path += "file.qsx";
    ASSERT_GT(path.size(), 300u);
    WriteFile(path, "long");
    std::string backslashed = path;
    for (char& c : backslashed)
        if (c == '/')
            c = '\\';

    testing::internal::CaptureStderr();
    CFile file;
    ASSERT_TRUE(file.Open(backslashed.c_str(), CFile::modeRead));
    // The stored path has forward slashes although backslashes were passed in.
    EXPECT_EQ(path, std::string(file.GetFilePath()));
    EXPECT_STREQ("file.qsx", file.GetFileName());
    file.Close();
    CFileStatus status;
    EXPECT_TRUE(CFile::GetStatus(backslashed.c_str(), status));
    // The status holds the turned path too, not the text it was asked with.
    EXPECT_EQ(path, status.m_szFullName);
    testing::internal::GetCapturedStderr();
}

// The query by name fills in the full name and the attribute but not the time or size: both are 0
// for a file of 3 bytes. The member GetStatus of an open file does give the size.
TEST_F(FileTest, StaticGetStatus)
{
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus("nothing.qsx", status));
    WriteFile("here.qsx", "abc");
    EXPECT_TRUE(CFile::GetStatus("here.qsx", status));
    EXPECT_EQ(0, status.m_attribute);
    EXPECT_STREQ("here.qsx", status.m_szFullName);
    EXPECT_EQ(0, status.m_mtime.GetTime());
    EXPECT_EQ(0u, status.m_size);

    ASSERT_EQ(0, chmod("here.qsx", 0444));
    // A user such as root may write the file in spite of mode 0444, and then the read-only
    // expectation below does not apply.
    if (access("here.qsx", W_OK) == 0)
        GTEST_SKIP() << "this user may write any file";
    EXPECT_TRUE(CFile::GetStatus("here.qsx", status));
    EXPECT_EQ(CFile::readOnly, status.m_attribute);
}

TEST_F(FileTest, RemoveAndRenameTraceThePathsAsGiven)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    ASSERT_EQ(0, mkdir("TempUndo", 0755));
    WriteFile("TempUndo/undo1.tmp", "u");
    testing::internal::CaptureStderr();
    // Rename and Remove return 0 for success and something else for failure, and they do not
    // throw.
    EXPECT_EQ(0, CFile::Rename("TempUndo\\undo1.tmp", "TempUndo\\redo1.tmp"));
    EXPECT_EQ(0, CFile::Remove("TempUndo\\redo1.tmp"));
    // The file is already gone. The call fails but is traced all the same, which is why the
    // expected text has the Remove line twice.
    EXPECT_NE(0, CFile::Remove("TempUndo\\redo1.tmp"));
    EXPECT_EQ("CFile::Rename oldName: TempUndo\\undo1.tmp, newName: TempUndo\\redo1.tmp\n"
              "CFile::Remove TempUndo\\redo1.tmp\n"
              "CFile::Remove TempUndo\\redo1.tmp\n",
              testing::internal::GetCapturedStderr());
    EXPECT_FALSE(Exists("TempUndo/undo1.tmp"));
    EXPECT_FALSE(Exists("TempUndo/redo1.tmp"));

    // Without the setting nothing is written.
    ScopedFileTraces quiet(false);
    WriteFile("TempUndo/undo2.tmp", "u");
    testing::internal::CaptureStderr();
    CFile file;
    // Covers the trace of Open as well as those of Rename and Remove.
    EXPECT_TRUE(file.Open("TempUndo\\undo2.tmp", CFile::modeRead));
    file.Close();
    EXPECT_EQ(0, CFile::Rename("TempUndo\\undo2.tmp", "TempUndo\\redo2.tmp"));
    EXPECT_EQ(0, CFile::Remove("TempUndo\\redo2.tmp"));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST_F(FileTest, SetStatusChangesTheReadOnlyBitAndTheTimesGivenAndSaysNothing)
{
    WriteFile("s.bin", "12345");
    // Set explicitly, because the mode of a newly created file depends on the process's umask.
    ASSERT_EQ(0, chmod("s.bin", 0664));
    struct stat st;
    testing::internal::CaptureStderr();
    CFileStatus status;
    // This status has a time of 0, which SetStatus takes as no time given.
    ASSERT_TRUE(CFile::GetStatus("s.bin", status));
    // What the program asks of its snapshots: hidden has no counterpart, and nothing changes.
    status.m_attribute |= CFile::hidden;
    CFile::SetStatus("s.bin", status);
    ASSERT_EQ(0, stat("s.bin", &st));
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0664u);

    status.m_attribute |= CFile::readOnly;
    status.m_mtime = CTime(time_t(1000000000));
    CFile::SetStatus("s.bin", status);
    ASSERT_EQ(0, stat("s.bin", &st));
    // Read-only takes the write bit from owner, group and others: 0664 becomes 0444.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);

    // Clearing read-only gives the owner's write permission back; a missing file is left alone.
    status.m_attribute = CFile::normal;
    // An empty time again, so the one set before must survive.
    status.m_mtime = CTime();
    CFile::SetStatus("s.bin", status);
    ASSERT_EQ(0, stat("s.bin", &st));
    // Only the owner's bit 0200 is added to 0444, so the group's write permission from 0664 does
    // not return.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    // Neither an exception nor a new file may come of this.
    CFile::SetStatus("missing.bin", status);
    EXPECT_FALSE(Exists("missing.bin"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(FileTest, WarningsOfCallsThatDoNothing)
{
    WriteFile("w.bin", "12345");
    CFile file;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(file.Open("w.bin", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    testing::internal::GetCapturedStderr();

    testing::internal::CaptureStderr();
    file.LockRange(0, 1);
    file.UnlockRange(0, 1);
    // The length is not changed, but the position moves to 2, as the checks further down show.
    file.SetLength(2);
    // Returns a new, unopened object that belongs to the caller, who deletes it.
    CFile* pDuplicate = file.Duplicate();
    EXPECT_STREQ("w.bin", file.GetFileName());
    EXPECT_EQ("MacWarning: CFile::LockRange unimplemented\n\n"
              "MacWarning: CFile::UnlockRange unimplemented\n\n"
              "MacWarning: CFile::SetLength unimplemented\n\n"
              "MacWarning: CFile::Duplicate unimplemented\n\n",
              testing::internal::GetCapturedStderr());
    // The status of an open file has its real size.
    CFileStatus status;
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(5u, status.m_size);
    EXPECT_EQ(2u, file.GetPosition());
    EXPECT_EQ(5u, file.GetLength());
    ASSERT_NE(nullptr, pDuplicate);
    EXPECT_FALSE(pDuplicate->IsOpen());
    EXPECT_TRUE(pDuplicate->m_bCloseOnDelete);
    delete pDuplicate;
    // The answer 0 tells a caller that there is no direct access to a buffer.
    EXPECT_EQ(0u, file.GetBufferPtr(CFile::bufferCheck));
}

TEST_F(FileTest, DumpTexts)
{
    CFile out;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(out.Open("dump.txt", CFile::modeCreate | CFile::modeWrite));
    testing::internal::GetCapturedStderr();
    // The context writes into out through this pointer, so out stays open until the last Dump and
    // is closed before its text is read.
    CDumpContext dc(&out);
    CFile closed;
    // Stores the path as it is: unlike Open it does not turn the backslash, and the dump shows it.
    closed.SetFilePath("a\\b.qsx");
    closed.Dump(dc);
    CFileException fileException(CFileException::badSeek, 2);
    fileException.Dump(dc);
    // A number that matches no known cause, so that the dump has to fall back to unknown.
    CArchiveException archiveException(42);
    archiveException.Dump(dc);
    CStdioFile stdioClosed;
    stdioClosed.Dump(dc);
    out.Close();
    // An unopened file shows an all-ones handle, and a null stream prints as $0.
    EXPECT_EQ("with handle 0xFFFFFFFF and name \"a\\b.qsx\"\n"
              "m_cause = badSeek\nm_lOsError = $2\n"
              " m_cause = unknown\n"
              "with handle 0xFFFFFFFF and name \"\"\nm_pStream = $0\n",
              ReadFile("dump.txt"));
}

// Slash, backslash and colon all count as separators, and the last one decides: in
// C:dir\sub/name.ext it is the slash. A path that ends in a separator has an empty name.
TEST(FilePath, NamesAfterTheLastSeparator)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:dir\\sub/name.ext", "name.ext"},
        {"Art\\Units\\units_32.pcx", "units_32.pcx"},
        {"/home/u/x.qsx", "x.qsx"},
        {"disk:file", "file"},
        {"plain", "plain"},
        {"folder/", ""},
    };
    for (const Case& c : cases) {
        char buffer[64];
        EXPECT_EQ(0u, AfxGetFileName(c.path, buffer, sizeof buffer)) << c.path;
        EXPECT_STREQ(c.name, buffer);
        // The title is the same as the name here, with its extension kept.
        EXPECT_EQ(0u, AfxGetFileTitle(c.path, buffer, sizeof buffer));
        EXPECT_STREQ(c.name, buffer);
        // With no buffer the call returns the size needed, including the end zero: 9 for name.ext.
        EXPECT_EQ(strlen(c.name) + 1, AfxGetFileName(c.path, nullptr, 0));
    }
    // A buffer too small for the name gets nothing rather than a cut name.
    char small[4] = "xyz";
    // The array starts as xyz, so the empty string afterwards proves that the call wrote to it.
    // The result is again the size needed.
    EXPECT_EQ(9u, AfxGetFileName("a/name.ext", small, sizeof small));
    EXPECT_STREQ("", small);

    char full[_MAX_PATH];
    // Only the backslash is turned; the current folder is not put in front.
    EXPECT_TRUE(AfxFullPath(full, "Art\\x.pcx"));
    EXPECT_STREQ("Art/x.pcx", full);
    const std::string tooLong(300, 'a');
    // 300 letters do not fit in the buffer, so the call fails and leaves an empty string instead
    // of a cut path.
    EXPECT_FALSE(AfxFullPath(full, tooLong.c_str()));
    EXPECT_STREQ("", full);
}

}  // namespace

// What is read by name must be a regular file: a FIFO nobody writes to would keep the open
// waiting for ever, a folder opens but holds no bytes, a device never ends. Each is refused at
// once; the status query answers for a folder (it has one) and for nothing else of them.
TEST_F(FileTest, ReadingByNameTakesRegularFilesOnly)
{
    ASSERT_EQ(0, mkfifo("fifo", 0600));
    ASSERT_EQ(0, mkdir("folder", 0700));
    WriteFile("plain", "bytes");
    alarm(60);  // a wait ends the test program instead of hanging it
    testing::internal::CaptureStderr();
    // The reason for a refusal is traced on stdout, so that stream is captured as well.
    testing::internal::CaptureStdout();
    for (const char* name : {"fifo", "folder", "/dev/zero"})
    {
        SCOPED_TRACE(name);
        CFile file;
        EXPECT_FALSE(file.Open(name, CFile::modeRead));
        CStdioFile stdioFile;
        EXPECT_FALSE(stdioFile.Open(name, CFile::modeRead | CFile::typeBinary));
        // A refused open leaves no stream behind for the destructor to close.
        EXPECT_EQ(stdioFile.m_pStream, nullptr);
        CFileStatus status;
        EXPECT_EQ(CFile::GetStatus(name, status), std::string(name) == "folder");
    }
    CFile file;
    // An ordinary file still opens, so the refusals above come from the kind of file and not from
    // a general failure.
    EXPECT_TRUE(file.Open("plain", CFile::modeRead));
    CStdioFile stdioFile;
    ASSERT_TRUE(stdioFile.Open("plain", CFile::modeRead | CFile::typeBinary));
    char buffer[8] = {};
    EXPECT_EQ(5u, stdioFile.Read(buffer, sizeof buffer));
    EXPECT_STREQ("bytes", buffer);
    const std::string trace = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    // Cancels the pending alarm, which would otherwise end the program during a later test.
    alarm(0);
    EXPECT_NE(trace.find("fifo is not a regular file"), std::string::npos) << trace;
}
