// Property sheets and pages: page switching over the tab view, the delegate's double switch,
// OK and Cancel over every page, change reports and sibling queries, nested runs.
#include <gtest/gtest.h>

#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "tests/framework/ui/test_windows.h"
#include "tests/support/alert_script.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// A sheet with two counting pages that activates its first page when shown, as the editor's do.
class TwoPageSheet : public CPropertySheet
{
public:
    TwoPageSheet(UINT nID, int nFirstControl, int nSecondControl)
        : CPropertySheet(nID), m_first(nFirstControl), m_second(nSecondControl)
    {
        // Taking the address of m_log here is sound because the body runs after every member has
        // been built. Both pages write into one log, so a test sees the order of calls across
        // pages.
        m_first.m_pLog = &m_log;
        m_second.m_pLog = &m_log;
    }
    // Kept out of the constructor so that a test can act on the sheet while it still has no pages.
    void AddPages()
    {
        AddPage(&m_first);
        AddPage(&m_second);
    }
    BOOL OnInitDialog() override
    {
        // The call names CDialog's version, so CPropertySheet's own OnInitDialog, if it has one,
        // is passed over; the first page is then activated explicitly.
        CDialog::OnInitDialog();
        SetActivePage(0);
        return TRUE;
    }
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam) override
    {
        m_queries.push_back(nMessage);
        // Doubling lParam for one message shows that the message and its argument both arrived: 21
        // comes back as 42. Other messages are still recorded but answer 0.
        return nMessage == 0x8021 ? lParam * 2 : 0;
    }
    BOOL DestroyWindow() override
    {
        // Counts the call before handing on to the base, so a test can tell that a run destroyed
        // its sheet exactly once.
        ++m_nDestroy;
        return CPropertySheet::DestroyWindow();
    }
    // Needs a sheet whose id gave it a controller, since the result of the cast is used unchecked.
    NSTabView* Tab() const { return dynamic_cast<MFCWindowController*>(GetWindowController())->tab(); }

    CountingPage m_first;
    CountingPage m_second;
    std::vector<std::string> m_log;
    std::vector<UINT> m_queries;
    int m_nDestroy = 0;
};

class SheetTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxResetCheckAlerts(); }
    NSScriptedModalDriver* Driver() { return NSApp()->scriptedModalDriver(); }

    // As a member it binds the controller factories before a test body builds its first sheet, and
    // unbinds them only after the sheets local to that body are gone.
    TestControllers m_controllers;
};

TEST_F(SheetTest, TheWindowIsLoadedAtConstructionAndTheControllerIsTheHandle)
{
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileIrrigation);
    TileLikeController* pController = dynamic_cast<TileLikeController*>(sheet.GetWindowController());
    ASSERT_NE(pController, nullptr);
    EXPECT_TRUE(pController->isWindowLoaded());
    // No run has started yet: the controller's attachToMFC has already stored the handle and set
    // the pop-up flag to FALSE.
    EXPECT_EQ(sheet.m_hWnd, MFC_HandleFromObject(pController));
    EXPECT_FALSE(sheet.GetPopUpFlag());
    EXPECT_TRUE(sheet.IsFirstActivation());
    sheet.AddPages();
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.m_first.GetSheet(), &sheet);
    EXPECT_FALSE(sheet.IsKindOf(RUNTIME_CLASS(CDialog)));  // the sheet's record names CWnd
    EXPECT_TRUE(sheet.m_first.IsKindOf(RUNTIME_CLASS(CDialog)));
}

TEST_F(SheetTest, TheFirstActivationDeactivatesNothingAndOutOfRangeMeansPageZero)
{
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileIrrigation);
    // The tab view shows the second item before any page exists; no page is activated then.
    sheet.Tab()->selectTabViewItemAtIndex(1);
    sheet.AddPages();
    EXPECT_TRUE(sheet.IsFirstActivation());
    // This calls the switch directly instead of selecting a tab, so the log gets one entry. There
    // is no "kill" entry because no page was active before.
    EXPECT_TRUE(sheet.SetActivePage_MFC(0));
    EXPECT_EQ(sheet.m_log, (std::vector<std::string>{"set 1749"}));
    EXPECT_FALSE(sheet.IsFirstActivation());

    // With two pages the valid indexes are 0 and 1, so the values cover one below, one just past
    // the end and one far beyond.
    for (int index : {-1, 2, 99}) {
        sheet.m_log.clear();
        sheet.Tab()->selectTabViewItemAtIndex(1);  // through the delegate: page 1 active
        sheet.m_log.clear();
        EXPECT_TRUE(sheet.SetActivePage(index));
        EXPECT_EQ(sheet.Tab()->indexOfSelectedTabViewItem(), 0) << index;
        // Only the last entry is compared, because it names the page left active however many
        // passes the switch made.
        EXPECT_EQ(sheet.m_log.back(), "set 1749") << index;
    }
}

