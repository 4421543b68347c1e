/*
 * Creates a frame's view and keeps the frame's side of the document/view bookkeeping. LoadFrame
 * packs the creation context into a record, which passes through OnCreate and OnCreateHelper to
 * OnCreateClient, where CreateView makes the view from the context's runtime class.
 * InitialUpdateFrame comes after that, once there is a document to count frames for. Window titles
 * and activation have no effect at this level.
 */
#include "framework/ui/frame_wnd.h"

#include "framework/core/diagnostics.h"
#include "framework/ui/document.h"
#include "framework/ui/view.h"
#include "framework/ui/win_app.h"

namespace {
const char kFrameModule[] = "CWnd.mm";
}  // namespace

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd()
    : m_nWindow(-1),
      m_hAccelTable(nullptr),
      m_nIDHelp(0),
      m_nIDTracking(0),
      m_nIDLastMessage(0),
      m_pViewActive(nullptr),
      m_bInRecalcLayout(FALSE)
{
    if (m_hWnd != nullptr)
        AfxAssertFailedLine(kFrameModule, 1354);
}

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT, DWORD, CWnd* pParentWnd, CCreateContext* pContext)
{
    CREATESTRUCT cs;
    cs.lpCreateParams = pContext;
    cs.hwndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    m_pParentWnd = pParentWnd;
    // The result is dropped, so a caller that needs to know whether a view was made has to look at
    // m_pCreatedView.
    OnCreate(&cs);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    return OnCreateHelper(lpcs, lpcs != nullptr ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr);
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext)) {
        TRACE("Failed to create client pane/view for frame.\n");
        return -1;
    }
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // A frame without a view class is valid: creation succeeds and m_pCreatedView stays as it was.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    CWnd* pWnd = CreateView(pContext, AFX_IDW_PANE_FIRST);
    if (pWnd == nullptr)
        return FALSE;
    m_pCreatedView = pWnd;
    // From here hwndParent carries the frame object's own address, not a window handle, so the
    // view's OnCreate must read it as a pointer. The record belongs to the caller, who sees the
    // change too.
    if (lpcs != nullptr)
        lpcs->hwndParent = reinterpret_cast<HWND>(this);
    if (CView* pView = dynamic_cast<CView*>(pWnd))
        pView->OnCreate(lpcs);
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr) {
        AfxAssertFailedLine(kFrameModule, 1801);
        return nullptr;
    }
    if (pContext->m_pNewViewClass == nullptr) {
        AfxAssertFailedLine(kFrameModule, 1802);
        return nullptr;
    }
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    if (pObject == nullptr) {
        TRACE("Warning: Dynamic create of view type %s failed.\n", pContext->m_pNewViewClass->m_lpszClassName);
        return nullptr;
    }
    CWnd* pView = dynamic_cast<CWnd*>(pObject);
    if (pView == nullptr) {
        AfxAssertFailedLine(kFrameModule, 1812);
        // The object is not a window and nothing else holds it yet, so it is freed here.
        delete pObject;
        return nullptr;
    }
    // A refused view deletes itself (PostNcDestroy) before Create answers.
    const RECT rectEmpty = {0, 0, 0, 0};
    if (!pView->Create(nullptr, nullptr, 0x50800000u, rectEmpty, this, nID, pContext)) {
        TRACE("Warning: could not create view for frame.\n");
        // No delete on this path, since the view has already freed itself and pView is dangling.
        return nullptr;
    }
    return pView;
}

BOOL CFrameWnd::IsFrameWnd() const
{
    return TRUE;
}

CView* CFrameWnd::GetActiveView() const
{
    // The check only reports; the pointer is returned either way.
    if (m_pViewActive != nullptr && !m_pViewActive->IsKindOf(RUNTIME_CLASS(CView)))
        AfxAssertFailedLine(kFrameModule, 1757);
    return m_pViewActive;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (bMakeVisible) {
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        // The application's start-up show command is used once, by the main window. If it holds 3,
        // the first call passes 3 to ActivateFrame and leaves -1, so later calls pass -1.
        if (pApp != nullptr && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int) {}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout)
        return;
}

BOOL CFrameWnd::NegotiateBorderSpace(UINT, LPRECT)
{
    return TRUE;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL)
{
    // Frames build no titles: the document's Cocoa window shows its own.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // The limit of 255 leaves room for the closing zero byte.
    char szText[256] = {};
    if (AfxLoadString(nID, szText, 255) != 0) {
        rMessage = szText;
        // Only the part before the first newline is the message: "Open a file\nOpen" has it at 11,
        // and Mid(0, 11) keeps "Open a file". When the string cannot be loaded, rMessage keeps its
        // old content.
        const int nNewline = rMessage.Find('\n');
        if (nNewline >= 0)
            rMessage = rMessage.Mid(0, nNewline);
    } else {
        TRACE("Warning: no message line prompt for ID 0x%04X.\n", nID);
    }
}

void CFrameWnd::AssertValid() const
{
    // Goes straight to CCmdTarget, so checks that CWnd may add are not run for a frame. Dump takes
    // the same route.
    CCmdTarget::AssertValid();
}

void CFrameWnd::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "m_hAccelTable = " << static_cast<const void*>(m_hAccelTable);
    dc << "\nm_nWindow = " << m_nWindow;
    dc << "\nm_nIDHelp = " << m_nIDHelp;
    dc << "\nm_nIDTracking = " << m_nIDTracking;
    dc << "\nm_nIDLastMessage = " << m_nIDLastMessage;
    if (m_pViewActive != nullptr)
        dc << "\nwith active view: " << static_cast<const CObject*>(m_pViewActive);
    else
        dc << "\nno active view";
    dc << "\n";
}
