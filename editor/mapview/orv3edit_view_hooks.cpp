// The painter's hooks of the map view: the tile walk, one hook per kind of picture, and the
// grid, highlight and start-location label. A hook given a value outside its range (a damaged
// file can hold one) draws nothing and says nothing: drawing never stops for an alert.
#include <cstdio>
#include <cstdlib>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/string_table.h"
#include "framework/ui/dc.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"

namespace
{
// Bounds the player and owner numbers given to the hooks. In the pictures that take one it is only
// a gate: the cell drawn is the same for each number that passes.
constexpr int kPlayers = 32;
constexpr UINT IDS_PLAYER_START = 3584;
// A COLORREF keeps red in its low byte, so this is red 0x0B, green 0x87 and blue 0x1D, a green.
constexpr COLORREF kStartLabelBackground = 0x1D870B;
constexpr COLORREF kGridCoordsBackground = 0xFFFFFF;

bool inRange(int v, int lo, int hiExclusive)
{
    return v >= lo && v < hiExclusive;
}
}  // namespace

// The view's own sheets come straight from m_Sprites, while the goods' icons are requested from
// the document by message. pIcons starts as null, so a request that fills in nothing ends as a
// null sheet, which DrawCell takes as nothing to draw.
CSprite* COrv3EditView::SheetFor(int nSheet)
{
    if (inRange(nSheet, 0, NUM_SHEETS))
        return &m_Sprites[nSheet];
    if (nSheet != SHEET_GOOD_ICONS)
        return nullptr;
    CSprite* pIcons = nullptr;
    QueryDocument(SIBMSG_GETICONS, FOURCC_GOOD, 0, &pIcons);
    return pIcons;
}

// The picture hooks end here, and this is where a cell number is held against the sheet's real
// count. The hooks' own limits are fixed numbers, and a loaded sheet may hold fewer cells. pDC
// must be given even when the cell goes to the frame and the DC itself is not drawn on.
void COrv3EditView::DrawCell(int nSheet, int nCell, CDC* pDC, int px, int py)
{
    CSprite* pSheet = SheetFor(nSheet);
    if (!pSheet || !pDC || !pSheet->IsValid() || !inRange(nCell, 0, pSheet->GetNumSprites()))
        return;
    // With a frame active the cell is only listed, and its pixels are written at the next Render.
    // Without one it is drawn on the DC at once.
    if (m_bFrameActive)
    {
        if (nSheet != SHEET_GOOD_ICONS)
        {
            RasterFor(nSheet).DrawCell(m_Frame, nCell, px, py);
            return;
        }
        CSheetRaster& raster = m_Rasters[nSheet];
        // The goods hand out their sheet on each request; a new one is prepared once. The frame
        // draws what it has listed of the old one first.
        if (raster.GetSource() != pSheet->GetPixelSource())
        {
            // A listed cell holds a pointer to this raster and a cell number, not pixels, and
            // Prepare empties the raster before filling it. Rendering after Prepare would take the
            // old sheet's cells from the new one. What is listed later still goes over what is
            // rendered here.
            m_Frame.Render();
            // If the sheet can't be prepared, the raster is left with no cells and the DrawCell
            // below returns at its range check.
            raster.Prepare(*pSheet);
        }
        raster.DrawCell(m_Frame, nCell, px, py);
        return;
    }
    pSheet->Draw(pDC, px, py, nCell);
}

// Text goes through the graphics context, not into the frame's pixel words, so an active frame
// makes the label wait. Waiting labels therefore end up above cells and lines given after them,
// while on the direct route later drawing covers a label.
void COrv3EditView::DrawLabel(CDC* pDC, const CString& strText, const CRect& rcBox, COLORREF crBackground, bool bVCenter)
{
    if (!pDC)
        return;
    if (m_bFrameActive)
    {
        // Drawn once the frame is on the view: the grid after this label stays in the frame.
        m_PendingLabels.push_back({strText, rcBox, crBackground, bVCenter});
        return;
    }
    DrawLabelNow(pDC, strText, rcBox, crBackground, bVCenter);
}

