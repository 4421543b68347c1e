/*
 * Paints the exposed part of the map and works out which parts must be painted again after an
 * edit. A paint opens a frame buffer, lets the painter walk the world into it, then flushes it to
 * the view with the waiting labels on top. The repaint requests draw nothing themselves: they
 * invalidate rectangles for a later paint. Their geometry follows from the tile size, which the
 * world's zoom halves. InitView has to attach the world first; until then a paint draws nothing
 * and the scroll size is taken from the document's world.
 */
#include "editor/mapview/orv3edit_view.h"

#include <algorithm>

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "editor/mapview/map_tools.h"
#include "editor/world/world_change.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/dc.h"
#include "framework/ui/gdi.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"

IMPLEMENT_DYNCREATE(COrv3EditView, CScrollView)

namespace
{
constexpr UINT IDS_OVERLAY_NAMES = 1048;
constexpr UINT IDS_SPECIAL_TERRAIN_NAMES = 1049;
constexpr COLORREF kGridColour = 0x606060;
constexpr COLORREF kHighlightColour = 255;
}  // namespace

COrv3EditView::COrv3EditView()
{
    m_arOverlayNames.FillFromResource(IDS_OVERLAY_NAMES);
    m_arSpecialTerrainNames.FillFromResource(IDS_SPECIAL_TERRAIN_NAMES);
    // IMapToolHost is a private base, so the conversion has to be made here, inside the class;
    // make_unique could not make it.
    IMapToolHost& host = *this;
    m_pTools[BRUSH_TERRAIN] = std::make_unique<CTerrainTool>(host, m_Brushes[BRUSH_TERRAIN]);
    m_pTools[BRUSH_GOOD] = std::make_unique<CGoodTool>(host, m_Brushes[BRUSH_GOOD]);
    m_pTools[BRUSH_OVERLAY] = std::make_unique<COverlayTool>(host, m_Brushes[BRUSH_OVERLAY]);
}

// Defaulted here because the header only declares CUndoStep, and the unique_ptr holding one needs
// the whole type to delete it.
COrv3EditView::~COrv3EditView() = default;

COrv3EditDoc* COrv3EditView::GetDocument() const
{
    // Null without a document or with one of another type, so callers test the result.
    return dynamic_cast<COrv3EditDoc*>(CScrollView::GetDocument());
}

void COrv3EditView::InitView(CWorld* pWorld)
{
    if (!AFX_CHECK(pWorld != nullptr))
        return;
    initPainter(pWorld);
    m_crGrid = kGridColour;
    m_crHighlight = kHighlightColour;
    m_nGridWidth = 1;
    m_nHighlightWidth = 1;
    m_pWorld = pWorld;
    loadSprites();
}

void COrv3EditView::ResetView()
{
    InitBrushes();
    ScrollToPosition(CPoint(0, 0));
    m_bMouseKnown = false;
}

void COrv3EditView::SyncWithDocument()
{
    UpdateScrollSizes(false);
    InitBrushes();
    Invalidate(TRUE);
}

int COrv3EditView::TileWidth() const
{
    return (m_pWorld && m_pWorld->isZoomed()) ? 64 : 128;
}

int COrv3EditView::TileHeight() const
{
    return (m_pWorld && m_pWorld->isZoomed()) ? 32 : 64;
}

int COrv3EditView::GetXOffset() const
{
    if (!m_pWorld || m_pWorld->wrapsX())
        return 0;
    // On a map that does not wrap, the picture moves left by half a tile: at full size column 0
    // starts at -64 and its left half is cut off.
    return TileWidth() / 2;
}

