#pragma once
// Registers every window of the scenario editor (descriptions, controllers, view classes) and
// the document type; the program calls it at start and tests in their set-up.
void RegisterEditorWindows();
