#include "editor/app/main_frame.h"

#include <vector>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace
{
// Never destroyed: the application object that deletes the frames is itself a static, and the
// list must outlive it whatever the order of the program's end.
std::vector<CMainFrame*>& Frames()
{
    static auto* frames = new std::vector<CMainFrame*>;
    return *frames;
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
