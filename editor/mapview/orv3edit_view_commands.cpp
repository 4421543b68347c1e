// The map view's commands of the menus and the toolbar: the dispatch from command id to handler
// and update rule, the view toggles, the rules and scenario commands and the status-bar fields.
// The whole-map commands and their dialogs are in orv3edit_view_map_commands.cpp.
#include <iterator>

#include "editor/app/command_ids.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "framework/ui/cmd_ui.h"
#include "gamedata/mapconstants.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"

namespace
{
// Connects each command id of the map view to its action and to the state shown for it. OnCommand
// runs the handler, while OnUpdateCommand sets the enabled state, check mark or text from the
// view, the world and the document. Both look the id up among the rules pages first and then in a
// switch, and return false for an id they do not know. Handlers that alter the scenario go through
// the document; those that replace the rules then set up the brushes again and bring the view back
// in line with the document.
constexpr UINT kIdsCoords = 3072;        // "X:%d,Y:%d"
constexpr UINT kIdsSeed = 3073;          // "Seed:%u"
constexpr UINT kIdsBrush = 3074;         // "Brush: %s,%d"
constexpr UINT kIdsRestoreRules = 280;   // the question before restoring the default rules
constexpr UINT kIdsUseDefaultRules = 281;
constexpr UINT kIdsRulesEditorOn = 2304;
constexpr UINT kUndoClearRules = 1796;
constexpr UINT kUndoRestoreRules = 1797;
constexpr UINT kUndoCustomPlayers = 1808;
constexpr UINT kUndoToggleMap = 1809;
constexpr UINT kUndoDefaultRules = 11798;

// The position in kRulesPageCommands is itself the page number that OnRulesEditPage hands to the
// document, so reordering that table changes which page a command opens. An id that is not in the
// table gives -1.
int RulesPageOf(UINT nID)
{
    for (int i = 0; i < int(std::size(kRulesPageCommands)); ++i)
    {
        if (kRulesPageCommands[i] == nID)
            return i;
    }
    return -1;
}
}  // namespace

bool COrv3EditView::OnCommand(UINT nID)
{
    // A command can come from the keyboard with the button still down. The stroke ends first, as
    // a release would end it: an undo or redo would otherwise load a snapshot under the stroke's
    // open step, and another command's step would be opened on top of it.
    EndStroke();
    const int nPage = RulesPageOf(nID);
    // Page 0 is a valid result, so the test is against zero and not for a nonzero value.
    if (nPage >= 0)
    {
        OnRulesEditPage(nPage);
        return true;
    }
    switch (nID)
    {
    case ID_EDIT_UNDO: OnEditUndo(); return true;
    case ID_EDIT_REDO: OnEditRedo(); return true;
    case ID_VIEW_GRID: OnViewGrid(); return true;
    case ID_VIEW_GRID_COORDINATES: OnViewGridCoordinates(); return true;
    case ID_VIEW_FOOD_SHIELD_ICONS: OnViewFoodShieldIcons(); return true;
    case ID_VIEW_CLEAN_MAP: OnViewCleanMap(); return true;
    case ID_VIEW_OPTIONS: OnViewOptions(); return true;
    case ID_MAP_SELECT_BRUSH_TERRAIN: OnMapSelectBrushTypeTerrain(); return true;
    case ID_MAP_SELECT_BRUSH_GOOD: OnMapSelectBrushTypeGood(); return true;
    case ID_MAP_SELECT_BRUSH_OVERLAY: OnMapSelectBrushTypeOverlay(); return true;
    case ID_MAP_BRUSH_SIZE_RADIUS0: OnMapTerrainBrushSizeRadius0(); return true;
    case ID_MAP_BRUSH_SIZE_RADIUS1: OnMapTerrainBrushSizeRadius1(); return true;
    case ID_MAP_BRUSH_SIZE_RADIUS2: OnMapTerrainBrushSizeRadius2(); return true;
    case ID_MAP_BRUSH_SIZE_RADIUS3: OnMapTerrainBrushSizeRadius3(); return true;
    case ID_MAP_POLAR_ICE_CAPS: OnMapPolarIceCaps(); return true;
    case ID_MAP_GENERATE_MAP: OnMapGenerateMap(); return true;
    case ID_MAP_CLEAR_MAP: OnMapClearMap(); return true;
    case ID_RULES_CLEAR: OnRulesClear(); return true;
    case ID_RULES_RESTORE_DEFAULTS: OnRulesRestoreDefaults(); return true;
    case ID_SCENARIO_PROPERTIES: OnScenarioProperties(); return true;
    case ID_SCENARIO_PLAYER_PROPERTIES: OnScenarioPlayerProperties(); return true;
    case ID_SCENARIO_RESET_PLAYER_DATA: OnScenarioResetPlayerData(); return true;
    case ID_SCENARIO_CUSTOM_PLAYER_DATA: OnScenarioCustomPlayerData(); return true;
    case ID_SCENARIO_CUSTOM_MAP: OnScenarioCustomMap(); return true;
    case ID_SCENARIO_CUSTOM_RULES: OnScenarioCustomRules(); return true;
    default: return false;
    }
}

