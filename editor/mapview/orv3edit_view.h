#pragma once
// COrv3EditView: the map view. It is at once the framework's scroll view, whose frame is the
// whole map picture, and the concrete painter of the game data library: it walks the map
// positions of an area to repaint, draws each hook's cell of its terrain sheets, turns view
// points into map positions, and carries the brushes that paint the map.
//
// Map positions (x, y) with x + y even are tiles, the others vertices. The picture box of
// position (x, y) is W x H (128 x 64; 64 x 32 zoomed) with its top-left corner at
// (x * W/2 - XOffset, y * H/2); XOffset is 0 on a world that wraps in x, else W/2.
//
// Drawing never raises an alert: an empty sheet, a cell or value out of a hook's range, a stale
// good or a missing icon sheet is skipped. While the view draws into a real graphics context the
// sprites and the grid's lines go into a frame buffer of the exposed rectangle (see
// orv3edit_view_frame.h), which reaches the view once, when the paint is done; the labels follow.
#include <memory>

#include "editor/mapview/brush.h"
#include "editor/mapview/map_tool.h"
#include "editor/mapview/orv3edit_view_raster.h"
#include "editor/mapview/sprite.h"
#include "framework/core/geometry.h"
#include "framework/ui/ddx.h"
#include "framework/ui/menu.h"
#include "framework/ui/view.h"
#include "gamedata/worldpainter.h"

class CUndoStep;
class CStringArray;
class CCmdUI;
class COrv3EditDoc;
class CWorld;
class CWorldChange;
class NSView;
struct NSRect;

class COrv3EditView : public CScrollView, public WorldPainter, private IMapToolHost
{
    DECLARE_DYNCREATE(COrv3EditView)
public:
    enum EBrushTypes : int
    {
        BRUSH_TERRAIN = 0,
        BRUSH_GOOD = 1,
        BRUSH_OVERLAY = 2,
        NUM_BRUSH_TYPES = 3,
    };
    enum EBrushModes : int
    {
        MODE_IDLE = 0,
        MODE_PAINTING = 1,
        MODE_CONTEXT_MENU = 2,
    };
    // The terrain brush's items past the twelve terrain types.
    enum : int
    {
        TERRAIN_BRUSH_BONUS_GRASSLAND = 12,
        TERRAIN_BRUSH_SNOWCAPPED_MOUNTAINS = 13,
        TERRAIN_BRUSH_PINE_FOREST = 14,
        TERRAIN_BRUSH_MAX = 14,
    };

    // The view's sprite sheets, in the order the art is loaded.
    enum ESheet : int
    {
        SHEET_BASE_TERRAIN = 0,  // 9 sheets
        SHEET_POLAR_ICE = 9,
        SHEET_HILLS = 10,        // 3
        SHEET_FLOOD_PLAINS = 13,
        SHEET_RIVERS = 14,       // 2: delta, mountain
        SHEET_WATERFALLS = 16,
        SHEET_IRRIGATION = 17,   // 4: desert, plains, grassland, tundra
        SHEET_MOUNTAINS = 21,    // 4: plain, forest, jungle, snow
        SHEET_ROADS = 25,
        SHEET_RAILROADS = 26,
        SHEET_TERRITORY = 27,
        SHEET_JUNGLE_LARGE = 28,
        SHEET_JUNGLE_SMALL = 29,
        SHEET_FORESTS = 30,      // 3 x (large, small, pine): grassland, plains, tundra
        SHEET_ICONS_GRASSLAND = 39,
        SHEET_ICONS_SHIELD_GRASSLAND = 40,
        SHEET_ICONS_PLAINS = 41,
        SHEET_ICONS_DESERT = 42,
        SHEET_ICONS_TUNDRA = 43,
        SHEET_ICONS_FLOOD_PLAIN = 44,
        SHEET_GOODY_HUTS = 45,
        SHEET_FORTRESS = 46,
        SHEET_COLONY = 47,
        SHEET_BARBARIAN_CAMP = 48,
        SHEET_MINE = 49,
        SHEET_POLLUTION = 50,
        NUM_SHEETS = 51,
        // Not one of the view's own: the goods' icons, which the goods list hands out.
        SHEET_GOOD_ICONS = 51,
    };

