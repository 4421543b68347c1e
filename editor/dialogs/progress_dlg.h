#pragma once
// CProgressDlg: the window that shows map generation advancing (window "Progress"). It is shown
// without a modal run: the generate command makes it (Create, ShowWindow), hands its bar to the
// world, which steps it as the generator goes, and destroys it when the map is built. A bar of n
// steps runs from 0 to 10 x n in steps of 10.
#include "framework/core/afx_string.h"
#include "framework/ui/dialog.h"
#include "framework/ui/progress.h"

class CProgressDlg : public CDialog
{
public:
    enum { IDD = 180 };
    static constexpr int IDC_PROGRESS_BAR = 1713;

    CProgressDlg();

    // The number of steps and the window title's string.
    void Init(int nSteps, UINT nCaptionID);
    BOOL OnInitDialog() override;
    int StepIt() { return m_ProgressBar.StepIt(); }

    // The bar the world steps (CWorld::SetProgressDlg).
    CProgressCtrl* GetProgressCtrl() { return &m_ProgressBar; }
    const CString& GetCaption() const { return m_strCaption; }
    int GetSteps() const { return m_nSteps; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CProgressCtrl m_ProgressBar;
    CString m_strCaption;
    int m_nSteps = 0;
};

// Registers the "Progress" window and its controller.
void RegisterProgressWindow();
