// The stroke: a press of the left button on the map opens one undo step under the current
// tool's label, the tool works on every tile the pointer crosses, and the step is kept when
// something changed or dropped, however the stroke ends.
#include "editor/document/orv3edit_doc.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/shims.h"
#include "gamedata/mapconstants.h"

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
        m_pStrokeStep = std::make_unique<CUndoStep>(*pDoc, CurrentTool().UndoLabel(), CUndoStep::EFailureReport::WhenEnded);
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
        ChangeMode(MODE_IDLE, true);
}

void COrv3EditView::EndStroke()
{
    if (m_eBrushMode == MODE_PAINTING)
        SetMode(MODE_IDLE);
}

void COrv3EditView::PaintStrokeStep(CPoint tile, CPoint vertex, bool bFirst)
{
    try
    {
        if (bFirst)
            CurrentTool().Press(tile, vertex);
        else
            CurrentTool().Move(tile, vertex);
    }
    catch (...)
    {
        // A step that failed half-way ends the stroke: what it changed keeps its undo step.
        SetMode(MODE_IDLE);
        throw;
    }
}

bool COrv3EditView::HasStrokeChanged() const
{
    return m_pStrokeStep && m_pStrokeStep->HasChanged();
}

void COrv3EditView::ToolChangedMap(const CWorldChange& change)
{
    if (m_pStrokeStep)
        m_pStrokeStep->MarkChanged();
    if (COrv3EditDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
    RedrawChange(change);
}

int COrv3EditView::ToolRuleGoods() const
{
    return RecordCount(FOURCC_GOOD);
}
