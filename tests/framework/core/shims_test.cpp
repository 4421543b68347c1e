#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "framework/core/afx_string.h"
#include "framework/core/shims.h"
#include "framework/core/file.h"
#include "framework/core/stdio_file.h"
#include "platform/cocoa/beep.h"
#include "platform/cocoa/nsbundle.h"
#include "tests/support/alert_script.h"
#include "tests/support/file_trace_setting.h"
#include "tests/support/working_folder.h"

namespace fs = std::filesystem;

namespace {

// A fresh temporary folder, made the current folder for the test and removed afterwards.
class TempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.emplace("orv3_shims");
        ASSERT_TRUE(m_folder->ok());
        m_root = m_folder->path();
    }
    void TearDown() override { m_folder.reset(); }
    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

    // Optional so that the folder is made in SetUp, where a failure can stop the test, and removed
    // in TearDown rather than when the fixture is destroyed.
    std::optional<WorkingFolder> m_folder;
    fs::path m_root;
};

// Asks the user database, not the HOME variable, and gives an empty string when there is no entry.
std::string homeFolder()
{
    struct passwd* pw = getpwuid(getuid());
    return pw != nullptr && pw->pw_dir != nullptr ? pw->pw_dir : "";
}

} // namespace

TEST(Shims, StricmpFoldsAsciiLettersOnly)
{
    struct Case
    {
        const char* a;
        const char* b;
        // The exact value, not just its sign: -1, 0 or 1. Two kinds of row fix the rules. "[" (91)
        // and "_" (95) sort before "a" (97), so letters are folded to lower case; folding upwards
        // would make "a" 65 and reverse them. "\xC9" sorts before "A" because bytes are compared
        // as signed, -55 against 65.
        int result;
    } cases[] = {
        {"Road", "ROAD", 0},    {"a", "b", -1},     {"b", "A", 1},          {"\xC9", "A", -1},
        {"A", "\xC9", 1},       {"\xC9", "\xE9", -1}, {"abc", "abcd", -1},  {"", "", 0},
        {"[", "a", -1},         {"_", "A", -1},     {"Zebra", "zebra", 0},  {"\xE9t\xE9", "\xE9T\xE9", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stricmp(c.a, c.b), c.result) << c.a << " / " << c.b;
}

TEST(Shims, StricmpIgnoresTheLocale)
{
    // Under a Latin-1 locale tolower would fold 0xC9 into 0xE9; the comparison must not.
    const char* previous = setlocale(LC_ALL, nullptr);
    // Copied because later setlocale calls may overwrite the string that the pointer leads to.
    std::string saved = previous != nullptr ? previous : "C";
    // Takes the first locale that is installed. If none is, the comparisons below run under the
    // locale already set and prove less.
    for (const char* name : {"de_DE.ISO-8859-1", "fr_FR.ISO-8859-1", "en_US.ISO-8859-1", "C.UTF-8"})
        if (setlocale(LC_ALL, name) != nullptr)
            break;
    EXPECT_EQ(stricmp("\xC9t\xC9", "\xE9t\xE9"), -1);
    EXPECT_EQ(stricmp("ROAD", "road"), 0);
    setlocale(LC_ALL, saved.c_str());
}

TEST(Shims, MacWarningAndTheFixedAnswers)
{
    testing::internal::CaptureStderr();
    MacWarning("CFile::LockRange unimplemented");
    EXPECT_EQ(GetFileSize(nullptr, nullptr), 0u);
    int beeps = 0;
    // The service holds a reference to the local counter, so the previous one must be put back
    // before this test returns.
    const NSBeepService previous = NSSetBeepService([&beeps] { ++beeps; });
    EXPECT_EQ(MessageBeep(0), TRUE);
    EXPECT_EQ(MessageBeep(0x10), TRUE);
    NSSetBeepService(previous);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(MessageBeep(0), TRUE);  // no sound installed: silence
    // The sum of 28 after the call shows that a failed GetDiskFreeSpace leaves its four outputs as
    // they were.
    DWORD a = 7, b = 7, c = 7, d = 7;
    EXPECT_EQ(GetDiskFreeSpace("/", &a, &b, &c, &d), FALSE);
    EXPECT_EQ(a + b + c + d, 28u);
    EXPECT_EQ(GetFileAttributes("/etc/passwd"), 0u);
    // Two lines in all: of the calls made since the capture began, only MacWarning itself and
    // GetFileSize write anything. The beeps, the disk space call and the attributes call stay
    // silent.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "MacWarning: CFile::LockRange unimplemented\nMacWarning: GetFileSize unimplemented\n");
}

TEST(Shims, InterlockedCountsBothWidths)
{
    int n = 1;
    EXPECT_EQ(InterlockedIncrement(&n), 2);
    EXPECT_EQ(InterlockedDecrement(&n), 1);
    // Both calls return the value after the change. The long starts at zero so that it passes
    // through -1 and back.
    long l = 0;
    EXPECT_EQ(InterlockedDecrement(&l), -1L);
    EXPECT_EQ(InterlockedIncrement(&l), 0L);
}

TEST(Shims, GetCurrentDirectoryIsTheFolderOfTheApplication)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    // The bundle path names the application itself, and the answer is the folder that holds it.
    // Zero as the return value means that the path fitted.
    NSBundle::setMainBundlePathForTesting("/Applications/Editor.app");
    char buffer[PATH_MAX];
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetCurrentDirectory(sizeof buffer, buffer), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "GetCurrentDirectory /Applications\n");
    EXPECT_STREQ(buffer, "/Applications");

    // A program directly under the root must give "/", not the empty string left by cutting at the
    // last slash.
    NSBundle::setMainBundlePathForTesting("/orv3edit");
    testing::internal::CaptureStderr();
    GetCurrentDirectory(sizeof buffer, buffer);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(buffer, "/");

    NSBundle::setMainBundlePathForTesting("/opt/games/orv3/orv3edit");
    CString folder;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(GetCurrentDirectory(folder));
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(folder, "/opt/games/orv3");
}

