#pragma once
// Registers the windows and controllers of the map commands' dialogs: select item, clear map,
// world set-up, progress and options.
void RegisterMapDialogWindows();