void COrv3EditView::DrawLabelNow(CDC* pDC, const CString& strText, const CRect& rcBox, COLORREF crBackground,
                                 bool bVCenter)
{
    NSGraphicsContext* pContext = NSGraphicsContext::currentContext();
    NSView* pView = pDC ? pDC->GetView() : nullptr;
    if (!pContext || !pView)
        return;
    // The drawing context's own text call ignores alignment and background; the label needs both.
    const CGFloat viewH = pView->frame().size.height;
    // Takes one channel of the COLORREF as a fraction of 1. For 0x1D870B, shift 0 gives 11/255,
    // shift 8 gives 135/255 and shift 16 gives 29/255, in the order red, green, blue.
    auto unit = [crBackground](int shift) { return double((crBackground >> shift) & 0xFFu) / 255.0; };
    NSTextBoxStyle style;
    style.centreX = true;
    style.centreY = bVCenter;
    style.background = NSRGBA{unit(0), unit(8), unit(16), 1};
    // The box counts rows from the top and the context from the bottom, so the box's bottom edge
    // becomes the rectangle's origin. In a view 600 high, a box from row 100 to 164 starts at 436
    // and reaches 500.
    pContext->drawText(std::string(static_cast<const char*>(strText), size_t(strText.GetLength())),
                       NSMakeRect(rcBox.left, viewH - rcBox.bottom, rcBox.Width(), rcBox.Height()), style);
}

// A position on the map repaints the tiles around it; a position off the map makes the rectangle
// decide, or the visible part of the view when there is none. Either way the walk is kept in
// unwrapped tile positions.
void COrv3EditView::delegatePaint(int nWho, int, int, CDC* pDC, tagRECT* rect, int x, int y, unsigned int layers)
{
    if (!m_pWorld || !pDC || !m_pWorld->isValid())
        return;
    const int hw = TileWidth() / 2;
    const int hh = TileHeight() / 2;
    CRect walk;
    // The loops below include both ends of the walk. With margins of 1 before and 1 after, tile
    // column 10 walks columns 8 to 11.
    if (m_pWorld->onMap(x, y))
        walk = CRect(x - (m_nRedrawMarginBefore + 1), y - (m_nRedrawMarginBefore + 1), x + m_nRedrawMarginAfter,
                     y + m_nRedrawMarginAfter);
    else
    {
        CRect area;
        if (rect)
            area = *rect;
        else
        {
            GetClientRect(&area);
            const CPoint scroll = GetScrollPosition();
            area = CRect(scroll.x, scroll.y, scroll.x + area.Width(), scroll.y + area.Height());
        }
        // Every position whose pictures reach the area: they stand at their point less the map's
        // x offset, and the polar ice reaches half a tile left of its position and, on the
        // bottom rows, a row and a half below it.
        walk = CRect(area.left / hw - 1, area.top / hh - 2, (area.right + GetXOffset()) / hw + 1, area.bottom / hh + 1);
    }
    const int w = m_pWorld->getWidth();
    const int h = m_pWorld->getHeight();
    const bool bWrapX = m_pWorld->wrapsX();
    const bool bWrapY = m_pWorld->wrapsY();
    const int xOffset = GetXOffset();
    // Rows run from top to bottom, each half a tile below the last, so pictures of a lower row
    // cover those of the row above where they overlap.
    for (int ty = walk.top; ty <= walk.bottom; ++ty)
    {
        int wy = ty;
        // One map height is added or taken away once, which serves rows less than a map outside.
        // With 100 rows, -2 becomes 98 and 101 becomes 1.
        if (bWrapY)
            wy = wy < 0 ? wy + h : (wy >= h ? wy - h : wy);
        if (wy < 0 || wy >= h)
            continue;
        for (int tx = walk.left; tx <= walk.right; ++tx)
        {
            int wx = tx;
            if (bWrapX)
                wx = wx < 0 ? wx + w : (wx >= w ? wx - w : wx);
            // In a world that doesn't wrap sideways this is the only test that stops columns
            // outside the map.
            if (!m_pWorld->onMap(wx, wy))
                continue;
            // The place on screen comes from the unwrapped tx and ty, the contents from the
            // wrapped wx and wy. With 100 columns, column -1 shows tile 99 half a tile left of
            // column 0; placing it by wx would put it at the far edge.
            drawVertTile(nWho, tx * hw - xOffset, ty * hh, pDC, 0, wx, wy, layers);
        }
    }
}

// --- pictures

void COrv3EditView::drawAirfieldSprite(int, CDC*, int, int) {}
void COrv3EditView::drawCity(int, int, int, CDC*, int, int) {}
void COrv3EditView::drawOutpostSprite(int, CDC*, int, int) {}
void COrv3EditView::drawTowerSprite(int, CDC*, int, int) {}

