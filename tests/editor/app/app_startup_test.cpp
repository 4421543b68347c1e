// The program's start: its own folder becomes the working folder (whatever folder it was started
// from, however long the folder's path), the file handed over by the desktop is read before
// that, the document template is registered, and the about box shows both versions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "editor/app/main_frame.h"
#include "editor/app/orv3edit_app.h"
#include "editor/document/undo_run_folder.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/splash_dlg.h"
#include "framework/bridge/resource.h"
#include "framework/core/shims.h"
#include "framework/ui/doc_template.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "tests/support/alert_script.h"
#include "tests/support/working_folder.h"

namespace
{
namespace fs = std::filesystem;

// Gives each test a temporary root folder and undoes the process-wide state a start leaves behind:
// the current folder, the program folder override and the framework's controllers.
class AppStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken first, before a test or the program's start can move the process elsewhere.
        m_oldCwd = fs::current_path();
        m_folder.emplace("orv3app-test");
        ASSERT_TRUE(m_folder->ok());
        m_root = m_folder->path();
    }
    void TearDown() override
    {
        // The override is static and would otherwise carry over into the next test.
        COrv3EditApp::SetProgramFolderForTesting(CString());
        // The tests start the program, which makes its folder the current one.
        fs::current_path(m_oldCwd);
        // Deleted after the current folder is restored, so the process does not stand in a folder
        // that is gone.
        m_folder.reset();
        MFC_ResetControllers();
    }
    // A program folder holding the default rules and the art, as an installation has them.
    static void Install(const fs::path& folder)
    {
        // Creates the parents too, so the program folder itself exists before the rules file is
        // opened in it.
        fs::create_directories(folder / "Art" / "Terrain");
        std::ofstream(folder / "orv3mod.qsx") << "rules";
    }

    // Optional, so that the folder is made in SetUp and removed at a chosen point in TearDown.
    std::optional<TestFolder> m_folder;
    fs::path m_root;
    fs::path m_oldCwd;
};

TEST_F(AppStartTest, StartedFromAnotherFolderItWorksInItsOwn)
{
    const fs::path program = m_root / "install" / "bin";
    Install(program);
    fs::create_directories(m_root / "elsewhere");
    // The start must move away from here; beginning in the program folder would let the check pass
    // without any change.
    fs::current_path(m_root / "elsewhere");
    COrv3EditApp::SetProgramFolderForTesting(program.c_str());

    COrv3EditApp app;
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(std::string(app.GetWorkingFolder()), program.string());
    EXPECT_EQ(fs::current_path(), program);
    // The data beside the program is found by the names the editor uses.
    EXPECT_TRUE(fs::exists("orv3mod.qsx"));
    EXPECT_TRUE(fs::is_directory("Art/Terrain"));
    // One single-document template of the scenario document, string 128.
    POSITION pos = app.GetFirstDocTemplatePosition();
    ASSERT_NE(pos, nullptr);
    CDocTemplate* pTemplate = app.GetNextDocTemplate(pos);
    // GetNextDocTemplate moves the position on, so null here shows that the list held a single
    // template.
    EXPECT_EQ(pos, nullptr);
    ASSERT_NE(dynamic_cast<CSingleDocTemplate*>(pTemplate), nullptr);
    EXPECT_EQ(pTemplate->m_nIDResource, 128u);
    EXPECT_EQ(pTemplate->m_pFrameClass, RUNTIME_CLASS(CMainFrame));
    EXPECT_STREQ(pTemplate->m_pDocClass->m_lpszClassName, "COrv3EditDoc");
    CString strExt;
    pTemplate->GetDocString(strExt, CDocTemplate::filterExt);
    EXPECT_STREQ(strExt, ".qsx");
}

TEST_F(AppStartTest, TheFramesOfTheRunEndWithTheApplication)
{
    {
        COrv3EditApp app;
        // The test keeps no pointer and deletes neither frame; the count can fall to 0 below only
        // if the application's end destroys them.
        new CMainFrame;
        new CMainFrame;
        EXPECT_EQ(CMainFrame::Count(), 2);
    }
    EXPECT_EQ(CMainFrame::Count(), 0);
}

