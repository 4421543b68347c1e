#pragma once
// The lookups over the resource tables: a dialog id to its window controller (MFC_LoadNIB),
// a control id to the control an outlet of the bound controller holds (MFC_GetResource), and
// the controller globals.
//
// Controllers are classes of the editor and the rules editor, which this layer cannot name: each
// installs a factory per dialog id at start (MFC_SetControllerFactory); MFC_LoadNIB calls it
// where Cocoa would alloc/init the table's class. The global holds the controller's one
// reference; a controller that lets itself go (detachFromMFC) clears its global and autoreleases
// itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/bridge/control_table.h"
#include "framework/bridge/dialog_table.h"

class CWnd;
class NSObject;
class MFCWindowController;

// The control for a control id: the outlet of the row's controller, nil when the id has no row,
// the controller global is nil, or its window is not loaded. When pTag is given it receives the
// row's cell tag, or -1 (also for an id without a row).
NSObject* MFC_GetResource(int nID, int32_t* pTag);

// The controller for a dialog id, made on first use and sent attachToMFC(pDialog); nil for the
// minimap's id (silently), for an id not in the table (with the trace
// "MFC_LoadNIB %d, no matching NIB found.\n") and for a controller kind without a factory
// (with a line on standard error).
MFCWindowController* MFC_LoadNIB(CWnd* pDialog, int nID);

// Makes a new controller (retain count 1) for the dialog id's kind; an empty one removes it.
using MFCControllerFactory = std::function<MFCWindowController*()>;
void MFC_SetControllerFactory(int nDialogID, MFCControllerFactory factory);
void MFC_SetControllerFactory(MFCControllerKind kind, MFCControllerFactory factory);

// The controller global of a kind (gRulesController, ...). For None or Count the answer is a
// slot that is always nil again when next asked for.
MFCWindowController*& MFC_ControllerGlobal(MFCControllerKind kind);
// The global of a dialog id's kind (see above for ids without a controller).
MFCWindowController*& MFC_ControllerGlobal(int nDialogID);

// Tests: releases every controller held by a global and clears the globals (factories stay).
void MFC_ResetControllers();

#define gAboutController MFC_ControllerGlobal(MFCControllerKind::About)
#define gAddRenameController MFC_ControllerGlobal(MFCControllerKind::AddRename)
#define gSplashController MFC_ControllerGlobal(MFCControllerKind::Splash)
#define gSelectItemController MFC_ControllerGlobal(MFCControllerKind::SelectItem)
#define gClearMapController MFC_ControllerGlobal(MFCControllerKind::ClearMap)
#define gWorldSetupController MFC_ControllerGlobal(MFCControllerKind::WorldSetup)
#define gProgressController MFC_ControllerGlobal(MFCControllerKind::Progress)
#define gOptionsController MFC_ControllerGlobal(MFCControllerKind::Options)
#define gRulesController MFC_ControllerGlobal(MFCControllerKind::Rules)
#define gTileController MFC_ControllerGlobal(MFCControllerKind::Tile)
#define gScenarioController MFC_ControllerGlobal(MFCControllerKind::Scenario)

// Checks a controller's rows against the window description its nib names (registered with
// NSRegisterWindowDescription): every row's outlet exists, a row with a cell tag names a radio
// group with that cell, and the rows name as many controls of each Cocoa class as the table
// says. `found` is false when no description of that name is registered yet.
struct MFCControlTableCheck
{
    bool found = false;
    std::vector<std::string> problems;
};
MFCControlTableCheck MFC_CheckControlRows(MFCControllerKind controller);
// The same for every controller: `found` when at least one window was checked, with the
// problems of all of them.
MFCControlTableCheck MFC_CheckAllControlRows();
