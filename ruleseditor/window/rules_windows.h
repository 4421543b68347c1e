#pragma once
// The rules editor's windows: the rules window "O3EditRules" with its sixteen panes and the name
// dialog "AddRename". The program and the tests call both before the first rules sheet is made.
#include "platform/cocoa/window_description.h"

// Registers the window descriptions and the rules controller's control-id rows (again is harmless).
void RegisterRulesWindows();
// Binds the rules window (id 274) and the name dialog (id 168) to their controllers (and
// registers the control-id rows too).
void InstallRulesControllers();
// The rules controller's rows of the control-id table (again is harmless).
void RegisterRulesControlRows();

const NSWindowDescription& RulesWindowDescription();
const NSWindowDescription& AddRenameWindowDescription();
