// The dialog framework's modal run through the real front: DoModal opens the Qt dialog, the
// person edits its field and presses OK, and data exchange brings the text back.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "framework/bridge/resource.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/ddx.h"
#include "framework/ui/dialog.h"
#include "platform/cocoa/window_description.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
constexpr int kRenameDialog = 168;  // the add/rename dialog's id
constexpr int kNewNameEdit = 1523;  // its name field, outlet "addRename_newNameEdit"

using K = NSControlKind;
// The outlet names are what the tests pass to widgetNamed, and the action strings name
// RenameController's methods, so a rename here must be made there too. The key equivalents are
// Return for OK and Escape for Cancel.
constexpr NSControlDescription kRenameControls[] = {
    {.kind = K::Label, .title = "New name:"},
    {.kind = K::TextField, .name = "addRename_newNameEdit"},
    {.kind = K::PushButton, .name = "ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
    {.kind = K::PushButton, .name = "cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
};
// Static storage matters: SetUp registers this object by address, so it has to last until TearDown
// unregisters it by name.
constexpr NSWindowDescription kRenameWindow{
    .name = "QtAddRename", .title = "Rename", .size = {320, 110}, .controls = kRenameControls};

// As the editor's simple dialogs' controllers: OK and Cancel end the run, then tell the dialog.
class RenameController : public MFCWindowController
{
public:
    // The name has to match kRenameWindow's, the description that SetUp registers.
    RenameController() : MFCWindowController("QtAddRename") {}
    void OnInitDialog() override
    {
        // The cast gives null when the attached object is no CDialog, and the call is then
        // skipped; OnOK and OnCancel do the same.
        if (auto* dialog = dynamic_cast<CDialog*>(MFCDialog()))
            dialog->OnInitDialog();
    }
    void OnOK(NSObject*) override
    {
        NSApp()->stopModalWithCode(1);
        if (auto* dialog = dynamic_cast<CDialog*>(MFCDialog()))
            dialog->OnOK();
    }
    void OnCancel(NSObject*) override
    {
        NSApp()->stopModalWithCode(2);
        if (auto* dialog = dynamic_cast<CDialog*>(MFCDialog()))
            dialog->OnCancel();
    }
};

class RenameDialog : public CDialog
{
public:
    RenameDialog() : CDialog(kRenameDialog) {}
    // One exchange line serves both directions: it puts m_name into the field when the dialog
    // opens and reads the field back on OK. A cancelled run leaves m_name alone.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kNewNameEdit, m_name); }
    CString m_name;
};

class FrameworkDialogTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        NSRegisterWindowDescription(&kRenameWindow);
        MFC_ResetControllers();
        MFC_SetControllerFactory(kRenameDialog, [] { return static_cast<MFCWindowController*>(new RenameController); });
    }
    // Controllers and factory go before the window description they were set up with, and the base
    // fixture goes last, so the next test starts with no trace of this dialog.
    void TearDown() override
    {
        MFC_ResetControllers();
        MFC_SetControllerFactory(kRenameDialog, nullptr);
        NSUnregisterWindowDescription("QtAddRename");
        QtFrontTest::TearDown();
    }
};

TEST_F(FrameworkDialogTest, DoModalRunsTheQtDialogAndExchangesTheTypedName)
{
    RenameDialog dialog;
    dialog.m_name = "Monarchy";
    QString shown;
    NSWindow* modal = nullptr;
    // DoModal blocks, so the person's part is queued beforehand and runs from inside the modal
    // loop. The captured locals outlive it because DoModal returns only after the click on OK.
    QTimer::singleShot(0, [&] {
        modal = NSApp()->modalWindow();
        QtWindow* qt = QtFront::existingWindow(modal);
        ASSERT_NE(qt, nullptr);
        EXPECT_TRUE(qt->isModal());
        auto* edit = qobject_cast<QLineEdit*>(qt->widgetNamed("addRename_newNameEdit"));
        shown = edit->text();
        if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
            qt->grab().save(QDir(dir).filePath("rename-dialog.png"));
        // Without the selection the keys would add to "Monarchy" instead of replacing it.
        edit->selectAll();
        QTest::keyClicks(edit, "Republic");
        QTest::mouseClick(qobject_cast<QPushButton*>(qt->widgetNamed("ok")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, "Monarchy");
    EXPECT_STREQ(dialog.m_name, "Republic");
    // The framework closed the window; the Qt window goes with it.
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->isVisible());
    // Pending events get their turn before the front is asked whether it still has a window for
    // the model.
    QCoreApplication::processEvents();
    EXPECT_EQ(QtFront::existingWindow(modal), nullptr);
}

TEST_F(FrameworkDialogTest, ClosingTheWindowCancelsAndKeepsTheName)
{
    RenameDialog dialog;
    dialog.m_name = "Monarchy";
    QTimer::singleShot(0, [&] {
        QtWindow* qt = QtFront::existingWindow(NSApp()->modalWindow());
        auto* edit = qobject_cast<QLineEdit*>(qt->widgetNamed("addRename_newNameEdit"));
        edit->selectAll();
        QTest::keyClicks(edit, "Anarchy");
        // Closing goes round the Cancel button, yet must end the run with IDCANCEL; "Anarchy"
        // stays in the field and never reaches m_name.
        qt->close();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_STREQ(dialog.m_name, "Monarchy");
}
}  // namespace
