/*
 * Fills and registers the about box. SetAppVersion and SetDocVersion build the two version lines
 * as text, and DoDataExchange carries them to the labels, so both have to be called before the box
 * opens. RegisterAboutWindow ties the control table to a plain CDialogController under the name
 * "About".
 */
#include "editor/dialogs/about_dlg.h"

#include "framework/ui/ddx.h"
#include "editor/dialogs/dialog_controller.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"

namespace
{
constexpr int kIdcDocVersion = 1718;
constexpr int kIdcAppVersion = 1817;
constexpr UINT kIdsAppVersion = 139;
constexpr UINT kIdsDocVersion = 130;
}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD) {}

// The format text comes from the string table by its id; version 1, 5 becomes "Orv3Edit Version
// 1.05", as the minor number is padded to two digits.
void CAboutDlg::SetAppVersion(int nMajor, int nMinor)
{
    m_strAppVersion.Format(kIdsAppVersion, nMajor, nMinor);
}

void CAboutDlg::SetDocVersion(int nMajor, int nMinor)
{
    m_strDocVersion.Format(kIdsDocVersion, nMajor, nMinor);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kIdcDocVersion, m_strDocVersion);
    DDX_Text(pDX, kIdcAppVersion, m_strAppVersion);
}

namespace
{
using K = NSControlKind;
constexpr NSControlDescription kAboutControls[] = {
    {.kind = K::Label, .name = "about_title", .title = "Orv3 Editor"},
    {.kind = K::Label, .name = "about_subtitle", .title = "Scenario and map editor for Orvantia III"},
    {.kind = K::Label, .name = "about_appVersion"},
    {.kind = K::Label, .name = "about_docVersion"},
    {.kind = K::PushButton, .name = "about_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kAboutWindow{
    .name = "About", .title = "About Orv3 Editor", .size = {420, 180}, .controls = kAboutControls};
}  // namespace

// The false means there is no Cancel button, so the controller ignores a Cancel action.
void RegisterAboutWindow()
{
    NSRegisterWindowDescription(&kAboutWindow);
    MFC_SetControllerFactory(MFCControllerKind::About, [] { return new CDialogController("About", false); });
}
