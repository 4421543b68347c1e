#pragma once
// CMainFrame: the frame of the scenario document's template. The document window itself is the
// Cocoa document's (DocumentWindow); the frame keeps the framework's document bookkeeping. It makes no
// view of its own: the document makes and owns its one map view, which the document window binds
// to its scroll view.
#include "framework/ui/frame_wnd.h"

// The frame's style: overlapped with caption, system menu, sizing frame, minimise and maximise
// boxes, maximised, the document's name in the title.
inline constexpr LONG kMainFrameStyle = 0x01CF8000;

class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // A frame has no window to end it: the application deletes every frame made in the run when
    // it ends (one a document, and the application's main window points at the first).
    static void DeleteAll();
    static int Count();
};