TEST_F(SheetTest, SwitchingThroughTheDelegateRunsTheSwitchTwice)
{
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileIrrigation);
    TileLikeController* pController = dynamic_cast<TileLikeController*>(sheet.GetWindowController());
    sheet.AddPages();
    sheet.SetActivePage(0);
    sheet.m_log.clear();
    // The baseline is taken after page 0 is activated, since that activation updates the spinners
    // too.
    const int spinners = pController->m_nSpinners;
    EXPECT_TRUE(sheet.SetActivePage(1));
    // Selecting the tab makes the delegate run one pass, and SetActivePage runs another itself.
    // The second pass again deactivates 1749, although the first has already activated 1759.
    EXPECT_EQ(sheet.m_log, (std::vector<std::string>{"kill 1749", "set 1759", "kill 1749", "set 1759"}));
    EXPECT_EQ(pController->m_nSpinners, spinners + 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_second);

    // A user's click on a tab switches once.
    sheet.m_log.clear();
    // The click reaches the sheet only through the controller's tabViewWillSelectTabViewItem, so
    // the pass that SetActivePage adds is absent.
    sheet.Tab()->userSelectTabViewItemAtIndex(0);
    EXPECT_EQ(sheet.m_log, (std::vector<std::string>{"kill 1759", "set 1749"}));
}

TEST_F(SheetTest, ActivationLoadsThePageTwiceUnlessSkippedOnce)
{
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileIrrigation);
    sheet.AddPages();
    EXPECT_TRUE(sheet.m_first.OnSetActive());
    EXPECT_EQ(sheet.m_first.m_nExchanges, 2);  // OnInitDialog's, then its own
    // The flag suppresses one of the two loads, taking the count from 2 to 3 instead of 4, and the
    // activation clears it again.
    sheet.m_first.m_bSkipOnce = TRUE;
    sheet.m_first.OnSetActive();
    EXPECT_EQ(sheet.m_first.m_nExchanges, 3);
    EXPECT_FALSE(sheet.m_first.m_bSkipOnce);
    EXPECT_TRUE(sheet.m_first.OnKillActive());
    EXPECT_TRUE(sheet.m_first.OnApply());  // the page's OnOK
    EXPECT_EQ(sheet.m_first.m_nOK, 1);
    sheet.m_first.OnReset();  // the page's OnCancel
    EXPECT_EQ(sheet.m_first.m_nCancel, 1);
    EXPECT_TRUE(sheet.m_first.OnQueryCancel());
}

TEST_F(SheetTest, RemovedTabsLeaveThePageArrayAsItWas)
{
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileIrrigation);
    sheet.AddPages();
    sheet.RemovePage(0);
    sheet.RemovePage(7);  // no such tab: nothing
    // RemovePage takes away the tab only: the array still holds two pages while the tab view has
    // one item, so an index no longer means the same thing in both.
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.Tab()->numberOfTabViewItems(), 1);
    // The tab view's item 0 is the second page's, the array's page 0 the first.
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_first);
    EXPECT_EQ(sheet.Tab()->tabViewItemAtIndex(0)->identifier(), "extraPage");
}

