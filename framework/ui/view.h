#pragma once
// CView and CScrollView: the document's views. A view is no native window; it draws through
// its Cocoa view (GetView), which invalidating marks for redrawing. A scroll view's total size
// becomes its Cocoa view's frame inside a Cocoa scroll view that does the scrolling, so the
// framework's scroll position is always the origin.
#include "framework/core/geometry.h"
#include "framework/ui/wnd.h"

class CDC;
class CDocument;
class CScrollBar;

#ifndef WS_BORDER
#define WS_BORDER 0x00800000u
#endif
#ifndef WS_VISIBLE
#define WS_VISIBLE 0x10000000u
#endif
#ifndef WS_EX_CLIENTEDGE
#define WS_EX_CLIENTEDGE 0x00000200u
#endif
#ifndef MM_TEXT
#define MM_TEXT 1
#endif

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;  // leaves its document's view list

    CDocument* GetDocument() const;
    // Only stores the document: the view does not join the document's list.
    void SetDocument(CDocument* pDocument) { m_pDocument = pDocument; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;  // deletes the view
    // Joins the document of the creation context (a CCreateContext in lpCreateParams).
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0);
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    CDocument* m_pDocument;

    // The extended style PreCreateWindow last produced (the creation record is not kept).
    DWORD m_dwLastExStyle = 0;
};

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();
    ~CScrollView() override;

    // MM_TEXT: records the total size and makes it the Cocoa view's frame (at the origin),
    // marked for redrawing. Other map modes only warn. The page and line sizes are not used.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const;
    CPoint GetScrollPosition() const;  // always (0, 0)
    // Shows the map from that point (from the top-left) in the enclosing scroll view, within its edges.
    void ScrollToPosition(POINT pt);

    BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE) override;
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0) override;
    void OnDraw(CDC* pDC) override = 0;
    void AssertValid() const override;

    static const SIZE sizeDefault;

protected:
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
};