// A child process plays the killed run, leaving its undo folder in a private temporary folder; the
// parent then starts the program with TMPDIR pointing there and expects the folder to be emptied.
TEST_F(AppStartTest, TheStartRemovesTheUndoFolderOfARunThatWasKilled)
{
    const fs::path tmp = m_root / "tmp";
    fs::create_directories(tmp);
    const pid_t child = fork();
    if (child == 0)
    {
        const std::string folder = UndoRunFolder::Make(tmp.string());
        fs::create_directory(folder + "/TempUndo");
        std::ofstream(folder + "/TempUndo/undo0.tmp") << "snapshot";
        // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy the folder up.
        kill(getpid(), SIGKILL);
        // Reached only if the kill fails; it keeps the child from running on into the rest of the
        // test, and the WIFSIGNALED check then reports it.
        _exit(1);
    }
    int status = 0;
    // Waiting also reaps the child, so its process has ended completely before the program starts.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Without leftovers here, the final check would pass without proving anything.
    ASSERT_FALSE(fs::is_empty(tmp));

    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string oldTmpdir = old ? old : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    Install(m_root);
    COrv3EditApp::SetProgramFolderForTesting(m_root.c_str());
    {
        // Scoped so the application has ended before the check: its own run must leave nothing in
        // the folder either.
        COrv3EditApp app;
        EXPECT_TRUE(app.InitInstance());
    }
    if (old)
        setenv("TMPDIR", oldTmpdir.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(AppStartTest, AProgramFolderOfAnyLengthBecomesTheWorkingFolder)
{
    fs::path program = m_root;
    // Twelve names of 40 letters, each with a separator, add 492 characters to the root. The
    // length is spread over many folders because file systems also limit a single name.
    for (int i = 0; i < 12; ++i)
        program /= std::string(40, char('a' + i));
    ASSERT_GT(program.string().size(), 260u);
    Install(program);
    COrv3EditApp::SetProgramFolderForTesting(program.c_str());
    COrv3EditApp app;
    app.InitInstance();
    EXPECT_EQ(std::string(app.GetWorkingFolder()), program.string());
    EXPECT_EQ(fs::current_path(), program);
    EXPECT_TRUE(fs::exists("orv3mod.qsx"));
}

TEST_F(AppStartTest, TheProgramsOwnFolderIsWhereItsFileLies)
{
    char buffer[4096];
    // readlink adds no terminating null, hence the byte held back and the null written at n.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    ASSERT_GT(n, 0);
    buffer[n] = 0;
    EXPECT_EQ(std::string(COrv3EditApp::ProgramFolder()), fs::path(buffer).parent_path().string());
}

// A relative path is joined to the current folder, an absolute one passes unchanged, and an empty
// or absent argument gives an empty string. The relative case is why the argument must be read
// before the start changes folder.
TEST_F(AppStartTest, TheDesktopsFileIsReadAgainstTheFolderItWasStartedIn)
{
    fs::current_path(m_root);
    char prog[] = "orv3edit";
    char rel[] = "maps/europe.qsx";
    char abs[] = "/data/asia.qsx";
    char empty[] = "";
    char* relArgs[] = {prog, rel, nullptr};
    char* absArgs[] = {prog, abs, nullptr};
    char* emptyArgs[] = {prog, empty, nullptr};
    char* noArgs[] = {prog, nullptr};
    EXPECT_EQ(std::string(Orv3Edit_FileArgument(2, relArgs)), (m_root / "maps/europe.qsx").string());
    EXPECT_STREQ(Orv3Edit_FileArgument(2, absArgs), "/data/asia.qsx");
    EXPECT_STREQ(Orv3Edit_FileArgument(2, emptyArgs), "");
    EXPECT_STREQ(Orv3Edit_FileArgument(1, noArgs), "");
}

TEST_F(AppStartTest, AnEmptyWorkingFolderIsRefused)
{
    ScriptedAlerts alerts;
    // Queues the answer before the call that raises the alert.
    alerts.press("OK");
    fs::current_path(m_root);
    COrv3EditApp app;
    app.SetWorkingFolder(CString());
    EXPECT_EQ(alerts.count(), 1u);
    EXPECT_TRUE(app.GetWorkingFolder().IsEmpty());
    EXPECT_EQ(fs::current_path(), m_root);
}

TEST_F(AppStartTest, TheAboutBoxShowsTheProgramsAndTheFilesVersions)
{
    CAboutDlg formats;
    formats.SetAppVersion(2, 5);
    formats.SetDocVersion(3, 10);
    // The minor number is padded to two digits: 5 shows as 05, while 10 stays 10.
    EXPECT_STREQ(formats.GetAppVersion(), "Orv3Edit Version 2.05");
    EXPECT_STREQ(formats.GetDocVersion(), "QSX File Version 3.10");

    RegisterAboutWindow();
    std::string app, doc;
    // Queued before OnAppAbout because the box is modal: the handler runs while it is up, copies
    // both labels and clicks OK to end it.
    NSApp()->scriptedModalDriver()->push("About", [&](NSWindow* pWindow) {
        app = dynamic_cast<NSTextField*>(pWindow->viewWithIdentifier("about_appVersion"))->stringValue();
        doc = dynamic_cast<NSTextField*>(pWindow->viewWithIdentifier("about_docVersion"))->stringValue();
        dynamic_cast<NSButton*>(pWindow->viewWithIdentifier("about_ok"))->userClick();
    });
    COrv3EditApp theApp;
    theApp.OnAppAbout();
    EXPECT_EQ(app, "Orv3Edit Version 1.32");
    EXPECT_EQ(doc, "QSX File Version 3.08");
    // Nothing pending means the box really came up and used the handler.
    EXPECT_EQ(NSApp()->scriptedModalDriver()->pending(), 0u);
    EXPECT_TRUE(NSApp()->scriptedModalDriver()->failures().empty());
}

TEST_F(AppStartTest, TheSplashLastsUntilItIsClosedOrAKeyOrClickComes)
{
    RegisterSplashWindow();
    COrv3EditApp app;
    app.ShowSplash();
    EXPECT_TRUE(app.IsSplashShown());
    EXPECT_TRUE(app.OnIdle(1));  // more idle time while it is up
    MSG move{};
    move.message = 0x0200;  // a mouse move leaves it
    app.PreTranslateMessage(&move);
    EXPECT_TRUE(app.IsSplashShown());
    MSG key{};
    key.message = 0x0100;
    app.PreTranslateMessage(&key);
    EXPECT_FALSE(app.IsSplashShown());
    // Shown again to test the other ending, an explicit close without any message.
    app.ShowSplash();
    EXPECT_TRUE(app.IsSplashShown());
    app.CloseSplash();
    EXPECT_FALSE(app.IsSplashShown());
}
}  // namespace
