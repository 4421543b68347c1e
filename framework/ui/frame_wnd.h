#pragma once
// CFrameWnd: the frame a template makes for each new document. It owns no Cocoa window (the
// document's window comes from its Cocoa shell); it keeps the document/view bookkeeping: it
// creates a view of the template's view class, which joins the document's view list.
#include "framework/core/afx_string.h"
#include "framework/ui/wnd.h"

class CDocument;
class CView;

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif
#ifndef FWS_ADDTOTITLE
#define FWS_ADDTOTITLE 0x00008000u
#endif

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Fills a creation record with the context and the parent and runs OnCreate; TRUE whatever
    // that answers. The resource id and the style are not used.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = 0x00CF8000u, CWnd* pParentWnd = nullptr,
                           CCreateContext* pContext = nullptr);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame();
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual BOOL NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    BOOL IsFrameWnd() const override;
    int OnCreate(LPCREATESTRUCT lpcs);
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    CView* GetActiveView() const;
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    int m_nWindow;
    void* m_hAccelTable;
    UINT m_nIDHelp;
    UINT m_nIDTracking;
    UINT m_nIDLastMessage;
    CView* m_pViewActive;
    CString m_strTitle;
    BOOL m_bInRecalcLayout;

    // The view OnCreateClient made (NULL when it made none).
    CWnd* m_pCreatedView = nullptr;
};
