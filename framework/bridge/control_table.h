#pragma once
// The control-id table: for each control id, the controller whose outlet holds the control,
// the outlet's name and, for a radio button, the tag of its cell in the radio group.
#include <cstdint>
#include <span>

#include "framework/bridge/dialog_table.h"

struct MFCControlTableRow
{
    int32_t nID;
    MFCControllerKind controller;
    const char* outlet;
    int32_t cellTag;  // -1 for every control but a radio button
};

// The rows, sorted by id: the framework's own and those registered by the layers above.
std::span<const MFCControlTableRow> MFC_ControlTable();
// The row of a control id, or nullptr.
const MFCControlTableRow* MFC_FindControlRow(int nID);

// How many rows of a controller name each kind of Cocoa control (by class name, as
// NSClassNameForControlKind gives it): the figures the windows must match.
struct MFCControlKindCount
{
    const char* cocoaClass;
    int count;
};
std::span<const MFCControlKindCount> MFC_ExpectedControlKinds(MFCControllerKind controller);

// A layer above the framework (the rules editor) brings the rows of its own controller, and the
// figures its window must match, at start. Registering a controller's rows again replaces them;
// rows naming another controller are ignored. Pointers from the lookups above stay valid until
// the next registration.
void MFC_RegisterControlRows(MFCControllerKind controller, std::span<const MFCControlTableRow> rows,
                             std::span<const MFCControlKindCount> expected);
