/*
 * Calls the dialog, document window and sheet modules' own registration functions one after
 * another, and keeps no state of its own.
 */
#include "editor/app/editor_windows.h"

#include "editor/app/document_window.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/dialogs/splash_dlg.h"
#include "editor/sheets/sheet_windows.h"

void RegisterEditorWindows()
{
    RegisterAboutWindow();
    RegisterSplashWindow();
    RegisterMapDialogWindows();
    RegisterDocumentWindow();
    RegisterSheetWindows();
}