void COrv3EditView::drawBarbarianCampSprite(short, CDC* pDC, int px, int py)
{
    DrawCell(SHEET_BARBARIAN_CAMP, 0, pDC, px, py);
}

// The sheet number is checked before it is added, as SheetFor knows only the limit of all sheets
// together: a 9 here could pass there and draw from another kind's sheet.
void COrv3EditView::drawBaseTerrainSprite(int sheet, int frame, CDC* pDC, int px, int py, unsigned int)
{
    if (inRange(sheet, 0, 9) && inRange(frame, 0, 81))
        DrawCell(SHEET_BASE_TERRAIN + sheet, frame, pDC, px, py);
}

void COrv3EditView::drawColonySprite(int nWho, CDC* pDC, int px, int py)
{
    if (inRange(nWho, 0, kPlayers))
        DrawCell(SHEET_COLONY, 0, pDC, px, py);
}

void COrv3EditView::drawFloodPlainSprite(int frame, CDC* pDC, int px, int py)
{
    if (inRange(frame, 0, 16))
        DrawCell(SHEET_FLOOD_PLAINS, frame, pDC, px, py);
}

// The forest sheets lie in groups of three: large, small, pine. For sheet 2 the large trees are at
// offset 6, the small at 7 and the pines at 8.
void COrv3EditView::drawForestLargeSprite(int sheet, int frame, CDC* pDC, int px, int py)
{
    if (inRange(sheet, 0, 3) && inRange(frame, 0, 8))
        DrawCell(SHEET_FORESTS + 3 * sheet, frame, pDC, px, py);
}

void COrv3EditView::drawForestSmallSprite(int sheet, int frame, CDC* pDC, int px, int py)
{
    if (inRange(sheet, 0, 3) && inRange(frame, 0, 10))
        DrawCell(SHEET_FORESTS + 3 * sheet + 1, frame, pDC, px, py);
}

void COrv3EditView::drawForestPineSprite(int sheet, int frame, CDC* pDC, int px, int py)
{
    if (inRange(sheet, 0, 3) && inRange(frame, 0, 12))
        DrawCell(SHEET_FORESTS + 3 * sheet + 2, frame, pDC, px, py);
}

void COrv3EditView::drawFortressSprite(int nWho, CDC* pDC, int px, int py)
{
    if (inRange(nWho, 0, kPlayers))
        DrawCell(SHEET_FORTRESS, 0, pDC, px, py);
}

// Only a negative icon is refused here; the upper limit is the sheet's own count, tested in
// DrawCell once the sheet is fetched.
void COrv3EditView::drawGoodSprite(int icon, int nWho, int, int, CDC* pDC, int px, int py)
{
    if (!m_pWorld || icon < 0 || !inRange(nWho, 0, kPlayers))
        return;
    // Integer division makes the offset from the tile's centre 12 when zoomed and 24 otherwise. On
    // a 128 by 64 tile, not zoomed, the icon's corner is at px + 40, py + 8.
    const int k = m_pWorld->isZoomed() ? 4 : 2;
    // Without the goods' sheet (no goods page, or its art missing) the good is left out.
    DrawCell(SHEET_GOOD_ICONS, icon, pDC, px + TileWidth() / 2 - 49 / k, py + TileHeight() / 2 - 49 / k);
}

void COrv3EditView::drawGoodyHutSprite(int frame, CDC* pDC, int px, int py)
{
    if (inRange(frame, 0, 8))
        DrawCell(SHEET_GOODY_HUTS, frame, pDC, px, py);
}

void COrv3EditView::drawHillSprite(int style, int ridges, CDC* pDC, int px, int py)
{
    if (inRange(style, 0, 3) && inRange(ridges, 0, 16))
        DrawCell(SHEET_HILLS + style, ridges, pDC, px, py);
}

void COrv3EditView::drawIrrigationSprite(int baseType, int links, CDC* pDC, int px, int py)
{
    if (baseType < 0 || !inRange(links, 0, 16))
        return;
    // Base types 0 to 3 each have their own sheet, and 4 or more share the sheet of type 2, so
    // baseType needs no upper limit.
    DrawCell(SHEET_IRRIGATION + (baseType >= 4 ? 2 : baseType), links, pDC, px, py);
}

