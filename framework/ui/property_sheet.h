#pragma once
// CPropertySheet: a dialog whose pages are the items of its controller's tab view. The window is
// loaded when the sheet is made, so every page's controls exist from then on; the controller
// stores itself as the sheet's m_hWnd while attached, so messages sent to the sheet reach it.
#include "framework/core/ptr_array.h"
#include "framework/ui/dialog.h"

class CPropertyPage;
class MFCWindowController;

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;  // the pages are not deleted

    // A page's sibling query (a message id and its data); the base answers 0: nobody answered.
    virtual LRESULT QuerySiblings(UINT nMessage, LPARAM lParam);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(int nPage);  // removes the tab only; the page array keeps the page
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    // The page switch itself: the old page's OnKillActive (not on the first activation), the new
    // page's OnSetActive, then the controller's updateSpinners. Answers the new page's OnSetActive.
    BOOL SetActivePage_MFC(int nPage);
    // The switch, then the tab view (and the pane pop-up, when the window has one) follows.
    BOOL SetActivePage(int nPage);
    // The shown page first, then the others; a page that refuses a number is brought up.
    BOOL CheckTypedNumbers() override;

    // Set by the controller when it attaches: 1 when a pop-up beside the tab view lists the pages.
    void SetPopUpFlag(BOOL bPopUp) { m_bPopUp = bPopUp; }
    BOOL GetPopUpFlag() const { return m_bPopUp; }
    BOOL IsFirstActivation() const { return m_bFirstActivation; }

    CPtrArray m_pages;
    CString m_strCaption;

protected:
    MFCWindowController* Controller() const;

    BOOL m_bPopUp;
    BOOL m_bFirstActivation;
};
