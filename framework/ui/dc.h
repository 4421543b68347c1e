#pragma once
// The drawing context: Win32-style drawing into a Cocoa view. Callers draw with the origin at
// the top left, y growing downwards; the context flips y against the height of the view's frame.
// Lines collect in the selected pen and are stroked when the pen is deselected.
#include "framework/core/afx_string.h"
#include "framework/core/geometry.h"
#include "framework/core/object.h"
#include "framework/core/win_types.h"

class CDumpContext;
class CGdiObject;
class CFont;
class CPen;
class CWnd;
class NSView;

class CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    CDC();
    ~CDC() override;  // neither strokes a pen still selected nor touches the view
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    void* GetSafeHdc() const { return m_hDC; }
    // The view drawn into, or NULL while the context has none (NULL or the placeholder 1).
    NSView* GetView() const;

    BOOL CreateCompatibleDC(CDC*) { return TRUE; }
    virtual int SaveDC();
    virtual BOOL RestoreDC(int nSavedDC);
    virtual CGdiObject* SelectStockObject(int) { return nullptr; }
    // Makes pPen current and answers the pen selected before, stroking that one's lines first.
    CPen* SelectObject(CPen* pPen);
    virtual CFont* SelectObject(CFont* pFont);
    virtual COLORREF SetBkColor(COLORREF crColor);
    virtual COLORREF SetTextColor(COLORREF crColor);
    virtual int GetClipBox(tagRECT* lpRect) const;
    virtual BOOL PtVisible(int x, int y) const;
    virtual BOOL RectVisible(const tagRECT* lpRect) const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(tagPOINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(tagPOINT point) { return LineTo(point.x, point.y); }
    int DrawText(const CString& str, tagRECT* lpRect, UINT nFormat);
    CSize GetTextExtent(const CString&) const { return CSize(0, 14); }
    int SelectClipRgn(void*) { return -1; }

    void Dump(CDumpContext& dc) const override;

    void* m_hDC;
    void* m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;
    tagRECT m_rcClip{};

protected:
    // The height that flips y, read from the view's frame at each call.
    double ViewHeight() const;

    CPen* m_pSelectedPen = nullptr;
    tagRECT m_rcUnused{};
    DWORD m_dwUnused = 0;
};

// A context for the map view of the current document (the placeholder when there is none).
class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
    void Dump(CDumpContext& dc) const override;

    void* m_hWnd = nullptr;
};

// Where CClientDC finds the view of the current document; set by the document shell.
void AfxSetClientDCViewProvider(NSView* (*provider)());

// Asks the application for the busy cursor for its lifetime (there is none here).
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
