// The scenario and tile windows as described: sound descriptions, and every row of the control
// table for their controllers names a control of the right kind.
#include <gtest/gtest.h>

#include "editor/sheets/scenario_window.h"
#include "editor/sheets/sheet_windows.h"
#include "editor/sheets/tile_window.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"

TEST(SheetWindowsTest, DescriptionsAreSoundAndMatchTheControlTable)
{
    RegisterSheetWindows();
    for (const NSWindowDescription* pWindow : {&ScenarioWindowDescription(), &TileWindowDescription()})
    {
        EXPECT_EQ(NSCheckWindowDescription(*pWindow), std::vector<std::string>{}) << pWindow->name;
        EXPECT_EQ(NSFindWindowDescription(pWindow->name), pWindow);
    }
    for (MFCControllerKind kind : {MFCControllerKind::Scenario, MFCControllerKind::Tile})
    {
        const MFCControlTableCheck check = MFC_CheckControlRows(kind);
        EXPECT_TRUE(check.found);
        EXPECT_EQ(check.problems, std::vector<std::string>{});
    }
    UnregisterSheetControllers();
}
