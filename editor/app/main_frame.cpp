#include "editor/app/main_frame.h"

#include <vector>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace
{
std::vector<CMainFrame*>& Frames()
{
    static std::vector<CMainFrame*> frames;
    return frames;
}
}  // namespace

CMainFrame::CMainFrame()
{
    Frames().push_back(this);
}

CMainFrame::~CMainFrame()
{
    std::erase(Frames(), this);
}

void CMainFrame::DeleteAll()
{
    while (!Frames().empty())
        delete Frames().back();
}

int CMainFrame::Count()
{
    return int(Frames().size());
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = kMainFrameStyle;
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // A view made here would be a second map view loading the art again; the document's own
    // view is the one the window shows.
    return TRUE;
}