TEST(Shims, GetCurrentDirectoryOfTheRealProgram)
{
    CString folder;
    testing::internal::CaptureStderr();
    GetCurrentDirectory(folder);
    testing::internal::GetCapturedStderr();
    // On Linux this link leads to the running executable, which gives the expected folder
    // independently of the call under test.
    fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_STREQ(folder, exe.parent_path().string().c_str());
}

TEST(Shims, APathThatDoesNotFitIsAnErrorNeverCut)
{
    ScriptedAlerts alerts;
    alerts.press("OK");
    NSBundle::setMainBundlePathForTesting("/a/long/folder/name/orv3edit");
    char small[10] = "unchanged";
    testing::internal::CaptureStderr();
    // "/a/long/folder/name" is 19 characters, 20 with its terminator. Ten bytes are too few, so
    // the call returns 20, empties the buffer and raises one check.
    EXPECT_EQ(GetCurrentDirectory(sizeof small, small), 20u); // the room it needs
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(small, "");
    EXPECT_EQ(alerts.checkCount(), 1u);

    // Exactly the 20 bytes needed: the terminator fits in the last one, so this is a success and
    // returns 0. A limit off by one would show here.
    char exact[20];
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetCurrentDirectory(sizeof exact, exact), 0u);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(exact, "/a/long/folder/name");
}

TEST(Shims, GetFullPathNameTurnsBackslashesOfRelativePathsOnly)
{
    char buffer[64];
    // Despite its name, the call does not make a relative path absolute; the result is still
    // relative to the current folder. It returns 1 for success, unlike GetCurrentDirectory, where
    // success is 0.
    EXPECT_EQ(GetFullPathName("Art\\Terrain\\xhills.pcx", sizeof buffer, buffer, nullptr), 1u);
    EXPECT_STREQ(buffer, "Art/Terrain/xhills.pcx");
    EXPECT_EQ(GetFullPathName("/home/me/odd\\name.qsx", sizeof buffer, buffer, nullptr), 1u);
    EXPECT_STREQ(buffer, "/home/me/odd\\name.qsx");
    CString full;
    EXPECT_TRUE(GetFullPathName("TempUndo\\undo1.tmp", full));
    EXPECT_STREQ(full, "TempUndo/undo1.tmp");

    ScriptedAlerts alerts;
    alerts.press("OK");
    // "abcd" needs five bytes with its terminator. The call fails with 0 and leaves an empty
    // string rather than a cut path; the queued answer is for the alert this may raise.
    char small[4];
    EXPECT_EQ(GetFullPathName("abcd", sizeof small, small, nullptr), 0u);
    EXPECT_STREQ(small, "");
}

