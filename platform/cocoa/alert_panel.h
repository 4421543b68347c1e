#pragma once
// The modal alert panel (NSRunAlertPanel): a title, a message shown literally, one to three
// buttons (the first is the default) and an icon kind. Whoever stands for the user answers it:
// the Qt front installs an answerer that shows a real message box, tests install one that
// answers from a script. With no answerer installed the panel writes itself to standard error
// and answers its default button, so a headless run never blocks.
#include <functional>
#include <string>
#include <vector>

enum NSAlertIcon
{
    NSAlertIconNone = 0,
    NSAlertIconStop = 1,
    NSAlertIconQuestion = 2,
    NSAlertIconExclamation = 3,
};

// Cocoa's answers of NSRunAlertPanel: the default (first), alternate (second) and other (third) button.
enum
{
    NSAlertDefaultReturn = 1,
    NSAlertAlternateReturn = 0,
    NSAlertOtherReturn = -1,
    NSAlertErrorReturn = -2,
};

struct NSAlertPanelRequest
{
    std::string title;
    std::string message;               // shown as it is: never a format
    std::vector<std::string> buttons;  // 1 to 3, in order; buttons[0] is the default
    NSAlertIcon icon = NSAlertIconNone;
};

// Answers the index (0-based) of the button pressed. An index outside the buttons counts as the
// default button.
using NSAlertAnswerer = std::function<int(const NSAlertPanelRequest&)>;

// Installs an answerer (an empty one restores the built-in default); returns the one it replaces.
NSAlertAnswerer NSSetAlertAnswerer(NSAlertAnswerer answerer);

// Runs the panel. NULL or empty button titles are left out, except that a panel always has at
// least a default button ("OK" when none is given). Returns NSAlertDefaultReturn,
// NSAlertAlternateReturn or NSAlertOtherReturn for the first, second or third button shown.
int NSRunAlertPanel(const char* title, const char* message, const char* defaultButton,
                    const char* alternateButton, const char* otherButton,
                    NSAlertIcon icon = NSAlertIconNone);

// The same panel given as a request; returns the index of the button pressed (0-based).
int NSRunAlertPanelRequest(const NSAlertPanelRequest& request);

// True while an answerer is running a panel (a panel raised from inside another is still shown).
bool NSAlertPanelIsRunning();