// Returns true for every id it knows, also when it disables the item; false means only that the id
// is unknown or pCmdUI is null. The status-bar ids are handled here alone, as they have no action
// in OnCommand.
bool COrv3EditView::OnUpdateCommand(UINT nID, CCmdUI* pCmdUI)
{
    if (!AFX_CHECK(pCmdUI != nullptr))
        return false;
    COrv3EditDoc* pDoc = GetDocument();
    const bool bWorld = m_pWorld != nullptr;
    // With no document this is false, so the rules pages and the restore command are disabled as
    // they are under the default rules.
    const bool bCustomRules = pDoc && !pDoc->UsingDefaultRules();
    const EBrushTypes eType = m_eCurrentBrushType;
    if (RulesPageOf(nID) >= 0)
    {
        pCmdUI->Enable(bCustomRules);
        return true;
    }
    switch (nID)
    {
    case ID_EDIT_UNDO: pCmdUI->Enable(pDoc && pDoc->CanUndo()); return true;
    case ID_EDIT_REDO: pCmdUI->Enable(pDoc && pDoc->CanRedo()); return true;
    case ID_VIEW_GRID:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_bShowGrid ? 1 : 0);
        return true;
    case ID_VIEW_GRID_COORDINATES:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_bShowGridCoords ? 1 : 0);
        return true;
    case ID_VIEW_FOOD_SHIELD_ICONS:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(m_bShowTuftsAndRocks ? 1 : 0);
        return true;
    case ID_VIEW_CLEAN_MAP:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(shouldDrawClean() ? 1 : 0);
        return true;
    case ID_VIEW_OPTIONS: pCmdUI->Enable(TRUE); return true;
    case ID_MAP_SELECT_BRUSH_TERRAIN:
        // Besides a world, painting terrain needs at least one terrain record in the rules. The
        // good brush has the same condition on its own records, while the overlay brush needs the
        // world alone.
        pCmdUI->Enable(bWorld && RecordCount(FOURCC_TERR) != 0);
        pCmdUI->SetRadio(eType == BRUSH_TERRAIN);
        return true;
    case ID_MAP_SELECT_BRUSH_GOOD:
        pCmdUI->Enable(bWorld && RecordCount(FOURCC_GOOD) != 0);
        pCmdUI->SetRadio(eType == BRUSH_GOOD);
        return true;
    case ID_MAP_SELECT_BRUSH_OVERLAY:
        pCmdUI->Enable(bWorld);
        pCmdUI->SetRadio(eType == BRUSH_OVERLAY);
        return true;
    case ID_MAP_BRUSH_SIZE_RADIUS0:
    case ID_MAP_BRUSH_SIZE_RADIUS1:
    case ID_MAP_BRUSH_SIZE_RADIUS2:
    case ID_MAP_BRUSH_SIZE_RADIUS3:
    {
        // Each id is compared by name, so the four ids need not be consecutive. The final 3 can
        // stand for RADIUS3 alone, because the case labels let no other id in. For RADIUS2 the
        // first two tests fail and nSize is 2, so the item is marked when GetBrushSize() is 2.
        const int nSize = nID == ID_MAP_BRUSH_SIZE_RADIUS0   ? 0
                          : nID == ID_MAP_BRUSH_SIZE_RADIUS1 ? 1
                          : nID == ID_MAP_BRUSH_SIZE_RADIUS2 ? 2
                                                             : 3;
        pCmdUI->Enable(eType == BRUSH_TERRAIN);
        pCmdUI->SetRadio(GetBrushSize() == nSize);
        return true;
    }
    case ID_MAP_POLAR_ICE_CAPS:
        pCmdUI->Enable(bWorld);
        // The conditional applies to the whole && expression: bWorld is tested before m_pWorld is
        // read, and the masked flag becomes a plain 1 or 0.
        pCmdUI->SetCheck(bWorld && (m_pWorld->getFlags() & WMAP_POLAR_ICE) ? 1 : 0);
        return true;
    case ID_MAP_GENERATE_MAP: pCmdUI->Enable(bWorld && RecordCount(FOURCC_WSIZ) != 0); return true;
    case ID_MAP_CLEAR_MAP:
        pCmdUI->Enable(bWorld && RecordCount(FOURCC_TERR) != 0 && RecordCount(FOURCC_WSIZ) != 0);
        return true;
    case ID_RULES_CLEAR: pCmdUI->Enable(FALSE); return true;
    case ID_RULES_RESTORE_DEFAULTS: pCmdUI->Enable(bCustomRules); return true;
    case ID_SCENARIO_PROPERTIES: pCmdUI->Enable(TRUE); return true;
    case ID_SCENARIO_PLAYER_PROPERTIES:
    case ID_SCENARIO_RESET_PLAYER_DATA: pCmdUI->Enable(pDoc && pDoc->CustomPlayerData()); return true;
    case ID_SCENARIO_CUSTOM_PLAYER_DATA:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(pDoc && pDoc->CustomPlayerData() ? 1 : 0);
        return true;
    case ID_SCENARIO_CUSTOM_MAP:
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(pDoc && pDoc->HasMap() ? 1 : 0);
        return true;
    case ID_SCENARIO_CUSTOM_RULES:
        pCmdUI->Enable(pDoc && !pDoc->IsDefaultDoc());
        pCmdUI->SetCheck(bCustomRules ? 1 : 0);
        return true;
    case ID_INDICATOR_COORDS:
    {
        // Computed even before the mouse position is known; the text and the enabled state below
        // use the tile only once m_bMouseKnown is set.
        const CPoint tile = PixelToTile(m_ptLastMouse);
        CString strText;
        // Until the mouse has been over the map the field is set to an empty text. Off the map the
        // coordinates are still written, but the field is disabled.
        if (m_bMouseKnown)
            strText.Format(kIdsCoords, tile.x, tile.y);
        pCmdUI->SetText(strText);
        pCmdUI->Enable(m_bMouseKnown && bWorld && m_pWorld->onMap(tile.x, tile.y));
        return true;
    }
    case ID_INDICATOR_SEED:
        // Without a world the text is left untouched and the field is only disabled.
        if (bWorld)
        {
            CString strText;
            // Unsigned, as the seed field takes it, so the number can be copied back there.
            strText.Format(kIdsSeed, unsigned(m_pWorld->getSeed()));
            pCmdUI->SetText(strText);
        }
        pCmdUI->Enable(bWorld);
        return true;
    case ID_INDICATOR_TERRAIN:
    {
        const CPoint tile = PixelToTile(m_ptLastMouse);
        const bool bOnMap = m_bMouseKnown && bWorld && m_pWorld->onMap(tile.x, tile.y);
        if (bOnMap)
        {
            CString strName;
            // The narrowing is sound only because bOnMap has been checked: a column of -1 would
            // otherwise become 65535.
            Tile* pTile = m_pWorld->getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y));
            if (pTile)
            {
                // Starts as null so that a query that delivers no record can be told apart; the
                // name then stays empty unless a special terrain supplies one below.
                TerrainInfo* pTerrain = nullptr;
                QueryDocument(SIBMSG_GETDATA, FOURCC_TERR, pTile->getTerrain(), &pTerrain);
                if (pTerrain)
                    strName = pTerrain->getName();
                const int nSpecial = m_pWorld->GetSpecialTerrain(pTile, false);
                // A special terrain's name replaces the plain terrain name set above, so this must
                // come second. The names are stored from index 0, hence the 12 taken off: a value
                // of 13 reads entry 1, and only if the array holds at least two names. Otherwise
                // the plain name stays.
                if (nSpecial >= TERRAIN_BRUSH_BONUS_GRASSLAND && nSpecial - 12 < m_arSpecialTerrainNames.GetSize())
                    strName = m_arSpecialTerrainNames.GetAt(nSpecial - 12);
            }
            // With the mouse known but off the map neither branch runs, so the field keeps its
            // last name and is merely disabled.
            pCmdUI->SetText(strName);
        }
        else if (!m_bMouseKnown)
            pCmdUI->SetText(CString());  // a new map: no tile has been under the mouse yet
        pCmdUI->Enable(bOnMap);
        return true;
    }
    case ID_INDICATOR_BRUSH:
    {
        CString strText;
        // The name goes through a variable argument list, where %s needs a plain character
        // pointer, so the string is cast.
        strText.Format(kIdsBrush, static_cast<LPCTSTR>(GetBrushName()), GetBrushSize());
        pCmdUI->SetText(strText);
        return true;
    }
    default: return false;
    }
}

