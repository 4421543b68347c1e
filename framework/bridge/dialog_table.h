#pragma once
// The dialog table: which window controller, and so which window, serves each dialog id.
#include <span>

// One kind per controller class; each has one controller global (resource.h).
enum class MFCControllerKind
{
    None = -1,  // a dialog without a controller (the minimap)
    About,
    AddRename,
    Splash,
    SelectItem,
    ClearMap,
    WorldSetup,
    Progress,
    Options,
    Rules,
    Tile,
    Scenario,
    Count
};

struct MFCDialogTableRow
{
    int nID;
    MFCControllerKind kind;
    const char* controllerClass;  // nullptr for a dialog without a controller
    const char* nibName;          // the window's name; nullptr likewise
    const char* globalName;       // the controller global's name; nullptr likewise
};

// The rows, sorted by id.
std::span<const MFCDialogTableRow> MFC_DialogTable();
// The row of a dialog id, or nullptr.
const MFCDialogTableRow* MFC_FindDialogRow(int nID);
// The row of a controller kind (each kind has one row), or nullptr for None.
const MFCDialogTableRow* MFC_FindDialogRow(MFCControllerKind kind);