TEST_F(TempFolder, FolderCallsWriteOneLineEachAndReportTheRealResult)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    testing::internal::CaptureStderr();
    // Only the last folder of a path is created, so this fails until "Temp" exists; the same call
    // succeeds three lines later.
    EXPECT_TRUE(CreateDirectory("Temp\\Undo") == FALSE); // no parent
    EXPECT_TRUE(CreateDirectory("Temp", nullptr));
    EXPECT_FALSE(CreateDirectory("Temp", nullptr)); // already there
    EXPECT_TRUE(CreateDirectory("Temp\\Undo"));
    EXPECT_TRUE(SetCurrentDirectory("Temp\\Undo"));
    EXPECT_FALSE(SetCurrentDirectory("no\\such\\folder"));
    std::string err = testing::internal::GetCapturedStderr();
    // Six calls give six lines, failed ones included, and the paths appear with their slashes
    // already turned.
    EXPECT_EQ(err, "CreateDirectory Temp/Undo\nCreateDirectory Temp\nCreateDirectory Temp\nCreateDirectory Temp/Undo\n"
                   "SetCurrentDirectory Temp/Undo\nSetCurrentDirectory no/such/folder\n");
    // The failed change of folder at the end must leave the earlier one in force.
    EXPECT_EQ(fs::current_path(), m_root / "Temp" / "Undo");
}

TEST_F(TempFolder, RemoveDirectoryRemovesEverythingUnderIt)
{
    // The traces are written when the debug setting asks for them.
    ScopedFileTraces traces;
    fs::create_directories("TempUndo/sub/deeper");
    touch("TempUndo/undo1.tmp");
    touch("TempUndo/sub/deeper/redo2.tmp");
    // A link inside is removed as a link; what it points at stays.
    fs::create_directory("outside");
    touch("outside/keep.txt");
    fs::create_directory_symlink(m_root / "outside", "TempUndo/link");

    testing::internal::CaptureStderr();
    EXPECT_TRUE(RemoveDirectory((m_root.string() + "/TempUndo").c_str()));
    // The folder is already gone, so the second call reports failure although there is nothing
    // left to remove. It still writes its trace line.
    EXPECT_FALSE(RemoveDirectory("TempUndo"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "RemoveDirectory " + m_root.string() + "/TempUndo\nRemoveDirectory TempUndo\n");
    EXPECT_FALSE(fs::exists("TempUndo"));
    EXPECT_TRUE(fs::exists("outside/keep.txt"));
}

TEST_F(TempFolder, RemoveDirectoryRefusesRootHomeAndAbove)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    std::string home = homeFolder();
    // Different spellings of the root, the home folder and the folder above it. The backslash
    // becomes "/" and "/tmp/.." leads to the root, so comparing the text alone would not catch
    // them. With no home entry the home rows shrink to "", "/" and "/.", which are refused too.
    // These are real folders: refusal has to come before anything is removed.
    std::vector<std::string> refused = {"", "/", "//", "/.", "\\", "/tmp/..", home, home + "/", home + "/.",
                                        fs::path(home).parent_path().string()};
    std::error_code ec;
    bool homeExists = !home.empty() && fs::is_directory(home, ec);
    if (homeExists)
    {
        // Makes "." mean the home folder, so a relative name for it is tried as well.
        fs::current_path(home);
        refused.push_back(".");
    }
    for (const std::string& path : refused)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(RemoveDirectory(path.c_str())) << path;
        testing::internal::GetCapturedStderr();
    }
    if (homeExists)
    {
        EXPECT_TRUE(fs::is_directory(home));
    }
    // A lower bound, because how many of the refusals raise a check is not fixed here.
    EXPECT_GE(alerts.checkCount(), 1u);
}

TEST_F(TempFolder, ResolvePathMatchesMissingNamesWithoutCase)
{
    // Each part of the path is looked up in turn, and the disk's spelling replaces the given one.
    // From the first part with no match, the rest is kept as written: in "art\terrain\New\x.pcx"
    // the first two become "Art/Terrain" and "New/x.pcx" stays.
    fs::create_directories("Art/Terrain");
    touch("Art/Terrain/XHills.PCX");
    touch("Art/resources.pcx");
    EXPECT_STREQ(AfxResolvePath("Art\\Terrain\\xhills.pcx"), "Art/Terrain/XHills.PCX");
    EXPECT_STREQ(AfxResolvePath("ART\\RESOURCES.PCX"), "Art/resources.pcx");
    EXPECT_STREQ(AfxResolvePath("Art/resources.pcx"), "Art/resources.pcx");
    // Nothing matches: the slash form, so the caller's error names the path it was given.
    EXPECT_STREQ(AfxResolvePath("Art\\Units\\units_32.pcx"), "Art/Units/units_32.pcx");
    // A new file in an existing folder keeps its own name and finds the folder.
    EXPECT_STREQ(AfxResolvePath("art\\new.pcx"), "Art/new.pcx");
    EXPECT_STREQ(AfxResolvePath("art\\terrain\\New\\x.pcx"), "Art/Terrain/New/x.pcx");
    EXPECT_STREQ(AfxResolvePath("Nowhere\\x.pcx"), "Nowhere/x.pcx");
    EXPECT_STREQ(AfxResolvePath("art\\.\\x"), "Art/./x");
    // Absolute paths are used as given, apart from the slash turn.
    std::string abs = m_root.string() + "/art/terrain/xhills.pcx";
    // The disk holds "Art/Terrain/XHills.PCX", yet the lower-case path comes back unchanged:
    // absolute paths get no search by letter case.
    EXPECT_STREQ(AfxResolvePath(abs.c_str()), abs.c_str());
    EXPECT_STREQ(AfxSlashPath("a\\b/c"), "a/b/c");
}