// The scenario sheet removes the players tab when a scenario has none, and OK still saves that
// page: its controls must outlive their tab.
TEST_F(SheetTest, ThePageOfARemovedTabIsStillExchanged)
{
    // The second page uses kTileGood because the tile test window has no tile_irrigationCheck
    // outlet for kTileIrrigation to find when the page is saved.
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileGood);
    sheet.AddPages();
    sheet.RemovePage(0);
    // Draining releases whatever the removal left autoreleased, so a control that only its tab
    // kept alive would be gone before the run starts.
    NSAutoreleasePool::drainCurrent();
    sheet.m_first.m_nValue = 31;
    std::string shown;
    // The script runs inside DoModal, so it may capture locals by reference: they outlive the
    // call.
    Driver()->push([&](NSWindow* pWindow) {
        // Activating page 0 loaded the control that no tab shows any more.
        NSTextField* pField = dynamic_cast<NSTextField*>(sheet.GetDlgItem(kTileTerrain)->GetSafeHwnd().m_pObject);
        // A failed ASSERT returns from this lambda only, not from the test, so Return would then
        // not be pressed.
        ASSERT_NE(pField, nullptr);
        shown = pField->stringValue();
        pField->setStringValue("12");
        pWindow->userPressReturn();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The value makes a round trip: 31 goes from the member into the field on activation, and the
    // 12 put there by the script comes back on OK.
    EXPECT_EQ(shown, "31");
    EXPECT_EQ(sheet.m_first.m_nOK, 1);
    EXPECT_EQ(sheet.m_first.m_nValue, 12);
    EXPECT_TRUE(Driver()->failures().empty());
}

TEST_F(SheetTest, OkSavesEveryPageWithoutDeactivatingAndTheControllerLetsItselfGo)
{
    TileLikeController* pFirstController = nullptr;
    {
        TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileGood);
        sheet.AddPages();
        pFirstController = dynamic_cast<TileLikeController*>(sheet.GetWindowController());
        Driver()->push("F2Tile", [&](NSWindow* pWindow) {
            dynamic_cast<NSTextField*>(pWindow->viewWithIdentifier("tile_terrainLabel"))->setStringValue("12");
            pWindow->userPressReturn();
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(sheet.m_first.m_nOK, 1);
        EXPECT_EQ(sheet.m_second.m_nOK, 1);  // never shown, saved all the same
        // OK goes straight to each page's OnOK without asking the shown page to deactivate first.
        EXPECT_EQ(sheet.m_first.m_nKillActive, 0);
        EXPECT_EQ(sheet.m_second.m_nKillActive, 0);
        EXPECT_EQ(sheet.m_first.m_nValue, 12);
        EXPECT_EQ(sheet.m_nDestroy, 1);
        // The controller can still be read after the run because detachFromMFC only autoreleases
        // it; the pointer is good until the pool is drained below.
        EXPECT_EQ(pFirstController->m_nDetached, 1);
        EXPECT_EQ(sheet.m_hWnd, nullptr);
        // An empty slot for this dialog id is what makes the next sheet create a controller
        // instead of finding the old one.
        EXPECT_EQ(MFC_ControllerGlobal(kTileDialog), nullptr);
        EXPECT_FALSE(pFirstController->window()->isVisible());  // closed after the run
    }
    // Drops the reference that detachFromMFC autoreleased. pFirstController must not be used after
    // this.
    NSAutoreleasePool::drainCurrent();

    // The next sheet gets a fresh controller and window; Cancel reaches every page.
    TwoPageSheet again(kTileDialog, kTileTerrain, kTileGood);
    again.AddPages();
    TileLikeController* pController = dynamic_cast<TileLikeController*>(again.GetWindowController());
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(pController->windowLoadCount(), 1);
    // Escape is the Cancel button's key equivalent, so the press takes the controller's OnCancel
    // path and ends the run with 2, which is IDCANCEL.
    Driver()->push([](NSWindow* pWindow) { pWindow->userPressEscape(); });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_EQ(again.m_first.m_nCancel, 1);
    EXPECT_EQ(again.m_second.m_nCancel, 1);
    EXPECT_EQ(again.m_first.m_nOK, 0);
}

TEST_F(SheetTest, TheRulesWindowFollowsWithItsPopUpAndItsCloseBoxIsOk)
{
    TwoPageSheet sheet(kRulesDialog, kMinPop, kTreasury);
    RulesLikeController* pController = dynamic_cast<RulesLikeController*>(sheet.GetWindowController());
    ASSERT_NE(pController, nullptr);
    EXPECT_TRUE(sheet.GetPopUpFlag());
    sheet.AddPages();
    // Set before the run so that activating the second page has a value to load into its field.
    sheet.m_second.m_nValue = 350;
    Driver()->push("F2Rules", [&](NSWindow* pWindow) {
        // The rules controller activates the current page a second time after OnInitDialog.
        EXPECT_EQ(sheet.m_first.m_nSetActive, 2);
        EXPECT_TRUE(sheet.SetActivePage(1));
        // With the pop-up flag set, the sheet moves the pane pop-up along with the tab view, and
        // both must show the same index.
        EXPECT_EQ(pController->tabSelect()->indexOfSelectedItem(), 1);
        EXPECT_EQ(pController->tab()->indexOfSelectedTabViewItem(), 1);
        // The rules window's tab view delegate is the empty default: one switch only.
        EXPECT_EQ(sheet.m_second.m_nSetActive, 1);
        NSTextField* pTreasury = dynamic_cast<NSTextField*>(pWindow->viewWithIdentifier("rule_Treasury"));
        EXPECT_EQ(pTreasury->stringValue(), "350");
        pTreasury->userType("400");
        // The window has no Cancel button, and closing it saves the pages just as OK does: the
        // typed 400 reaches m_nValue.
        pWindow->userClose();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.m_second.m_nValue, 400);
    // One update for each activation: page 0 from the sheet's OnInitDialog, page 0 again from the
    // controller, then page 1 from the script.
    EXPECT_EQ(pController->m_nSpinners, 3);
    EXPECT_EQ(sheet.m_hWnd, MFC_HandleFromObject(pController));  // the rules controller stays
    EXPECT_TRUE(Driver()->failures().empty());
}

TEST_F(SheetTest, ChangeReportsAndSiblingQueriesReachTheSheetThroughItsController)
{
    RulesLikeController* pController = nullptr;
    {
        TwoPageSheet sheet(kRulesDialog, kMinPop, kTreasury);
        sheet.AddPages();
        pController = dynamic_cast<RulesLikeController*>(sheet.GetWindowController());
        sheet.m_first.SetModified(TRUE);
        sheet.m_second.SetModified();
        sheet.m_second.SetModified(FALSE);  // the withdrawal is not reported
        // Two reports: one from the explicit TRUE and one from the call that relies on the default
        // argument.
        EXPECT_EQ(pController->m_changes.size(), 2u);
        // The page asks the controller, which forwards to the sheet's override, and the answer
        // travels back the same way.
        EXPECT_EQ(sheet.m_first.QuerySiblings(0x8021, 21), 42);
        EXPECT_EQ(sheet.m_second.QuerySiblings(0x800E, 0), 0);
        EXPECT_EQ(sheet.m_queries, (std::vector<UINT>{0x8021, 0x800E}));
        EXPECT_EQ(pController->MFCDialog(), &sheet);
    }
    // The controller lives on without a pointer to the sheet that has gone.
    EXPECT_EQ(pController->MFCDialog(), nullptr);
    EXPECT_EQ(MFC_ControllerGlobal(kRulesDialog), pController);
}

TEST_F(SheetTest, ABaseSheetAnswersNoQueryAndPagesWithoutASheetReportTheirChecks)
{
    CPropertySheet sheet(kRulesDialog);
    CountingPage page(kMinPop);
    sheet.AddPage(&page);
    CaptureStderr();
    EXPECT_EQ(page.QuerySiblings(0x8021, 0), 0);
    EXPECT_EQ(GetCapturedStderr(), "CPropertySheet::QuerySiblings base class called\n");

    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CountingPage orphan(kMinPop);
    CaptureStderr();
    // The orphan was never added to a sheet, so each of its three calls below fails a check, and
    // adding a null page fails a fourth.
    orphan.SetModified(TRUE);
    EXPECT_EQ(orphan.QuerySiblings(1, 2), 0);
    orphan.CancelToClose();
    sheet.AddPage(nullptr);
    const std::string err = GetCapturedStderr();
    // These numbers are text that the checks print, not positions in this file, so they must
    // change together with the messages.
    for (int line : {161, 173, 150, 275})
        EXPECT_NE(err.find("file: CDialogs, line: " + std::to_string(line) + "\n"), std::string::npos) << line;
    EXPECT_EQ(sheet.GetPageCount(), 1);
}

TEST_F(SheetTest, ASheetWithoutAControllerDoesNothing)
{
    testing::internal::CaptureStdout();
    // No factory is bound to id 181, so the sheet gets no controller. What the constructor prints
    // on the way is captured and thrown away.
    CPropertySheet sheet(181);
    testing::internal::GetCapturedStdout();
    CountingPage page(kMinPop);
    sheet.AddPage(&page);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // The active index falls back to 0 even without a tab view, but the active page is null
    // although a page was added, so callers must test the page and not the index.
    EXPECT_EQ(sheet.GetActivePage(), nullptr);
    EXPECT_FALSE(sheet.SetActivePage(0));
    sheet.RemovePage(0);
    page.SetModified(TRUE);  // no controller to tell
    // The 0 differs from both IDOK (1) and IDCANCEL (2), so a run that could not start is told
    // apart from one that was answered.
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(page.m_nSetActive, 0);
}

TEST_F(SheetTest, ANameDialogInsideTheRulesSheetReturnsFirst)
{
    TwoPageSheet sheet(kRulesDialog, kMinPop, kTreasury);
    sheet.AddPages();
    std::vector<std::string> order;
    Driver()->push("F2Rules", [&](NSWindow* pRulesWindow) {
        CDialog name(kAddRenameDialog);
        // The inner script is queued from within the outer one, just before the run that uses it.
        Driver()->push("F2AddRename", [](NSWindow* pWindow) { pWindow->userPressReturn(); });
        // This DoModal blocks inside the outer script, so its result is recorded before the rules
        // run can end.
        order.push_back("name " + std::to_string(name.DoModal()));
        EXPECT_TRUE(pRulesWindow->isVisible());
        pRulesWindow->userPressReturn();
    });
    order.push_back("rules " + std::to_string(sheet.DoModal()));
    EXPECT_EQ(order, (std::vector<std::string>{"name 1", "rules 1"}));
    // Sessions are listed in the order they started, outer first, which is the reverse of the
    // order in which they returned.
    EXPECT_EQ(Driver()->sessions(), (std::vector<std::string>{"F2Rules", "F2AddRename"}));
    EXPECT_TRUE(Driver()->failures().empty());
}

// A person cannot reach the rules sheet while its name dialog runs: its OK would end the inner run
// as OK without the name dialog's own OnOK.
TEST_F(SheetTest, TheSheetBehindANameDialogTakesNoPress)
{
    TwoPageSheet sheet(kRulesDialog, kMinPop, kTreasury);
    sheet.AddPages();
    std::vector<std::string> order;
    Driver()->push("F2Rules", [&](NSWindow* pRulesWindow) {
        CDialog name(kAddRenameDialog);
        Driver()->push("F2AddRename", [&](NSWindow* pWindow) {
            // The presses must be refused while the inner window holds the modal run; the check
            // below confirms that they did not end it.
            EXPECT_FALSE(pRulesWindow->userPressReturn());
            EXPECT_FALSE(pRulesWindow->userPressEscape());
            EXPECT_TRUE(NSApp()->isRunningModalForWindow(pWindow));
            pWindow->userPressEscape();
        });
        order.push_back("name " + std::to_string(name.DoModal()));
        pRulesWindow->userPressReturn();
    });
    order.push_back("rules " + std::to_string(sheet.DoModal()));
    EXPECT_EQ(order, (std::vector<std::string>{"name 2", "rules 1"}));
    // Only the press made after the name dialog closed counts, so the pages are saved once.
    EXPECT_EQ(sheet.m_first.m_nOK, 1);
    EXPECT_TRUE(Driver()->failures().empty());
}

// An aborted run is a cancel: no page saves its controls.
TEST_F(SheetTest, AnAbortedRunSavesNoPage)
{
    TwoPageSheet sheet(kTileDialog, kTileTerrain, kTileGood);
    sheet.AddPages();
    sheet.m_first.m_nValue = 31;
    Driver()->push([&](NSWindow* pWindow) {
        dynamic_cast<NSTextField*>(pWindow->viewWithIdentifier("tile_terrainLabel"))->setStringValue("12");
        // Ends the run without a button, so the controller's OnOK and its stop code 1 are not
        // involved.
        NSApp()->abortModal();
    });
    // The abort code comes back as it is and is not turned into IDCANCEL.
    EXPECT_EQ(sheet.DoModal(), NSModalResponseAbort);
    EXPECT_EQ(sheet.m_first.m_nOK, 0);
    EXPECT_EQ(sheet.m_second.m_nOK, 0);
    EXPECT_EQ(sheet.m_first.m_nValue, 31);
    // The sheet is still destroyed once, as after a normal run, even though the 12 in the field
    // was not saved and m_nValue stays 31.
    EXPECT_EQ(sheet.m_nDestroy, 1);
    EXPECT_TRUE(Driver()->failures().empty());
}

}  // namespace
