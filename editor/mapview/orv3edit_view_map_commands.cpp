// The map view's whole-map commands: polar ice caps, generate and clear map, and the options.
#include "editor/dialogs/clear_map_dlg.h"
#include "editor/dialogs/options_dlg.h"
#include "editor/dialogs/progress_dlg.h"
#include "editor/dialogs/world_setup_dlg.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/dc.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsscrollview.h"

namespace
{
constexpr UINT kUndoClearMap = 1793;
constexpr UINT kUndoGenerateMap = 1794;
constexpr UINT kUndoPolarIceCaps = 1795;
constexpr UINT kIdsBuildingWorld = 278;
constexpr int kGenerationSteps = 14;
constexpr const char* kClearMapFailed =
    "The map could not be made in that world size: the rules have no record of it, or its size is out of range. "
    "The map was left in its previous size.";
}  // namespace

// Whether the rows where polar ice is drawn (the top or bottom three half-rows) are in view.
static bool PolarIceCapsOnScreen(const COrv3EditView& view, CWorld* pWorld)
{
    if (!pWorld || pWorld->wrapsY())
        return false;
    NSView* pView = view.GetView();
    NSScrollView* pScroll = pView ? pView->enclosingScrollView() : nullptr;
    if (!pScroll)
        return true;
    const int nBand = pWorld->isZoomed() ? 48 : 96;
    const double docH = pView->frame().size.height;
    const NSRect visible = pScroll->documentVisibleRect();
    // The clip view counts from the bottom; the map's rows from the top.
    const double top = docH - (visible.origin.y + visible.size.height);
    return top < nBand || top + visible.size.height >= docH - nBand;
}

void COrv3EditView::OnMapPolarIceCaps()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!AFX_CHECK(m_pWorld != nullptr) || !pDoc)
        return;
    pDoc->PrepareUndo(kUndoPolarIceCaps, true);
    m_pWorld->setFlags(m_pWorld->getFlags() ^ WMAP_POLAR_ICE);
    pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
    if (PolarIceCapsOnScreen(*this, m_pWorld))
        Invalidate(TRUE);
}

void COrv3EditView::OnViewOptions()
{
    // Defaults sets the option at once, so whatever button ends the dialog, its option stands.
    COptionsDlg dlg;
    dlg.SetRandomizeBonusGrassland(m_bRandomizeBonusGrassland ? TRUE : FALSE);
    dlg.DoModal();
    m_bRandomizeBonusGrassland = dlg.IsBonusGrasslandRandomized() != FALSE;
}

void COrv3EditView::OnMapGenerateMap()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!AFX_CHECK(m_pWorld != nullptr) || !pDoc)
        return;
    if (pDoc->IsModified(CScenarioChunk::CHUNKFLAG_WORLD) && !pDoc->PromptToSave())
        return;
    CWorldSetupDlg dlg;
    dlg.InitWorldBuilder(m_pWorld);
    if (dlg.DoModal() != IDOK)
        return;

    CWaitCursor wait;
    pDoc->PrepareUndo(kUndoGenerateMap, true);
    CProgressDlg progress;
    progress.Init(kGenerationSteps, kIdsBuildingWorld);
    progress.Create(CProgressDlg::IDD);
    progress.ShowWindow(SW_SHOW);
    m_pWorld->SetProgressDlg(progress.GetProgressCtrl());
    // Seed 0 has the world draw a fresh one.
    m_pWorld->buildWorld(dlg.UsingSeed() ? dlg.GetSeed() : 0);
    // A map of another size is a new map: it is shown from its top-left corner, not from
    // wherever the old scroll position falls in it.
    if (UpdateScrollSizes(false))
        ScrollToPosition(CPoint(0, 0));
    // The tile last under the mouse belongs to the old world.
    m_bMouseKnown = false;
    pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
    Invalidate(TRUE);
    m_pWorld->SetProgressDlg(nullptr);
    progress.DestroyWindow();
}

void COrv3EditView::OnMapClearMap()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!AFX_CHECK(m_pWorld != nullptr) || !pDoc)
        return;
    if (pDoc->IsModified(CScenarioChunk::CHUNKFLAG_WORLD) && !pDoc->PromptToSave())
        return;
    WorldCharacteristics& wc = m_pWorld->getWorldCharacteristics();
    const int nOldSize = wc.getWorldSize();
    CClearMapDlg dlg;
    dlg.InitComboBoxes(pDoc, nOldSize, GetCurrentBrush(BRUSH_TERRAIN), CScenarioChunk::CHUNK_WORLD,
                       &m_arSpecialTerrainNames);
    if (dlg.DoModal() != IDOK)
        return;
    const int nSize = dlg.GetWorldSize();
    const int nTerrain = dlg.GetTerrainType();
    if (nSize < 0 || nSize >= WorldCharacteristics::WORLD_SIZE_TYPES || nTerrain < 0 ||
        nTerrain >= CWorld::NUM_SPECIAL_TERRAINS)
        return;

    CWaitCursor wait;
    // Kept once the map is cleared; a size that fails drops it and leaves the redo steps alone.
    CUndoStep step(*pDoc, kUndoClearMap);
    wc.setWorldSize(nSize);
    if (!m_pWorld->OnNewDocument())
    {
        // Nothing is cleared: the old size comes back and, should the tiles have gone with the
        // failed size, the map gets tiles of it again, so that no later step meets a map without them.
        wc.setWorldSize(nOldSize);
        if (!m_pWorld->isValid())
            m_pWorld->OnNewDocument();
        step.End();
        UpdateScrollSizes(false);
        Invalidate(TRUE);
        AfxMessageBox(kClearMapFailed, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    step.MarkChanged();
    UpdateScrollSizes(false);
    m_pWorld->ClearSpecialTerrain(nTerrain, true, m_bRandomizeBonusGrassland ? TRUE : FALSE);
    pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
    Invalidate(TRUE);
}
