// The stroke: a press of the left button on the map opens one undo step, every tile the
// pointer crosses gets the current brush under the world's placement rules, and the release
// keeps the step when something changed or drops it.
#include "editor/document/orv3edit_doc.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/afx_string.h"
#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "framework/core/string_table.h"
#include "gamedata/mapconstants.h"
#include "gamedata/radius.h"
#include "gamedata/tile.h"

namespace
{
constexpr UINT IDS_PLACE_BRUSH = 1799;
constexpr uint32_t kFixedByPainting = 0x400000;
}  // namespace

void COrv3EditView::Beep()
{
    MessageBeep(0);
}

void COrv3EditView::OnLButtonDown(UINT, CPoint point)
{
    m_ptLastMouse = point;
    m_bMouseKnown = true;
    if (!m_pWorld || m_eBrushMode != MODE_IDLE)
        return;
    const CPoint tile = PixelToTile(point);
    if (!m_pWorld->onMap(tile.x, tile.y))
        return;
    if (COrv3EditDoc* pDoc = GetDocument())
    {
        CString strLabel;
        strLabel.Format(MFC_GetString(IDS_PLACE_BRUSH), static_cast<const char*>(GetBrushName()));
        m_pStrokeStep = std::make_unique<CUndoStep>(*pDoc, strLabel, CUndoStep::EFailureReport::WhenEnded);
    }
    SetMode(MODE_PAINTING);
    SetCapture();
    PaintStrokeStep(tile, PixelToVertex(point), true);
}

void COrv3EditView::OnMouseMove(UINT, CPoint point)
{
    m_ptLastMouse = point;
    m_bMouseKnown = true;
    if (m_eBrushMode == MODE_PAINTING && m_pWorld)
    {
        CRect client(0, 0, 0, 0);
        GetClientRect(&client);
        const CRect frame(CPoint(0, 0), client.Size());
        const CPoint tile = PixelToTile(point);
        // Without a client rectangle (no window yet) the map's own bounds decide.
        if ((frame.IsRectEmpty() || frame.PtInRect(point)) && m_pWorld->onMap(tile.x, tile.y))
            PaintStrokeStep(tile, PixelToVertex(point), false);
    }
    else if (m_eBrushMode == MODE_CONTEXT_MENU)
        SetMode(MODE_IDLE);
}

void COrv3EditView::OnLButtonUp(UINT, CPoint point)
{
    m_ptLastMouse = point;
    m_bMouseKnown = true;
    if (m_eBrushMode == MODE_PAINTING)
        SetMode(MODE_IDLE);
}

void COrv3EditView::PaintStrokeStep(CPoint tile, CPoint vertex, bool bBeep)
{
    try
    {
        PaintBrush(tile, vertex, bBeep);
    }
    catch (...)
    {
        // A step that failed half-way ends the stroke: what it changed keeps its undo step.
        SetMode(MODE_IDLE);
        throw;
    }
}

void COrv3EditView::PaintBrush(CPoint tile, CPoint vertex, bool bBeep)
{
    switch (m_eCurrentBrushType)
    {
    case BRUSH_TERRAIN: PlaceTerrain(tile); break;
    case BRUSH_GOOD: PlaceGood(tile, bBeep); break;
    case BRUSH_OVERLAY: PlaceOverlay(tile, vertex, bBeep); break;
    default: break;
    }
}

bool COrv3EditView::HasStrokeChanged() const
{
    return m_pStrokeStep && m_pStrokeStep->HasChanged();
}

void COrv3EditView::MarkMapChanged()
{
    if (m_pStrokeStep)
        m_pStrokeStep->MarkChanged();
    if (COrv3EditDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
}

void COrv3EditView::PlaceTerrain(CPoint tile)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_eCurrentBrushType == BRUSH_TERRAIN))
        return;
    const CMapBrush& brush = m_Brushes[BRUSH_TERRAIN];
    const int nSize = int(std::min(brush.m_nSize, 3ul));
    const int w = m_pWorld->getWidth();
    const int h = m_pWorld->getHeight();
    const bool bRandomize = m_bRandomizeBonusGrassland && brush.m_nIndex == TERRAIN_GRASSLAND;
    bool bChanged = false;
    for (int i = 0; i < g_radius[nSize]; ++i)
    {
        int x = tile.x + radius_x[i];
        int y = tile.y + radius_y[i];
        if (m_pWorld->wrapsX())
            x = x < 0 ? x + w : (x >= w ? x - w : x);
        if (m_pWorld->wrapsY())
            y = y < 0 ? y + h : (y >= h ? y - h : y);
        if (!m_pWorld->onMap(x, y))
            continue;
        Tile* pTile = m_pWorld->getTilePtr(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
        if (!pTile || m_pWorld->GetSpecialTerrain(pTile, bRandomize) == brush.m_nIndex)
            continue;
        const int t = m_pWorld->PlaceSpecialTerrain(brush.m_nIndex, pTile, m_bRandomizeBonusGrassland);
        pTile->changeTerrain(t, x, y);
        pTile->setBits(kFixedByPainting, -1, -1);
        bChanged = true;
    }
    if (!bChanged)
        return;
    MarkMapChanged();
    m_pWorld->fixWorld();
    paintRadius(tile, nSize);
}

void COrv3EditView::PlaceGood(CPoint tile, bool bBeep)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_eCurrentBrushType == BRUSH_GOOD) ||
        !AFX_CHECK(m_pWorld->onMap(tile.x, tile.y)))
        return;
    const int nGood = m_Brushes[BRUSH_GOOD].m_nIndex;
    // A good the rules no longer have (the list shrank under the brush) is refused, never
    // looked up in the terrain records.
    const bool bKnown = nGood >= 0 && nGood < RecordCount(FOURCC_GOOD) && nGood < m_pWorld->numGoodsCounts();
    if (bKnown && m_pWorld->CanManuallyPlaceGoodAt(tile.x, tile.y, nGood, true))
    {
        MarkMapChanged();
        m_pWorld->getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y))->setGood(nGood);
        m_pWorld->setGoods(nGood, m_pWorld->getGoods(nGood) + 1);
        paintTile(tile);
    }
    else if (bBeep)
        Beep();
}

void COrv3EditView::PlaceOverlay(CPoint tile, CPoint vertex, bool bBeep)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_eCurrentBrushType == BRUSH_OVERLAY) ||
        !AFX_CHECK(m_pWorld->onMap(tile.x, tile.y)))
        return;
    const int nOverlay = m_Brushes[BRUSH_OVERLAY].m_nIndex;
    if (nOverlay >= 0 && nOverlay <= 9 &&
        m_pWorld->CanManuallyPlaceOverlayAt(tile.x, tile.y, EOverlayTypes(nOverlay), vertex, true))
    {
        MarkMapChanged();
        if (nOverlay == OVERLAY_RIVER)
            m_pWorld->AddRiverToVertex(vertex);
        else
            m_pWorld->getTilePtr(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y))
                ->addOverlay(nOverlay);
        paintTile(tile);
    }
    else if (bBeep)
        Beep();
}