// There is a single sheet of this kind, so the sheet number must be 0 and is not added to the
// sheet's index.
void COrv3EditView::drawJungleLargeSprite(int sheet, int frame, CDC* pDC, int px, int py)
{
    if (sheet == 0 && inRange(frame, 0, 8))
        DrawCell(SHEET_JUNGLE_LARGE, frame, pDC, px, py);
}

void COrv3EditView::drawJungleSmallSprite(int sheet, int frame, CDC* pDC, int px, int py)
{
    if (sheet == 0 && inRange(frame, 0, 12))
        DrawCell(SHEET_JUNGLE_SMALL, frame, pDC, px, py);
}

void COrv3EditView::drawMineSprite(CDC* pDC, int px, int py)
{
    DrawCell(SHEET_MINE, 0, pDC, px, py);
}

void COrv3EditView::drawMountainSprite(int style, int ridges, CDC* pDC, int px, int py)
{
    if (inRange(style, 0, 4) && inRange(ridges, 0, 16))
        DrawCell(SHEET_MOUNTAINS + style, ridges, pDC, px, py);
}

void COrv3EditView::drawPolarIceSprite(int frame, CDC* pDC, int px, int py)
{
    if (m_pWorld && inRange(frame, 0, 32))
        DrawCell(SHEET_POLAR_ICE, frame, pDC, px, py);
}

void COrv3EditView::drawPollutionSprite(int frame, CDC* pDC, int px, int py)
{
    if (inRange(frame, 0, 25))
        DrawCell(SHEET_POLLUTION, frame, pDC, px, py);
}

// The frame is unsigned, so one comparison is enough: a negative number converted to it becomes
// huge and fails.
void COrv3EditView::drawRailroadSprite(unsigned int frame, CDC* pDC, int px, int py)
{
    if (frame < 272)
        DrawCell(SHEET_RAILROADS, int(frame), pDC, px, py);
}

// The first number picks the cell and the second the sheet, the reverse of the hills and
// mountains.
void COrv3EditView::drawRiverSprite(int arms, int style, CDC* pDC, int px, int py)
{
    if (inRange(arms, 0, 16) && inRange(style, 0, 2))
        DrawCell(SHEET_RIVERS + style, arms, pDC, px, py);
}

void COrv3EditView::drawRoadSprite(unsigned int frame, CDC* pDC, int px, int py)
{
    if (frame < 256)
        DrawCell(SHEET_ROADS, int(frame), pDC, px, py);
}

void COrv3EditView::drawTerritoryBoundarySprite(int owner, int edge, bool raised, CDC* pDC, int px, int py)
{
    // Each edge has two cells side by side, plain and then raised: edge 3 raised is cell 7, the
    // last of eight.
    if (inRange(owner, 0, kPlayers) && inRange(edge, 0, 4))
        DrawCell(SHEET_TERRITORY, 2 * edge + (raised ? 1 : 0), pDC, px, py);
}

void COrv3EditView::drawTuftsAndRocksDesertSprite(int variant, CDC* pDC, int px, int py)
{
    if (ShouldShowTuftsAndRocks() && inRange(variant, 0, 3))
        DrawCell(SHEET_ICONS_DESERT, variant, pDC, px, py);
}

void COrv3EditView::drawTuftsAndRocksFloodPlainSprite(int variant, CDC* pDC, int px, int py)
{
    if (ShouldShowTuftsAndRocks() && inRange(variant, 0, 3))
        DrawCell(SHEET_ICONS_FLOOD_PLAIN, variant, pDC, px, py);
}

void COrv3EditView::drawTuftsAndRocksGrasslandSprite(int variant, CDC* pDC, int px, int py)
{
    if (ShouldShowTuftsAndRocks() && inRange(variant, 0, 3))
        DrawCell(SHEET_ICONS_GRASSLAND, variant, pDC, px, py);
}

// Unlike the other tufts and rocks hooks, the option here chooses the sheet and not whether to
// draw, so variant must be a valid cell in both sheets.
void COrv3EditView::drawTuftsAndRocksGrasslandShieldSprite(int variant, CDC* pDC, int px, int py)
{
    // The shield is part of the terrain: with the icons off it still shows, as the desert's.
    if (inRange(variant, 0, 3))
        DrawCell(ShouldShowTuftsAndRocks() ? SHEET_ICONS_SHIELD_GRASSLAND : SHEET_ICONS_DESERT, variant, pDC, px, py);
}

