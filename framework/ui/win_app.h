#pragma once
// CWinThread and CWinApp: the application object. The program's one CWinApp is a static object;
// its constructor (which may run during the static initialisation of any translation unit)
// registers it as the application and the main thread. It owns the document manager and passes
// the file commands on to it. There is no message loop of the framework's own: the platform's
// event loop is the loop, so the loop operations are stubs that say so on standard error.
#include "framework/core/afx_string.h"
#include "framework/core/exceptions.h"
#include "framework/core/object.h"
#include "framework/core/ptr_list.h"

class CDocManager;
class CDocTemplate;
class CDocument;
class CWnd;
// A queued message, as the loop operations take it (nothing fills one: there is no queue).
struct tagMSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    LONG ptX = 0;
    LONG ptY = 0;
};
typedef tagMSG MSG;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    virtual BOOL InitInstance();                // FALSE
    virtual int Run();                          // a stub: 0
    virtual BOOL PreTranslateMessage(MSG* pMsg);  // FALSE
    virtual BOOL PumpMessage();                 // TRUE
    virtual BOOL OnIdle(long lCount);           // TRUE
    virtual BOOL IsIdleMessage(MSG* pMsg);      // TRUE
    virtual int ExitInstance();
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual BOOL ProcessMessageFilter(int code, MSG* lpMsg);  // FALSE
    // The active window when set, else the main window.
    virtual CWnd* GetMainWnd();
    // Frees the object when the auto-delete flag is set.
    virtual void Delete();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    CWnd* m_pMainWnd = nullptr;    // the first frame made; never cleared
    CWnd* m_pActiveWnd = nullptr;  // never set
    BOOL m_bAutoDelete = FALSE;
    int m_nExitCode = 0;
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;  // TRUE
    int Run() override;
    BOOL OnIdle(long lCount) override;
    int ExitInstance() override;   // 0

    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Adopts statically registered templates, if any, and ends the static-registration phase.
    virtual BOOL InitApplication();
    virtual BOOL SaveAllModified();
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void DoWaitCursor(int nCode);

    // Makes the document manager on first use.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // The File menu's New and Open.
    void OnFileNew();
    void OnFileOpen();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    int m_nCmdShow = 0;  // read and set to -1 by the main frame's first InitialUpdateFrame
    char* m_pszAppName = nullptr;
    char* m_pszRegistryKey = nullptr;
    char* m_pszProfileName = nullptr;
    char* m_pszHelpFilePath = nullptr;
    char* m_pszExeName = nullptr;
    CDocManager* m_pDocManager = nullptr;
    int m_nReservedSize = 0;
};

// The main thread: the application object from its constructor on (NULL before).
CWinThread* AfxGetThread();
// NULL without a thread object, else the thread's GetMainWnd.
CWnd* AfxGetMainWnd();
