// The real program in a real X server under a window manager, driven by real key and pointer
// events: every window it is asked for appears (the rules window twenty times over), the quit
// and the signals that end it from outside end it with status 0, and it leaves no undo folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/working_folder.h"
#include "tests/support/x_session.h"

namespace
{
namespace fs = std::filesystem;

constexpr double kWindowWait = 20;  // seconds for a window to appear (a loaded machine is slow)

const char kMainTitle[] = " - Orv3 Editor$";
const char kAlertTitle[] = "^Orv3 Editor$";
const char kRulesTitle[] = "^Edit Orvantia 3 Rules$";
const char kScenarioTitle[] = "^Scenario Properties$";

class RealWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dir = m_folder.path();
        for (const char* sub : {"tmp", "home", "runtime"})
            fs::create_directory(m_dir / sub);
        chmod((m_dir / "runtime").c_str(), 0700);
        ASSERT_TRUE(m_x.start(m_dir.string())) << m_x.error();
    }
    void TearDown() override
    {
        if (m_pid > 0)
            waitForExit(m_pid, 0);
        if (HasFailure())
            std::cerr << "the program's output:\n" << Log() << "\n";
    }

    // Starts the program with its own temporary, home and runtime folders; its main window's id.
    std::string Start()
    {
        // Under the address checker a fault at the end still fails the run; the leak check at
        // the exit is left to the unit tests, as the X and font libraries keep what they made.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = std::string(asan && *asan ? asan : "") + (asan && *asan ? ":" : "") +
                                        "detect_leaks=0";
        const StartedProgram program = startProgram(ORV3_PROGRAM, {},
                                                    {"DISPLAY=" + m_x.display(), "QT_QPA_PLATFORM=xcb",
                                                     "TMPDIR=" + (m_dir / "tmp").string(),
                                                     "HOME=" + (m_dir / "home").string(),
                                                     "XDG_RUNTIME_DIR=" + (m_dir / "runtime").string(),
                                                     "XDG_CONFIG_HOME=" + (m_dir / "home").string(),
                                                     "ASAN_OPTIONS=" + asanOptions},
                                                    (m_dir / "program.log").string());
        EXPECT_GT(program.pid, 0) << program.error;
        m_pid = program.pid;
        const std::string main = m_x.waitForWindow(m_pid, kMainTitle, kWindowWait);
        EXPECT_FALSE(main.empty()) << "the document window did not appear";
        return main;
    }
    std::string Log() const
    {
        std::ifstream in(m_dir / "program.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // What the run left in its temporary folder.
    std::vector<std::string> LeftInTmp() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir / "tmp"))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The exit status once the program ended (it must end within the time).
    int ExitStatus()
    {
        int signal = 0;
        const int status = waitForExit(m_pid, kWindowWait, &signal);
        m_pid = -1;
        EXPECT_NE(status, -2) << "the program did not end";
        EXPECT_NE(status, -1) << "the program was ended by signal " << signal;
        return status;
    }

    // Opens the menu that is `rightOfFile` menus right of File and chooses an item with keys.
    void Menu(const std::string& main, int rightOfFile, const std::vector<std::string>& toItem)
    {
        ASSERT_TRUE(m_x.click(main, 20, 8));
        std::vector<std::string> keys(size_t(rightOfFile), "Right");
        keys.insert(keys.end(), toItem.begin(), toItem.end());
        keys.push_back("Return");
        ASSERT_TRUE(m_x.keys(keys));
    }
    // Turns the scenario's own rules on (Scenario > Custom Rules, then its alert's OK): the Rules
    // menu's items are enabled only then, and the document is modified.
    void UseCustomRules(const std::string& main)
    {
        Menu(main, 5, {"Up"});
        ASSERT_FALSE(m_x.waitForWindow(m_pid, kAlertTitle, kWindowWait).empty()) << "no alert on custom rules";
        ASSERT_TRUE(m_x.keys({"Return"}));
        ASSERT_TRUE(m_x.waitUntilGone(m_pid, kAlertTitle, kWindowWait));
    }
    // Rules > Edit Citizens; true once the rules window is on the screen.
    bool OpenRules(const std::string& main)
    {
        Menu(main, 4, {});
        return !m_x.waitForWindow(m_pid, kRulesTitle, kWindowWait).empty();
    }

    TestFolder m_folder{"orv3real-test"};
    fs::path m_dir;
    XSession m_x;
    pid_t m_pid = -1;
};

TEST_F(RealWindowTest, TheRulesWindowAppearsEveryTimeAndQuitEndsTheRunCleanly)
{
    const std::string main = Start();
    ASSERT_FALSE(main.empty());
    UseCustomRules(main);
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_TRUE(OpenRules(main)) << "the rules window did not appear the " << i + 1 << ". time";
        ASSERT_TRUE(m_x.keys({"Return"}));
        ASSERT_TRUE(m_x.waitUntilGone(m_pid, kRulesTitle, kWindowWait)) << "OK left the rules window up";
    }
    Menu(main, 5, {});
    ASSERT_FALSE(m_x.waitForWindow(m_pid, kScenarioTitle, kWindowWait).empty()) << "no scenario sheet";
    ASSERT_TRUE(m_x.keys({"Escape"}));
    ASSERT_TRUE(m_x.waitUntilGone(m_pid, kScenarioTitle, kWindowWait)) << "Escape left the scenario sheet up";

    // The document is modified: the save question comes, answered No.
    ASSERT_TRUE(m_x.click(main, 600, 400));
    ASSERT_TRUE(m_x.keys({"ctrl+q"}));
    ASSERT_FALSE(m_x.waitForWindow(m_pid, kAlertTitle, kWindowWait).empty()) << "no save question";
    ASSERT_TRUE(m_x.keys({"Tab", "space"}));
    EXPECT_EQ(ExitStatus(), 0);
    EXPECT_EQ(LeftInTmp(), std::vector<std::string>{});
}

TEST_F(RealWindowTest, SigtermAsksTheSaveQuestionAndSighupEndsWithoutIt)
{
    // SIGTERM: a person may be there, so the save question is asked first.
    {
        const std::string main = Start();
        ASSERT_FALSE(main.empty());
        UseCustomRules(main);
        ASSERT_EQ(kill(m_pid, SIGTERM), 0);
        ASSERT_FALSE(m_x.waitForWindow(m_pid, kAlertTitle, kWindowWait).empty()) << "no save question";
        ASSERT_TRUE(m_x.keys({"Tab", "space"}));
        EXPECT_EQ(ExitStatus(), 0);
        EXPECT_EQ(LeftInTmp(), std::vector<std::string>{});
    }
    // SIGHUP, with the rules window up and the document modified: nobody is there to answer.
    {
        const std::string main = Start();
        ASSERT_FALSE(main.empty());
        UseCustomRules(main);
        ASSERT_TRUE(OpenRules(main));
        ASSERT_EQ(kill(m_pid, SIGHUP), 0);
        EXPECT_EQ(ExitStatus(), 0);
        EXPECT_EQ(LeftInTmp(), std::vector<std::string>{});
    }
}
}  // namespace
