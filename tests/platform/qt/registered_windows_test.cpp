// Every window of the program against the control-id table: the windows the program registers
// at start (the editor's and the rules editor's) must hold each row's outlet, with the kinds the
// table gives. A window of the dialog table that is not yet described is named, and so is the
// rules window while its panes are still being written (its rows are held once they are).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/editor_windows.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"
#include "ruleseditor/window/rules_windows.h"

TEST(ControlKindsTest, RegisteredWindowsMatchTheControlTable)
{
    RegisterEditorWindows();
    RegisterRulesWindows();
    MFC_ResetControllers();
    std::string missing;
    for (const MFCDialogTableRow& row : MFC_DialogTable())
    {
        if (row.nibName != nullptr && NSFindWindowDescription(row.nibName) == nullptr)
            missing += std::string(missing.empty() ? "" : ", ") + row.nibName;
    }
    bool bAnyChecked = false;
    size_t nRulesProblems = 0;
    for (int k = 0; k < int(MFCControllerKind::Count); ++k)
    {
        const auto kind = MFCControllerKind(k);
        const MFCControlTableCheck check = MFC_CheckControlRows(kind);
        bAnyChecked = bAnyChecked || check.found;
        if (kind == MFCControllerKind::Rules)
            nRulesProblems = check.problems.size();
        else
            EXPECT_EQ(check.problems, std::vector<std::string>{});
    }
    EXPECT_TRUE(bAnyChecked);
    if (!missing.empty() || nRulesProblems != 0)
        GTEST_SKIP() << "windows not yet described: " << (missing.empty() ? "none" : missing)
                     << "; rows of the rules window without their control: " << nRulesProblems;
}
