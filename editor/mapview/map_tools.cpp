/*
 * Turns the steps of a stroke into edits of the world and passes what changed to the host. Each
 * step asks the host for the world again and does nothing without one. Goods and overlays share
 * one path that also tells a refusal, while terrain reports changes only and leaves its closing
 * work to the end of the stroke.
 */
#include "editor/mapview/map_tools.h"

#include <algorithm>

#include "editor/mapview/brush.h"
#include "editor/world/world.h"
#include "framework/core/shims.h"
#include "framework/core/string_table.h"
#include "framework/ui/dc.h"

namespace
{
constexpr UINT IDS_PLACE_BRUSH = 1799;
}  // namespace

CString CMapTool::UndoLabel() const
{
    CString strLabel;
    strLabel.Format(MFC_GetString(IDS_PLACE_BRUSH), static_cast<const char*>(m_brush.GetName()));
    return strLabel;
}

void CMapTool::Report(const CWorldChange& change, bool bFirst)
{
    if (change.IsRefused() && bFirst)
        m_host.ToolRefused();
    else if (change)
        m_host.ToolChangedMap(change);
}

void CTerrainTool::Apply(CPoint tile, CPoint, bool)
{
    CWorld* pWorld = m_host.ToolWorld();
    if (!pWorld)
        return;
    // Capped before the cast, so a size of 7 paints at radius 3 and a huge unsigned value cannot
    // become a negative radius.
    const int nRadius = int(std::min(m_brush.m_nSize, 3ul));
    const CWorldChange change =
        pWorld->PaintTerrain(tile, nRadius, m_brush.m_nIndex, m_host.ToolRandomizesBonusGrassland());
    if (change)
        m_host.ToolChangedMap(change);
}

void CTerrainTool::Release()
{
    CWorld* pWorld = m_host.ToolWorld();
    if (!pWorld)
        return;
    const CWaitCursor wait;
    pWorld->EndTerrainStroke();
}

void CGoodTool::Apply(CPoint tile, CPoint, bool bFirst)
{
    CWorld* pWorld = m_host.ToolWorld();
    if (!pWorld)
        return;
    Report(pWorld->PlaceGood(tile, m_brush.m_nIndex, m_host.ToolRuleGoods()), bFirst);
}

void COverlayTool::Apply(CPoint tile, CPoint vertex, bool bFirst)
{
    CWorld* pWorld = m_host.ToolWorld();
    if (!pWorld)
        return;
    Report(pWorld->PlaceOverlay(tile, vertex, m_brush.m_nIndex), bFirst);
}
