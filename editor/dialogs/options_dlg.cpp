/*
 * Shows one check box for the grassland option and adds a Defaults button to the usual OK and
 * Cancel. The button's action reaches OptionsController by selector name, which calls the bound
 * COptionsDlg; the dialog resets its member and writes it back to the check box.
 */
#include "editor/dialogs/options_dlg.h"

#include "framework/bridge/resource.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/window_description.h"

COptionsDlg::COptionsDlg() : CDialog(IDD) {}

void COptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_RANDOMIZE, m_bRandomizeBonusGrassland);
}

// Reset changes the member first, then UpdateData(FALSE) copies members to the controls. With TRUE
// the old check box state would be read back over the default.
void COptionsDlg::OnOptionsDefaultsButton()
{
    Reset();
    UpdateData(FALSE);
}

OptionsController::OptionsController() : CDialogController("AdvancedOptions", true) {}

// Must accept the same extra selector that performSelector handles, spelled as in the button's
// action below; the other actions are left to the base class.
bool OptionsController::respondsToSelector(const SEL& selector) const
{
    return selector == "OnOptionsDefaultsButton:" || CDialogController::respondsToSelector(selector);
}

bool OptionsController::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "OnOptionsDefaultsButton:")
    {
        // The action counts as handled even when no COptionsDlg is bound; then nothing is reset.
        if (auto* pDialog = dynamic_cast<COptionsDlg*>(Dialog()))
            pDialog->OnOptionsDefaultsButton();
        return true;
    }
    return CDialogController::performSelector(selector, sender);
}

namespace
{
using K = NSControlKind;
constexpr NSControlDescription kOptionsControls[] = {
    {.kind = K::Box, .name = "options_fill", .title = "Filling the map"},
    {.kind = K::CheckBox, .name = "options_randomize", .title = "Scatter shields on grassland at random",
     .parent = "options_fill"},
    {.kind = K::PushButton, .name = "options_default", .title = "Defaults", .parent = "options_fill",
     .action = "OnOptionsDefaultsButton:"},
    {.kind = K::PushButton, .name = "options_cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
    {.kind = K::PushButton, .name = "options_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kOptionsWindow{
    .name = "AdvancedOptions", .title = "Options", .size = {380, 140}, .controls = kOptionsControls};
}  // namespace

void RegisterOptionsWindow()
{
    NSRegisterWindowDescription(&kOptionsWindow);
    MFC_SetControllerFactory(MFCControllerKind::Options, [] { return new OptionsController(); });
}
