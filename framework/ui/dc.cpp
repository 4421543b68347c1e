/*
 * Gives Win32-style drawing calls a Cocoa view to work on, with m_hDC holding the view, a
 * placeholder or null. Lines gather in the selected pen's path and are stroked when the next pen
 * selection takes that pen out. Win32 y runs downwards and Cocoa y upwards, so points are flipped
 * with the view's height. Several other calls only check the handle and return a fixed answer.
 */
#include "framework/ui/dc.h"

#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "framework/ui/gdi.h"
#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)

namespace
{
// The value a context holds until its maker stores a view.
void* const kPlaceholderDC = reinterpret_cast<void*>(uintptr_t(1));

// One provider serves all client contexts; the window passed to the constructor does not affect
// which view is used.
NSView* (*gClientDCViewProvider)() = nullptr;
}  // namespace

CDC::CDC() : m_hDC(kPlaceholderDC) {}

CDC::~CDC() = default;

NSView* CDC::GetView() const
{
    // The placeholder is the address 1 and not an object, so it must be filtered out before the
    // cast.
    if (m_hDC == nullptr || m_hDC == kPlaceholderDC)
        return nullptr;
    // The view was stored as an NSObject pointer, so the void pointer has to go back through that
    // type first.
    return static_cast<NSView*>(static_cast<NSObject*>(m_hDC));
}

double CDC::ViewHeight() const
{
    NSView* view = GetView();
    return view ? view->frame().size.height : 0.0;
}

int CDC::SaveDC()
{
    ASSERT(m_hDC != nullptr);
    return 0;
}

BOOL CDC::RestoreDC(int)
{
    ASSERT(m_hDC != nullptr);
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    CPen* previous = m_pSelectedPen;
    // Stroking comes before the exchange because this is where the collected lines are drawn. A
    // caller therefore finishes by selecting the previous pen, or null, which also turns MoveTo
    // and LineTo into no-ops.
    if (previous)
        previous->Stroke();
    m_pSelectedPen = pPen;
    return previous;
}

CFont* CDC::SelectObject(CFont*)
{
    MacWarning("CDC::SelectObject(CFont* pFont) unimplemented");
    return nullptr;
}

COLORREF CDC::SetBkColor(COLORREF)
{
    ASSERT(m_hDC != nullptr);
    return 0xFFFFFFFF;
}

COLORREF CDC::SetTextColor(COLORREF)
{
    ASSERT(m_hDC != nullptr);
    return 0xFFFFFFFF;
}

int CDC::GetClipBox(tagRECT* lpRect) const
{
    ASSERT(m_hDC != nullptr);
    if (lpRect)
        *lpRect = m_rcClip;
    return 0;
}

BOOL CDC::PtVisible(int, int) const
{
    ASSERT(m_hDC != nullptr);
    return FALSE;
}

BOOL CDC::RectVisible(const tagRECT*) const
{
    ASSERT(m_hDC != nullptr);
    return FALSE;
}

CPoint CDC::MoveTo(int x, int y)
{
    ASSERT(m_hDC != nullptr);
    if (!m_pSelectedPen)
        return CPoint(0, 0);
    // In a view 100 high, y 30 becomes 70. Without a view the height counts as 0 and y becomes
    // -30.
    m_pSelectedPen->GetPath()->moveToPoint(NSMakePoint(x, ViewHeight() - y));
    return CPoint(0, 0);
}

BOOL CDC::LineTo(int x, int y)
{
    ASSERT(m_hDC != nullptr);
    if (!m_pSelectedPen)
        return FALSE;
    m_pSelectedPen->GetPath()->lineToPoint(NSMakePoint(x, ViewHeight() - y));
    return TRUE;
}

int CDC::DrawText(const CString& str, tagRECT* lpRect, UINT)
{
    if (!AFX_CHECK(lpRect != nullptr))
        return 0;
    // Text goes to whichever context is current, not to one derived from m_hDC, and nothing is
    // drawn when there is none. It is placed at the rectangle's bottom left: height 100 and bottom
    // 40 give y 60.
    if (NSGraphicsContext* context = NSGraphicsContext::currentContext())
        context->drawText(std::string(static_cast<const char*>(str), size_t(str.GetLength())),
                          NSMakePoint(lpRect->left, ViewHeight() - lpRect->bottom));
    return 0;
}

void CDC::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    // Handles are cut to their low 32 bits, so on a 64-bit system the output is not the full
    // address.
    dc << "m_hDC = " << UINT(reinterpret_cast<uintptr_t>(m_hDC)) << "\nm_hAttribDC = "
       << UINT(reinterpret_cast<uintptr_t>(m_hAttribDC)) << "\nm_bPrinting = " << int(m_bPrinting) << "\n";
}

CClientDC::CClientDC(CWnd*)
{
    // Without a provider or a view the placeholder stays, so the handle is still non-null when the
    // destructor checks it.
    if (gClientDCViewProvider)
        if (NSView* view = gClientDCViewProvider())
            m_hDC = static_cast<NSObject*>(view);
}

CClientDC::~CClientDC()
{
    ASSERT(m_hDC != nullptr);
}

void CClientDC::Dump(CDumpContext& dc) const
{
    CDC::Dump(dc);
    dc << "m_hWnd = " << UINT(reinterpret_cast<uintptr_t>(m_hWnd)) << "\n";
}

void AfxSetClientDCViewProvider(NSView* (*provider)())
{
    gClientDCViewProvider = provider;
}

// The application's wait-cursor calls do nothing (there is no busy cursor), so neither do these.
CWaitCursor::CWaitCursor() = default;

CWaitCursor::~CWaitCursor() = default;