    COrv3EditView();
    ~COrv3EditView() override;

    COrv3EditDoc* GetDocument() const;

    // --- life
    // Attaches the world (once) and loads the art; each missing file is reported once and
    // leaves its sheets empty.
    void InitView(CWorld* pWorld);
    // After a new or opened document: the brushes are checked against the rules, the view
    // scrolls home, and the status bar shows no tile until the mouse comes over the map again.
    void ResetView();
    // After the document changed under the view by a way that does not pass through the views
    // (undo, redo, a rules edit, the goods' validation): the frame, the brushes and a full redraw.
    void SyncWithDocument();
    CWorld* GetWorld() const { return m_pWorld; }

    // --- frame and drawing
    // The frame's size for the world; unless bForce, FALSE when it is the present size.
    bool UpdateScrollSizes(bool bForce);
    CSize ComputeScrollSize() const;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    // A Cocoa view's drawRect: draws the dirty rectangle (Cocoa's bottom-up coordinates) of the
    // view, which must be the current graphics context's.
    void DrawRect(NSView* pView, const NSRect& dirty);
    using WorldPainter::paintTile;
    using WorldPainter::paintWorld;
    void paintWorld(CDC* pDC, CRect* pArea);
    void paintTile(CPoint pos);
    void paintRadius(CPoint pos, int r);
    // Redraws the changed tiles on every place of the frame that shows them, with the
    // neighbours whose pictures depend on them: a part of the view round each such place (the
    // view keeps parts far apart, such as both sides of a seam, apart).
    void RedrawChange(const CWorldChange& change);
    // The rectangle round what the last paintTile, paintRadius or RedrawChange asked to redraw
    // (empty before any).
    const CRect& GetLastRepaintRect() const { return m_rcLastRepaint; }
    virtual void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF crColor, int nWidth);

    // --- picking (view points to map positions; not clamped to the map)
    CPoint PixelToTile(const CPoint& pt) const;
    CPoint PixelToVertex(const CPoint& pt) const;

    // --- settings of the drawing
    int GetXOffset() const;
    int TileWidth() const;
    int TileHeight() const;
    void SetCleanMap(BOOL b) { m_bCleanMap = b; }
    BOOL IsCleanMap() const { return m_bCleanMap; }
    void SetShowGridCoords(BOOL b) { m_bShowGridCoords = b; }
    BOOL IsShowingGridCoords() const { return m_bShowGridCoords; }
    void SetShowTuftsAndRocks(BOOL b) { m_bShowTuftsAndRocks = b; }
    const CSprite& GetSheet(int n) const { return m_Sprites[n]; }

    // --- brushes and strokes
    void InitBrushes();
    void SelectBrush(EBrushTypes eType, int nIndex, const CString& strName);
    EBrushTypes GetCurrentBrushType() const { return m_eCurrentBrushType; }
    int GetCurrentBrush() const;
    int GetCurrentBrush(EBrushTypes eType) const;
    CString GetBrushName() const;
    int GetBrushSize() const;
    void SetBrushSize(unsigned long nSize);
    void SetMode(EBrushModes eMode);
    EBrushModes GetMode() const { return m_eBrushMode; }
    void OnBeginPaintMode();
    // The stroke's tool is told whether the button was let go or the stroke cut short.
    void OnEndPaintMode(bool bReleased);
    // The tool of the current brush: it does the stroke's work.
    CMapTool& CurrentTool();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // Ends a stroke under way: its step is kept when it changed the map, dropped otherwise.
    void EndStroke();
    // The map's context menu (orv3edit_view_context_menu.cpp). With pWnd null it builds the menu
    // for the view point (GetContextMenu holds it until the next build or a choice); otherwise
    // pWnd carries the number of the chosen item, which is carried out on the tile the menu was
    // built for. Items: 1 toggle the grid, 2 delete the tile's good, 3 clear the tile,
    // 4 the tile's properties, 5 + overlay delete that overlay.
    enum : int
    {
        CONTEXT_TOGGLE_GRID = 1,
        CONTEXT_DELETE_GOOD = 2,
        CONTEXT_CLEAR_TILE = 3,
        CONTEXT_PROPERTIES = 4,
        CONTEXT_DELETE_OVERLAY = 5,
    };
    void OnContextMenu(CWnd* pWnd, CPoint point);
    HMENU GetContextMenu() const { return m_ContextMenu.GetSafeHmenu(); }
    // The tile commands: each marks the map modified and redraws what it changed, and answers
    // whether it changed anything.
    bool OnDeleteGood(CPoint tile);
    bool OnDeleteOverlay(CPoint tile, CPoint vertex, int eOverlay);
    bool OnClearTile(CPoint tile, CPoint vertex);
    void OnMapTerrainBrushSizeRadius0() { SetTerrainBrushSize(0); }
    void OnMapTerrainBrushSizeRadius1() { SetTerrainBrushSize(1); }
    void OnMapTerrainBrushSizeRadius2() { SetTerrainBrushSize(2); }
    void OnMapTerrainBrushSizeRadius3() { SetTerrainBrushSize(3); }
    // The stroke under way changed the map.
    bool HasStrokeChanged() const;
    // The options dialog's bonus-grassland setting (on by default) until that dialog exists.
    void SetBonusGrasslandRandomized(bool b) { m_bRandomizeBonusGrassland = b; }
    bool IsBonusGrasslandRandomized() const { return m_bRandomizeBonusGrassland; }
    CPoint GetLastMousePosition() const { return m_ptLastMouse; }
    const CStringArrayEx& GetOverlayNames() const { return m_arOverlayNames; }
    const CStringArrayEx& GetSpecialTerrainNames() const { return m_arSpecialTerrainNames; }

    // --- the menus' and the toolbar's commands (orv3edit_view_commands.cpp)
    // Runs the handler of a command id; false when the id has none.
    bool OnCommand(UINT nID);
    // The update rule of a command id or status-bar field; false when the id has none.
    bool OnUpdateCommand(UINT nID, CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnEditRedo();
    void OnViewGrid();
    void OnViewGridCoordinates();
    void OnViewFoodShieldIcons();
    void OnViewCleanMap();
    void OnViewOptions();
    void OnMapSelectBrushTypeTerrain();
    void OnMapSelectBrushTypeGood();
    void OnMapSelectBrushTypeOverlay();
    void OnMapPolarIceCaps();
    void OnMapGenerateMap();
    void OnMapClearMap();
    // The sixteen rules pages' handlers: the rules sheet at the page (the sheet's page numbers).
    void OnRulesEditPage(int nPage);
    void OnRulesClear();
    void OnRulesRestoreDefaults();
    void OnScenarioProperties();
    void OnScenarioPlayerProperties();
    void OnScenarioResetPlayerData();
    void OnScenarioCustomPlayerData();
    void OnScenarioCustomMap();
    void OnScenarioCustomRules();

    // --- the painter
    bool shouldDrawClean() override;
    bool ShouldShowTuftsAndRocks() const { return m_bShowTuftsAndRocks != 0; }
    void delegatePaint(int nWho, int width, int height, CDC* pDC, tagRECT* rect, int x, int y,
                       unsigned int layers) override;
    void drawAirfieldSprite(int nWho, CDC* pDC, int px, int py) override;
    void drawBarbarianCampSprite(short campId, CDC* pDC, int px, int py) override;
    void drawBaseTerrainSprite(int sheet, int frame, CDC* pDC, int px, int py, unsigned int flags) override;
    void drawCity(int nWho, int x, int y, CDC* pDC, int px, int py) override;
    void drawColonySprite(int nWho, CDC* pDC, int px, int py) override;
    void drawFloodPlainSprite(int frame, CDC* pDC, int px, int py) override;
    void drawForestLargeSprite(int sheet, int frame, CDC* pDC, int px, int py) override;
    void drawForestPineSprite(int sheet, int frame, CDC* pDC, int px, int py) override;
    void drawForestSmallSprite(int sheet, int frame, CDC* pDC, int px, int py) override;
    void drawFortressSprite(int nWho, CDC* pDC, int px, int py) override;
    void drawGoodSprite(int icon, int nWho, int x, int y, CDC* pDC, int px, int py) override;
    void drawGoodyHutSprite(int frame, CDC* pDC, int px, int py) override;
    void drawGrid(CDC* pDC, int x, int y, int px, int py) override;
    void drawHighlight(CDC* pDC, int x, int y, int px, int py) override;
    void drawHillSprite(int style, int ridges, CDC* pDC, int px, int py) override;
    void drawIrrigationSprite(int baseType, int links, CDC* pDC, int px, int py) override;
    void drawJungleLargeSprite(int sheet, int frame, CDC* pDC, int px, int py) override;
    void drawJungleSmallSprite(int sheet, int frame, CDC* pDC, int px, int py) override;
    void drawMineSprite(CDC* pDC, int px, int py) override;
    void drawMountainSprite(int style, int ridges, CDC* pDC, int px, int py) override;
    void drawOutpostSprite(int nWho, CDC* pDC, int px, int py) override;
    void drawPolarIceSprite(int frame, CDC* pDC, int px, int py) override;
    void drawPollutionSprite(int frame, CDC* pDC, int px, int py) override;
    void drawRailroadSprite(unsigned int frame, CDC* pDC, int px, int py) override;
    void drawRiverSprite(int arms, int style, CDC* pDC, int px, int py) override;
    void drawRoadSprite(unsigned int frame, CDC* pDC, int px, int py) override;
    void drawTerritoryBoundarySprite(int owner, int edge, bool raised, CDC* pDC, int px, int py) override;
    void drawText(int nWho, CDC* pDC, int x, int y, int px, int py) override;
    void drawTowerSprite(int nWho, CDC* pDC, int px, int py) override;
    void drawTuftsAndRocksDesertSprite(int variant, CDC* pDC, int px, int py) override;
    void drawTuftsAndRocksFloodPlainSprite(int variant, CDC* pDC, int px, int py) override;
    void drawTuftsAndRocksGrasslandSprite(int variant, CDC* pDC, int px, int py) override;
    void drawTuftsAndRocksGrasslandShieldSprite(int variant, CDC* pDC, int px, int py) override;
    void drawTuftsAndRocksPlainsSprite(int variant, CDC* pDC, int px, int py) override;
    void drawTuftsAndRocksTundraSprite(int variant, CDC* pDC, int px, int py) override;
    void drawWaterfallSprite(int frame, CDC* pDC, int px, int py) override;
    void loadSprites() override;

    // The folder the art paths are relative to (empty: the current folder).
    void SetArtFolder(const CString& strFolder) { m_strArtFolder = strFolder; }
    // A sheet is cut into its raster, which holds all the view draws of it, when the view first
    // draws it; then its decoded pixels go (the sheet keeps its sizes and cells). A subclass that
    // draws the sheets themselves, as a benchmark comparing with them does, keeps them.
    virtual void ReleaseDecodedSheet(int nSheet);

    // The drawing of one cell and of a label: the hooks' only ways to the screen. Tests record
    // them instead of looking at pixels.
    virtual void DrawCell(int nSheet, int nCell, CDC* pDC, int px, int py);
    virtual void DrawLabel(CDC* pDC, const CString& strText, const CRect& rcBox, COLORREF crBackground, bool bVCenter);

protected:
    // The sheet a hook draws from, or null (only the goods' icon sheet can be missing).
    CSprite* SheetFor(int nSheet);
    // Sends a sibling query to the document as no part of it; 0 without a document.
    LRESULT QueryDocument(unsigned int nMessage, unsigned long dwFourCC, int nIndex, void* pAnswer) const;
    int RecordCount(unsigned long dwFourCC) const;
    // The frame rendered onto the view, then the labels that waited for it; once per paint (or
    // before a line the frame cannot draw).
    void FlushFrame(CDC* pDC);
    // A label on its background box, centred across the box (and down it when bVCenter).
    void DrawLabelNow(CDC* pDC, const CString& strText, const CRect& rcBox, COLORREF crBackground, bool bVCenter);
    void SetTerrainBrushSize(unsigned long nSize);
    // Forgets every sheet's raster: each is cut again when next drawn.
    void ClearRasters();
    // The raster of a sheet the view has (not the goods' icons), cut now if it is not yet.
    CSheetRaster& RasterFor(int nSheet);
    // One alert for the art files loadSprites did not find (of nFiles it looks for).
    void ReportMissingArt(const CStringArray& missing, int nFiles) const;
    // One alert for the art files that are there but no picture ("file (why)" each).
    void ReportDamagedArt(const CStringArray& damaged) const;
    void Beep();
    // Leaving the painting mode ends the stroke: released, or cut short by any other way out.
    void ChangeMode(EBrushModes eMode, bool bReleased);
    // The context menu's chosen item, on the tile the menu was built for.
    void RunContextCommand(int nItem, CPoint vertex);
    // What a tile command changed: the map is modified and redrawn there; false for nothing.
    bool TileCommandDone(const CWorldChange& change);
    // One step of the stroke; one that throws ends the stroke before the exception goes on.
    void PaintStrokeStep(CPoint tile, CPoint vertex, bool bFirst);

    // What the tools ask of the view (orv3edit_view_strokes.cpp).
    CWorld* ToolWorld() override { return m_pWorld; }
    // The stroke keeps its undo step, the map part is modified, the changed tiles are redrawn.
    void ToolChangedMap(const CWorldChange& change) override;
    void ToolRefused() override { Beep(); }
    bool ToolRandomizesBonusGrassland() const override { return m_bRandomizeBonusGrassland; }
    int ToolRuleGoods() const override;

    signed char m_nRedrawMarginAfter = 5;
    signed char m_nRedrawMarginBefore = 3;
    BOOL m_bCleanMap = FALSE;
    BOOL m_bShowGridCoords = FALSE;
    BOOL m_bShowTuftsAndRocks = FALSE;
    CMapBrush m_Brushes[NUM_BRUSH_TYPES];
    // One tool a brush, over that brush.
    std::unique_ptr<CMapTool> m_pTools[NUM_BRUSH_TYPES];
    CPoint m_ptLastMouse{0, 0};
    // No coordinates to show until the pointer has been over the map once.
    bool m_bMouseKnown = false;
    CSprite m_Sprites[NUM_SHEETS];
    CStringArrayEx m_arOverlayNames;
    CStringArrayEx m_arSpecialTerrainNames;
    CWorld* m_pWorld = nullptr;
    EBrushModes m_eBrushMode = MODE_IDLE;
    EBrushTypes m_eCurrentBrushType = BRUSH_TERRAIN;

    bool m_bRandomizeBonusGrassland = true;
    CString m_strArtFolder;
    CRect m_rcLastRepaint;
    // The context menu, the tile it was built for and the name of that tile's good.
    CMenu m_ContextMenu;
    CPoint m_ptContextTile{-1, -1};
    CString m_strContextGood;
    // The renderer: a prepared copy of every sheet drawn so far (and of the goods' icons, made
    // again when the goods hand out another sheet), and the frame of the paint under way.
    CSheetRaster m_Rasters[NUM_SHEETS + 1];
    CMapFrame m_Frame;
    bool m_bFrameActive = false;
    // The labels of the paint under way: they go over the frame, so they wait for it.
    struct PendingLabel
    {
        CString text;
        CRect box;
        COLORREF background;
        bool vcenter;
    };
    std::vector<PendingLabel> m_PendingLabels;
    // The undo step of the stroke under way, from the press to the end of painting.
    std::unique_ptr<CUndoStep> m_pStrokeStep;
};
