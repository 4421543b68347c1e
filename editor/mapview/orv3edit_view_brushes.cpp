// The map view's brushes: which one is current, what it paints, and keeping them valid
// against the rules.
#include <algorithm>

#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/dc.h"
#include "gamedata/good.h"
#include "gamedata/mapconstants.h"
#include "gamedata/terraininfo.h"

// Sets the index range of the three brushes from the present rules, clamps them, then refreshes
// the name of the current one. The ranges come first because the name lookup uses the clamped
// index. The other brushes keep their old names.
void COrv3EditView::InitBrushes()
{
    CMapBrush& terrain = m_Brushes[BRUSH_TERRAIN];
    terrain.m_nMin = 0;
    terrain.m_nMax = TERRAIN_BRUSH_MAX;
    terrain.Clamp();

    const int nGoods = RecordCount(FOURCC_GOOD);
    CMapBrush& good = m_Brushes[BRUSH_GOOD];
    good.m_nMin = 0;
    // With 8 goods the range is 0 to 7. With none it is 0 to 0 rather than 0 to -1, so index 0 may
    // name no record and the code below tests nGoods as well.
    good.m_nMax = std::max(nGoods - 1, 0);
    good.Clamp();
    if (m_eCurrentBrushType == BRUSH_GOOD && nGoods == 0)
    {
        // No good can be painted: the terrain brush takes over.
        m_eCurrentBrushType = BRUSH_TERRAIN;
        terrain.m_nIndex = 0;
    }

    CMapBrush& overlay = m_Brushes[BRUSH_OVERLAY];
    overlay.m_nMin = 0;
    overlay.m_nMax = 9;
    overlay.Clamp();

    // Bound only after the fallback above, so that a switch from goods to terrain names the
    // terrain brush.
    CMapBrush& current = m_Brushes[m_eCurrentBrushType];
    switch (m_eCurrentBrushType)
    {
    case BRUSH_TERRAIN:
        // The terrain range runs to TERRAIN_BRUSH_MAX whatever the record count, so an index past
        // the records is possible and keeps its name.
        if (current.m_nIndex < RecordCount(FOURCC_TERR))
        {
            TerrainInfo* pTerrain = nullptr;
            QueryDocument(SIBMSG_GETDATA, FOURCC_TERR, current.m_nIndex, &pTerrain);
            if (pTerrain)
                current.SetName(CString(pTerrain->getName()));
        }
        break;
    case BRUSH_GOOD:
        if (nGoods > 0)
        {
            Good* pGood = nullptr;
            QueryDocument(SIBMSG_GETDATA, FOURCC_GOOD, current.m_nIndex, &pGood);
            if (pGood)
                current.SetName(CString(pGood->getName()));
        }
        break;
    default:
        if (current.m_nIndex < m_arOverlayNames.GetSize())
            current.SetName(m_arOverlayNames.GetAt(current.m_nIndex));
        break;
    }
}

void COrv3EditView::SelectBrush(EBrushTypes eType, int nIndex, const CString& strName)
{
    if (!AFX_CHECK(eType >= 0 && eType < NUM_BRUSH_TYPES))
        return;
    m_eCurrentBrushType = eType;
    CMapBrush& brush = m_Brushes[eType];
    // The type's own size is passed back in, so choosing another item does not change it.
    brush.Select(nIndex, strName, brush.m_nSize);
    // The toolbar's brush icons follow the document window, which is not here yet.
}

int COrv3EditView::GetCurrentBrush() const
{
    return m_Brushes[m_eCurrentBrushType].m_nIndex;
}

int COrv3EditView::GetCurrentBrush(EBrushTypes eType) const
{
    if (!AFX_CHECK(eType >= 0 && eType < NUM_BRUSH_TYPES))
        return 0;
    return m_Brushes[eType].m_nIndex;
}

CString COrv3EditView::GetBrushName() const
{
    return m_Brushes[m_eCurrentBrushType].GetName();
}

int COrv3EditView::GetBrushSize() const
{
    return int(m_Brushes[m_eCurrentBrushType].m_nSize);
}

void COrv3EditView::SetBrushSize(unsigned long nSize)
{
    // Sizes above 3 become 3, so 7 is stored as 3; the type is unsigned, so no lower bound is
    // needed.
    m_Brushes[m_eCurrentBrushType].m_nSize = std::min(nSize, 3ul);
}

void COrv3EditView::SetTerrainBrushSize(unsigned long nSize)
{
    // Does nothing while another brush type is current.
    if (m_eCurrentBrushType == BRUSH_TERRAIN)
        m_Brushes[BRUSH_TERRAIN].m_nSize = std::min(nSize, 3ul);
}

void COrv3EditView::SetMode(EBrushModes eMode)
{
    ChangeMode(eMode, false);
}

// Painting to painting runs neither the end nor the begin handler.
void COrv3EditView::ChangeMode(EBrushModes eMode, bool bReleased)
{
    if (m_eBrushMode == MODE_PAINTING && eMode != MODE_PAINTING)
    {
        // The stroke's step ends with the stroke, however it ends (a release, a right click,
        // a failed step), after the world is made whole again.
        const std::unique_ptr<CUndoStep> pStep = std::move(m_pStrokeStep);
        // Runs while m_eBrushMode is still MODE_PAINTING, which the handler checks. The step, held
        // by the local, is destroyed when this block closes, after the tool has finished.
        OnEndPaintMode(bReleased);
    }
    // Worked out before the mode is overwritten, as it compares the old mode with the new.
    const bool bEntering = m_eBrushMode != MODE_PAINTING && eMode == MODE_PAINTING;
    m_eBrushMode = eMode;
    if (bEntering)
        OnBeginPaintMode();
}

void COrv3EditView::OnBeginPaintMode()
{
    AFX_CHECK(m_eBrushMode == MODE_PAINTING);
}

void COrv3EditView::OnEndPaintMode(bool bReleased)
{
    AFX_CHECK(m_eBrushMode == MODE_PAINTING);
    // SetMode passes false, so leaving a stroke through it cancels the tool rather than releasing
    // it.
    if (bReleased)
        CurrentTool().Release();
    else
        CurrentTool().Cancel();
}

CMapTool& COrv3EditView::CurrentTool()
{
    // The tool follows the brush type current at the moment of the call, not the one a stroke
    // began with.
    return *m_pTools[m_eCurrentBrushType];
}
