// The map's context menu and the tile commands behind it: delete the tile's good or one of its
// overlays, clear the tile, show its properties, toggle the grid.
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "gamedata/good.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "gamedata/worldmap.h"

namespace
{
constexpr UINT kIdsDeleteItem = 276;     // "Delete %s"
constexpr UINT kIdsClearTile = 277;      // "Clear Tile"
constexpr UINT kIdsProperties = 285;     // "Properties"
constexpr UINT kIdsToggleGrid = 0x802E;  // "Toggle Grid"
constexpr UINT kUndoDeleteGood = 1800;   // "Delete %s"
constexpr UINT kUndoClearTile = 1801;
constexpr UINT kUndoDeleteOverlay = 1802;  // "Delete %s"
constexpr int kOverlayCount = 10;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// A command's string is its tip, a newline and its menu text.
CString MenuText(UINT nID)
{
    const CString str = LoadText(nID);
    const int n = str.Find('\n');
    return n < 0 ? str : str.Mid(n + 1, str.GetLength() - n - 1);
}

CString FormatText(UINT nID, const CString& strName)
{
    CString str;
    str.Format(nID, static_cast<LPCTSTR>(strName));
    return str;
}
}  // namespace

void COrv3EditView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (pWnd != nullptr)
    {
        const int nItem = static_cast<int>(reinterpret_cast<uintptr_t>(pWnd));
        RunContextCommand(nItem, PixelToVertex(m_ptLastMouse));
        m_ContextMenu.DestroyMenu();
        return;
    }

    // A stroke still under way ends here, as a release of the button would end it: its step
    // must not stay open under the menu's own steps.
    EndStroke();
    // A mouse-down before the next move starts no stroke.
    SetMode(MODE_CONTEXT_MENU);
    m_ContextMenu.DestroyMenu();
    m_ContextMenu.CreatePopupMenu();
    m_ContextMenu.AppendMenu(MF_STRING, CONTEXT_TOGGLE_GRID, MenuText(kIdsToggleGrid));
    m_ptContextTile = CPoint(-1, -1);
    m_strContextGood.Empty();
    if (!m_pWorld)
        return;
    m_ptLastMouse = point;
    m_bMouseKnown = true;
    const CPoint tile = PixelToTile(point);
    m_ptContextTile = tile;
    if (!m_pWorld->onMap(tile.x, tile.y))
        return;
    Tile* pTile = m_pWorld->getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y));
    if (!pTile)
        return;
    bool bAny = false;
    const int nGood = pTile->getGood();
    if (nGood >= 0)
    {
        // A good the rules have no record of (the goods list shrank) is not offered.
        Good* pGood = nullptr;
        QueryDocument(SIBMSG_GETDATA, FOURCC_GOOD, nGood, &pGood);
        if (pGood)
        {
            m_strContextGood = pGood->getName();
            m_ContextMenu.AppendMenu(MF_SEPARATOR);
            m_ContextMenu.AppendMenu(MF_STRING, CONTEXT_DELETE_GOOD, FormatText(kIdsDeleteItem, m_strContextGood));
            bAny = true;
        }
    }
    const CPoint vertex = PixelToVertex(point);
    bool bFirstOverlay = true;
    for (int nOverlay = 0; nOverlay < kOverlayCount; ++nOverlay)
    {
        const bool bHas = nOverlay == OVERLAY_RIVER ? m_pWorld->GetRiverAtVertex(vertex) != -1
                                                    : pTile->hasOverlay(nOverlay);
        if (!bHas)
            continue;
        if (bFirstOverlay)
            m_ContextMenu.AppendMenu(MF_SEPARATOR);
        bFirstOverlay = false;
        const CString strName = nOverlay < m_arOverlayNames.GetSize() ? m_arOverlayNames.GetAt(nOverlay) : CString();
        m_ContextMenu.AppendMenu(MF_STRING, CONTEXT_DELETE_OVERLAY + nOverlay, FormatText(kIdsDeleteItem, strName));
        bAny = true;
    }
    if (bAny)
    {
        m_ContextMenu.AppendMenu(MF_SEPARATOR);
        m_ContextMenu.AppendMenu(MF_STRING, CONTEXT_CLEAR_TILE, LoadText(kIdsClearTile));
    }
    m_ContextMenu.AppendMenu(MF_SEPARATOR);
    m_ContextMenu.AppendMenu(MF_STRING, CONTEXT_PROPERTIES, LoadText(kIdsProperties));
}

void COrv3EditView::RunContextCommand(int nItem, CPoint vertex)
{
    COrv3EditDoc* pDoc = GetDocument();
    if (nItem == CONTEXT_TOGGLE_GRID)
        return OnViewGrid();
    if (!pDoc)
        return;
    if (nItem == CONTEXT_PROPERTIES)
    {
        if (m_pWorld && m_pWorld->onMap(m_ptContextTile.x, m_ptContextTile.y))
            pDoc->ShowTileProperties(m_pWorld->getTilePtr(static_cast<unsigned short>(m_ptContextTile.x),
                                                          static_cast<unsigned short>(m_ptContextTile.y)),
                                     -1);
        return;
    }
    // Each edit is one step, kept only when the tile changed: a choice that finds nothing left to
    // delete leaves no empty step behind and keeps the redo steps.
    if (nItem == CONTEXT_DELETE_GOOD)
    {
        CUndoStep step(*pDoc, FormatText(kUndoDeleteGood, m_strContextGood));
        if (OnDeleteGood(m_ptContextTile))
            step.MarkChanged();
    }
    else if (nItem == CONTEXT_CLEAR_TILE)
    {
        CUndoStep step(*pDoc, kUndoClearTile);
        if (OnClearTile(m_ptContextTile, vertex))
            step.MarkChanged();
    }
    else if (nItem >= CONTEXT_DELETE_OVERLAY && nItem < CONTEXT_DELETE_OVERLAY + kOverlayCount)
    {
        const int nOverlay = nItem - CONTEXT_DELETE_OVERLAY;
        const CString strName = nOverlay < m_arOverlayNames.GetSize() ? m_arOverlayNames.GetAt(nOverlay) : CString();
        CUndoStep step(*pDoc, FormatText(kUndoDeleteOverlay, strName));
        if (OnDeleteOverlay(m_ptContextTile, vertex, nOverlay))
            step.MarkChanged();
    }
}

bool COrv3EditView::TileCommandDone(const CWorldChange& change)
{
    if (!change)
        return false;
    if (COrv3EditDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
    RedrawChange(change);
    return true;
}

bool COrv3EditView::OnDeleteGood(CPoint tile)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_pWorld->onMap(tile.x, tile.y)))
        return false;
    return TileCommandDone(m_pWorld->RemoveGood(tile));
}

bool COrv3EditView::OnDeleteOverlay(CPoint tile, CPoint vertex, int eOverlay)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_pWorld->onMap(tile.x, tile.y)) ||
        !AFX_CHECK(eOverlay > -1 && eOverlay < kOverlayCount))
        return false;
    return TileCommandDone(m_pWorld->RemoveOverlay(tile, vertex, eOverlay));
}

bool COrv3EditView::OnClearTile(CPoint tile, CPoint vertex)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_pWorld->onMap(tile.x, tile.y)))
        return false;
    return TileCommandDone(m_pWorld->ClearTile(tile, vertex));
}
