/*
 * Links views to their document and maps scrolling onto Cocoa. OnCreate joins the document named
 * in the creation context, the destructor leaves it, and updates in between end in Invalidate,
 * which marks the whole view for redrawing. The scroll view gives its total size to the Cocoa
 * view's frame, and ScrollToPosition later reads that frame back to work out its limits.
 */
#include "framework/ui/view.h"

#include <algorithm>

#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "framework/ui/document.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nsview.h"

namespace {
const char kViewModule[] = "CView.mm";
}  // namespace

// ---------------------------------------------------------------------------------------------
// CView

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    // Without this the document's list would keep a pointer to a destroyed view.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

CDocument* CView::GetDocument() const
{
    return m_pDocument;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if ((static_cast<DWORD>(cs.style) & WS_CHILD) == 0)
        AfxAssertFailedLine(kViewModule, 41);
    // A plain border is traded for a sunken edge: WS_CHILD with WS_BORDER leaves as WS_CHILD, with
    // WS_EX_CLIENTEDGE added to the extended style.
    if (afxData.bWin4 && (static_cast<DWORD>(cs.style) & WS_BORDER)) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style = static_cast<LONG>(static_cast<DWORD>(cs.style) & ~WS_BORDER);
    }
    m_dwLastExStyle = cs.dwExStyle;
    return TRUE;
}

void CView::PostNcDestroy()
{
    // The view must therefore have been made with new, and nothing may touch it after this call.
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (m_pDocument != nullptr)
        AfxAssertFailedLine(kViewModule, 66);
    CCreateContext* pContext = lpcs != nullptr ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) {
        pContext->m_pCurrentDoc->AddView(this);
        // AddView is expected to have set m_pDocument; this checks that the link holds in both
        // directions.
        if (m_pDocument == nullptr)
            AfxAssertFailedLine(kViewModule, 73);
    } else {
        TRACE("Warning: Creating a pane with no CDocument.\n");
    }
    return 0;
}

BOOL CView::OnScroll(UINT, UINT, BOOL)
{
    return FALSE;
}

BOOL CView::OnScrollBy(CSize, BOOL)
{
    return FALSE;
}

void CView::OnInitialUpdate()
{
    // The null sender means no view is the source of the change, so the check in OnUpdate cannot
    // fire.
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*)
{
    // A view that made a change should not be told of it; the breach is only reported and the
    // redraw still follows.
    if (pSender == this)
        AfxAssertFailedLine(kViewModule, 119);
    Invalidate(TRUE);
}

void CView::OnDraw(CDC*) {}

void CView::CalcWindowRect(LPRECT, UINT) {}

CScrollBar* CView::GetScrollBarCtrl(int) const
{
    return nullptr;
}

void CView::AssertValid() const
{
    CCmdTarget::AssertValid();
}

void CView::Dump(CDumpContext& dc) const
{
    CWnd::Dump(dc);
    if (m_pDocument != nullptr)
        dc << "with document: " << static_cast<const CObject*>(m_pDocument);
    else
        dc << "with no document\n";
}

// ---------------------------------------------------------------------------------------------
// CScrollView

IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

CScrollView::CScrollView() : m_totalLog(0, 0), m_totalDev(0, 0), m_pageDev(0, 0), m_lineDev(0, 0) {}

CScrollView::~CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE&, const SIZE&)
{
    // Any other mode leaves the recorded size and the frame as they were.
    if (nMapMode != MM_TEXT) {
        MacWarning("CScrollView::SetScrollSizes unimplemented nMapMode");
        return;
    }
    m_totalLog = sizeTotal;
    if (NSView* pView = GetView()) {
        pView->setFrame(NSMakeRect(0.0, 0.0, static_cast<CGFloat>(sizeTotal.cx), static_cast<CGFloat>(sizeTotal.cy)));
        pView->setNeedsDisplay(true);
    }
}

CSize CScrollView::GetTotalSize() const
{
    return m_totalLog;
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(0, 0);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    NSView* pView = GetView();
    NSScrollView* pScroll = pView != nullptr ? pView->enclosingScrollView() : nullptr;
    if (pScroll == nullptr)
        return;
    // The point counts from the top-left; the clip's origin from the bottom of the view.
    NSClipView* pClip = pScroll->contentView();
    const NSSize doc = pView->frame().size;
    const NSSize clip = pClip->frame().size;
    // The inner max keeps the upper limit from going negative when the map is narrower than the
    // clip, as std::clamp needs its limits in order.
    const double x = std::clamp(static_cast<double>(pt.x), 0.0, std::max(0.0, doc.width - clip.width));
    const double yTop = std::clamp(static_cast<double>(pt.y), 0.0, std::max(0.0, doc.height - clip.height));
    // Flips the vertical axis: for a map 1000 high, a clip of 300 and y 200, the origin is 1000 -
    // 300 - 200 = 500. A y of 900 is first held to 700, giving 0, the bottom edge.
    pClip->scrollToPoint(NSMakePoint(x, std::max(0.0, doc.height - clip.height - yTop)));
    // scrollToPoint moves only the clip view; this brings the scrollers into line with it.
    pScroll->reflectScrolledClipView(pClip);
}

BOOL CScrollView::OnScroll(UINT, UINT, BOOL)
{
    return FALSE;
}

BOOL CScrollView::OnScrollBy(CSize, BOOL)
{
    return FALSE;
}

void CScrollView::CalcWindowRect(LPRECT, UINT) {}

void CScrollView::AssertValid() const {}
