// CWnd: lookups by control id, texts, enabling, showing, creation and the client rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/alert_script.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/dialog.h"
#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "tests/framework/ui/test_windows.h"

namespace {

// Drives CWnd mostly through CDialog objects backed by test controllers: a lookup with GetDlgItem
// makes one control current, and the text, enable and handle calls that follow act on that
// control. Results are read back from the controller's outlets, so each check compares the window
// call with the state of the Cocoa object behind it. The dialog tests ask the controller for its
// window before they look controls up, except the ShowWindow test, which checks the loading
// itself. Creation, client rectangle and invalidation need no dialog and run on bare windows and
// views.
class WndTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxResetCheckAlerts(); }

    // Built afresh for every test and destroyed after the test body, so it outlives the dialogs
    // declared there.
    TestControllers m_controllers{true};
};

// The cast gives null for a window whose controller is of another type. The tests use the result
// unchecked, so pass only dialogs that have a DialogController.
DialogController* ControllerOf(const CWnd& wnd)
{
    return dynamic_cast<DialogController*>(wnd.GetWindowController());
}

TEST_F(WndTest, LookupOfAnIdWithoutARowLeavesNilAndTheTagMinusOne)
{
    CDialog dlg(kRulesDialog);
    ControllerOf(dlg)->window();
    dlg.GetDlgItem(kCorrCommunal);
    // A real lookup comes first, so that the nil control and the tag -1 below are proven to be
    // reset by the failed lookup and not left from the start.
    EXPECT_EQ(dlg.GetRadioTag(), 1);
    EXPECT_NE(dlg.GetCurrentControl(), nullptr);

    // A failed lookup still returns the dialog, not null, which keeps chained calls valid; only
    // the current control and the tag tell that nothing was found.
    EXPECT_EQ(dlg.GetDlgItem(kNoSuchControl), &dlg);
    EXPECT_EQ(dlg.GetCurrentControl(), nullptr);
    EXPECT_EQ(dlg.GetRadioTag(), -1);
    dlg.SetWindowText("changed");
    EXPECT_FALSE(dlg.EnableWindow(FALSE));
    EXPECT_EQ(static_cast<NSObject*>(dlg.GetSafeHwnd()), nullptr);
    // The handle reads as the editor's code uses it: tested, compared, passed on as an HWND.
    EXPECT_TRUE(dlg.GetDlgItem(kNoSuchControl)->GetSafeHwnd() == NULL);
    // A failed lookup does not stick: the next one with a known id gives a handle again.
    EXPECT_FALSE(dlg.GetDlgItem(kRiotChance)->GetSafeHwnd() == NULL);
    HWND hField = dlg.GetDlgItem(kRiotChance)->GetSafeHwnd();
    EXPECT_EQ(MFC_ObjectFromHandle(hField), ControllerOf(dlg)->outlet("rule_RiotChance"));
    EXPECT_EQ(SendMessage(dlg.GetDlgItem(kAvailableTo)->GetSafeHwnd(), LB_GETCOUNT, 0, 0), 0);
}

TEST_F(WndTest, SetWindowTextActsOnTheLookedUpControlOnly)
{
    CDialog dlg(kRulesDialog);
    NSWindow* pWindow = ControllerOf(dlg)->window();
    const std::string title = pWindow->title();
    // No lookup has happened yet, so there is no control to take the text, and it must not fall
    // through to the window's title.
    dlg.SetWindowText("Not the title");
    EXPECT_EQ(pWindow->title(), title);

    dlg.GetDlgItem(kRiotChance)->SetWindowText("17");
    EXPECT_EQ(ControllerOf(dlg)->outlet<NSTextField>("rule_RiotChance")->stringValue(), "17");
    dlg.GetDlgItem(kGovtGroupBox)->SetWindowText("Rulers");
    EXPECT_EQ(ControllerOf(dlg)->outlet<NSBox>("govt_GroupBox")->title(), "Rulers");
    dlg.GetDlgItem(kAdvDiplomats)->SetWindowText("Envoys");
    EXPECT_EQ(ControllerOf(dlg)->outlet<NSButton>("adv_Diplomats")->title(), "Envoys");
    // A null text empties the field instead of leaving "17" in it.
    dlg.GetDlgItem(kRiotChance)->SetWindowText(nullptr);
    EXPECT_EQ(ControllerOf(dlg)->outlet<NSTextField>("rule_RiotChance")->stringValue(), "");
}

TEST_F(WndTest, EnableWindowTakesAnyNonZeroAndLeavesGroupBoxesAlone)
{
    CDialog dlg(kRulesDialog);
    ControllerOf(dlg)->window();
    NSControl* pCheck = ControllerOf(dlg)->outlet<NSControl>("adv_Diplomats");
    // TRUE says that a control took the change, whichever way it went; the group box below gives
    // FALSE.
    EXPECT_TRUE(dlg.GetDlgItem(kAdvDiplomats)->EnableWindow(FALSE));
    EXPECT_FALSE(pCheck->isEnabled());
    // 2 is neither TRUE nor FALSE, so an implementation that compared with TRUE would leave the
    // check box disabled.
    EXPECT_TRUE(dlg.GetDlgItem(kAdvDiplomats)->EnableWindow(2));
    EXPECT_TRUE(pCheck->isEnabled());
    // A box is no control: its contents keep their own states.
    EXPECT_FALSE(dlg.GetDlgItem(kGovtGroupBox)->EnableWindow(FALSE));
}

