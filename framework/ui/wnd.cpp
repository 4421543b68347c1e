/*
 * Carries Win32-style window calls over to Cocoa objects held by each CWnd. GetDlgItem makes a
 * control current, and SetWindowText, EnableWindow and GetSafeHwnd then work on it; Attach fills a
 * separate slot, which GetWindowText reads. Showing, centring and closing go through the retained
 * window controller, which is told before the dialog lets go of it. UpdateData and
 * CheckTypedNumbers both run the virtual DoDataExchange and differ in the flags of the exchange
 * object. The client view source is the one piece of state shared by all windows.
 */
#include "framework/ui/wnd.h"

#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {
// Check lines keep the module name and numbers under which they have always been reported.
const char kWndModule[] = "CWnd";

// The line number passed in is the only thing that tells the calling operations apart in a report.
void CheckWindow(HWND hWnd, int nLine)
{
    if (!IsWindow(hWnd))
        AfxAssertFailedLine(kWndModule, nLine);
}

// Answers a reference, so the setter and GetClientRect share one pointer. It is null until a
// source is installed.
CWnd::ClientViewSource& ClientViewSourceSlot()
{
    static CWnd::ClientViewSource source = nullptr;
    return source;
}
}  // namespace

NSObject* MFC_ObjectFromHandle(HWND hWnd)
{
    // The constant 1 of a created frame or view stands for a window but is no Cocoa object.
    if (reinterpret_cast<uintptr_t>(hWnd) <= 1)
        return nullptr;
    return static_cast<NSObject*>(hWnd);
}

BOOL IsWindow(HWND)
{
    return TRUE;
}

CWnd::CWnd()
    : m_hWnd(nullptr),
      m_pCurrentCtrl(nullptr),
      m_pAttachedCtrl(nullptr),
      m_pController(nullptr),
      m_nRadioTag(-1),
      m_pParentWnd(nullptr),
      m_pView(nullptr)
{
}

CWnd::~CWnd()
{
    // A long-lived controller must not keep pointing at a dialog object that has ended.
    if (MFCWindowController* pController = nsCast<MFCWindowController>(m_pController))
        pController->MFCDialogWillVanish(this);
    // The release comes after the notice above, since it may drop the last reference and end the
    // controller.
    NSRelease(m_pController);
    m_pController = nullptr;
}

void CWnd::SetWindowController(NSObject* pController)
{
    // Without this return, setting the same controller again would tell it that its dialog is
    // vanishing while the two stay bound.
    if (pController == m_pController)
        return;
    if (MFCWindowController* pOld = nsCast<MFCWindowController>(m_pController))
        pOld->MFCDialogWillVanish(this);
    NSAssignRetained(m_pController, pController);
}

void CWnd::SetClientViewSource(ClientViewSource pfnSource)
{
    ClientViewSourceSlot() = pfnSource;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // Both checks only report; if the report returns, creation goes on with the arguments given.
    if (pParentWnd == nullptr)
        AfxAssertFailedLine(kWndModule, 1064);
    if (dwStyle & WS_POPUP)
        AfxAssertFailedLine(kWndModule, 1065);
    // The rectangle's edges become a position and a size: left 10, top 20, right 110, bottom 70
    // gives x 10, y 20, width 100, height 50.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, CWnd* pParentWnd, uintptr_t nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = reinterpret_cast<HANDLE>(1);
    cs.lpCreateParams = lpParam;
    // Only the answer of PreCreateWindow counts; changes it makes to cs are not read back. On
    // refusal the handle and parent stay as they were, and nothing touches a member after
    // PostNcDestroy, so an override may delete the object there.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // The handle is a marker for a created window, so it must pass through MFC_ObjectFromHandle
    // before being used as an object.
    m_hWnd = reinterpret_cast<HWND>(1);
    m_pParentWnd = pParentWnd;
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::PostNcDestroy() {}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return 0;
}

BOOL CWnd::DestroyWindow()
{
    NSWindowController* pController = nsCast<NSWindowController>(m_pController);
    if (pController == nullptr)
        return FALSE;
    // Only the Cocoa window is closed. This object, its handle and its hold on the controller
    // remain until the destructor or SetWindowController.
    pController->close();
    return TRUE;
}

