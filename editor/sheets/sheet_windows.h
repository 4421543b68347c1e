#pragma once
// The windows of the scenario and tile sheets: their descriptions ("O3EditScenario", "Tile")
// and the makers of their controllers, registered with the platform layer and the bridge.
// The program calls this at start, and tests in their set-up, before the first sheet is made.
void RegisterSheetWindows();
// Takes the controller makers away again (tests); the descriptions stay registered.
void UnregisterSheetControllers();
