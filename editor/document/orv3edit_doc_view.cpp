// The document's map view: its making and the document window's events passed on to it.
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"

void COrv3EditDoc::MakeView()
{
    m_pView = new COrv3EditView;
    m_pView->SetDocument(this);
}

void COrv3EditDoc::DeleteView()
{
    // Detached first: a view that leaves its document tells it, and a document left with no
    // views would close itself, in the middle of its own destruction.
    if (m_pView)
        m_pView->SetDocument(nullptr);
    delete m_pView;
    m_pView = nullptr;
}

void COrv3EditDoc::InitViews()
{
    // The world is the view's for good; the art is loaded once per document.
    if (m_pView)
        m_pView->InitView(&m_World);
}

void COrv3EditDoc::ResetViews()
{
    // A new or opened map can be of another size: the frame first, then the view goes home.
    if (!m_pView)
        return;
    m_pView->SyncWithDocument();
    m_pView->ResetView();
}

void COrv3EditDoc::SyncViews()
{
    if (m_pView)
        m_pView->SyncWithDocument();
}

void COrv3EditDoc::Mac_DoLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pView)
        m_pView->OnLButtonDown(nFlags, point);
}

void COrv3EditDoc::Mac_DoLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pView)
        m_pView->OnLButtonUp(nFlags, point);
}

void COrv3EditDoc::Mac_DoMouseMove(UINT nFlags, CPoint point)
{
    if (m_pView)
        m_pView->OnMouseMove(nFlags, point);
}

void COrv3EditDoc::Mac_DoContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_pView)
        m_pView->OnContextMenu(pWnd, point);
}

HMENU COrv3EditDoc::Mac_GetContextMenu() const
{
    return m_pView ? m_pView->GetContextMenu() : nullptr;
}

void COrv3EditDoc::Mac_DoDrawRect(CDC* pDC)
{
    if (m_pView)
        m_pView->OnDraw(pDC);
}