void COrv3EditView::OnEditUndo()
{
    COrv3EditDoc* pDoc = GetDocument();
    // The check is repeated here and does not rely on the menu item being disabled, so a command
    // that arrives with nothing to undo has no effect. The view is synchronised only if the
    // document really went back a step.
    if (pDoc && pDoc->CanUndo() && pDoc->Undo())
        SyncWithDocument();
}

void COrv3EditView::OnEditRedo()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (pDoc && pDoc->CanRedo() && pDoc->Redo())
        SyncWithDocument();
}

void COrv3EditView::OnViewGrid()
{
    toggleGrid();
    Invalidate(TRUE);
}

void COrv3EditView::OnViewGridCoordinates()
{
    m_bShowGridCoords = !m_bShowGridCoords;
    // Turning the coordinates on while the grid is off turns the grid on too, and OnViewGrid does
    // the repaint. With the grid already on, either direction repaints. Turning them off while the
    // grid is off changes only the flag.
    if (!m_bShowGrid && m_bShowGridCoords)
        OnViewGrid();
    else if (m_bShowGrid)
        Invalidate(TRUE);
}

void COrv3EditView::OnViewFoodShieldIcons()
{
    m_bShowTuftsAndRocks = !m_bShowTuftsAndRocks;
    Invalidate(TRUE);
}

