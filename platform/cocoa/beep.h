#pragma once
// The system beep (NSBeep), the short sound of a refused action. The front that stands for the
// screen installs the sound; with none installed a beep makes none. Tests install one that
// counts.
#include <functional>

using NSBeepService = std::function<void()>;

// Installs the sound (an empty one: silence); returns the one it replaces.
NSBeepService NSSetBeepService(NSBeepService service);

void NSBeep();
