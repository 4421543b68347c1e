#pragma once
// COrv3EditApp: the editor's application object. It finds the program's own folder (where the
// default rules "orv3mod.qsx", the rules identity file and the "Art" folder lie), makes it the
// current folder, registers the single-document template of the scenario document, shows the
// about box and keeps the splash window until the first document window is up.
#include <memory>

#include "framework/core/afx_string.h"
#include "framework/ui/win_app.h"

class CSplashDlg;

class COrv3EditApp : public CWinApp
{
public:
    COrv3EditApp();
    ~COrv3EditApp() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnIdle(long lCount) override;
    int ExitInstance() override;

    void OnAppAbout();

    const CString& GetWorkingFolder() const { return m_strWorkingFolder; }
    // Makes the folder the current one (an empty folder is refused by a framework check).
    void SetWorkingFolder(const CString& strFolder);

    // The folder the program file lies in (the folder of /proc/self/exe), without a limit on
    // its length; empty when the system does not say. Tests may name another folder instead.
    static CString ProgramFolder();
    static void SetProgramFolderForTesting(const CString& strFolder);

    // The splash window: shown while the first document is made, closed once its window is up.
    void ShowSplash();
    void CloseSplash();
    bool IsSplashShown() const;

private:
    CString m_strWorkingFolder;
    std::unique_ptr<CSplashDlg> m_pSplash;
};

// The application object, or null before it is made.
COrv3EditApp* Orv3Edit_App();

// The start of the program once the application object exists: the framework's InitApplication,
// then InitInstance.
BOOL Orv3Edit_InitInstance();
// The document window's scenario document: the framework's New on the application, then the
// template's document; null when none could be made.
class COrv3EditDoc;
COrv3EditDoc* Orv3Edit_CreateDocument();

// The file the desktop hands the program (its one command-line argument) as an absolute path,
// read before the program's folder becomes the current one; empty without one.
CString Orv3Edit_FileArgument(int argc, char** argv);

// The version texts of the about box.
inline constexpr int kOrv3EditVersionMajor = 1;
inline constexpr int kOrv3EditVersionMinor = 32;
inline constexpr int kQsxFileVersionMajor = 3;
inline constexpr int kQsxFileVersionMinor = 8;
