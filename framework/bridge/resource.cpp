/*
 * Turns dialog ids into live window controllers and control ids into the controls their outlets
 * hold. Both paths go through one array of controller slots indexed by kind: MFC_LoadNIB fills a
 * slot from the factory installed for that kind, and MFC_GetResource reads it. Factories therefore
 * have to be installed before the first load, and a control can be found only while its controller
 * is in the slot. The checks at the end compare the control rows with the registered window
 * descriptions and need no live controller.
 */
#include "framework/bridge/resource.h"

#include <array>
#include <cstdio>
#include <map>

#include "framework/core/trace.h"
#include "framework/ui/cocoa_bridge.h"
#include "platform/cocoa/window_description.h"

namespace
{
constexpr size_t kKinds = static_cast<size_t>(MFCControllerKind::Count);

std::array<MFCWindowController*, kKinds>& globals()
{
    static std::array<MFCWindowController*, kKinds> controllers{};
    return controllers;
}

std::array<MFCControllerFactory, kKinds>& factories()
{
    // Allocated once and never deleted, so the factories are not destroyed with the other statics
    // at exit.
    static auto* made = new std::array<MFCControllerFactory, kKinds>;
    return *made;
}

// Keeps None, which is -1, and Count, which is one past the end, from being used as an array
// index.
bool validKind(MFCControllerKind kind)
{
    return kind != MFCControllerKind::None && kind != MFCControllerKind::Count;
}

// An unknown id and a dialog without a controller both come out as None.
MFCControllerKind kindOfDialog(int nDialogID)
{
    const MFCDialogTableRow* row = MFC_FindDialogRow(nDialogID);
    return row ? row->kind : MFCControllerKind::None;
}
}  // namespace

MFCWindowController*& MFC_ControllerGlobal(MFCControllerKind kind)
{
    if (!validKind(kind))
    {
        static MFCWindowController* none = nullptr;
        // The reference may have been written through since the last call, so the shared slot is
        // emptied each time.
        none = nullptr;
        return none;
    }
    return globals()[static_cast<size_t>(kind)];
}

MFCWindowController*& MFC_ControllerGlobal(int nDialogID)
{
    return MFC_ControllerGlobal(kindOfDialog(nDialogID));
}

void MFC_SetControllerFactory(MFCControllerKind kind, MFCControllerFactory factory)
{
    if (validKind(kind))
        factories()[static_cast<size_t>(kind)] = std::move(factory);
}

void MFC_SetControllerFactory(int nDialogID, MFCControllerFactory factory)
{
    MFC_SetControllerFactory(kindOfDialog(nDialogID), std::move(factory));
}

void MFC_ResetControllers()
{
    for (MFCWindowController*& controller : globals())
    {
        // The slot is cleared before the release, so code that runs during the release already
        // finds the global nil.
        MFCWindowController* old = controller;
        controller = nullptr;
        NSRelease(old);
    }
}

NSObject* MFC_GetResource(int nID, int32_t* pTag)
{
    const MFCControlTableRow* row = MFC_FindControlRow(nID);
    if (!row)
    {
        if (pTag)
            *pTag = -1;
        return nullptr;
    }
    NSObject* control = nullptr;
    if (MFCWindowController* controller = MFC_ControllerGlobal(row->controller))
        control = controller->outlet(row->outlet);
    // The tag comes from the row, so it is set even when the controller or its control is missing.
    if (pTag)
        *pTag = row->cellTag;
    return control;
}

