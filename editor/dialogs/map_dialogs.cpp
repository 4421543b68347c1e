/*
 * Gathers the map dialogs' registrations in one call, which has to come before any of these
 * dialogs is shown.
 */
#include "editor/dialogs/map_dialogs.h"

#include "editor/dialogs/clear_map_dlg.h"
#include "editor/dialogs/options_dlg.h"
#include "editor/dialogs/progress_dlg.h"
#include "editor/dialogs/select_item_dlg.h"
#include "editor/dialogs/world_setup_dlg.h"

void RegisterMapDialogWindows()
{
    RegisterSelectItemWindow();
    RegisterClearMapWindow();
    RegisterWorldSetupWindow();
    RegisterProgressWindow();
    RegisterOptionsWindow();
}