CSize COrv3EditView::ComputeScrollSize() const
{
    if (!m_pWorld)
    {
        COrv3EditDoc* pDoc = GetDocument();
        const int w = pDoc ? pDoc->GetWorld().getWidth() : 0;
        const int h = pDoc ? pDoc->GetWorld().getHeight() : 0;
        return CSize(64 * w, 32 * h);
    }
    const int hw = TileWidth() / 2;
    const int hh = TileHeight() / 2;
    const int w = m_pWorld->getWidth();
    const int h = m_pWorld->getHeight();
    // Positions are half a tile apart and the last one is a whole tile wide, hence w + 1 halves:
    // 100 columns at full size take 6464 points. Without wrapping, half a tile is cut off at each
    // side, which leaves w - 1 halves, or 6336; max keeps an empty map from a negative width.
    return CSize(hw * (m_pWorld->wrapsX() ? w + 1 : std::max(w - 1, 0)), hh * (h + 1));
}

bool COrv3EditView::UpdateScrollSizes(bool bForce)
{
    const CSize total = ComputeScrollSize();
    // Only the total is compared. A new client size, which is passed on below as well, gets
    // through with bForce alone when the total is unchanged.
    if (!bForce && total == GetTotalSize())
        return false;
    CRect client(0, 0, 0, 0);
    GetClientRect(&client);
    const CSize line(TileWidth(), TileHeight());
    SetScrollSizes(MM_TEXT, total, client.Size(), line);
    return true;
}

void COrv3EditView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    UpdateScrollSizes(false);
    CScrollView::OnUpdate(pSender, lHint, pHint);
    if (lHint == 1)
        InitBrushes();
}

void COrv3EditView::OnDraw(CDC* pDC)
{
    if (!pDC)
        return;
    CRect clip;
    pDC->GetClipBox(&clip);
    if (!m_pWorld)
        return;
    // The hooks skip what they cannot draw; a check failing deeper down must not stop a paint
    // with an alert either.
    const CAfxDrawingScope drawing;
    // Labels left by a paint that ended before its flush must not appear in this one.
    m_PendingLabels.clear();
    NSGraphicsContext* pContext = NSGraphicsContext::currentContext();
    NSView* pView = pDC->GetView();
    m_bFrameActive = false;
    if (pView && pContext)
    {
        // Straight onto the window's image where the front offers it: no picture to hand over.
        const NSRect dirty = pContext->dirtyRect();
        const CGFloat viewH = pView->frame().size.height;
        // Flipped to count from the top: in a view 600 high, an origin y of 100 and a height of 50
        // give top 450 and bottom 500.
        const CRect onSurface(int(dirty.origin.x), int(viewH - (dirty.origin.y + dirty.size.height)),
                              int(dirty.origin.x + dirty.size.width), int(viewH - dirty.origin.y));
        CRect inside = clip;
        inside &= onSurface;
        // Drawing in place needs the whole clip on the surface, since pixels outside it would be
        // written past the image.
        if (pContext->surface() && !clip.IsRectEmpty() && inside == clip)
        {
            // The surface starts at the top-left corner of onSurface and its stride counts pixels:
            // a clip 10 rows down and 4 columns in, with a stride of 800, starts at pixel 8004.
            uint32_t* pPixels = pContext->surface() + size_t(clip.top - onSurface.top) * pContext->surfaceStride() +
                                size_t(clip.left - onSurface.left);
            m_bFrameActive = m_Frame.BeginOver(clip, 0, pPixels, pContext->surfaceStride());
        }
        // The fallback is a picture of the frame's own, composited in FlushFrame. If that fails
        // too, the flag stays false and lines are drawn with a pen.
        if (!m_bFrameActive)
            m_bFrameActive = m_Frame.Begin(clip);
    }
    paintWorld(pDC, &clip);
    FlushFrame(pDC);
}

void COrv3EditView::DrawRect(NSView* pView, const NSRect& dirty)
{
    if (!pView)
        return;
    CDC dc;
    dc.m_hDC = pView;
    const double h = pView->frame().size.height;
    // The dirty rectangle counts from the bottom; the view's points from the top.
    const int left = int(dirty.origin.x);
    const int top = int(h - (dirty.origin.y + dirty.size.height));
    // Adding 0.999 rounds a fractional size up: 10.25 becomes 11, while 10 stays 10.
    dc.m_rcClip = CRect(left, top, left + int(dirty.size.width + 0.999), top + int(dirty.size.height + 0.999));
    OnDraw(&dc);
}

