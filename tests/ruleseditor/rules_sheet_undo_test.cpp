// The rules sheet's showing as one undo step of the document: pending while the window is up (the
// redo steps kept), then kept when a pane reported a change and dropped when none did, once,
// whichever way the showing ends.
#include <functional>
#include <string>
#include <vector>

#include "platform/cocoa/nsapplication.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

class RulesSheetUndoTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        MakeStacks();
    }
    // A fresh document and window with the stacks SetUp makes.
    void Restart()
    {
        RulesWindowTest::TearDown();
        RulesWindowTest::SetUp();
        MakeStacks();
    }
    // Two committed steps, the second one undone: one undo step and one redo step.
    void MakeStacks()
    {
        ASSERT_TRUE(doc().PrepareUndo(CString("Players"), true));
        doc().ToggleCustomPlayerData();
        ASSERT_TRUE(doc().PrepareUndo(CString("Map"), true));
        doc().ToggleUseMap();
        ASSERT_TRUE(doc().Undo());
        ASSERT_EQ(UndoLabels(), std::vector<std::string>{"Players"});
        ASSERT_EQ(doc().GetRedoCount(), 1);
    }

    std::vector<std::string> UndoLabels()
    {
        std::vector<std::string> labels;
        for (int i = 0; i < doc().GetUndoCount(); ++i)
            labels.emplace_back(doc().GetUndoLabel(i));
        return labels;
    }
};

TEST_F(RulesSheetUndoTest, EveryWayOutEndsTheShowingsStepOnceKeptOnlyWhenAPaneChanged)
{
    // How the showing ends, from inside its run.
    struct Case
    {
        const char* what;
        bool change;
        std::function<void()> leave;
    };
    const auto ok = [this] { controller()->OnOK(nullptr); };
    // Closing the window takes OK (the window has no Cancel).
    const auto close = [this] { controller()->window()->userClose(); };
    // The run ended without an answer, as when the program is told to end while the window is up.
    const auto abort = [] { NSApp()->abortModal(); };
    // A number typed wrong refuses OK and keeps the window, and the step, up.
    const auto refusedThenOk = [this] {
        type("wsiz_Width", "wide");
        {
            ScriptedAlerts alerts;
            alerts.press("OK");
            controller()->OnOK(nullptr);
            ASSERT_EQ(alerts.count(), 1u);
        }
        ASSERT_TRUE(NSApp()->isRunningModalForWindow(controller()->window()));
        EXPECT_EQ(UndoLabels(), (std::vector<std::string>{"Players", "Edit Rules"}));
        type("wsiz_Width", "100");
        controller()->OnOK(nullptr);
    };
    const Case cases[] = {
        {"OK", false, ok},           {"OK after typing", true, ok},
        {"closed", false, close},    {"closed after typing", true, close},
        {"aborted", false, abort},   {"aborted after typing", true, abort},
        {"refused, then OK", true, refusedThenOk},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Restart();
        show(S::PAGE_WORLD_SIZE, [&] {
            EXPECT_EQ(UndoLabels(), (std::vector<std::string>{"Players", "Edit Rules"}));
            EXPECT_EQ(doc().GetRedoCount(), 1);
            if (c.change)
                type("wsiz_Width", "102");
            c.leave();
            EXPECT_FALSE(NSApp()->isRunningModalForWindow(controller()->window()));
        });
        if (c.change)
        {
            EXPECT_EQ(UndoLabels(), (std::vector<std::string>{"Players", "Edit Rules"}));
            EXPECT_EQ(doc().GetRedoCount(), 0);
        }
        else
        {
            // The step before the showing's is left as it was (a showing without a change once
            // dropped the document's top step when the sheet was shown other than through the
            // document).
            EXPECT_EQ(UndoLabels(), std::vector<std::string>{"Players"});
            EXPECT_EQ(doc().GetRedoCount(), 1);
        }
    }
}

TEST_F(RulesSheetUndoTest, UndoingTheShowingsStepBringsTheRulesBack)
{
    show(S::PAGE_WORLD_SIZE, [&] { type("wsiz_Width", "102"); });
    ASSERT_EQ(sheet().m_pageWorldSize.GetRecords()[0].getWidth(), 102);
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(sheet().m_pageWorldSize.GetRecords()[0].getWidth(), 100);
    EXPECT_EQ(UndoLabels(), std::vector<std::string>{"Players"});
    ASSERT_EQ(doc().GetRedoCount(), 1);
    EXPECT_EQ(std::string(doc().GetRedoLabel(0)), "Edit Rules");
}

}  // namespace
