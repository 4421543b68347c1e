#include "editor/app/orv3edit_app.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/app/main_frame.h"
#include "editor/dialogs/about_dlg.h"
#include "editor/dialogs/splash_dlg.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/undo_run_folder.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "framework/ui/doc_template.h"
#include "framework/ui/document_shell.h"

namespace
{
constexpr UINT kIdrDocTemplate = 128;

// The scenario document as the template makes it. The document class carries no run-time
// record of its own; the template only needs to make one.
CObject* CreateScenarioDocument()
{
    return new COrv3EditDoc;
}
constinit CRuntimeClass gScenarioDocumentClass = {
    "COrv3EditDoc", static_cast<int>(sizeof(COrv3EditDoc)), 0xFFFF, &CreateScenarioDocument,
    RUNTIME_CLASS(CDocument), nullptr};

CString& ProgramFolderOverride()
{
    static CString s;
    return s;
}

// The window messages that close the splash: non-client and client button presses and key presses.
bool ClosesSplash(UINT message)
{
    switch (message)
    {
    case 0x00A1:  // non-client left button down
    case 0x00A4:  // non-client right button down
    case 0x00A7:  // non-client middle button down
    case 0x0100:  // key down
    case 0x0104:  // system key down
    case 0x0201:  // left button down
    case 0x0204:  // right button down
    case 0x0207:  // middle button down
        return true;
    default:
        return false;
    }
}
}  // namespace

COrv3EditApp::COrv3EditApp() = default;

COrv3EditApp::~COrv3EditApp()
{
    m_pSplash.reset();
    m_pMainWnd = nullptr;
    CMainFrame::DeleteAll();
}

CString COrv3EditApp::ProgramFolder()
{
    if (!ProgramFolderOverride().IsEmpty())
        return ProgramFolderOverride();
    // The link's target may be of any length: grow the buffer until it holds all of it.
    std::vector<char> buffer(256);
    for (;;)
    {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return CString();
        if (static_cast<size_t>(n) < buffer.size())
        {
            std::string path(buffer.data(), static_cast<size_t>(n));
            const size_t slash = path.rfind('/');
            if (slash == std::string::npos)
                return CString();
            return CString(slash == 0 ? "/" : path.substr(0, slash).c_str());
        }
        if (buffer.size() >= (1u << 20))
            return CString();
        buffer.resize(buffer.size() * 2);
    }
}

void COrv3EditApp::SetProgramFolderForTesting(const CString& strFolder)
{
    ProgramFolderOverride() = strFolder;
}

BOOL COrv3EditApp::InitInstance()
{
    CString strFolder = ProgramFolder();
    if (strFolder.IsEmpty())
        GetCurrentDirectory(strFolder);
    SetWorkingFolder(strFolder);
    // Runs that crashed or were killed left their snapshots behind; nobody else will remove them.
    UndoRunFolder::RemoveFoldersOfEndedRuns(UndoRunFolder::Base());
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(kIdrDocTemplate, &gScenarioDocumentClass, RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(COrv3EditView)));
    MFC_InstallDocumentViewProviders();
    return TRUE;
}

int COrv3EditApp::ExitInstance()
{
    CloseSplash();
    m_pMainWnd = nullptr;
    CMainFrame::DeleteAll();
    return CWinApp::ExitInstance();
}

BOOL COrv3EditApp::OnIdle(long lCount)
{
    const BOOL bMore = CWinApp::OnIdle(lCount);
    return IsSplashShown() ? TRUE : bMore;
}

BOOL COrv3EditApp::PreTranslateMessage(MSG* pMsg)
{
    const BOOL bResult = CWinApp::PreTranslateMessage(pMsg);
    if (pMsg != nullptr && IsSplashShown() && ClosesSplash(pMsg->message))
        CloseSplash();
    return bResult;
}

void COrv3EditApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.SetAppVersion(kOrv3EditVersionMajor, kOrv3EditVersionMinor);
    dlg.SetDocVersion(kQsxFileVersionMajor, kQsxFileVersionMinor);
    dlg.DoModal();
}

void COrv3EditApp::SetWorkingFolder(const CString& strFolder)
{
    if (!AFX_CHECK(!strFolder.IsEmpty()))
        return;
    m_strWorkingFolder = strFolder;
    if (!SetCurrentDirectory(strFolder))
        TRACE("The working folder %s cannot be made the current folder.\n", static_cast<LPCTSTR>(strFolder));
}

void COrv3EditApp::ShowSplash()
{
    if (m_pSplash)
        return;
    m_pSplash = std::make_unique<CSplashDlg>();
    if (!m_pSplash->Show())
        m_pSplash.reset();
}

void COrv3EditApp::CloseSplash()
{
    if (!m_pSplash)
        return;
    m_pSplash->DestroyWindow();
    m_pSplash.reset();
}

bool COrv3EditApp::IsSplashShown() const
{
    return m_pSplash && m_pSplash->IsShown();
}

COrv3EditApp* Orv3Edit_App()
{
    return dynamic_cast<COrv3EditApp*>(AfxGetApp());
}

BOOL Orv3Edit_InitInstance()
{
    COrv3EditApp* pApp = Orv3Edit_App();
    if (!AFX_CHECK(pApp != nullptr))
        return FALSE;
    pApp->InitApplication();
    return pApp->InitInstance();
}

COrv3EditDoc* Orv3Edit_CreateDocument()
{
    return dynamic_cast<COrv3EditDoc*>(MFC_CreateDocument());
}

CString Orv3Edit_FileArgument(int argc, char** argv)
{
    if (argc < 2 || argv == nullptr || argv[1] == nullptr || argv[1][0] == '\0')
        return CString();
    const std::string arg = argv[1];
    if (arg[0] == '/')
        return CString(arg.c_str());
    // The folder the program was started in (the framework's current folder is the program's).
    std::error_code ec;
    std::string path = std::filesystem::current_path(ec).string();
    if (ec)
        return CString(arg.c_str());
    if (path.empty() || path.back() != '/')
        path += '/';
    return CString((path + arg).c_str());
}
