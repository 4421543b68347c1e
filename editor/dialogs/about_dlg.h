#pragma once
// CAboutDlg: the about box (window "About"), with the program's version and the version of
// the scenario files it writes. It has only an OK button.
#include "framework/core/afx_string.h"
#include "framework/ui/dialog.h"

class CAboutDlg : public CDialog
{
public:
    enum { IDD = 100 };
    CAboutDlg();

    // "Orv3Edit Version %d.%02d" and "QSX File Version %d.%02d" of the string table.
    void SetAppVersion(int nMajor, int nMinor);
    void SetDocVersion(int nMajor, int nMinor);
    const CString& GetAppVersion() const { return m_strAppVersion; }
    const CString& GetDocVersion() const { return m_strDocVersion; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strDocVersion;
    CString m_strAppVersion;
};

// Registers the "About" window and its controller.
void RegisterAboutWindow();
