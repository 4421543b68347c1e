// The window-message emulation on Cocoa objects, and the controllers' base classes.
#include <gtest/gtest.h>

#include "framework/bridge/nswindowcontroller_mfc.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/wnd.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"
#include "tests/framework/ui/test_windows.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Owns a multi-selection table of nRows rows. Handles from Handle() must not be used once the
// fixture has gone, because the destructor releases the table.
struct TableFixture {
    TableFixture(int nRows)
    {
        pTable = new NSTableViewEx();
        pTable->setAllowsMultipleSelection(true);
        // Texts and reference values are parallel arrays, so each row needs an entry in both: row
        // 2 is "row 2" with value 0.
        for (int i = 0; i < nRows; ++i) {
            pTable->tableData().push_back("row " + std::to_string(i));
            pTable->refCon().push_back(0);
        }
        // The rows went straight into the arrays, so the table has to be told afterwards that its
        // row count changed.
        pTable->noteNumberOfRowsChanged();
    }
    ~TableFixture() { pTable->release(); }
    HWND Handle() const { return MFC_HandleFromObject(pTable); }

    NSTableViewEx* pTable;
};

TEST(ListBoxMessages, SelectCountAndReadTheSelectedRows)
{
    TableFixture t(6);
    EXPECT_EQ(SendMessage(t.Handle(), LB_GETCOUNT, 0, 0), 6);
    // Each message adds to the selection. The order 4, 1, 3 is deliberately unsorted, so the read
    // below shows that rows come back by position.
    for (int row : {4, 1, 3})
        EXPECT_EQ(SendMessage(t.Handle(), LB_SETSEL, TRUE, row), 0);
    SendMessage(t.Handle(), LB_SETSEL, FALSE, 3);
    SendMessage(t.Handle(), LB_SETSEL, TRUE, 9);   // outside the table: nothing
    SendMessage(t.Handle(), LB_SETSEL, TRUE, -1);  // -1 is no "all rows"
    // Of 4, 1 and 3, row 3 was cleared and the two outside rows added nothing, which leaves 1 and
    // 4.
    EXPECT_EQ(SendMessage(t.Handle(), LB_GETSELCOUNT, 0, 0), 2);

    // No row has the index -7, so a slot still holding it was never written.
    int32_t items[4] = {-7, -7, -7, -7};
    // The answer is 0 and not the number of rows copied, so a caller has to ask LB_GETSELCOUNT for
    // that.
    EXPECT_EQ(SendMessage(t.Handle(), LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 0);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 4);
    EXPECT_EQ(items[2], -7);
}

TEST(ListBoxMessages, SelectedItemsNeverWritePastTheCapacity)
{
    TableFixture t(5);
    for (int row = 0; row < 5; ++row)
        SendMessage(t.Handle(), LB_SETSEL, TRUE, row);
    int32_t items[4] = {-7, -7, -7, -7};
    // All five rows are selected but wParam allows two, so rows 0 and 1 are written and the third
    // slot keeps its filler.
    SendMessage(t.Handle(), LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(items));
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], 1);
    EXPECT_EQ(items[2], -7);
    EXPECT_EQ(SendMessage(t.Handle(), LB_GETSELITEMS, 5, 0), 0);  // no buffer: nothing written
}

