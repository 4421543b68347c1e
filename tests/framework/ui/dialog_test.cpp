// Dialogs: binding to controllers, the modal flow, nesting and closing by the window manager.
#include <gtest/gtest.h>

#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/ddx.h"
#include "framework/ui/dialog.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "tests/framework/ui/test_windows.h"
#include "tests/support/alert_script.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// The add/rename dialog: one name, exchanged with the text field.
class NameDialog : public CDialog
{
public:
    NameDialog() : CDialog(kAddRenameDialog) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kNewNameEdit, m_name); }
    // Counts the calls to show that the modal run ends through the virtual function. Visibility is
    // noted before the base call, because that call is what hides the window.
    BOOL DestroyWindow() override
    {
        ++m_nDestroy;
        m_bWasVisibleAtDestroy = Controller()->window()->isVisible();
        return CDialog::DestroyWindow();
    }
    // Gives the tests the concrete controller, whose window and counters the base type does not
    // offer.
    DialogController* Controller() const { return dynamic_cast<DialogController*>(GetWindowController()); }

    CString m_name;
    int m_nDestroy = 0;
    bool m_bWasVisibleAtDestroy = false;
};

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxResetCheckAlerts(); }
    NSScriptedModalDriver* Driver() { return NSApp()->scriptedModalDriver(); }

    TestControllers m_controllers;
};

// Looks the field up in the window handed to the script, so a script needs no reference to the
// dialog it is driving.
NSTextField* NameField(NSWindow* pWindow)
{
    return dynamic_cast<NSTextField*>(pWindow->viewWithIdentifier("addRename_newNameEdit"));
}

