/*
 * Checks the comparison between a window description and the control table's rows for its
 * controller. Windows are registered under the name the controller looks for, and
 * MFC_CheckControlRows then reports missing outlets, counts per control class that differ from the
 * expected ones, and radio groups without a wanted cell. Windows and rows live in registries
 * shared by the whole process, so the test takes out what it put in.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/bridge/control_table.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"

namespace
{
using K = NSControlKind;

// Matches any part of a problem's text, with case, so the expectations needn't spell out whole
// messages. An empty list gives false.
bool contains(const std::vector<std::string>& problems, const std::string& text)
{
    for (const std::string& p : problems)
    {
        if (p.find(text) != std::string::npos)
            return true;
    }
    return false;
}
}  // namespace

// The check over every registered window of the program runs where they are all registered
// (tests/platform/qt/registered_windows_test.cpp); here the check itself is tested.
TEST(ControlKindsTest, CheckFindsMissingOutletsWrongKindsAndMissingCells)
{
    // With no window registered for the controller, the check answers found as false rather than
    // listing each outlet as missing.
    EXPECT_FALSE(MFC_CheckControlRows(MFCControllerKind::About).found);

    // The label and the text field both count as NSTextField, which makes the two the table wants.
    // The button is no row's outlet, so it isn't counted.
    static constexpr NSControlDescription good[] = {
        {.kind = K::Label, .name = "about_docVersion"},
        {.kind = K::TextField, .name = "about_appVersion"},
        {.kind = K::PushButton, .name = "about_ok", .title = "OK", .action = "OnOK:"},
    };
    static constexpr NSWindowDescription goodWindow{.name = "About", .controls = good};
    NSRegisterWindowDescription(&goodWindow);
    MFCControlTableCheck check = MFC_CheckControlRows(MFCControllerKind::About);
    EXPECT_TRUE(check.found);
    EXPECT_EQ(check.problems, std::vector<std::string>{});

    // Registered under the same name, this takes the good window's place. Its one check box counts
    // as an NSButton, leaving no NSTextField, and the other outlet is gone.
    static constexpr NSControlDescription bad[] = {
        {.kind = K::CheckBox, .name = "about_docVersion"},
    };
    static constexpr NSWindowDescription badWindow{.name = "About", .controls = bad};
    NSRegisterWindowDescription(&badWindow);
    check = MFC_CheckControlRows(MFCControllerKind::About);
    EXPECT_TRUE(contains(check.problems, "no outlet \"about_appVersion\""));
    EXPECT_TRUE(contains(check.problems, "0 rows name an NSTextField, the table wants 2"));
    EXPECT_TRUE(contains(check.problems, "1 rows name an NSButton, the table wants none"));
    NSUnregisterWindowDescription("About");

    // The rules editor brings the rules controller's rows; two of a radio group's cells stand in.
    static constexpr MFCControlTableRow rulesRows[] = {
        {1586, MFCControllerKind::Rules, "orv_Male", 0},
        {1587, MFCControllerKind::Rules, "orv_Male", 1},
    };
    // Only two rows are registered against a figure of 27, so the count is reported as well as the
    // missing cell. The group's single item gives it a cell tagged 0 but none tagged 1.
    static constexpr MFCControlKindCount rulesKinds[] = {{"NSMatrix", 27}};
    MFC_RegisterControlRows(MFCControllerKind::Rules, rulesRows, rulesKinds);
    static constexpr NSControlDescription rules[] = {
        {.kind = K::RadioGroup, .name = "orv_Male", .items = "Male"},
    };
    static constexpr NSWindowDescription rulesWindow{.name = "O3EditRules", .controls = rules};
    NSRegisterWindowDescription(&rulesWindow);
    check = MFC_CheckControlRows(MFCControllerKind::Rules);
    EXPECT_TRUE(contains(check.problems, "\"orv_Male\" has no radio cell tagged 1"));
    EXPECT_FALSE(contains(check.problems, "has no radio cell tagged 0"));
    EXPECT_TRUE(contains(check.problems, "2 rows name an NSMatrix, the table wants 27"));
    // The about window is unregistered by now, so checking all controllers finds just the rules
    // window's problems.
    MFCControlTableCheck all = MFC_CheckAllControlRows();
    EXPECT_TRUE(all.found);
    EXPECT_EQ(all.problems.size(), check.problems.size());
    NSUnregisterWindowDescription("O3EditRules");
    MFC_RegisterControlRows(MFCControllerKind::Rules, {}, {});
}
