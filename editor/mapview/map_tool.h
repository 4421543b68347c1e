#pragma once
// CMapTool: what a stroke of the left button does on the map for one kind of brush. The view
// hands the current tool the press, the moves and the end of a stroke (the tile under the
// pointer and its nearest vertex) and holds the stroke's undo step under the tool's label; the
// tool edits the world through the world's own operations and tells its host what changed.
#include "framework/core/afx_string.h"
#include "framework/core/geometry.h"

class CMapBrush;
class CWorld;
class CWorldChange;

// What a tool needs of the view it works in.
class IMapToolHost
{
public:
    virtual CWorld* ToolWorld() = 0;
    // A step of the stroke changed these tiles of the map (never none).
    virtual void ToolChangedMap(const CWorldChange& change) = 0;
    // A press the placement rules refused.
    virtual void ToolRefused() = 0;
    virtual bool ToolRandomizesBonusGrassland() const = 0;
    // The rules' number of goods.
    virtual int ToolRuleGoods() const = 0;

protected:
    ~IMapToolHost() = default;
};

class CMapTool
{
public:
    CMapTool(IMapToolHost& host, const CMapBrush& brush) : m_host(host), m_brush(brush) {}
    virtual ~CMapTool() = default;
    CMapTool(const CMapTool&) = delete;
    CMapTool& operator=(const CMapTool&) = delete;

    // The label of the stroke's undo step.
    virtual CString UndoLabel() const;
    // The stroke's first tile; a refusal here is told (a beep), later ones are not.
    void Press(CPoint tile, CPoint vertex) { Apply(tile, vertex, true); }
    void Move(CPoint tile, CPoint vertex) { Apply(tile, vertex, false); }
    // The button let go.
    virtual void Release() {}
    // The stroke cut short (a right click, another mode, a failed step): what it did stays.
    virtual void Cancel() { Release(); }

protected:
    virtual void Apply(CPoint tile, CPoint vertex, bool bFirst) = 0;
    // What a step did, to the host: a change, or a refusal (told on the stroke's first tile only).
    void Report(const CWorldChange& change, bool bFirst);

    IMapToolHost& m_host;
    const CMapBrush& m_brush;
};
