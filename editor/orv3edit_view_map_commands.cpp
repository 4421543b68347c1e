// The map view's whole-map commands: polar ice caps, generate and clear map, the brush-type
// choices, the options and the scenario sheet's commands.
#include "editor/orv3edit_doc.h"
#include "editor/orv3edit_view.h"
#include "editor/world.h"
#include "framework/core/diagnostics.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsscrollview.h"

namespace
{
constexpr UINT kUndoPolarIceCaps = 1795;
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

void COrv3EditView::OnMapSelectBrushTypeTerrain()
{
    SelectBrush(BRUSH_TERRAIN, GetCurrentBrush(BRUSH_TERRAIN), m_Brushes[BRUSH_TERRAIN].GetName());
}

void COrv3EditView::OnMapSelectBrushTypeGood()
{
    SelectBrush(BRUSH_GOOD, GetCurrentBrush(BRUSH_GOOD), m_Brushes[BRUSH_GOOD].GetName());
}

void COrv3EditView::OnMapSelectBrushTypeOverlay()
{
    SelectBrush(BRUSH_OVERLAY, GetCurrentBrush(BRUSH_OVERLAY), m_Brushes[BRUSH_OVERLAY].GetName());
}

void COrv3EditView::OnViewOptions() {}

void COrv3EditView::OnMapGenerateMap() {}

void COrv3EditView::OnMapClearMap() {}

void COrv3EditView::OnScenarioProperties() {}

void COrv3EditView::OnScenarioPlayerProperties() {}
