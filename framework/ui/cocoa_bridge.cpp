/*
 * Carries dialog traffic both ways: button actions and window closing reach a controller's virtual
 * handlers, and Win32-style messages become calls on Cocoa objects. SendMessage resolves the
 * handle and picks a helper by the message number alone; the helper then casts the object to the
 * class it needs. A controller keeps a plain pointer to its dialog, which attaching sets and the
 * dialog's end clears.
 */
#include "framework/ui/cocoa_bridge.h"

#include <cstdio>

#include "framework/ui/edit.h"
#include "framework/ui/wnd.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nstableview.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"

MFCWindowController::MFCWindowController(const std::string& windowNibName)
    : NSWindowController(windowNibName)
{
}

MFCWindowController::~MFCWindowController() = default;

void MFCWindowController::attachToMFC(CWnd* pDialog)
{
    m_pMFCDialog = pDialog;
}

void MFCWindowController::MFCDialogWillVanish(CWnd* pDialog)
{
    // A later attach may have replaced the dialog, and the end of the earlier one must not clear
    // the newer pointer.
    if (m_pMFCDialog == pDialog)
        m_pMFCDialog = nullptr;
}

void MFCWindowController::windowClosedByUser()
{
    // Asking a Cocoa window controller for its window can load it, so an unloaded one is treated
    // as having none.
    NSWindow* pWindow = isWindowLoaded() ? window() : nullptr;
    NSApplication* pApp = NSApp();
    if (pWindow == nullptr || !pApp->isRunningModalForWindow(pWindow)) {
        close();
        return;
    }
    // Success is judged by whether the modal run is still going, not by an answer from the
    // handler. If OnCancel ends the run, OnOK is not called; if both are the empty base versions,
    // both tests pass and the run stops with code 2.
    OnCancel(nullptr);
    if (pApp->isRunningModalForWindow(pWindow))
        OnOK(nullptr);
    if (pApp->isRunningModalForWindow(pWindow))
        pApp->stopModalWithCode(2);
}

void MFCWindowController::windowDidLoad()
{
    // The method is final, so a subclass cannot lose this hook; its own set-up runs afterwards in
    // MFCWindowDidLoad.
    if (NSWindow* pWindow = window())
        pWindow->setWindowManagerCloseHandler([this](NSWindow*) { windowClosedByUser(); });
    MFCWindowDidLoad();
}

bool MFCWindowController::respondsToSelector(const SEL& selector) const
{
    // These names must match the ones performSelector handles, or a button's action could be
    // reported as unsupported although it would run.
    return selector == "OnOK:" || selector == "OnCancel:" || selector == "OnApply:" ||
           NSWindowController::respondsToSelector(selector);
}

bool MFCWindowController::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "OnOK:")
        OnOK(sender);
    else if (selector == "OnCancel:")
        OnCancel(sender);
    else if (selector == "OnApply:")
        OnApply(sender);
    else
        return NSWindowController::performSelector(selector, sender);
    // True means that the selector was recognised, even when the handler is the empty base
    // version.
    return true;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    NSObject* pObject = MFC_ObjectFromHandle(hWnd);
    // The whole range is taken before the switch, so a list message without a case, such as
    // 0x0186, is logged by the list helper and never reaches a controller.
    if (message >= LB_FIRST_MESSAGE && message <= LB_LAST_MESSAGE)
        return ListBox_SendMessage(pObject, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT:
    case EM_GETLINECOUNT:
    case EM_LIMITTEXT:
        return TextEdit_SendMessage(pObject, message, wParam, lParam);
    case PSM_CHANGED:
    case PSM_QUERYSIBLINGS:
    case PSM_UNCHANGED:
        return PropSheet_SendMessage(pObject, message, wParam, lParam);
    default:
        return Generic_SendMessage(pObject, message, wParam, lParam);
    }
}

LRESULT ListBox_SendMessage(NSObject* pObject, UINT message, WPARAM wParam, LPARAM lParam)
{
    NSTableView* pTable = nsCast<NSTableView>(pObject);
    switch (message) {
    case LB_SETSEL:
        if (pTable != nullptr) {
            // wParam is the on/off flag and lParam the row. Selecting extends the selection, so
            // rows already selected stay selected.
            const NSInteger row = static_cast<NSInteger>(lParam);
            // A row outside the table would make Cocoa raise; nothing happens instead.
            if (row >= 0 && row < pTable->numberOfRows()) {
                if (wParam != 0)
                    pTable->selectRowByExtendingSelection(row, true);
                else
                    pTable->deselectRow(row);
            }
        }
        return 0;
    case LB_GETCOUNT:
        return NSMSG(pTable, numberOfRows());
    case LB_GETSELCOUNT:
        return NSMSG(pTable, numberOfSelectedRows());
    // lParam points to the caller's array of 32-bit integers and wParam is its capacity: with 5
    // rows selected and a capacity of 3, 3 are written. The answer is 0 in either case; the number
    // of selected rows comes from LB_GETSELCOUNT.
    case LB_GETSELITEMS: {
        int32_t* pItems = reinterpret_cast<int32_t*>(lParam);
        if (pTable == nullptr || pItems == nullptr)
            return 0;
        size_t nWritten = 0;
        for (NSInteger row : pTable->selectedRowIndexes()) {
            if (nWritten >= wParam)
                break;
            pItems[nWritten++] = static_cast<int32_t>(row);
        }
        return 0;
    }
    default:
        std::fprintf(stderr, "ListBox SendMessage unhandled, msg type: %d\n", static_cast<int>(message));
        return 0;
    }
}

LRESULT TextEdit_SendMessage(NSObject* pObject, UINT message, WPARAM, LPARAM lParam)
{
    NSTextView* pView = nsCast<NSTextView>(pObject);
    switch (message) {
    case EM_GETLINECOUNT: {
        if (pView == nullptr)
            return 0;
        return CountTextLines(pView->string());
    }
    case WM_SETTEXT: {
        // No text is the empty text.
        const char* lpszText = reinterpret_cast<const char*>(lParam);
        if (pView != nullptr)
            pView->setString(lpszText != nullptr ? lpszText : "");
        return 0;
    }
    // EM_LIMITTEXT ends here: it is answered with 0, sets no limit and leaves no log line.
    default:
        return 0;
    }
}

LRESULT PropSheet_SendMessage(NSObject* pObject, UINT message, WPARAM wParam, LPARAM lParam)
{
    MFCWindowController* pController = nsCast<MFCWindowController>(pObject);
    switch (message) {
    case PSM_CHANGED:
        return NSMSG(pController, OnChanged(wParam, lParam));
    case PSM_QUERYSIBLINGS:
        return NSMSG(pController, QuerySiblings(wParam, lParam));
    // Answered here without telling the controller; having its own case keeps it out of the log
    // below.
    case PSM_UNCHANGED:
        return 0;
    default:
        std::fprintf(stderr, "PropertySheet SendMessage unhandled, msg type: %d\n", static_cast<int>(message));
        return 0;
    }
}

LRESULT Generic_SendMessage(NSObject* pObject, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only a null target is logged. A controller gets the message through its virtual SendMessage,
    // whose base version answers 0.
    if (pObject == nullptr)
        std::fprintf(stderr, "Generic SendMessage unhandled, msg type: %d\n", static_cast<int>(message));
    MFCWindowController* pController = nsCast<MFCWindowController>(pObject);
    return NSMSG(pController, SendMessage(message, wParam, lParam));
}
