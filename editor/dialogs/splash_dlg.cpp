/*
 * Puts up the start-up window without a modal run. Show creates it, which binds the controller and
 * leads to OnInitDialog for the centring, and then makes it visible; IsShown asks the controller
 * for the window's present state.
 */
#include "editor/dialogs/splash_dlg.h"

#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "editor/dialogs/dialog_controller.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"

CSplashDlg::CSplashDlg() = default;

// The id is given to Create because the constructor passes none to the base. If creation fails,
// nothing is shown and the caller gets FALSE.
BOOL CSplashDlg::Show()
{
    if (!Create(IDD))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CSplashDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

bool CSplashDlg::IsShown() const
{
    auto* pController = nsCast<NSWindowController>(m_pController);
    // Tested before window() is called, since asking a Cocoa window controller for its window
    // loads it; a mere question should not bring the window into being.
    if (pController == nullptr || !pController->isWindowLoaded())
        return false;
    NSWindow* pWindow = pController->window();
    return pWindow != nullptr && pWindow->isVisible();
}

namespace
{
using K = NSControlKind;
constexpr NSControlDescription kSplashControls[] = {
    {.kind = K::Label, .name = "splash_title", .title = "Orv3 Editor"},
    {.kind = K::Label, .name = "splash_subtitle", .title = "Scenario and map editor for Orvantia III"},
    {.kind = K::Label, .name = "splash_status", .title = "Loading the rules and the art..."},
};
constexpr NSWindowDescription kSplashWindow{
    .name = "Splash",
    .title = "Orv3 Editor",
    .size = {360, 120},
    .controls = kSplashControls,
    .canBecomeMainWindow = false};
}  // namespace

void RegisterSplashWindow()
{
    NSRegisterWindowDescription(&kSplashWindow);
    MFC_SetControllerFactory(MFCControllerKind::Splash, [] { return new CDialogController("Splash", false); });
}