MFCWindowController* MFC_LoadNIB(CWnd* pDialog, int nID)
{
    const MFCDialogTableRow* row = MFC_FindDialogRow(nID);
    if (!row)
    {
        AfxTrace("MFC_LoadNIB %d, no matching NIB found.\n", nID);
        return nullptr;
    }
    // Past this point the row has a controller class, which the message below prints.
    if (!validKind(row->kind))
        return nullptr;
    MFCWindowController*& controller = MFC_ControllerGlobal(row->kind);
    if (!controller)
    {
        const MFCControllerFactory& factory = factories()[static_cast<size_t>(row->kind)];
        if (!factory)
        {
            std::fprintf(stderr, "MFC_LoadNIB %d, no %s registered\n", nID, row->controllerClass);
            return nullptr;
        }
        // The new controller goes into its global before attachToMFC runs, so lookups made while
        // attaching can find it. Later loads reuse it and only attach it again.
        controller = factory();
        if (!controller)
            return nullptr;
    }
    // attachToMFC may clear or replace the global (a controller that lets itself go); the
    // controller answered is the one that was attached.
    MFCWindowController* bound = controller;
    bound->attachToMFC(pDialog);
    return bound;
}

// A control that is missing from the window is reported and not counted, so it normally shows up
// again as a shortfall: without progress_bar, the Progress window yields both "no outlet" and 0
// rows where the table wants 1.
MFCControlTableCheck MFC_CheckControlRows(MFCControllerKind controllerKind)
{
    MFCControlTableCheck check;
    const MFCDialogTableRow* dialog = MFC_FindDialogRow(controllerKind);
    if (!dialog || !dialog->nibName)
        return check;
    const NSWindowDescription* window = NSFindWindowDescription(dialog->nibName);
    if (!window)
        return check;
    check.found = true;
    std::string where = std::string(dialog->nibName) + ": ";
    std::map<std::string, int> counts;
    for (const MFCControlTableRow& row : MFC_ControlTable())
    {
        if (row.controller != controllerKind)
            continue;
        const NSControlDescription* control = NSFindControlDescription(*window, row.outlet);
        if (!control)
        {
            check.problems.push_back(where + "control " + std::to_string(row.nID) + ": no outlet \"" + row.outlet + "\"");
            continue;
        }
        ++counts[NSClassNameForControlKind(control->kind)];
        if (row.cellTag >= 0)
        {
            // A tagged row that names anything but a radio group keeps hasCell false and is
            // reported too.
            bool hasCell = false;
            if (control->kind == NSControlKind::RadioGroup)
            {
                for (const NSDescriptionItem& item : NSDescriptionItems(*control))
                    hasCell = hasCell || item.tag == row.cellTag;
            }
            if (!hasCell)
                check.problems.push_back(where + "control " + std::to_string(row.nID) + ": \"" + row.outlet +
                                         "\" has no radio cell tagged " + std::to_string(row.cellTag));
        }
    }
    std::map<std::string, int> expected;
    for (const MFCControlKindCount& kind : MFC_ExpectedControlKinds(controllerKind))
        expected[kind.cocoaClass] = kind.count;
    for (const auto& [cocoaClass, count] : expected)
    {
        // Indexing counts gives 0 for a class that no row named, so a class missing altogether is
        // reported as well.
        if (counts[cocoaClass] != count)
            check.problems.push_back(where + std::to_string(counts[cocoaClass]) + " rows name an " + cocoaClass +
                                     ", the table wants " + std::to_string(count));
    }
    for (const auto& [cocoaClass, count] : counts)
    {
        // Covers only classes the expected figures leave out; the loop above has already compared
        // the rest.
        if (count && !expected.count(cocoaClass))
            check.problems.push_back(where + std::to_string(count) + " rows name an " + cocoaClass +
                                     ", the table wants none");
    }
    return check;
}

MFCControlTableCheck MFC_CheckAllControlRows()
{
    MFCControlTableCheck all;
    // Kinds run from 0 up to Count, which leaves None out. A kind without a registered window adds
    // no problems and leaves found as it was.
    for (int k = 0; k < static_cast<int>(MFCControllerKind::Count); ++k)
    {
        MFCControlTableCheck one = MFC_CheckControlRows(static_cast<MFCControllerKind>(k));
        all.found = all.found || one.found;
        all.problems.insert(all.problems.end(), one.problems.begin(), one.problems.end());
    }
    return all;
}
