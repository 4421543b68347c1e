#pragma once
// CAddRenameDlg: the name dialog of the rules pages' Add... and Rename... buttons (dialog id 168,
// window "AddRename"): a prompt, one entry and OK / Cancel. DoModal answers 1 for OK, 2 for
// Cancel; the entry then holds what the user typed, never more than the maximum set with it.
#include "framework/ui/dialog.h"

class CAddRenameDlg : public CDialog
{
public:
    static constexpr UINT IDD = 168;
    static constexpr int IDC_NEW_NAME_EDIT = 1523;
    static constexpr int IDC_NEW_NAME_LABEL = 1524;

    CAddRenameDlg();

    void SetDialogCaption(const char* pszCaption);
    void SetLabelText(const char* pszLabel);
    // The entry's text and the most characters it may hold (at least 1).
    void SetEditBoxText(const char* pszText, int nMaxChars);
    CString& GetEditBoxText() { return m_strEntry; }
    int GetMaxChars() const { return m_nMaxChars; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strEntry;
    CString m_strLabel;
    CString m_strCaption;
    int m_nMaxChars = 256;
};
