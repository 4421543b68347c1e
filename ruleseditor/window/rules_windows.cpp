/*
 * Describes the name dialog and connects both rules windows to the framework. RegisterRulesWindows
 * supplies the window descriptions, and InstallRulesControllers supplies the factories that make a
 * controller for each kind of window; both also register the control rows.
 */
#include "ruleseditor/window/rules_windows.h"

#include "framework/bridge/resource.h"
#include "ruleseditor/window/add_rename_controller.h"
#include "ruleseditor/window/rules_controller.h"

namespace {
using K = NSControlKind;

// Return presses OK, and "\x1b", the Escape character, presses Cancel.
constexpr NSControlDescription kAddRenameControls[] = {
    {.kind = K::Label, .name = "addRename_newNameLabel", .title = "New name:"},
    {.kind = K::TextField, .name = "addRename_newNameEdit"},
    {.kind = K::PushButton, .name = "addRename_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
    {.kind = K::PushButton, .name = "addRename_cancel", .title = "Cancel", .action = "OnCancel:",
     .keyEquivalent = "\x1b"},
};
constexpr NSWindowDescription kAddRenameWindow{
    .name = "AddRename", .title = "Name", .size = {380, 120}, .controls = kAddRenameControls};
}  // namespace

const NSWindowDescription& AddRenameWindowDescription()
{
    return kAddRenameWindow;
}

void RegisterRulesWindows()
{
    // Both descriptions are passed by address and have static storage, so the pointers outlive
    // this call.
    NSRegisterWindowDescription(&RulesWindowDescription());
    NSRegisterWindowDescription(&kAddRenameWindow);
    RegisterRulesControlRows();
}

void InstallRulesControllers()
{
    // Repeated here so that the controllers have their rows even when RegisterRulesWindows has not
    // run.
    RegisterRulesControlRows();
    MFC_SetControllerFactory(MFCControllerKind::Rules, [] { return new RulesController(); });
    MFC_SetControllerFactory(MFCControllerKind::AddRename, [] { return new AddRenameController(); });
}
