#pragma once
// Window descriptions: our Interface Builder windows. A description names a window ("About",
// "O3EditRules", ...) and lists its controls in order: each with its kind, its outlet name, its
// label or initial text, the container it sits in, its action and initial values. The model
// builds windows from it (NSWindowController::window), and the Qt front lays the same controls
// out, so the two cannot disagree.
//
// Descriptions are constant data:
//
//   constexpr NSControlDescription kAboutControls[] = {
//       {.kind = NSControlKind::Label, .name = "about_appVersion", .title = "Version"},
//       {.kind = NSControlKind::PushButton, .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
//   };
//   constexpr NSWindowDescription kAboutWindow{.name = "About", .title = "About", .controls = kAboutControls};
//
// and are registered by name (NSRegisterWindowDescription) before the first window loads. A
// library that defines windows offers one function that registers them all; the program calls
// it at start and tests call it in their set-up (registration by static initialisers would be
// dropped from static libraries).
//
// Grouping: .parent names the container a control sits in: a Box, a TabViewItem (whose .parent
// is its TabView) or a plain View; "" is the window's content view. A control whose parent is a
// ScrollView becomes its document view (the last one wins). A container comes before its
// controls. Targets: .action is sent to the control named by .target, or to the window's owner
// (its controller) when .target is "". A stepper beside a text field typically has
// .action = "takeIntValueFrom:", .target = <the field>.
//
// Kind-specific fields: .items lists a pop-up's titles, a radio group's cells or a table's column
// titles, separated by '\n' (a radio cell's tag is its position, from 0, unless the line ends in
// "=<tag>"); .value is a text field's / stepper's / slider's / progress bar's number when
// .title is empty, a check box's state, a pop-up's selected index, a radio group's selected
// tag, a tab view's selected item; .minValue / .maxValue / .increment set ranges (NaN leaves the
// control's default); .state is unused by other kinds.
//
// Laying a window out. A description says structure, not pixels: the Qt front lays the controls
// out with Qt's own layouts, so a longer label or another font never cuts anything off. The
// model ignores all of this (it only knows which controls exist and what they hold).
//
// - Form rows. In a container laid out as a form (every container is, unless each of its
//   controls has a frame or it says otherwise), a Label followed by a control makes one row:
//   the label on the left, the control on the right. A TextField followed by a Stepper keeps
//   the stepper beside it (and the field's Up and Down keys then step it). A control with
//   .sameRow = true joins the row before it, on the right (Rename... beside a pop-up, a field
//   beside the check box that enables it). A check box, push button, radio group, slider or
//   pop-up without a label sits under the fields, in their column.
// - Sections. A Box is a titled section: its controls follow the same rules inside it. A
//   section, a tab view, a plain container and a table or text view without a label span the
//   whole width; tables, text views, tab views and custom views take the height that is left.
// - Columns. A container with .layout = NSLayout::Columns puts its controls side by side, each
//   one a column: give it Boxes (or plain Views holding several Boxes) for sections side by side.
// - Scrolling. The window's content scrolls when it is taller than the window (the push
//   buttons that end the content stay below it, in the window's button row); .scrolls = true
//   on a Box, View or TabViewItem gives that pane a scroll area of its own, so that the
//   controls around it (a pane's pop-up, OK) stay in view.
// - Frames. .frame stays a hint for the few windows where the place matters (the about box, the
//   map's view): a container whose controls all have frames is laid out by them, unless its
//   .layout says Form or Columns.
// - Size. NSWindowDescription::size is the least size the window opens with; the front grows it
//   to what the layout needs and never beyond the screen's available area. It must fit a
//   1366 x 768 screen (NSCheckWindowDescription says so).
//
// A rules pane, for example (tests/platform/qt/form_layout_test.cpp lays this one out):
//
//   {.kind = K::Label, .title = "Level:"},
//   {.kind = K::PopUpButton, .name = "comb_Select", .action = "OnSelect:"},
//   {.kind = K::PushButton, .name = "comb_Rename", .title = "Rename...", .sameRow = true},
//   {.kind = K::Box, .name = "comb_GroupBox", .title = "Experience level", .layout = NSLayout::Columns},
//   {.kind = K::Box, .name = "comb_combat", .title = "Combat", .parent = "comb_GroupBox"},
//   {.kind = K::Label, .title = "Hit points:", .parent = "comb_combat"},
//   {.kind = K::TextField, .name = "comb_HP", .parent = "comb_combat"},
//   {.kind = K::Stepper, .name = "comb_HPSpin", .parent = "comb_combat", ...},
//   {.kind = K::Box, .name = "comb_retreat", .title = "Retreat", .parent = "comb_GroupBox"},
//   ...
//
// gives a "Level:" row with the pop-up and its Rename... button, then the "Experience level"
// section holding the "Combat" and "Retreat" sections side by side, each of form rows.
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/cocoa/nsgeometry.h"

class NSObject;
class NSView;
class NSWindow;

