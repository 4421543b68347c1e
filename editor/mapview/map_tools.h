#pragma once
// The map's tools, one a kind of brush: terrain over the brush's radius, a good on a tile, an
// overlay on a tile (a river at the vertex nearest the pointer).
#include "editor/mapview/map_tool.h"

class CTerrainTool : public CMapTool
{
public:
    using CMapTool::CMapTool;
    // Once a stroke, not once a step: the continents, then the painted tiles' marks.
    void Release() override;

protected:
    void Apply(CPoint tile, CPoint vertex, bool bFirst) override;
};

class CGoodTool : public CMapTool
{
public:
    using CMapTool::CMapTool;

protected:
    void Apply(CPoint tile, CPoint vertex, bool bFirst) override;
};

class COverlayTool : public CMapTool
{
public:
    using CMapTool::CMapTool;

protected:
    void Apply(CPoint tile, CPoint vertex, bool bFirst) override;
};
