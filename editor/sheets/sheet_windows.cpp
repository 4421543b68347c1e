/*
 * Registers both sheets' window descriptions and controller makers, and can take the makers back.
 */
#include "editor/sheets/sheet_windows.h"

#include "editor/sheets/scenario_controller.h"
#include "editor/sheets/scenario_window.h"
#include "editor/sheets/tile_controller.h"
#include "editor/sheets/tile_window.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/window_description.h"

void RegisterSheetWindows()
{
    NSRegisterWindowDescription(&ScenarioWindowDescription());
    NSRegisterWindowDescription(&TileWindowDescription());
    // Makes a new controller on each call and keeps no pointer to it; the cast turns it into the
    // base class pointer that both makers return.
    MFC_SetControllerFactory(MFCControllerKind::Scenario,
                             [] { return static_cast<MFCWindowController*>(new ScenarioController); });
    MFC_SetControllerFactory(MFCControllerKind::Tile, [] { return static_cast<MFCWindowController*>(new TileController); });
}

void UnregisterSheetControllers()
{
    MFC_SetControllerFactory(MFCControllerKind::Scenario, nullptr);
    MFC_SetControllerFactory(MFCControllerKind::Tile, nullptr);
}