BOOL CWnd::IsFrameWnd() const
{
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::Attach(NSObject* pObject)
{
    // The control is not retained, and the radio-cell tag keeps its earlier value; the overload
    // below takes both.
    m_pAttachedCtrl = pObject;
    return TRUE;
}

BOOL CWnd::Attach(const CWndHandle& handle)
{
    // A CWndHandle argument matches this overload exactly, so its conversion to NSObject* does not
    // lead to the other one and lose the tag.
    m_pAttachedCtrl = handle.m_pObject;
    m_nRadioTag = handle.m_nRadioTag;
    return TRUE;
}

NSObject* CWnd::Detach()
{
    m_pAttachedCtrl = nullptr;
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int nID)
{
    // Each lookup replaces the control and tag of the one before. Since the result is this same
    // object, two results kept side by side both mean the later control.
    m_pCurrentCtrl = MFC_GetResource(nID, &m_nRadioTag);
    return this;
}

CWndHandle CWnd::GetSafeHwnd() const
{
    return CWndHandle{m_pCurrentCtrl, m_nRadioTag};
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    const std::string text = lpszString != nullptr ? lpszString : "";
    // The order matters: a text field is also an NSView, so testing for the view first would set a
    // title instead of the field's text.
    if (NSTextField* pField = nsCast<NSTextField>(m_pCurrentCtrl))
        pField->setStringValue(text);
    else if (NSView* pView = nsCast<NSView>(m_pCurrentCtrl))
        pView->setTitle(text);
    else if (NSWindow* pWindow = nsCast<NSWindow>(m_pCurrentCtrl))
        pWindow->setTitle(text);
}

void CWnd::GetWindowText(CString& rString) const
{
    // This reads the attached control, not the one from GetDlgItem. For anything but a pop-up
    // button with a selection, rString keeps its earlier contents.
    NSPopUpButton* pPopUp = nsCast<NSPopUpButton>(m_pAttachedCtrl);
    if (pPopUp == nullptr || pPopUp->indexOfSelectedItem() < 0)
        return;
    rString = pPopUp->titleOfSelectedItem().c_str();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    // A group box is no control: its contents keep their own enabled states. A text view is
    // none either, but a disabled one must take no typing: it stops being editable.
    if (NSTextView* pText = nsCast<NSTextView>(m_pCurrentCtrl)) {
        pText->setEditable(bEnable != 0);
        return TRUE;
    }
    NSControl* pControl = nsCast<NSControl>(m_pCurrentCtrl);
    // The answer tells whether there was something to enable or disable, not the previous state as
    // in Win32.
    if (pControl == nullptr)
        return FALSE;
    pControl->setEnabled(bEnable != 0);
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_pController == nullptr)
        return FALSE;
    NSWindowController* pController = nsCast<NSWindowController>(m_pController);
    // A controller of another class answers TRUE with nothing done; the path that really shows or
    // closes a window ends in FALSE.
    if (pController == nullptr)
        return TRUE;
    if (nCmdShow == SW_SHOW) {
        // Asking for the window first makes Cocoa load it, so that OnInitDialog finds its
        // controls, and the user sees it only once they are filled. Each SW_SHOW runs OnInitDialog
        // again.
        pController->window();
        if (MFCWindowController* pMFC = nsCast<MFCWindowController>(pController))
            pMFC->OnInitDialog();
        pController->showWindow(pController);
    } else if (nCmdShow == SW_HIDE) {
        pController->close();
    }
    return FALSE;
}

void CWnd::CenterWindow(CWnd*)
{
    if (NSWindowController* pController = nsCast<NSWindowController>(m_pController))
        if (NSWindow* pWindow = pController->window())
            pWindow->center();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CheckWindow(m_hWnd, 1098);
    // TRUE carries the controls into the members and FALSE the members into the controls. An
    // exchange that was stopped gives FALSE.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Stopped();
}

BOOL CWnd::CheckTypedNumbers()
{
    if (!IsWindow(m_hWnd))
        return TRUE;
    CDataExchange dx(this, TRUE);
    // Must be set before the exchange runs, or the pass would be an ordinary save.
    dx.m_bCheckOnly = TRUE;
    DoDataExchange(&dx);
    return !dx.Stopped();
}

CWnd* CWnd::GetParent() const
{
    CheckWindow(m_hWnd, 51);
    return m_pParentWnd;
}

CWnd* CWnd::GetParentFrame() const
{
    // Without a current control the search is not made at all, even when a parent frame exists.
    if (m_pCurrentCtrl == nullptr)
        return nullptr;
    // The walk starts at the parent, so a frame never finds itself, and it ends at the first
    // window with no parent.
    for (CWnd* pWnd = GetParent(); pWnd != nullptr; pWnd = pWnd->GetParent())
        if (pWnd->IsFrameWnd())
            return pWnd;
    return nullptr;
}

DWORD CWnd::GetStyle() const
{
    CheckWindow(m_hWnd, 1298);
    return 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    CheckWindow(m_hWnd, 1316);
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::ScreenToClient(LPPOINT) const
{
    CheckWindow(m_hWnd, 1321);
}

void CWnd::ScreenToClient(LPRECT) const
{
    CheckWindow(m_hWnd, 1321);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ClientViewSource pfnSource = ClientViewSourceSlot();
    NSView* pView = pfnSource != nullptr ? pfnSource() : nullptr;
    if (pView == nullptr || lpRect == nullptr)
        return;
    const NSRect frame = pView->frame();
    // Single precision, truncated toward zero, as the view's frame has always been read.
    const float x = static_cast<float>(frame.origin.x);
    const float y = static_cast<float>(frame.origin.y);
    lpRect->left = static_cast<int>(x);
    lpRect->top = static_cast<int>(y);
    // The right edge builds on the truncated left one: x 10.6 and width 100.7 give left 10 and
    // right 110, not the 111 that the untruncated sum would give. The bottom edge works alike.
    lpRect->right = static_cast<int>(static_cast<float>(lpRect->left) + static_cast<float>(frame.size.width));
    lpRect->bottom = static_cast<int>(static_cast<float>(lpRect->top) + static_cast<float>(frame.size.height));
}

void CWnd::Invalidate(BOOL)
{
    if (m_pView != nullptr)
        m_pView->setNeedsDisplay(true);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL)
{
    if (m_pView == nullptr)
        return;
    if (lpRect == nullptr)
        return m_pView->setNeedsDisplay(true);
    // The view counts from the bottom of its bounds.
    const NSRect bounds = m_pView->bounds();
    // The rectangle's bottom edge becomes the lower edge in the view. With bounds at 0,0 and
    // height 400, a rectangle from top 10 to bottom 60 starts at 400 - 60 = 340 and is 50 high.
    const CGFloat bottom = bounds.origin.y + bounds.size.height - lpRect->bottom;
    m_pView->setNeedsDisplayInRect(NSMakeRect(bounds.origin.x + lpRect->left, bottom, lpRect->right - lpRect->left,
                                              lpRect->bottom - lpRect->top));
}

void CWnd::AssertValid() const
{
    CCmdTarget::AssertValid();
}

void CWnd::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
}
