#pragma once
// The bridge between the framework and the window controllers: the protocol of messages the
// framework sends a dialog's controller, and the emulation of Win32 window messages on Cocoa
// objects (SendMessage with a Cocoa object as the handle).
#include "framework/core/win_types.h"
#include "platform/cocoa/nsobject.h"
#include "platform/cocoa/nswindowcontroller.h"

class CWnd;
class NSTabView;
class NSPopUpButton;

// Window messages the emulation knows.
#define WM_SETTEXT 0x000C
#define EM_GETLINECOUNT 0x00BA
#define EM_LIMITTEXT 0x00C5
#define LB_SETSEL 0x0185
#define LB_GETCOUNT 0x018B
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_FIRST_MESSAGE 0x0180
#define LB_LAST_MESSAGE 0x01B0
#define PSM_CHANGED 0x0468
#define PSM_QUERYSIBLINGS 0x046C
#define PSM_UNCHANGED 0x046D

// The window controller of a dialog or sheet, as the framework talks to it. Each message answers
// as a controller that does not implement it would (nothing, 0, nil); the controllers of the
// editor's dialogs override the messages of their kind, and NSWindowController_MFC gives the
// sheets' controllers its empty defaults.
class MFCWindowController : public NSWindowController
{
public:
    explicit MFCWindowController(const std::string& windowNibName);

    // Binding: the dialog or sheet object this controller serves (a later one replaces it).
    // Subclasses keep their dialog through this base (MFCDialog()), so that a dialog object that
    // ends is forgotten here and never left dangling.
    virtual void attachToMFC(CWnd* pDialog);
    virtual void detachFromMFC() {}
    CWnd* MFCDialog() const { return m_pMFCDialog; }
    // A dialog object that ends tells its controller, which forgets it when it is the one held.
    virtual void MFCDialogWillVanish(CWnd* pDialog);

    virtual void OnInitDialog() {}
    virtual void updateSpinners() {}
    virtual NSTabView* tab() { return nullptr; }
    virtual NSPopUpButton* tabSelect() { return nullptr; }
    virtual LRESULT OnChanged(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return 0; }

    // The buttons' actions ("OnOK:", "OnCancel:", "OnApply:" in window descriptions).
    virtual void OnOK(NSObject* sender) {}
    virtual void OnCancel(NSObject* sender) {}
    virtual void OnApply(NSObject* sender) {}
    // The window manager closed the window. A modal run is ended as the window's own buttons
    // would end it: with Cancel where the window has one, else with OK; a window with neither
    // ends its run with IDCANCEL so that the loop cannot be left running without a window.
    virtual void windowClosedByUser();

    bool respondsToSelector(const SEL& selector) const override;
    // The window's close box reaches windowClosedByUser; subclasses use MFCWindowDidLoad.
    void windowDidLoad() final;
    virtual void MFCWindowDidLoad() {}

    bool performSelector(const SEL& selector, NSObject* sender) override;
    const char* className() const override { return "MFCWindowController"; }

protected:
    ~MFCWindowController() override;

    CWnd* m_pMFCDialog = nullptr;  // "MFC_dialog"
};

// The Win32 message emulation. The handle is a Cocoa object (or nil); results are pointer-sized
// because lParam and results carry pointers.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBox_SendMessage(NSObject* pTable, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TextEdit_SendMessage(NSObject* pTextView, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT PropSheet_SendMessage(NSObject* pController, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT Generic_SendMessage(NSObject* pTarget, UINT message, WPARAM wParam, LPARAM lParam);
