/*
 * Registers one application object as both the current application and the main thread, and routes
 * its file commands to the document manager it owns. The constructor sets both pointers; the
 * CWinApp destructor clears the first and the CWinThread destructor, running after it, the second,
 * provided they still name the dying object. The manager comes from InitApplication, which adopts
 * a statically made one, or from the first AddDocTemplate. Until then the forwarding calls give
 * empty answers, some after an assertion report. The loop operations return fixed values and pump
 * nothing.
 */
#include "framework/ui/win_app.h"

#include <cstdio>
#include <cstdlib>

#include "framework/core/diagnostics.h"
#include "framework/ui/doc_manager.h"
#include "framework/ui/document_shell.h"
#include "framework/ui/wnd.h"

namespace {
const char kAppModule[] = "CWinApp.cpp";

// Constant-initialised: the application's constructor may run before this file's dynamic
// initialisation.
constinit CWinThread* afxMainThread = nullptr;
}  // namespace

// ---------------------------------------------------------------------------------------------
// CWinThread

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() = default;

CWinThread::~CWinThread()
{
    // A thread object that was never registered, or has since been replaced, must not clear the
    // pointer of the one that is.
    if (afxMainThread == this)
        afxMainThread = nullptr;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    fprintf(stderr, "CWinThread::Run unimplemented\n");
    return 0;
}

BOOL CWinThread::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    return TRUE;
}

BOOL CWinThread::OnIdle(long)
{
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG*)
{
    return TRUE;
}

int CWinThread::ExitInstance()
{
    // CWinApp overrides this without calling it, so the check reports only when the application
    // object is sent to the base version explicitly.
    if (static_cast<CWinThread*>(AfxGetApp()) == this)
        AfxAssertFailedLine(kAppModule, 838);
    return m_nExitCode;
}

LRESULT CWinThread::ProcessWndProcException(CException*, const MSG* pMsg)
{
    const UINT kCreateMessage = 1;  // WM_CREATE: a failed creation answers -1
    return pMsg != nullptr && pMsg->message == kCreateMessage ? -1 : 0;
}

BOOL CWinThread::ProcessMessageFilter(int, MSG*)
{
    return FALSE;
}

CWnd* CWinThread::GetMainWnd()
{
    // The choice is made afresh at each call, so the answer follows later changes to either
    // member.
    return m_pActiveWnd != nullptr ? m_pActiveWnd : m_pMainWnd;
}

void CWinThread::Delete()
{
    // The object must come from new when the flag is set. After this call the caller must not
    // touch it.
    if (m_bAutoDelete)
        delete this;
}

void CWinThread::AssertValid() const
{
    CCmdTarget::AssertValid();
}

void CWinThread::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
}

CWinThread* AfxGetThread()
{
    return afxMainThread;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// CWinApp

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

CWinApp::CWinApp(LPCTSTR)
{
    // A second application object is reported, but if the report returns, the newer object still
    // takes over both pointers below.
    if (afxCurrentWinApp != nullptr)
        AfxAssertFailedLine(kAppModule, 23);
    afxCurrentWinApp = this;
    afxMainThread = this;
    m_nReservedSize = 512;
    // The client drawing contexts and client rectangles find the current document's view
    // through its Cocoa shell.
    MFC_InstallDocumentViewProviders();
}

CWinApp::~CWinApp()
{
    // The manager goes first, while afxCurrentWinApp still names this object.
    delete m_pDocManager;
    m_pDocManager = nullptr;
    // These strings are released with free, so whatever is stored in them must come from malloc or
    // strdup, not from new or a literal. A null pointer is fine here.
    free(m_pszAppName);
    free(m_pszRegistryKey);
    free(m_pszProfileName);
    free(m_pszHelpFilePath);
    free(m_pszExeName);
    // Nothing may reach an application object that has ended.
    if (afxCurrentWinApp == this)
        afxCurrentWinApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    fprintf(stderr, "CWinApp::Run unimplemented\n");
    return 0;
}

BOOL CWinApp::OnIdle(long)
{
    fprintf(stderr, "CWinApp::OnIdle unimplemented\n");
    return FALSE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

BOOL CWinApp::InitApplication()
{
    // The static manager has one owner afterwards at most: it becomes this object's, or is deleted
    // when a manager already exists. Clearing the static pointer keeps a second call from adopting
    // or deleting it again.
    if (CDocManager::pStaticDocManager != nullptr) {
        if (m_pDocManager == nullptr)
            m_pDocManager = CDocManager::pStaticDocManager;
        else
            delete CDocManager::pStaticDocManager;
        CDocManager::pStaticDocManager = nullptr;
    }
    // With a manager the null template carries the end of static registration to it; without one
    // the flag is cleared here directly.
    if (m_pDocManager != nullptr)
        m_pDocManager->AddDocTemplate(nullptr);
    else
        CDocManager::bStaticInit = FALSE;
    return TRUE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (m_pDocManager == nullptr)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager != nullptr ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    // The position is left as it was, so a loop that waits for it to become null must not start
    // without a manager.
    if (m_pDocManager == nullptr) {
        AfxAssertFailedLine(kAppModule, 462);
        return nullptr;
    }
    return m_pDocManager->GetNextDocTemplate(pos);
}

void CWinApp::OnFileNew()
{
    // New is silently ignored without a manager, whereas Open below reports the same state.
    if (m_pDocManager != nullptr)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager == nullptr) {
        AfxAssertFailedLine(kAppModule, 107);
        return;
    }
    m_pDocManager->OnFileOpen();
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    if (m_pDocManager == nullptr) {
        AfxAssertFailedLine(kAppModule, 116);
        return FALSE;
    }
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_pDocManager == nullptr) {
        AfxAssertFailedLine(kAppModule, 349);
        return nullptr;
    }
    return m_pDocManager->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified()
{
    // Without a manager there are no documents to save, so the answer lets the caller go on.
    return m_pDocManager != nullptr ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    // The path is only checked, not stored. Null is tested first so that the string check never
    // sees it and a bad path gives one report.
    if (lpszPathName == nullptr)
        AfxAssertFailedLine(kAppModule, 291);
    else if (!AfxIsValidString(lpszPathName))
        AfxAssertFailedLine(kAppModule, 292);
}

int CWinApp::DoMessageBox(LPCTSTR, UINT, UINT)
{
    fprintf(stderr, "CWinApp::DoMessageBox unimplemented\n");
    return 0;
}

void CWinApp::DoWaitCursor(int) {}

void CWinApp::LoadStdProfileSettings(UINT) {}

void CWinApp::AssertValid() const {}

void CWinApp::Dump(CDumpContext&) const {}