void COrv3EditView::FlushFrame(CDC* pDC)
{
    if (!m_bFrameActive)
        return;
    // Cleared first so that the frame is handed over once: after Line has flushed it in the middle
    // of a paint, the call at the end of OnDraw returns at once.
    m_bFrameActive = false;
    std::vector<PendingLabel> labels;
    labels.swap(m_PendingLabels);
    NSGraphicsContext* pContext = NSGraphicsContext::currentContext();
    NSView* pView = pDC ? pDC->GetView() : nullptr;
    if (m_Frame.IsInPlace())
    {
        m_Frame.EndInPlace();
        if (pContext)
            pContext->drewInPlace();
    }
    else
    {
        NSBitmapImageRep* pRep = m_Frame.GetRep();
        // The labels are already off the waiting list, so they are dropped along with the frame.
        if (!pContext || !pView || !pRep)
            return;
        m_Frame.Render();
        const CRect& area = m_Frame.GetArea();
        const CGFloat viewH = pView->frame().size.height;
        // The target point is the area's bottom-left corner counted from the bottom: bottom 500 in
        // a view 600 high gives y 100.
        pContext->compositeImage(pRep, NSMakeRect(0, 0, area.Width(), area.Height()),
                                 NSMakePoint(area.left, viewH - area.bottom));
    }
    for (const PendingLabel& label : labels)
        DrawLabelNow(pDC, label.text, label.box, label.background, label.vcenter);
}

void COrv3EditView::paintWorld(CDC* pDC, CRect* pArea)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(pDC != nullptr))
        return;
    realPaint(0, 0, 0, pDC, pArea, -1, -1);
}

void COrv3EditView::paintTile(CPoint pos)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(m_pWorld->onMap(pos.x, pos.y)))
        return;
    paintRadius(pos, 0);
}

void COrv3EditView::paintRadius(CPoint pos, int r)
{
    if (!AFX_CHECK(m_pWorld != nullptr) || !AFX_CHECK(r >= 0 && r < 9))
        return;
    const int hw = TileWidth() / 2;
    const int hh = TileHeight() / 2;
    // Tiles of one row are two positions apart, so each step of radius counts double. With the
    // default margins, radius 1 at (10, 10) covers positions 5 to 17 both ways, which at full size
    // is 320 to 1088 across and 160 to 544 down.
    CRect area(pos.x - 2 * r - m_nRedrawMarginBefore, pos.y - 2 * r - m_nRedrawMarginBefore,
               pos.x + 2 * r + m_nRedrawMarginAfter, pos.y + 2 * r + m_nRedrawMarginAfter);
    area = CRect(area.left * hw, area.top * hh, area.right * hw, area.bottom * hh);
    CRect client(0, 0, 0, 0);
    GetClientRect(&client);
    CRect frame(CPoint(0, 0), client.Size());
    // A view that has no size yet gives nothing to clip to, so the area stays whole.
    if (!frame.IsRectEmpty())
        area &= frame;
    m_rcLastRepaint = area;
    // Our views are redrawn by the display pass: the rectangle goes to the screen with the
    // next paint of the exposed part.
    InvalidateRect(&area, FALSE);
}