// The art folder may be given relative or absolute; the program's own names inside it are found
// the same way in both, letter case and all, and the folder itself is left as it was given.
TEST_F(TempFolder, JoinProgramPathResolvesTheNameInsideARelativeOrAbsoluteFolder)
{
    fs::create_directories("Data/Art/Terrain");
    touch("Data/Art/Terrain/XHills.PCX");
    const std::string abs = m_root.string() + "/Data";
    const struct
    {
        // The rows cover the joints: a folder ending in a slash gets no second one, an empty
        // folder adds no leading slash, and an absolute name ignores the folder altogether. A
        // missing file keeps its own name after the parts that were found.
        std::string folder, name, expected;
    } cases[] = {
        {"Data", "Art\\Terrain\\xhills.pcx", "Data/Art/Terrain/XHills.PCX"},
        {"Data/", "Art\\Terrain\\xhills.pcx", "Data/Art/Terrain/XHills.PCX"},
        {abs, "Art\\Terrain\\xhills.pcx", abs + "/Art/Terrain/XHills.PCX"},
        {abs + "/", "art\\terrain\\XHILLS.pcx", abs + "/Art/Terrain/XHills.PCX"},
        {abs, "Art\\Terrain\\missing.pcx", abs + "/Art/Terrain/missing.pcx"},
        {abs, "Art\\Terrain", abs + "/Art/Terrain"},
        {"", "art\\terrain\\x.pcx", "art/terrain/x.pcx"},
        {"Data", "/elsewhere/x.pcx", "/elsewhere/x.pcx"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AfxJoinProgramPath(c.folder.c_str(), c.name.c_str()), c.expected.c_str()) << c.folder << " " << c.name;
    // A user's folder keeps its backslashes: they are part of its name on Linux.
    fs::create_directories("We\\ird/Art");
    touch("We\\ird/Art/a.pcx");
    const std::string odd = m_root.string() + "/We\\ird";
    // The two halves are treated differently: the backslash in the folder is kept, while the one
    // in the program's name is turned into a slash and the name then matched without case.
    EXPECT_STREQ(AfxJoinProgramPath(odd.c_str(), "ART\\A.PCX"), (odd + "/Art/a.pcx").c_str());
}

TEST_F(TempFolder, ResolvePathPrefersTheExactNameThenTheSmallest)
{
    // Both names can exist together only where the file system tells letter case apart.
    fs::create_directory("Dir");
    touch("Dir/b.TXT");
    touch("Dir/B.txt");
    EXPECT_STREQ(AfxResolvePath("Dir\\b.TXT"), "Dir/b.TXT");
    // Neither file matches exactly, and both match without case. "B.txt" wins because 'B' (0x42)
    // sorts before 'b' (0x62), so the answer does not depend on the order in which the folder is
    // listed.
    EXPECT_STREQ(AfxResolvePath("dir\\b.txt"), "Dir/B.txt");
}

// A user's file is named by an absolute path, and on Linux '\' is an ordinary character of a name:
// only the program's own relative paths have their '\' read as folder separators.
TEST_F(TempFolder, AnAbsolutePathKeepsItsBackslashesARelativeOneIsTheProgramsOwn)
{
    // The folder is there so that a wrongly turned backslash would still open a file, as
    // maps/old.qsx. The two exists checks below then tell the outcomes apart.
    fs::create_directory("maps");
    const std::string userFile = m_root.string() + "/maps\\old.qsx";
    EXPECT_EQ(std::string(AfxResolvePath(userFile.c_str())), userFile);

    CStdioFile file;
    ASSERT_TRUE(file.Open(userFile.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    file.Write("QSX ", 4);
    file.Close();
    EXPECT_TRUE(fs::exists(m_root / "maps\\old.qsx"));
    EXPECT_FALSE(fs::exists(m_root / "maps" / "old.qsx"));

    touch("maps/own.qsx");
    EXPECT_EQ(std::string(AfxResolvePath("maps\\own.qsx")), "maps/own.qsx");
}