void COrv3EditView::drawTuftsAndRocksPlainsSprite(int variant, CDC* pDC, int px, int py)
{
    if (ShouldShowTuftsAndRocks() && inRange(variant, 0, 3))
        DrawCell(SHEET_ICONS_PLAINS, variant, pDC, px, py);
}

void COrv3EditView::drawTuftsAndRocksTundraSprite(int variant, CDC* pDC, int px, int py)
{
    if (ShouldShowTuftsAndRocks() && inRange(variant, 0, 3))
        DrawCell(SHEET_ICONS_TUNDRA, variant, pDC, px, py);
}

void COrv3EditView::drawWaterfallSprite(int frame, CDC* pDC, int px, int py)
{
    if (inRange(frame, 0, 4))
        DrawCell(SHEET_WATERFALLS, frame, pDC, px, py);
}

// --- lines and labels

namespace
{
// Joins the middles of the box's four sides, drawing each edge from its left end to its right. Two
// tiles that share an edge thus give the same ends in the same order, the repetition
// CMapFrame::DrawLine can leave out. Turning one edge round would break that match.
void diamond(COrv3EditView& view, CDC* pDC, int px, int py, int W, int H, COLORREF cr, int nWidth)
{
    view.Line(pDC, px, py + H / 2, px + W / 2, py, cr, nWidth);
    view.Line(pDC, px + W / 2, py, px + W, py + H / 2, cr, nWidth);
    view.Line(pDC, px + W / 2, py + H, px + W, py + H / 2, cr, nWidth);
    view.Line(pDC, px, py + H / 2, px + W / 2, py + H, cr, nWidth);
}
}  // namespace

void COrv3EditView::drawGrid(CDC* pDC, int x, int y, int px, int py)
{
    if (!m_bShowGrid || !pDC)
        return;
    const int W = TileWidth(), H = TileHeight();
    diamond(*this, pDC, px, py, W, H, m_crGrid, m_nGridWidth);
    if (m_bShowGridCoords)
    {
        // Two 32-bit numbers of at most 11 characters, the comma and the ending zero need 24
        // bytes.
        char text[32];
        std::snprintf(text, sizeof text, "%d,%d", x, y);
        DrawLabel(pDC, CString(text), CRect(px, py, px + W, py + H), kGridCoordsBackground, true);
    }
}

void COrv3EditView::drawHighlight(CDC* pDC, int x, int y, int px, int py)
{
    if (!m_bShowHighlight || !pDC || !m_pWorld)
        return;
    int dx = std::abs(m_nHighlightX - x);
    int dy = std::abs(m_nHighlightY - y);
    // In a wrapping world the shorter way round counts. With 100 columns, a highlight at 2 and a
    // tile at 98 are 96 apart directly, which becomes 4.
    if (m_pWorld->wrapsX() && dx > m_pWorld->getWidth() / 2)
        dx = m_pWorld->getWidth() - dx;
    if (m_pWorld->wrapsY() && dy > m_pWorld->getHeight() / 2)
        dy = m_pWorld->getHeight() - dy;
    // Half the sum of the offsets counts the eight surrounding tiles alike: (1, 1), (2, 0) and (0,
    // 2) each give 1, and (3, 1) and (4, 0) give 2.
    if ((dx + dy) / 2 > m_nHighlightRadius)
        return;
    diamond(*this, pDC, px, py, TileWidth(), TileHeight(), m_crHighlight, m_nHighlightWidth);
}

void COrv3EditView::drawText(int nWho, CDC* pDC, int x, int y, int px, int py)
{
    if (!m_pWorld || !pDC || !inRange(nWho, 0, kPlayers) || !m_pWorld->onMap(x, y))
        return;
    // The casts rely on the onMap test above: a negative position would turn into a large unsigned
    // one.
    const Tile* pTile = m_pWorld->getTilePtr(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
    if (!pTile || !pTile->isStartLoc())
        return;
    const CString strLabel(MFC_GetString(IDS_PLAYER_START));
    const int nTextH = pDC->GetTextExtent(strLabel).cy;
    const int W = TileWidth(), H = TileHeight();
    // The label is a strip as wide as the tile and as high as its text, along the bottom of the
    // tile's box. With a height of 64 and text of 14 it covers py + 50 to py + 64.
    DrawLabel(pDC, strLabel, CRect(px, py + H - nTextH, px + W, py + H), kStartLabelBackground, false);
}