void COrv3EditView::RedrawChange(const CWorldChange& change)
{
    if (!m_pWorld || change.IsEmpty())
        return;
    const int hw = TileWidth() / 2;
    const int hh = TileHeight() / 2;
    const int w = m_pWorld->getWidth();
    const int h = m_pWorld->getHeight();
    // The positions the frame shows: columns -1 .. w and rows -1 .. h, the seams' columns and
    // rows twice on a map that wraps.
    CRect client(0, 0, 0, 0);
    GetClientRect(&client);
    CRect frame(CPoint(0, 0), client.Size());
    // Without a client area the whole map picture stands in, so the changed parts are still worked
    // out and recorded.
    if (frame.IsRectEmpty())
        frame = CRect(CPoint(0, 0), ComputeScrollSize());
    const int xOffset = GetXOffset();
    CRect dirty(0, 0, 0, 0);
    for (const CPoint& tile : change.Tiles())
        for (int kx = -1; kx <= 1; ++kx)
        {
            // The copies one map width away matter only across a seam: on a wrapping map 100 wide,
            // a tile at x 0 is also looked for at 100 and -100, and clipping drops the copies out
            // of sight.
            if (kx != 0 && !m_pWorld->wrapsX())
                continue;
            for (int ky = -1; ky <= 1; ++ky)
            {
                if (ky != 0 && !m_pWorld->wrapsY())
                    continue;
                // For the tile (10, 10) itself, at full size and with no offset, the area below
                // runs from 448 to 896 across and from 224 to 480 down.
                const int tx = tile.x + kx * w;
                const int ty = tile.y + ky * h;
                // A tile is read by the positions up to two steps from it (a road joins the tiles
                // two columns or rows away), and a position draws from half a tile left of its
                // box (polar ice) and from half a tile above it (mountains, forests) to half a
                // tile below it (polar ice at the bottom).
                CRect area((tx - 3) * hw - xOffset, (ty - 3) * hh, (tx + 4) * hw - xOffset, (ty + 5) * hh);
                area &= frame;
                if (area.IsRectEmpty())
                    continue;
                InvalidateRect(&area, FALSE);
                // The union is only recorded, not invalidated: for a tile on the seam it can span
                // the full width, although just two narrow strips need painting.
                if (dirty.IsRectEmpty())
                    dirty = area;
                else
                    dirty = CRect(std::min(dirty.left, area.left), std::min(dirty.top, area.top),
                                  std::max(dirty.right, area.right), std::max(dirty.bottom, area.bottom));
            }
        }
    m_rcLastRepaint = dirty;
}

void COrv3EditView::Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF crColor, int nWidth)
{
    if (!AFX_CHECK(pDC != nullptr))
        return;
    if (m_bFrameActive && nWidth <= 1)
    {
        // Into the frame, as the stroke would be drawn: a view point (x, y) from the top lies on
        // the pixel row above it once the drawing model turns it upward.
        m_Frame.DrawLine(x1, y1 - 1, x2, y2 - 1, crColor);
        return;
    }
    // The pen draws straight onto the view, so the frame has to get there first or it would cover
    // the line. The rest of this paint then goes on without a frame.
    FlushFrame(pDC);
    CPen pen(PS_SOLID, nWidth, crColor);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    // The old pen goes back before the local one is destroyed, so that the device context is not
    // left with a dead pen.
    pDC->SelectObject(pOld);
}

LRESULT COrv3EditView::QueryDocument(unsigned int nMessage, unsigned long dwFourCC, int nIndex, void* pAnswer) const
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!pDoc)
        return 0;
    CMessageData data;
    // The query travels as a pointer to this local object, so it is valid only until QuerySiblings
    // returns; the answer is written through pAnswer.
    data.SetData(DWORD(dwFourCC), pAnswer, nIndex);
    return pDoc->QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data), CScenarioChunk::MAX_CHUNK_TYPES);
}

int COrv3EditView::RecordCount(unsigned long dwFourCC) const
{
    int nCount = 0;
    QueryDocument(SIBMSG_GETCOUNT, dwFourCC, -1, &nCount);
    // The count starts at 0, which is also the result without a document, and a negative answer is
    // raised to 0.
    return std::max(nCount, 0);
}

bool COrv3EditView::shouldDrawClean()
{
    return m_bCleanMap != 0;
}