TEST_F(WndTest, GetWindowTextReadsTheSelectedTitleOfTheAttachedPopUp)
{
    CDialog dlg(kRulesDialog);
    ControllerOf(dlg)->window();
    NSPopUpButton* pPopUp = ControllerOf(dlg)->outlet<NSPopUpButton>("comb_Select");
    CWnd wnd;
    CString text("unchanged");
    wnd.GetWindowText(text);  // nothing attached
    EXPECT_STREQ(text, "unchanged");
    wnd.Attach(dlg.GetDlgItem(kCombSelect)->GetSafeHwnd());
    pPopUp->selectItemAtIndex(2);
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "Elite");
    pPopUp->selectItemAtIndex(-1);
    // With no item selected the text is left as it was: "Elite" here is the earlier value, not a
    // new read.
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "Elite");
    // Detach returns null, not the old handle, so a caller that still needs the handle must keep
    // it beforehand.
    EXPECT_EQ(wnd.Detach(), nullptr);
    EXPECT_EQ(wnd.GetAttachedControl(), nullptr);
}

TEST_F(WndTest, ShowWindowLoadsOnceAndSendsOnInitDialogEachTime)
{
    CDialog dlg(kAboutDialog);
    DialogController* pController = ControllerOf(dlg);
    EXPECT_FALSE(pController->isWindowLoaded());
    EXPECT_FALSE(dlg.ShowWindow(SW_SHOW));
    EXPECT_TRUE(pController->window()->isVisible());
    // FALSE again although the window is already visible, so the result does not report the
    // earlier visibility.
    EXPECT_FALSE(dlg.ShowWindow(SW_SHOW));
    EXPECT_EQ(pController->windowLoadCount(), 1);
    EXPECT_EQ(pController->m_nInitDialog, 2);
    // CDialog::OnInitDialog centres the window each time.
    EXPECT_EQ(pController->window()->centerCount(), 2);
    dlg.ShowWindow(3);
    EXPECT_TRUE(pController->window()->isVisible());
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(pController->window()->isVisible());
    EXPECT_TRUE(dlg.DestroyWindow());

    CWnd plain;
    EXPECT_FALSE(plain.ShowWindow(SW_SHOW));
    EXPECT_FALSE(plain.DestroyWindow());
}

// Stands in for a window class that can veto its creation: it refuses by default, keeps the
// creation record and counts the clean-up calls.
class RefusingWnd : public CWnd
{
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // Copied because the test reads the record after Create has returned.
        m_cs = cs;
        return m_bAccept;
    }
    void PostNcDestroy() override { ++m_nPostNcDestroy; }
    BOOL IsFrameWnd() const override { return m_bFrame; }

    BOOL m_bAccept = FALSE;
    BOOL m_bFrame = FALSE;
    CREATESTRUCT m_cs;
    int m_nPostNcDestroy = 0;
};

TEST_F(WndTest, CreateFillsTheCreationRecordAndSetsTheConstantHandle)
{
    RefusingWnd parent;
    parent.m_bFrame = TRUE;
    RefusingWnd wnd;
    RECT rect{10, 20, 110, 70};
    EXPECT_FALSE(wnd.Create(nullptr, "view", 0x10, rect, &parent, 59648));
    // A refused creation still runs PostNcDestroy, once, and leaves no handle.
    EXPECT_EQ(wnd.m_nPostNcDestroy, 1);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.m_cs.style, static_cast<LONG>(0x10 | WS_CHILD));
    EXPECT_EQ(wnd.m_cs.x, 10);
    EXPECT_EQ(wnd.m_cs.y, 20);
    // The record holds sizes, not corners: 110 - 10 = 100 wide and 70 - 20 = 50 high.
    EXPECT_EQ(wnd.m_cs.cx, 100);
    EXPECT_EQ(wnd.m_cs.cy, 50);
    // The control id travels in the menu field.
    EXPECT_EQ(wnd.m_cs.hMenu, 59648u);

    wnd.m_bAccept = TRUE;
    EXPECT_TRUE(wnd.Create(nullptr, "view", 0, rect, &parent, 1));
    EXPECT_EQ(wnd.m_hWnd, reinterpret_cast<HWND>(1));
    EXPECT_EQ(wnd.GetParent(), &parent);
    // Its current control stays nil, so it finds no frame.
    EXPECT_EQ(wnd.GetParentFrame(), nullptr);
    // The constant handle is no Cocoa object: messages to it go nowhere.
    testing::internal::CaptureStderr();
    EXPECT_EQ(wnd.SendMessage(0x8001, 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Generic SendMessage unhandled, msg type: 32769\n");
}

TEST_F(WndTest, CreateChecksItsParentAndStyleAndCarriesOn)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    RefusingWnd wnd;
    wnd.m_bAccept = TRUE;
    testing::internal::CaptureStderr();
    // The missing parent and the popup style each fail a check, hence two alerts. Both are
    // answered with OK, and creation still succeeds.
    EXPECT_TRUE(wnd.Create(nullptr, nullptr, WS_POPUP, RECT{}, nullptr, 0));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Assertion failed, file: CWnd, line: 1064\n"), std::string::npos);
    EXPECT_NE(err.find("Assertion failed, file: CWnd, line: 1065\n"), std::string::npos);
    EXPECT_EQ(alerts.checkCount(), 2u);
}

