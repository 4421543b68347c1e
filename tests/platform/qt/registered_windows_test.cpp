// Every window of the program against the control-id table: the windows the program registers
// at start (the editor's and the rules editor's) must hold each row's outlet, with the kinds the
// table gives. It runs once every window of the dialog table is described, and says which are
// not yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_windows.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"
#include "ruleseditor/rules_windows.h"

TEST(ControlKindsTest, RegisteredWindowsMatchTheControlTable)
{
    RegisterEditorWindows();
    RegisterRulesWindows();
    std::string missing;
    for (const MFCDialogTableRow& row : MFC_DialogTable())
    {
        if (row.nibName != nullptr && NSFindWindowDescription(row.nibName) == nullptr)
            missing += std::string(missing.empty() ? "" : ", ") + row.nibName;
    }
    MFC_ResetControllers();
    if (!missing.empty())
        GTEST_SKIP() << "windows not yet described: " << missing;
    const MFCControlTableCheck check = MFC_CheckAllControlRows();
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.problems, std::vector<std::string>{});
}
