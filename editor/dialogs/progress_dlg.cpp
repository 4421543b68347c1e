/*
 * Sets up the progress window: Init stores the step count and loads the title, and OnInitDialog
 * applies both once the window and its bar are bound. Init must come before the window is created,
 * because later changes to these members are not carried to the screen.
 */
#include "editor/dialogs/progress_dlg.h"

#include <algorithm>

#include "editor/dialogs/dialog_controller.h"
#include "framework/bridge/resource.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/window_description.h"

CProgressDlg::CProgressDlg() = default;

void CProgressDlg::Init(int nSteps, UINT nCaptionID)
{
    m_nSteps = nSteps;
    m_strCaption.LoadString(nCaptionID);
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_ProgressBar);
}

// The base call runs the exchange that ties m_ProgressBar to its control, so the range and
// position can be set only after it.
BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* pController = nsCast<NSWindowController>(GetWindowController()))
        if (NSWindow* pWindow = pController->window())
            pWindow->setTitle(static_cast<const char*>(m_strCaption));
    // The bar's range is a 16-bit one: a count of steps beyond it fills the bar at its end.
    const int nUpper = std::clamp(10 * std::clamp(m_nSteps, 0, 3276), 0, 32767);
    // 14 steps give a range of 0 to 140. For 5000 steps the inner clamp gives 3276 and the upper
    // end is 32760, which still fits a short; clamping before the multiplication also keeps the
    // product from overflowing.
    m_ProgressBar.SetRange(0, short(nUpper));
    m_ProgressBar.SetPos(0);
    return TRUE;
}

namespace
{
using K = NSControlKind;
constexpr NSControlDescription kProgressControls[] = {
    {.kind = K::Box, .name = "progress_box", .title = "Building the map"},
    {.kind = K::Label, .title = "Progress:", .parent = "progress_box"},
    {.kind = K::ProgressIndicator, .name = "progress_bar", .parent = "progress_box", .value = 0, .minValue = 0,
     .maxValue = 140},
};
constexpr NSWindowDescription kProgressWindow{
    .name = "Progress", .title = "Building world...", .size = {380, 90}, .controls = kProgressControls};
}  // namespace

void RegisterProgressWindow()
{
    NSRegisterWindowDescription(&kProgressWindow);
    MFC_SetControllerFactory(MFCControllerKind::Progress, [] { return new CDialogController("Progress", false); });
}