TEST_F(WndTest, ClientRectComesFromTheCurrentDocumentsScrollView)
{
    // Static, so that the lambda below can reach it without a capture.
    static NSView* s_pView = nullptr;
    CWnd wnd;
    RECT rect{1, 2, 3, 4};
    CWnd::SetClientViewSource(nullptr);
    wnd.GetClientRect(&rect);
    EXPECT_EQ(rect.right, 3);

    s_pView = new NSView(NSMakeRect(2.7, -1.5, 100.6, 50.2));
    CWnd::SetClientViewSource([] { return s_pView; });
    wnd.GetClientRect(&rect);
    // Origin and size are each cut towards zero before they are added: 2.7 gives 2 and -1.5 gives
    // -1, then right is 2 + 100 = 102 and bottom is -1 + 50 = 49. Adding first would give 103 and
    // 48.
    EXPECT_EQ(rect.left, 2);
    EXPECT_EQ(rect.top, -1);
    EXPECT_EQ(rect.right, 102);
    EXPECT_EQ(rect.bottom, 49);
    // The source is set on the class, not on one window, so it is cleared before the view is
    // released.
    CWnd::SetClientViewSource(nullptr);

    wnd.Invalidate();  // no view: nothing
    wnd.SetView(s_pView);
    wnd.Invalidate();
    wnd.InvalidateRect(nullptr, TRUE);
    EXPECT_EQ(s_pView->needsDisplayRequests(), 2);
    s_pView->release();
}

}  // namespace

// A part invalidated counts from the top in the window and from the bottom in its view; parts far
// apart stay two within the bounds until the view is drawn (their bounding rectangle spans both),
// and the whole wins.
TEST(WndInvalidateTest, PartsReachTheViewFlippedAddUpAndClipToTheBounds)
{
    auto* pView = new NSView(NSMakeRect(0, 0, 400, 300));
    CWnd wnd;
    wnd.SetView(pView);
    EXPECT_EQ(pView->needsDisplayRect(), NSZeroRect);
    const CRect top(10, 20, 110, 70);
    wnd.InvalidateRect(&top, FALSE);
    // Flipped in a view 300 high: the bottom edge 70 becomes y = 300 - 70 = 230, and the height
    // stays 50.
    EXPECT_EQ(pView->needsDisplayRect(), NSMakeRect(10, 230, 100, 50));
    const CRect below(350, 250, 500, 400);  // hangs over the right and bottom edges
    wnd.InvalidateRect(&below, FALSE);
    // The second part is clipped to 350..400 across and 250..300 down, which flips to y = 0. The
    // union then runs from x = 10 to 400 and from y = 0 to 280.
    EXPECT_EQ(pView->needsDisplayRect(), NSMakeRect(10, 0, 390, 280));
    EXPECT_EQ(pView->needsDisplayRects(), (std::vector<NSRect>{NSMakeRect(10, 230, 100, 50), NSMakeRect(350, 0, 50, 50)}));
    const CRect outside(500, 0, 600, 10);
    const int requests = pView->needsDisplayRequests();
    // Nothing is left of this part after clipping, so the view gets no request at all, not even an
    // empty one.
    wnd.InvalidateRect(&outside, FALSE);
    EXPECT_EQ(pView->needsDisplayRequests(), requests);
    EXPECT_EQ(pView->needsDisplayRect(), NSMakeRect(10, 0, 390, 280));
    pView->display();
    EXPECT_FALSE(pView->needsDisplay());
    EXPECT_EQ(pView->needsDisplayRect(), NSZeroRect);
    EXPECT_TRUE(pView->needsDisplayRects().empty());
    wnd.InvalidateRect(nullptr, FALSE);
    // The part comes after the whole, and must neither shrink the dirty area nor add a second
    // entry to the list.
    wnd.InvalidateRect(&top, FALSE);
    EXPECT_EQ(pView->needsDisplayRect(), pView->bounds());
    EXPECT_EQ(pView->needsDisplayRects(), std::vector<NSRect>{pView->bounds()});
    wnd.SetView(nullptr);
    pView->release();
}