enum class NSControlKind
{
    View,               // NSView (a plain container or a custom view)
    Label,              // NSTextField, not editable
    TextField,          // NSTextField, editable
    PushButton,         // NSButton
    CheckBox,           // NSButton of type NSSwitchButton
    RadioGroup,         // NSMatrix of radio cells
    PopUpButton,        // NSPopUpButton
    Stepper,            // NSStepper
    Slider,             // NSSlider
    ProgressIndicator,  // NSProgressIndicator
    ImageView,          // NSImageView
    Box,                // NSBox
    TableView,          // NSTableViewEx inside an NSScrollView (the outlet is the table)
    TextView,           // NSTextView inside an NSScrollView (the outlet is the text view)
    TabView,            // NSTabView
    TabViewItem,        // NSTabViewItem of the TabView named by .parent
    ScrollView,         // NSScrollView with both scrollers; its document view is its child or a plain view
};

// How a container lays its controls out (the Qt front's; see "Laying a window out" above).
enum class NSLayout
{
    Automatic,  // by the frames when every control has one, else as a form
    Form,       // form rows, sections and full-width controls, top to bottom
    Columns,    // the controls side by side, one column each
};

// The Cocoa class a kind makes ("NSTextField", "NSButton", "NSTableViewEx", ...).
const char* NSClassNameForControlKind(NSControlKind kind);

inline constexpr double NSDescriptionUnset = std::numeric_limits<double>::quiet_NaN();

struct NSControlDescription
{
    NSControlKind kind = NSControlKind::View;
    const char* name = "";           // outlet name; "" for controls nobody reaches
    const char* title = "";          // label, title, initial text, tab label
    const char* parent = "";         // the enclosing container's name; "" = content view
    const char* action = "";         // selector, e.g. "OnOK:"
    const char* target = "";         // the target's name; "" = the window's owner
    const char* items = "";          // '\n'-separated titles (see the header comment)
    const char* keyEquivalent = "";  // "\r" default button, "\x1b" cancel button
    double value = NSDescriptionUnset;
    double minValue = NSDescriptionUnset;
    double maxValue = NSDescriptionUnset;
    double increment = NSDescriptionUnset;
    int tag = 0;
    bool enabled = true;
    bool allowsMixedState = false;   // check boxes
    bool multipleSelection = false;  // tables
    bool hidden = false;
    bool drawsTabs = true;           // tab views: false hides the tabs (a pop-up picks the pane)
    const char* customClass = "";    // View: the view's class; ScrollView: its document view's
    NSRect frame = {};               // a layout hint; empty lets the front place the control
    // Structure (the Qt front's; the model ignores it):
    NSLayout layout = NSLayout::Automatic;  // View, Box, TabViewItem: how its controls are laid out
    bool sameRow = false;            // joins the form row of the control before it, on its right
    bool scrolls = false;            // View, Box, TabViewItem: its controls scroll inside it
};

struct NSWindowDescription
{
    const char* name = "";   // the window's name, as controllers name their nib
    const char* title = "";
    NSSize size = {400, 300};  // the least size it opens with; fits a 1366 x 768 screen
    std::span<const NSControlDescription> controls;
    NSLayout layout = NSLayout::Automatic;  // how the content view lays out its controls
    bool canBecomeMainWindow = true;        // false for a splash: never the window of the menu bar
};

// The screen every window's default size must fit.
inline constexpr NSSize NSSmallestScreenSize = {1366, 768};

// Custom view classes by name, for .customClass (the editor's map view, ...): the factory makes
// a new view (retain count 1). An unknown class name gives a plain NSView, with a line on
// standard error. Registered by the libraries that define them, like the descriptions.
using NSViewFactory = std::function<NSView*()>;
void NSRegisterViewClass(const std::string& name, NSViewFactory factory);

// The registry by name. Registering a second description of one name replaces the first (tests
// use it); the description must outlive its registration.
void NSRegisterWindowDescription(const NSWindowDescription* description);
void NSUnregisterWindowDescription(const std::string& name);
const NSWindowDescription* NSFindWindowDescription(const std::string& name);
std::vector<const NSWindowDescription*> NSAllWindowDescriptions();

// The description's faults: duplicate names, unknown or unsuitable parents and targets, a
// tab item outside a tab view, a container after its controls, items on a kind without them,
// a layout or scrolling on a control that holds none, a size larger than the smallest screen.
// Empty when sound. Loading carries on past them (a control with a bad parent goes to the
// content view, a bad target becomes the owner).
std::vector<std::string> NSCheckWindowDescription(const NSWindowDescription& description);

// The kind of the control named so, or nullptr.
const NSControlDescription* NSFindControlDescription(const NSWindowDescription& description,
                                                     const std::string& name);

// One cell of .items: its title and tag.
struct NSDescriptionItem
{
    std::string title;
    int tag;
};
std::vector<NSDescriptionItem> NSDescriptionItems(const NSControlDescription& control);

// Builds the window: a new window (retain count 1, for the caller) whose identifier is the
// description's name. Each named control is handed to connect (name, object) in order;
// actions without a target go to owner; the owner becomes the delegate / data source of the
// controls whose protocols it implements. owner may be nil.
NSWindow* NSLoadWindowDescription(const NSWindowDescription& description, NSObject* owner,
                                  const std::function<void(const std::string&, NSObject*)>& connect);