void COrv3EditView::OnViewCleanMap()
{
    m_bCleanMap = !m_bCleanMap;
    Invalidate(TRUE);
}

void COrv3EditView::OnRulesEditPage(int nPage)
{
    if (COrv3EditDoc* pDoc = GetDocument())
    {
        pDoc->ShowRulesProperties(nPage);
        SyncWithDocument();
    }
}

void COrv3EditView::OnRulesClear()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // If PromptToSave returns false, the command ends before an undo step is prepared or a rule is
    // touched.
    if (pDoc->IsModified(CScenarioChunk::CHUNKFLAG_RULES) && !pDoc->PromptToSave())
        return;
    pDoc->PrepareUndo(kUndoClearRules, true);
    pDoc->ClearRules();
    InitBrushes();
    SyncWithDocument();
}

void COrv3EditView::OnRulesRestoreDefaults()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // Rules without unsaved changes are replaced without a question; answering No leaves
    // everything as it was.
    if (pDoc->IsModified(CScenarioChunk::CHUNKFLAG_RULES) &&
        AfxMessageBox(kIdsRestoreRules, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    {
        // Rules that cannot be read change nothing: no step, and the redo steps stay.
        CUndoStep step(*pDoc, kUndoRestoreRules);
        // The enclosing block ends the undo step's lifetime before the brushes and the view are
        // refreshed, so that work lies outside the step.
        if (pDoc->RestoreDefaultRules())
            step.MarkChanged();
    }
    // Runs whether or not the rules were restored. The brushes come before the view's
    // synchronisation, as in the other handlers that replace the rules.
    InitBrushes();
    SyncWithDocument();
}

void COrv3EditView::OnScenarioResetPlayerData()
{
    if (COrv3EditDoc* pDoc = GetDocument())
        pDoc->ResetPlayerData();
}

void COrv3EditView::OnScenarioCustomPlayerData()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // Prepared before the toggle, so the step belongs to the state that an undo has to bring back.
    // The toggle's result is not looked at, unlike in the rules commands.
    pDoc->PrepareUndo(kUndoCustomPlayers, true);
    pDoc->ToggleCustomPlayerData();
}

void COrv3EditView::OnScenarioCustomMap()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    pDoc->PrepareUndo(kUndoToggleMap, true);
    pDoc->ToggleUseMap();
}

void COrv3EditView::OnScenarioCustomRules()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // The question concerns one direction only: leaving custom rules that have unsaved changes.
    // Switching from the default rules to custom ones asks nothing.
    if (!pDoc->UsingDefaultRules() && pDoc->IsModified(CScenarioChunk::CHUNKFLAG_RULES) &&
        AfxMessageBox(kIdsUseDefaultRules, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    {
        CUndoStep step(*pDoc, kUndoDefaultRules);
        if (pDoc->ToggleDefaultRules())
            step.MarkChanged();
    }
    InitBrushes();
    SyncWithDocument();
    // Asks the document again, since the toggle may have changed the answer: the notice belongs to
    // custom rules being in use now, and is shown after the view is up to date.
    if (!pDoc->UsingDefaultRules())
        AfxMessageBox(kIdsRulesEditorOn, MB_OK);
}
