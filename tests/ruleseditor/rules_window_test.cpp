// The rules window's description and the controller's dispatch of what nobody handles.
#include <string>
#include <vector>

#include "framework/bridge/resource.h"
#include "ruleseditor/window/rules_windows.h"
#include "tests/ruleseditor/rules_window_support.h"

namespace {
using S = CPropSheetRules;

// The pages whose panes the window lays out so far, by their outlets' prefixes.
constexpr const char* kBuiltPrefixes[] = {"comb_", "wsiz_", "dipl_", "diff_", "terr_", "work_", "cult_", "era_", "citz", "rsrc_"};

// The search text begins with the opening quote, so a prefix counts only at the start of a quoted
// outlet name: "era_x" belongs to the era_ pane, while "camera_x" does not.
bool IsOfBuiltPane(const std::string& problem)
{
    for (const char* prefix : kBuiltPrefixes)
        if (problem.find(std::string("\"") + prefix) != std::string::npos)
            return true;
    return false;
}

TEST(RulesWindowDescriptionTest, TheWindowsAreSoundAndHoldTheTablesOutletsOfTheirPanes)
{
    EXPECT_EQ(NSCheckWindowDescription(RulesWindowDescription()), std::vector<std::string>{});
    EXPECT_EQ(NSCheckWindowDescription(AddRenameWindowDescription()), std::vector<std::string>{});
    RegisterRulesWindows();
    MFCControlTableCheck rules = MFC_CheckControlRows(MFCControllerKind::Rules);
    ASSERT_TRUE(rules.found);
    std::vector<std::string> ofBuiltPanes;
    // Problems of panes that are not laid out yet are passed over here; the name dialog below gets
    // no such allowance and must have none at all.
    for (const std::string& problem : rules.problems)
        if (IsOfBuiltPane(problem))
            ofBuiltPanes.push_back(problem);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // problems themselves.
    EXPECT_EQ(ofBuiltPanes, std::vector<std::string>{});
    MFCControlTableCheck addRename = MFC_CheckControlRows(MFCControllerKind::AddRename);
    ASSERT_TRUE(addRename.found);
    EXPECT_EQ(addRename.problems, std::vector<std::string>{});
}

TEST_F(RulesWindowTest, TheWindowsMessagesNobodyHandlesAreWrittenAndAnswered0)
{
    show(S::PAGE_EXPERIENCE, [&] {
        // The developer's trace tells of them; the user's standard error stays quiet.
        testing::internal::CaptureStdout();
        // Both captures are ended before the expectations run, so a failure message is not
        // swallowed by them.
        testing::internal::CaptureStderr();
        EXPECT_EQ(controller()->SendMessage(0x1234, 0, 0), 0);
        // The sender is the _tabSelect outlet, which the controller does not know as a text field;
        // the number in the trace, 4660, is 0x1234 in decimal.
        NSNotification note{"NSControlTextDidChangeNotification", controller()->outlet("_tabSelect")};
        controller()->controlTextDidChange(note);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("RulesController SendMessage unhandled, type: 4660\n"), std::string::npos);
        EXPECT_NE(out.find("RulesController: text field was changed, unknown item\n"), std::string::npos);
        EXPECT_EQ(err, "");
    });
    // Checked after show returns, so the OK that closes the window is covered too.
    EXPECT_FALSE(doc().IsModified(255));
}
}  // namespace
