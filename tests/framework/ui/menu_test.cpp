// Pop-up menus and the command-update record.
#include <gtest/gtest.h>

#include "tests/support/alert_script.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/cmd_ui.h"
#include "framework/ui/menu.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nstextfield.h"

namespace {

// Checks that CMenu owns the native menu it holds, and that CCmdUI passes enable, check and text
// changes on to a menu item or a text field. The menu tests create, attach, detach and destroy
// handles, reading the results from the native menu and from the count of live objects. The CCmdUI
// test points the record at one target at a time, then reads back the record's fields, the target
// and the text on stderr.
TEST(Menu, PopUpItemsCarryTheirIdsAsTagsAndOtherFlagsAddNothing)
{
    CMenu menu;
    EXPECT_FALSE(menu.DestroyMenu());
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_NE(menu.m_hMenu, nullptr);
    EXPECT_EQ(menu.m_hMenu->title(), "Menu");
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 1, "Toggle Grid"));
    EXPECT_TRUE(menu.AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(menu.AppendMenu(MF_STRING | 0x8, 2, "Checked item"));  // another flag bit: nothing
    EXPECT_TRUE(menu.AppendMenu(MF_STRING, 5, nullptr));
    NSMenu* pMenu = menu.m_hMenu;
    // Four appends returned true but only three items exist: the one with bit 0x8 added nothing,
    // so id 5 sits at index 2.
    ASSERT_EQ(pMenu->numberOfItems(), 3);
    EXPECT_EQ(pMenu->itemAtIndex(0)->title(), "Toggle Grid");
    EXPECT_EQ(pMenu->itemAtIndex(0)->tag(), 1);
    EXPECT_TRUE(pMenu->itemAtIndex(0)->action().empty());
    EXPECT_TRUE(pMenu->itemAtIndex(1)->isSeparatorItem());
    EXPECT_EQ(pMenu->itemAtIndex(2)->tag(), 5);
    EXPECT_EQ(pMenu->itemAtIndex(2)->title(), "");
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ(menu.m_hMenu, nullptr);
}

TEST(Menu, AttachDetachAndTheDestructorReleaseEachMenuOnce)
{
    NSAutoreleasePool pool;  // separator items are autoreleased
    const long before = NSObject::liveObjectCount();
    {
        CMenu menu;
        EXPECT_FALSE(menu.Attach(nullptr));
        HMENU hFirst = CreatePopupMenu();
        EXPECT_TRUE(menu.Attach(hFirst));
        // Attaching the handle already held must not destroy it, since the next line still appends
        // to it.
        EXPECT_TRUE(menu.Attach(hFirst));  // the menu held stays alive
        AppendMenu(hFirst, MF_STRING, 3, "Clear Tile");
        EXPECT_TRUE(menu.Attach(CreatePopupMenu()));  // destroys the first
        // Detach hands the menu to the caller, so hKept needs its own DestroyMenu or the final
        // count would be too high.
        HMENU hKept = menu.Detach();
        EXPECT_EQ(menu.m_hMenu, nullptr);
        DestroyMenu(hKept);
        // Left undestroyed on purpose: the destructor at the end of this scope has to release it.
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_SEPARATOR);
    }
    // Autoreleased separators can outlive their menu until the pool drains, so the count is taken
    // only afterwards.
    pool.drain();
    EXPECT_EQ(NSObject::liveObjectCount(), before);
}

TEST(CmdUI, EnableCheckRadioAndText)
{
    NSMenuItem* pItem = new NSMenuItem("Show Grid");
    CCmdUI ui;
    EXPECT_EQ(ui.m_bEnabled, 0);
    ui.SetCheck(1);  // no item: nothing
    ui.m_pMenuItem = pItem;
    // Any non-zero argument is stored as 1, so 7 reads back as 1.
    ui.Enable(7);
    EXPECT_EQ(ui.m_bEnabled, 1);
    EXPECT_EQ(ui.m_bEnableChanged, 1);
    ui.Enable(FALSE);
    EXPECT_EQ(ui.m_bEnabled, 0);
    ui.SetCheck(2);
    EXPECT_EQ(pItem->state(), NSOnState);
    ui.SetRadio(FALSE);
    EXPECT_EQ(pItem->state(), NSOffState);
    ui.SetRadio(5);
    EXPECT_EQ(pItem->state(), NSOnState);

    testing::internal::CaptureStderr();
    ui.SetText("New title");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "MacWarning: CCmdUI::SetText (menu) unimplemented\n");
    EXPECT_EQ(pItem->title(), "Show Grid");

    NSTextField* pField = new NSTextField();
    CCmdUI status;
    status.m_pTextField = pField;
    status.SetText("x: 12 y: 40");
    EXPECT_EQ(pField->stringValue(), "x: 12 y: 40");
    {
        AfxResetCheckAlerts();
        ScriptedAlerts alerts;
        // The null text below fails a check that raises an alert; the scripted OK answers it, and
        // SetText then goes on to empty the field.
        alerts.pressAlways("OK");
        testing::internal::CaptureStderr();
        status.SetText(nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Assertion failed, file: CMFCControls, line: 889\n"), std::string::npos);
        EXPECT_EQ(pField->stringValue(), "");
    }
    pField->release();
    pItem->release();
}

}  // namespace
