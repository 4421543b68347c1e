#pragma once
// CWnd: the base of every window-like class. A CWnd is no native window but a record of Cocoa
// objects: the window controller that owns a dialog's window, the control the caller works on
// (the last GetDlgItem), the control a wrapper is attached to, the view a view draws into, and a
// radio-cell tag. The Win32-style calls keep their names and arguments and act on those objects;
// a missing object is never an error (the call does nothing and answers FALSE, 0 or NULL).
#include "framework/core/afx_string.h"
#include "framework/core/geometry.h"
#include "framework/core/object.h"
#include "framework/core/win_types.h"
#include "platform/cocoa/nsobject.h"

class CDataExchange;
class NSView;

#ifndef WS_CHILD
#define WS_CHILD 0x40000000u
#define WS_POPUP 0x80000000u
#endif
#ifndef SW_HIDE
#define SW_HIDE 0
#define SW_SHOW 5
#endif

// The creation record handed to PreCreateWindow.
struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HANDLE hInstance = nullptr;
    uintptr_t hMenu = 0;  // the child id
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

// Handles are Cocoa objects passed as HWND. These keep the one conversion in one place; the
// constant 1 that Create stores is no object and converts to nil.
inline HWND MFC_HandleFromObject(NSObject* pObject) { return static_cast<HWND>(pObject); }
NSObject* MFC_ObjectFromHandle(HWND hWnd);

// What GetSafeHwnd answers: the looked-up control together with the radio-cell tag that the
// lookup reported, so that a wrapper attached to it (`Attach(GetDlgItem(id)->GetSafeHwnd())`)
// knows which cell of a radio group it stands for. It converts to the control itself.
struct CWndHandle {
    NSObject* m_pObject = nullptr;
    int32_t m_nRadioTag = -1;

    operator NSObject*() const { return m_pObject; }
};

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    // Tells the controller that this dialog has gone and lets go of it; the controls and views
    // belong to Cocoa and the controllers.
    ~CWnd() override;
    // A window record is bound to its controller: it is never copied.
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();
    virtual BOOL DestroyWindow();
    virtual BOOL IsFrameWnd() const;
    virtual void DoDataExchange(CDataExchange* pDX);

    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, CWnd* pParentWnd, uintptr_t nIDorHMenu, LPVOID lpParam = nullptr);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    // Wrappers: the control the operations of the control classes act on.
    BOOL Attach(NSObject* pObject);
    BOOL Attach(const CWndHandle& handle);  // also takes the lookup's radio-cell tag
    NSObject* Detach();                     // answers NULL, not the old object
    NSObject* GetAttachedControl() const { return m_pAttachedCtrl; }

    // Makes the control of nID current and answers this same object (not a child window).
    CWnd* GetDlgItem(int nID);
    CWndHandle GetSafeHwnd() const;
    NSObject* GetCurrentControl() const { return m_pCurrentCtrl; }
    int32_t GetRadioTag() const { return m_nRadioTag; }

    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL ShowWindow(int nCmdShow);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // A save of the controls that only looks at the numbers typed into them: FALSE (with the
    // message shown and the focus in the field) when one of them is no whole number.
    // A sheet looks at each of its pages.
    virtual BOOL CheckTypedNumbers();

    CWnd* GetParent() const;
    CWnd* GetParentFrame() const;
    DWORD GetStyle() const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void Invalidate(BOOL bErase = TRUE);
    // A part of the window in its own coordinates (from the top); null for the whole.
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    BOOL IsWindowVisible() const { return TRUE; }
    CWnd* SetCapture() { return nullptr; }

    // The Cocoa scroll view calls the map view's own handlers; these stay empty.
    void OnLButtonDown(UINT, CPoint) {}
    void OnLButtonUp(UINT, CPoint) {}
    void OnMouseMove(UINT, CPoint) {}
    void OnHScroll(UINT, UINT, CWnd*) {}

    // The window controller (a dialog's, from the dialog table) and the view a view draws into.
    NSObject* GetWindowController() const { return m_pController; }
    void SetWindowController(NSObject* pController);
    NSView* GetView() const { return m_pView; }
    void SetView(NSView* pView) { m_pView = pView; }

    // Where GetClientRect finds the current document's map scroll view. The document layer sets
    // it; without one, GetClientRect leaves the rectangle alone.
    using ClientViewSource = NSView* (*)();
    static void SetClientViewSource(ClientViewSource pfnSource);

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    HWND m_hWnd;  // 0, the constant 1 after Create, or a property sheet's window controller

protected:
    NSObject* m_pCurrentCtrl;   // from the last GetDlgItem
    NSObject* m_pAttachedCtrl;  // from Attach
    NSObject* m_pController;    // retained while held, so a controller that lets itself go outlives its dialog
    int32_t m_nRadioTag;        // the last lookup's radio-cell tag, -1 for every other control
    CWnd* m_pParentWnd;
    NSView* m_pView;
};

// Always TRUE: handles are never checked against a window list.
BOOL IsWindow(HWND hWnd);