TEST(ListBoxMessages, NilTableAnswersZeroAndUnknownMessagesAreWrittenOut)
{
    EXPECT_EQ(SendMessage(nullptr, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(nullptr, LB_GETSELCOUNT, 0, 0), 0);
    TableFixture t(1);
    CaptureStderr();
    // The log prints the number in decimal: 0x0186 is 390 and 0x01A0 is 416.
    EXPECT_EQ(SendMessage(t.Handle(), 0x0186, 0, 0), 0);  // LB_SETCURSEL
    // Even without an object this reaches the list box handler, so the message number alone picks
    // the handler here.
    EXPECT_EQ(SendMessage(nullptr, 0x01A0, 0, 0), 0);
    EXPECT_EQ(GetCapturedStderr(),
              "ListBox SendMessage unhandled, msg type: 390\nListBox SendMessage unhandled, msg type: 416\n");
}

TEST(TextMessages, LineCountSetTextAndLimit)
{
    NSTextView* pView = new NSTextView();
    HWND h = MFC_HandleFromObject(pView);
    // The line count is the number of line ends plus one, with "\r\n" as a single end: "a\r\nb"
    // gives 2 and "\n\n" gives 3. A lone "\r" counts as well.
    struct {
        const char* text;
        LRESULT lines;
    } cases[] = {{"", 1}, {"a", 1}, {"a\nb\n", 3}, {"a\r\nb", 2}, {"\n\n", 3}, {"a\rb", 2}, {"a\rb\rc", 3}, {"a\r", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text)), 0);
        // The text is stored as given; line ends are not converted.
        EXPECT_EQ(pView->string(), c.text);
        EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT, 0, 0), c.lines) << c.text;
    }
    // No text is the empty text.
    SendMessage(h, WM_SETTEXT, 0, 0);
    EXPECT_EQ(pView->string(), "");
    EXPECT_EQ(SendMessage(h, EM_LIMITTEXT, 10, 0), 0);
    EXPECT_EQ(SendMessage(nullptr, EM_GETLINECOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(nullptr, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
    pView->release();
}

// Stands in for a real sheet and keeps the arguments of the last change. Its answer 5 differs from
// the base class's 0, so the test can tell which method replied.
class CountingSheetController : public NSWindowController_MFC
{
public:
    CountingSheetController() : NSWindowController_MFC("F2Rules") {}
    LRESULT OnChanged(WPARAM wParam, LPARAM lParam) override
    {
        m_last = {wParam, lParam};
        return 5;
    }
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) override { return static_cast<LRESULT>(wParam) + lParam; }
    std::pair<WPARAM, LPARAM> m_last{};

protected:
    // Protected, so code outside the class can't delete the object or put it on the stack; it has
    // to end through release().
    ~CountingSheetController() override = default;
};

TEST(SheetMessages, ChangesAndQueriesReachTheController)
{
    CountingSheetController* pController = new CountingSheetController();
    HWND h = MFC_HandleFromObject(pController);
    EXPECT_EQ(SendMessage(h, PSM_CHANGED, 3, 4), 5);
    EXPECT_EQ(pController->m_last.first, 3u);
    EXPECT_EQ(pController->m_last.second, 4);
    // 0x8021 is above the signed 16-bit range, so cutting wParam short on the way would change the
    // sum.
    EXPECT_EQ(SendMessage(h, PSM_QUERYSIBLINGS, 0x8021, 7), 0x8021 + 7);
    // The answer 0, not 5, shows that this message does not hand back what OnChanged returns.
    EXPECT_EQ(SendMessage(h, PSM_UNCHANGED, 1, 1), 0);
    EXPECT_EQ(SendMessage(nullptr, PSM_QUERYSIBLINGS, 1, 1), 0);
    CaptureStderr();
    // 0x469 is 1129 in the log. A property sheet message that is not handled answers 0.
    EXPECT_EQ(PropSheet_SendMessage(pController, 0x469, 0, 0), 0);
    EXPECT_EQ(GetCapturedStderr(), "PropertySheet SendMessage unhandled, msg type: 1129\n");
    pController->release();
}

TEST(GenericMessages, GoToTheControllerAndNilIsWrittenOut)
{
    TestControllers controllers;
    DialogController* pController = new DialogController("F2About");
    // One capture spans all three sends below, so the single expected line also proves that the
    // other two wrote nothing.
    CaptureStderr();
    EXPECT_EQ(SendMessage(MFC_HandleFromObject(pController), 0x8003, 1, 2), 42);
    EXPECT_EQ(SendMessage(nullptr, 0x8004, 0, 0), 0);
    // An object that is no controller takes nothing and is not reported.
    NSTextView* pView = new NSTextView();
    EXPECT_EQ(SendMessage(MFC_HandleFromObject(pView), 0x8004, 0, 0), 0);
    EXPECT_EQ(GetCapturedStderr(), "Generic SendMessage unhandled, msg type: 32772\n");
    // Only 0x8003 was sent to this controller; the two 0x8004 messages must not turn up in its
    // list.
    ASSERT_EQ(pController->m_messages.size(), 1u);
    EXPECT_EQ(pController->m_messages[0], 0x8003u);
    pView->release();
    pController->release();
}

TEST(DefaultController, EveryHookIsEmptyAndUnknownMessagesAreWrittenOut)
{
    TestControllers controllers;
    RegisterTestWindows();
    NSWindowController_MFC* pController = new NSWindowController_MFC("F2Rules");
    EXPECT_EQ(pController->tab(), nullptr);  // outlets are nil before the window loads
    EXPECT_EQ(pController->OnChanged(1, 2), 0);
    EXPECT_EQ(pController->QuerySiblings(1, 2), 0);
    // The hooks run before the window is loaded and with no sender, so the base versions must cope
    // with nil outlets.
    pController->OnOK(nullptr);
    pController->OnCancel(nullptr);
    pController->OnApply(nullptr);
    pController->updateSpinners();
    pController->OnInitDialog();
    // Asking for the window loads it and connects the outlets; the tab checks below depend on this
    // call coming first.
    pController->window();
    ASSERT_NE(pController->tab(), nullptr);
    EXPECT_EQ(pController->tab()->numberOfTabViewItems(), 2);
    ASSERT_NE(pController->tabSelect(), nullptr);
    EXPECT_EQ(pController->tabSelect()->numberOfItems(), 2);
    EXPECT_TRUE(pController->respondsToSelector("OnOK:"));
    // performSelector tells whether the action was found. Names carry the trailing colon of a
    // Cocoa action.
    EXPECT_TRUE(pController->performSelector("OnApply:", nullptr));
    EXPECT_FALSE(pController->performSelector("noSuchAction:", nullptr));
    CaptureStderr();
    // A plain controller reports with its own wording, and 0x8002 appears as 32770.
    EXPECT_EQ(SendMessage(MFC_HandleFromObject(pController), 0x8002, 0, 0), 0);
    EXPECT_EQ(GetCapturedStderr(), "Default Controller SendMessage unhandled, type: 32770\n");
    pController->release();
}

}  // namespace
