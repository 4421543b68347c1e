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
};

struct NSWindowDescription
{
    const char* name = "";   // the window's name, as controllers name their nib
    const char* title = "";
    NSSize size = {400, 300};
    std::span<const NSControlDescription> controls;
};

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
// tab item outside a tab view, a container after its controls, items on a kind without them.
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
