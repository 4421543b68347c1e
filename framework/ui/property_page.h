#pragma once
// CPropertyPage: one page of a property sheet. A page has no window or controller of its own;
// its controls are outlets of its sheet's controller, reached by control id.
#include "framework/ui/dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate = 0, UINT nIDCaption = 0);  // both ids are ignored
    ~CPropertyPage() override;

    virtual BOOL OnApply();        // the virtual OnOK; TRUE
    virtual void OnReset();        // the virtual OnCancel
    virtual BOOL OnSetActive();    // OnInitDialog, then loads the controls again unless skipped once
    virtual BOOL OnKillActive();   // saves the controls; TRUE
    virtual BOOL OnQueryCancel();  // TRUE

    void OnOK() override;      // saves the controls
    void OnCancel() override;  // nothing

    void CancelToClose();
    // Reports a change (TRUE) or its withdrawal (FALSE) to the sheet's controller.
    void SetModified(BOOL bChanged = TRUE);
    // A sibling query through the sheet's controller; the answer comes back unchanged.
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam);

    CPropertySheet* GetSheet() const { return m_pSheet; }

    DWORD m_psp[5];       // page-description words; the second is a flags word the framework never reads
    CString m_strCaption;
    BOOL m_bSkipOnce;     // the next OnSetActive clears it instead of loading the controls twice

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet;
};