// Follows one run in order: the member is loaded into the field, the script types and presses
// Return, the field is saved back, and DestroyWindow hides the window.
TEST_F(DialogTest, OkLoadsThenSavesTheFieldsAndEndsThroughTheVirtualDestroyWindow)
{
    NameDialog dlg;
    dlg.m_name = "Monarchy";
    std::string shown;
    // The script is queued before DoModal, which does not return until the run has ended; the
    // lambda runs inside that call. It reads the field before typing, so "Monarchy" proves the
    // load came first.
    Driver()->push("F2AddRename", [&](NSWindow* pWindow) {
        shown = NameField(pWindow)->stringValue();
        EXPECT_TRUE(pWindow->isVisible());
        NameField(pWindow)->userType("Republic");
        pWindow->userPressReturn();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, "Monarchy");
    EXPECT_STREQ(dlg.m_name, "Republic");
    EXPECT_EQ(dlg.m_nDestroy, 1);
    EXPECT_TRUE(dlg.m_bWasVisibleAtDestroy);
    EXPECT_FALSE(dlg.Controller()->window()->isVisible());
    EXPECT_EQ(dlg.Controller()->window()->centerCount(), 1);
    EXPECT_TRUE(Driver()->failures().empty());
}

// Escape ends the run without saving, so the typed text stays in the control, but DestroyWindow
// must still be called once.
TEST_F(DialogTest, CancelKeepsTheFields)
{
    NameDialog dlg;
    dlg.m_name = "Monarchy";
    Driver()->push([](NSWindow* pWindow) {
        NameField(pWindow)->userType("Anarchy");
        pWindow->userPressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_STREQ(dlg.m_name, "Monarchy");
    EXPECT_EQ(dlg.m_nDestroy, 1);
}

TEST_F(DialogTest, AnAbortedRunIsACancelAndKeepsTheFields)
{
    NameDialog dlg;
    dlg.m_name = "Monarchy";
    Driver()->push([](NSWindow* pWindow) {
        NameField(pWindow)->userType("Anarchy");
        NSApp()->abortModal();
    });
    // The abort code is passed through as the result and not turned into IDCANCEL. Callers that
    // compare with IDOK still treat it as a cancel.
    EXPECT_EQ(dlg.DoModal(), NSModalResponseAbort);
    EXPECT_STREQ(dlg.m_name, "Monarchy");
    EXPECT_EQ(dlg.m_nDestroy, 1);
    EXPECT_FALSE(dlg.Controller()->window()->isVisible());
}

// Dialogs with the same id do not get a controller each. The controller points to the one attached
// last, and a dialog that ends may clear that pointer only if it is its own.
TEST_F(DialogTest, DialogsOfOneIdShareTheControllerAndTheLaterOneIsAttached)
{
    // Allocated on the heap so that it can be deleted while the later dialog is alive, which
    // nested scopes would not allow.
    NameDialog* pFirst = new NameDialog();
    DialogController* pController = pFirst->Controller();
    {
        NameDialog second;
        EXPECT_EQ(second.Controller(), pController);
        EXPECT_EQ(pController->m_nAttached, 2);
        EXPECT_EQ(pController->MFCDialog(), &second);
        // The first one ending leaves the later one attached.
        delete pFirst;
        EXPECT_EQ(pController->MFCDialog(), &second);
    }
    // No pointer to a dialog that has gone.
    EXPECT_EQ(pController->MFCDialog(), nullptr);
    // The controller outlives both dialogs and stays registered under its id.
    EXPECT_EQ(MFC_ControllerGlobal(kAddRenameDialog), pController);
}

// A dialog without a controller must stay harmless: DoModal returns 0, which is neither IDOK nor
// IDCANCEL, and no modal session is started.
TEST_F(DialogTest, IdsWithoutAControllerShowNothing)
{
    // The capture surrounds the constructors because they print the trace. Just the id 181 is
    // reported; kMinimapDialog is left without a controller silently.
    CaptureStdout();
    CDialog minimap(kMinimapDialog);
    CDialog unknown(181);
    const std::string traces = GetCapturedStdout();
    EXPECT_EQ(traces, "MFC_LoadNIB 181, no matching NIB found.\n");
    EXPECT_EQ(minimap.GetWindowController(), nullptr);
    EXPECT_EQ(minimap.DoModal(), 0);
    EXPECT_EQ(unknown.DoModal(), 0);
    EXPECT_FALSE(unknown.Create(181));
    EXPECT_FALSE(unknown.ShowWindow(SW_SHOW));
    EXPECT_TRUE(Driver()->sessions().empty());
}

TEST_F(DialogTest, ModelessWindowsShowAndClose)
{
    // Built without an id, so it is Create that binds it to a controller.
    CDialog progress;
    EXPECT_TRUE(progress.Create(kProgressDialog));
    DialogController* pController = dynamic_cast<DialogController*>(progress.GetWindowController());
    ASSERT_NE(pController, nullptr);
    progress.ShowWindow(SW_SHOW);
    EXPECT_TRUE(pController->window()->isVisible());
    // Create followed by ShowWindow must initialise the dialog once, not twice.
    EXPECT_EQ(pController->m_nInitDialog, 1);
    EXPECT_TRUE(progress.DestroyWindow());
    EXPECT_FALSE(pController->window()->isVisible());
}

// The inner run happens wholly inside the outer script, so its result is recorded first: 1 is IDOK
// and 2 is IDCANCEL.
TEST_F(DialogTest, ANestedDialogAnswersFirst)
{
    NameDialog outer;
    std::vector<std::string> order;
    Driver()->push("F2AddRename", [&](NSWindow* pOuterWindow) {
        NameDialog inner;  // binds the shared controller to itself for its run
        // Queued from within the outer script, after the outer run has taken its own entry, so the
        // inner run is the one that picks it up.
        Driver()->push("F2AddRename", [&](NSWindow* pWindow) {
            NameField(pWindow)->userType("Inner");
            pWindow->userPressReturn();
        });
        order.push_back("inner " + std::to_string(inner.DoModal()));
        EXPECT_STREQ(inner.m_name, "Inner");
        // By now the inner run has ended on the same shared window, and Escape must reach the
        // outer run.
        pOuterWindow->userPressEscape();
    });
    order.push_back("outer " + std::to_string(outer.DoModal()));
    EXPECT_EQ(order, (std::vector<std::string>{"inner 1", "outer 2"}));
    EXPECT_EQ(Driver()->sessions().size(), 2u);
    EXPECT_TRUE(Driver()->failures().empty());
}

// The result of the close box depends on the buttons: Cancel if the dialog has it, otherwise OK,
// and IDCANCEL if it has neither.
TEST_F(DialogTest, TheWindowManagersCloseIsCancelWhereThereIsOneElseOk)
{
    NameDialog named;
    Driver()->push([](NSWindow* pWindow) { pWindow->userClose(); });
    EXPECT_EQ(named.DoModal(), IDCANCEL);

    CDialog about(kAboutDialog);  // OK only
    Driver()->push([](NSWindow* pWindow) { pWindow->userClose(); });
    EXPECT_EQ(about.DoModal(), IDOK);

    CDialog progress(kProgressDialog);  // neither: the run still ends
    Driver()->push([](NSWindow* pWindow) { pWindow->userClose(); });
    EXPECT_EQ(progress.DoModal(), IDCANCEL);
    EXPECT_TRUE(Driver()->failures().empty());

    // Outside a modal run the close box only closes.
    progress.ShowWindow(SW_SHOW);
    NSWindow* pWindow = dynamic_cast<DialogController*>(progress.GetWindowController())->window();
    pWindow->userClose();
    EXPECT_FALSE(pWindow->isVisible());
}

}  // namespace
