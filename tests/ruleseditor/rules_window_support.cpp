/*
 * Lets a test drive the rules window's modal runs as a user would. Set-up registers the windows
 * and installs fresh controllers before it makes the document. The steps are only queued under a
 * window's name, so they must be pushed before the call that opens that window. Tear-down then
 * demands that no scripted step failed and none was left unused.
 */
#include "tests/ruleseditor/rules_window_support.h"

#include "framework/bridge/resource.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsobject.h"
#include "ruleseditor/window/rules_windows.h"

void RulesWindowTest::SetUp()
{
    RegisterRulesWindows();
    MFC_ResetControllers();
    InstallRulesControllers();
    NSApp()->scriptedModalDriver()->clear();
    NSApp()->scriptedModalDriver()->clearRecords();
    m_pDoc = std::make_unique<RulesDocument>();
}

void RulesWindowTest::TearDown()
{
    // Both checks come before the clear below, so an answer that was queued but never used fails
    // the test.
    EXPECT_EQ(NSApp()->scriptedModalDriver()->failures(), std::vector<std::string>{});
    EXPECT_EQ(NSApp()->scriptedModalDriver()->pending(), 0u);
    m_pDoc.reset();
    NSApp()->scriptedModalDriver()->clear();
    MFC_ResetControllers();
    MFC_SetControllerFactory(MFCControllerKind::Rules, nullptr);
    MFC_SetControllerFactory(MFCControllerKind::AddRename, nullptr);
    NSAutoreleasePool::drainCurrent();
}

RulesController* RulesWindowTest::controller() const
{
    return nsCast<RulesController>(gRulesController);
}

int RulesWindowTest::show(int nPage, const std::function<void()>& steps)
{
    NSApp()->scriptedModalDriver()->push("O3EditRules", [this, steps](NSWindow* pWindow) {
        steps();
        // The steps may already have ended the run, as Cancel does, and OK must not be sent after
        // that.
        if (NSApp()->isRunningModalForWindow(pWindow))
            controller()->OnOK(nullptr);
    });
    sheet().SetCurrentPage(nPage);
    return sheet().DoModal();
}

void RulesWindowTest::answerName(const std::string& text, bool ok)
{
    NSApp()->scriptedModalDriver()->push("AddRename", [this, text, ok](NSWindow* pWindow) {
        NSWindowController* pController = gAddRenameController;
        auto* pEntry = pController->outlet<NSTextField>("addRename_newNameEdit");
        auto* pLabel = pController->outlet<NSTextField>("addRename_newNameLabel");
        // Read before userType, so the members hold what the dialog opened with, not the new text.
        m_strDialogEntry = pEntry->stringValue();
        m_strDialogLabel = pLabel->stringValue();
        m_strDialogCaption = pWindow->title();
        pEntry->userType(text);
        if (ok)
            pWindow->userPressReturn();
        else
            pWindow->userPressEscape();
    });
}

std::string RulesWindowTest::boxTitle(const std::string& outlet) const
{
    // A missing box has already been reported by control; the empty title only lets the test go
    // on.
    NSBox* pBox = control<NSBox>(outlet);
    return pBox ? pBox->title() : std::string();
}
