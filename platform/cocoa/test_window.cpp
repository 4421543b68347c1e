/*
 * Describes a sample window as constant data, registers it, and fills in what the description
 * leaves open. Parents and targets are named by string, and a container stands before the controls
 * that name it. Filling works on a window already built from the description and finds its views
 * by those same strings, which the loader sets as identifiers.
 */
#include "platform/cocoa/test_window.h"

#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nswindow.h"

namespace
{
using K = NSControlKind;

// What .value means depends on the kind: 1 selects the radio cell with tag 1, "Second", while 0
// selects the pop-up's first item, "Red". The table has no .items, so it gets one untitled column.
constexpr NSControlDescription kControls[] = {
    {.kind = K::Label, .name = "test_label", .title = "Name:"},
    {.kind = K::TextField, .name = "test_name", .title = "Sample"},
    {.kind = K::TextField, .name = "test_count", .value = 3},
    {.kind = K::Stepper, .name = "test_countSpin", .action = "takeIntValueFrom:", .target = "test_count",
     .value = 3, .minValue = 0, .maxValue = 10, .increment = 1},
    {.kind = K::CheckBox, .name = "test_check", .title = "Enabled", .action = "onCheck:", .value = 1,
     .allowsMixedState = true},
    {.kind = K::Box, .name = "test_group", .title = "Group"},
    {.kind = K::RadioGroup, .name = "test_radio", .parent = "test_group", .action = "onRadio:",
     .items = "First\nSecond\nThird", .value = 1},
    {.kind = K::PopUpButton, .name = "test_popup", .parent = "test_group", .action = "onPopUp:",
     .items = "Red\nGreen\nBlue", .value = 0},
    {.kind = K::Slider, .name = "test_slider", .value = 25, .minValue = 0, .maxValue = 50},
    {.kind = K::ProgressIndicator, .name = "test_progress", .minValue = 0, .maxValue = 100},
    {.kind = K::ImageView, .name = "test_image"},
    {.kind = K::TabView, .name = "test_tab", .value = 0},
    {.kind = K::TabViewItem, .name = "test_tab_list", .title = "List", .parent = "test_tab"},
    {.kind = K::TableView, .name = "test_table", .parent = "test_tab_list", .multipleSelection = true},
    {.kind = K::TabViewItem, .name = "test_tab_text", .title = "Text", .parent = "test_tab"},
    {.kind = K::TextView, .name = "test_text", .title = "one\r\ntwo", .parent = "test_tab_text"},
    {.kind = K::View, .name = "test_custom"},
    {.kind = K::ScrollView, .name = "test_scroll"},
    {.kind = K::PushButton, .name = "test_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
    {.kind = K::PushButton, .name = "test_cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
};

constexpr NSWindowDescription kWindow{
    .name = "CocoaTestWindow", .title = "Cocoa Test Window", .size = {480, 360}, .controls = kControls};
}  // namespace

const NSWindowDescription& NSTestWindowDescription()
{
    return kWindow;
}

void NSRegisterTestWindow()
{
    // The registry keeps just this pointer, which stays valid because kWindow has static storage.
    NSRegisterWindowDescription(&kWindow);
}

void NSFillTestWindow(NSWindow* window)
{
    if (!window)
        return;
    if (auto* table = nsCast<NSTableViewEx>(window->viewWithIdentifier("test_table")))
    {
        // Both lists hold three entries, one for each row. The table is told of the new row count
        // before row 1, counted from 0, is selected.
        table->tableData() = {"Alpha", "Beta", "Gamma"};
        table->refCon() = {1, 2, 3};
        table->noteNumberOfRowsChanged();
        table->selectRowByExtendingSelection(1, false);
    }
    if (auto* bar = nsCast<NSProgressIndicator>(window->viewWithIdentifier("test_progress")))
        bar->setDoubleValue(40);
}
