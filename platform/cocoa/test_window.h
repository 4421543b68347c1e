#pragma once
// A window with one control of every kind the descriptions know, for the model's and the
// framework's tests and as the Qt front's sample. Its name is "CocoaTestWindow"; its OK and
// Cancel buttons send "OnOK:" and "OnCancel:" to the owner.
#include "platform/cocoa/window_description.h"

inline constexpr const char* NSTestWindowName = "CocoaTestWindow";

const NSWindowDescription& NSTestWindowDescription();
// Registers it (again, after a test replaced it).
void NSRegisterTestWindow();

class NSWindow;
// Fills what the description leaves empty, as the program shows the sample: three rows in the
// table (the second selected) and the progress bar at 40 %.
void NSFillTestWindow(NSWindow* window);
