// The document's menu and toolbar commands: each goes to the map view's handler.
#include "editor/app/command_ids.h"
#include "editor/app/document_window.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"

// Hands commands and update requests to the map view; a brush size command the view accepts then
// sets the toolbar icons too.
void COrv3EditDoc::Mac_DoMenuCmd(int nID)
{
    // A negative ID stops here, before the cast would turn -1 into 4294967295.
    if (!m_pView || nID < 0 || !m_pView->OnCommand(UINT(nID)))
        return;
    switch (UINT(nID))
    {
    case ID_MAP_BRUSH_SIZE_RADIUS0: Orv3_SetToolbarIcons(-1, 0); break;
    case ID_MAP_BRUSH_SIZE_RADIUS1: Orv3_SetToolbarIcons(-1, 1); break;
    case ID_MAP_BRUSH_SIZE_RADIUS2: Orv3_SetToolbarIcons(-1, 2); break;
    case ID_MAP_BRUSH_SIZE_RADIUS3: Orv3_SetToolbarIcons(-1, 3); break;
    default: break;
    }
}

void COrv3EditDoc::Mac_DoUpdateCmd(int nID, CCmdUI* pCmdUI)
{
    // With no view, pCmdUI is left untouched.
    if (m_pView && nID >= 0 && pCmdUI)
        m_pView->OnUpdateCommand(UINT(nID), pCmdUI);
}
