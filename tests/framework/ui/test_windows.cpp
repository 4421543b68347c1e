/*
 * Supplies the windows, controllers and counting page that the framework's tests run against.
 * Constant tables describe each window; registering them, together with control-id rows, lets a
 * controller load its window by name and lets pages find controls by id. TestControllers must
 * exist before a dialog is built, because it binds the factory that gives each dialog id its
 * controller. A button press then goes to the controller, which stops the modal run with a code
 * and forwards to the attached dialog or sheet, while counters and logs record the calls. The
 * controller slots, the factories and the application's modal driver are shared between tests, so
 * TestControllers clears them at both ends.
 */
#include "tests/framework/ui/test_windows.h"

#include "framework/bridge/control_table.h"
#include "framework/bridge/resource.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/window_description.h"

namespace {
using K = NSControlKind;

// Newlines separate the entries of an items string, so govt_CorrMinimal has five cells, matching
// cells 0 to 4 in the rows for ids 1310 to 1314. A stepper's target names another control of the
// same window.
constexpr NSControlDescription kKindsControls[] = {
    {.kind = K::TextField, .name = "rule_RiotChance", .title = "5"},
    {.kind = K::Stepper, .name = "rule_RiotChanceSpin", .action = "takeIntValueFrom:", .target = "rule_RiotChance",
     .minValue = 0, .maxValue = 100},
    {.kind = K::Stepper, .name = "wsiz_WidthSpin", .minValue = 16, .maxValue = 256},
    {.kind = K::CheckBox, .name = "adv_Diplomats", .title = "Diplomats"},
    {.kind = K::CheckBox, .name = "citzDefault", .title = "Default", .allowsMixedState = true},
    {.kind = K::PopUpButton, .name = "comb_Select", .items = "Green\nVeteran\nElite"},
    {.kind = K::RadioGroup, .name = "govt_CorrMinimal", .items = "Minimal\nCommunal\nDistance\nFederal\nNuisance"},
    {.kind = K::Box, .name = "govt_GroupBox", .title = "Government"},
    {.kind = K::ImageView, .name = "adv_Icon"},
    {.kind = K::TableView, .name = "unit_AvailableTo", .items = "Race", .multipleSelection = true},
    {.kind = K::TextView, .name = "orv_CityNames"},
    {.kind = K::Slider, .name = "orv_Aggression", .minValue = 0, .maxValue = 4},
    {.kind = K::Label, .name = "diff_CorruptionLabel", .title = "Corruption"},
    {.kind = K::PushButton, .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
    {.kind = K::PushButton, .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
};
constexpr NSWindowDescription kKindsWindow{.name = "F2Kinds", .title = "Kinds", .controls = kKindsControls};

// The pop-up's entries stand in the same order as the tab view items, because the same index is
// used for both. A control's parent names the page it sits on, so rule_Treasury belongs to index
// 1.
constexpr NSControlDescription kRulesControls[] = {
    {.kind = K::PopUpButton, .name = "_tabSelect", .action = "onChangeRulePane:", .items = "Page A\nPage B"},
    {.kind = K::TabView, .name = "_tab"},
    {.kind = K::TabViewItem, .name = "pageA", .title = "Page A", .parent = "_tab"},
    {.kind = K::TabViewItem, .name = "pageB", .title = "Page B", .parent = "_tab"},
    {.kind = K::TextField, .name = "rule_MinPop", .parent = "pageA"},
    {.kind = K::TextField, .name = "rule_Treasury", .parent = "pageB"},
    {.kind = K::Stepper, .name = "rule_TreasurySpin", .parent = "pageB", .action = "takeIntValueFrom:",
     .target = "rule_Treasury"},
    {.kind = K::PushButton, .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kRulesWindow{.name = "F2Rules", .title = "Rules", .controls = kRulesControls};

// Both controls that the run tests exchange sit on tilePage, so removing the first tab takes them
// out of view together.
constexpr NSControlDescription kTileControls[] = {
    {.kind = K::TabView, .name = "_tab"},
    {.kind = K::TabViewItem, .name = "tilePage", .title = "Tile", .parent = "_tab"},
    {.kind = K::TabViewItem, .name = "extraPage", .title = "Extra", .parent = "_tab"},
    {.kind = K::TextField, .name = "tile_terrainLabel", .parent = "tilePage"},
    {.kind = K::PopUpButton, .name = "tile_goodCombo", .parent = "tilePage", .items = "None\nWine"},
    {.kind = K::TextField, .name = "tile_barbCombo", .parent = "extraPage"},
    {.kind = K::PushButton, .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
    {.kind = K::PushButton, .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
};
constexpr NSWindowDescription kTileWindow{.name = "F2Tile", .title = "Tile", .controls = kTileControls};

constexpr NSControlDescription kAddRenameControls[] = {
    {.kind = K::TextField, .name = "addRename_newNameEdit"},
    {.kind = K::Label, .name = "addRename_newNameLabel", .title = "New name:"},
    {.kind = K::PushButton, .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
    {.kind = K::PushButton, .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
};
// The name has to equal the one its factory passes to DialogController, since that string is how
// the window is found.
constexpr NSWindowDescription kAddRenameWindow{.name = "F2AddRename", .title = "Name", .controls = kAddRenameControls};

constexpr NSControlDescription kAboutControls[] = {
    {.kind = K::Label, .name = "about_docVersion", .title = "1.0"},
    {.kind = K::Label, .name = "about_appVersion", .title = "1.0"},
    {.kind = K::PushButton, .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kAboutWindow{.name = "F2About", .title = "About", .controls = kAboutControls};

constexpr NSControlDescription kProgressControls[] = {
    {.kind = K::ProgressIndicator, .name = "progress_bar", .minValue = 0, .maxValue = 100},
};
constexpr NSWindowDescription kProgressWindow{.name = "F2Progress", .title = "Building world...",
                                              .controls = kProgressControls};

// The factories are plain functions so that their addresses can be given to
// MFC_SetControllerFactory. The controllers have protected destructors, so they go by being
// released, not by a delete from a test.
MFCWindowController* MakeKinds() { return new DialogController("F2Kinds"); }
MFCWindowController* MakeRules() { return new RulesLikeController(); }
MFCWindowController* MakeTile() { return new TileLikeController(); }
MFCWindowController* MakeAddRename() { return new DialogController("F2AddRename"); }
MFCWindowController* MakeAbout() { return new DialogController("F2About", true, false); }
// With both flags off, OnOK and OnCancel return at once, so neither can end a run of this window.
MFCWindowController* MakeProgress() { return new DialogController("F2Progress", false, false); }
// The rules controller's rows of the control-id table these windows use (the rules editor
// brings the real ones with its windows).
constexpr MFCControlTableRow kRulesRows[] = {
    {1005, MFCControllerKind::Rules, "rule_RiotChanceSpin", -1},
    {1006, MFCControllerKind::Rules, "rule_RiotChance", -1},
    {1008, MFCControllerKind::Rules, "rule_MinPop", -1},
    {1053, MFCControllerKind::Rules, "rule_Treasury", -1},
    {1054, MFCControllerKind::Rules, "rule_TreasurySpin", -1},
    {1130, MFCControllerKind::Rules, "wsiz_WidthSpin", -1},
    {1144, MFCControllerKind::Rules, "adv_Icon", -1},
    {1160, MFCControllerKind::Rules, "adv_Diplomats", -1},
    {1188, MFCControllerKind::Rules, "comb_Select", -1},
    {1233, MFCControllerKind::Rules, "unit_AvailableTo", -1},
    {1281, MFCControllerKind::Rules, "govt_GroupBox", -1},
    {1310, MFCControllerKind::Rules, "govt_CorrMinimal", 0},
    {1311, MFCControllerKind::Rules, "govt_CorrMinimal", 1},
    {1312, MFCControllerKind::Rules, "govt_CorrMinimal", 2},
    {1313, MFCControllerKind::Rules, "govt_CorrMinimal", 3},
    {1314, MFCControllerKind::Rules, "govt_CorrMinimal", 4},
    {1609, MFCControllerKind::Rules, "orv_CityNames", -1},
    {1646, MFCControllerKind::Rules, "orv_Aggression", -1},
    {1798, MFCControllerKind::Rules, "diff_CorruptionLabel", -1},
    {11473, MFCControllerKind::Rules, "citzDefault", -1},
};
}  // namespace

void RegisterTestWindows()
{
    for (const NSWindowDescription* d :
         {&kKindsWindow, &kRulesWindow, &kTileWindow, &kAddRenameWindow, &kAboutWindow, &kProgressWindow})
        NSRegisterWindowDescription(d);
    // Rows are added for the Rules kind only; the other windows depend on the table already
    // knowing their outlets.
    MFC_RegisterControlRows(MFCControllerKind::Rules, kRulesRows, {});
}

DialogController::DialogController(const std::string& nib, bool hasOK, bool hasCancel)
    : MFCWindowController(nib), m_bHasOK(hasOK), m_bHasCancel(hasCancel)
{
}

void DialogController::attachToMFC(CWnd* pDialog)
{
    MFCWindowController::attachToMFC(pDialog);
    ++m_nAttached;
}

void DialogController::OnInitDialog()
{
    ++m_nInitDialog;
    // The cast gives null when nothing is attached or the attached window is not a CDialog. The
    // call is then counted but goes no further.
    if (CDialog* pDialog = Dialog())
        pDialog->OnInitDialog();
}

void DialogController::OnOK(NSObject*)
{
    // Without an OK button the action is ignored entirely: the run goes on and the dialog is not
    // told.
    if (!m_bHasOK)
        return;
    // The result is fixed before the dialog's OnOK runs, and that call still finishes before this
    // handler returns.
    NSApp()->stopModalWithCode(1);
    if (CDialog* pDialog = Dialog())
        pDialog->OnOK();
}

void DialogController::OnCancel(NSObject*)
{
    if (!m_bHasCancel)
        return;
    NSApp()->stopModalWithCode(2);
    if (CDialog* pDialog = Dialog())
        pDialog->OnCancel();
}

LRESULT DialogController::SendMessage(UINT message, WPARAM, LPARAM)
{
    // Only the message number is kept; the fixed answer lets a test recognise that the reply came
    // from this controller.
    m_messages.push_back(message);
    return 42;
}

TileLikeController::TileLikeController() : NSWindowController_MFC("F2Tile") {}

void TileLikeController::attachToMFC(CWnd* pDialog)
{
    MFCWindowController::attachToMFC(pDialog);
    // Sheet() reads MFCDialog(), so the base attach has to come first. Storing the handle here is
    // what gives the sheet its m_hWnd right after construction.
    if (CPropertySheet* pSheet = Sheet()) {
        pSheet->m_hWnd = MFC_HandleFromObject(this);
        pSheet->SetPopUpFlag(FALSE);
    }
}

// Must run once in a controller's life, because every call autoreleases the object again.
void TileLikeController::detachFromMFC()
{
    ++m_nDetached;
    if (CPropertySheet* pSheet = Sheet())
        pSheet->m_hWnd = nullptr;
    // The slot is emptied before the reference is given up, so a later lookup for this id cannot
    // find a controller that is about to go.
    MFC_ControllerGlobal(kTileDialog) = nullptr;
    // Autorelease rather than release, because OnOK and OnCancel call this on the object whose
    // method is still running.
    autorelease();
}

void TileLikeController::OnInitDialog()
{
    if (CPropertySheet* pSheet = Sheet())
        pSheet->OnInitDialog();
}

void TileLikeController::tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem)
{
    ++m_nWillSelect;
    // The notification comes before the selection changes, so the index is taken from the item
    // about to be shown and not from the tab view's current one. Choosing the second tab passes 1.
    if (CPropertySheet* pSheet = Sheet())
        pSheet->SetActivePage_MFC(static_cast<int>(pTabView->indexOfTabViewItem(pItem)));
}

void TileLikeController::OnOK(NSObject*)
{
    NSApp()->stopModalWithCode(1);
    if (CPropertySheet* pSheet = Sheet())
        pSheet->OnOK();
    // Detaching comes last: it clears the sheet's m_hWnd, which has to stay valid while the sheet
    // saves its pages.
    detachFromMFC();
}

void TileLikeController::OnCancel(NSObject*)
{
    NSApp()->stopModalWithCode(2);
    if (CPropertySheet* pSheet = Sheet())
        pSheet->OnCancel();
    // As after OK, the sheet finishes with its pages before its handle is taken away.
    detachFromMFC();
}

LRESULT TileLikeController::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    CPropertySheet* pSheet = Sheet();
    // The message number travels in wParam and is narrowed back to UINT for the sheet. With no
    // sheet attached the answer is 0.
    return pSheet != nullptr ? pSheet->QuerySiblings(static_cast<UINT>(wParam), lParam) : 0;
}

RulesLikeController::RulesLikeController() : NSWindowController_MFC("F2Rules") {}

void RulesLikeController::attachToMFC(CWnd* pDialog)
{
    MFCWindowController::attachToMFC(pDialog);
    if (CPropertySheet* pSheet = Sheet()) {
        pSheet->m_hWnd = MFC_HandleFromObject(this);
        // TRUE tells the sheet that this window has a pane pop-up to keep in step with the tab
        // view.
        pSheet->SetPopUpFlag(TRUE);
    }
}

void RulesLikeController::OnInitDialog()
{
    if (CPropertySheet* pSheet = Sheet()) {
        pSheet->OnInitDialog();
        // Activates the current page again after the sheet's own OnInitDialog, so the first page
        // is activated twice before the user sees it.
        pSheet->SetActivePage(pSheet->GetActiveIndex());
    }
}

// Unlike the tile controller this one does not detach, so it stays in its slot and the sheet keeps
// its handle after the run.
void RulesLikeController::OnOK(NSObject*)
{
    NSApp()->stopModalWithCode(1);
    if (CPropertySheet* pSheet = Sheet())
        pSheet->OnOK();
}

LRESULT RulesLikeController::OnChanged(WPARAM wParam, LPARAM)
{
    // Keeps one entry per report, so the size of the list is the number of changes reported.
    m_changes.push_back(wParam);
    return 1;
}

LRESULT RulesLikeController::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    CPropertySheet* pSheet = Sheet();
    return pSheet != nullptr ? pSheet->QuerySiblings(static_cast<UINT>(wParam), lParam) : 0;
}

void CountingPage::DoDataExchange(CDataExchange* pDX)
{
    // Counts loads and saves alike; pDX decides in which direction DDX_Text moves the value.
    ++m_nExchanges;
    DDX_Text(pDX, m_nControlId, m_nValue);
}

BOOL CountingPage::OnSetActive()
{
    // The count and the log entry come before the base call, which does the loading, so entries
    // show the order in which activations began.
    ++m_nSetActive;
    if (m_pLog)
        m_pLog->push_back("set " + std::to_string(m_nControlId));
    return CPropertyPage::OnSetActive();
}

BOOL CountingPage::OnKillActive()
{
    ++m_nKillActive;
    if (m_pLog)
        m_pLog->push_back("kill " + std::to_string(m_nControlId));
    return CPropertyPage::OnKillActive();
}

void CountingPage::OnOK()
{
    // Counted before the base call, so the count shows that OnOK was reached whatever the base
    // then does.
    ++m_nOK;
    CPropertyPage::OnOK();
}

void CountingPage::OnCancel()
{
    ++m_nCancel;
    CPropertyPage::OnCancel();
}

// The kinds window and the rules window share one dialog id, so a fixture can have only one of
// them; the flag picks which factory is bound.
TestControllers::TestControllers(bool bKindsOnRulesId)
{
    RegisterTestWindows();
    // Drops controllers left over from earlier tests, so each dialog built from here on gets its
    // controller from the factories bound below.
    MFC_ResetControllers();
    MFC_SetControllerFactory(kRulesDialog, bKindsOnRulesId ? &MakeKinds : &MakeRules);
    MFC_SetControllerFactory(kTileDialog, &MakeTile);
    MFC_SetControllerFactory(kAddRenameDialog, &MakeAddRename);
    MFC_SetControllerFactory(kAboutDialog, &MakeAbout);
    MFC_SetControllerFactory(kProgressDialog, &MakeProgress);
    NSApp()->scriptedModalDriver()->clear();
    // Queued scripts and the recorded sessions and failures are cleared separately, so a test's
    // checks see only its own runs.
    NSApp()->scriptedModalDriver()->clearRecords();
}

TestControllers::~TestControllers()
{
    MFC_ResetControllers();
    // Must list the same ids that the constructor binds, or a factory would stay bound for later
    // tests.
    for (int id : {kRulesDialog, kTileDialog, kAddRenameDialog, kAboutDialog, kProgressDialog})
        MFC_SetControllerFactory(id, nullptr);
    NSApp()->scriptedModalDriver()->clear();
    // Comes last so that controllers autoreleased during the test or by the reset are freed before
    // the next fixture starts.
    NSAutoreleasePool::drainCurrent();
}
