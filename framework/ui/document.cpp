/*
 * Keeps a document's path, title, modified flag and views, and runs its loading, saving and
 * closing. Save commands go through DoFileSave or DoSave to OnSaveDocument, which passes an
 * archive over a file from GetFile to Serialize and ends with ReleaseFile; OnOpenDocument does the
 * same for loading. Path and modified state are mirrored to the Cocoa shell in m_pCocoaDoc. View
 * changes end in OnChangedViewList, which renumbers the frames or closes the document when the
 * last view is gone. m_bDestroying keeps that close from running twice.
 */
#include "framework/ui/document.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/archive.h"
#include "framework/core/diagnostics.h"
#include "framework/core/framework_messages.h"
#include "framework/core/shims.h"
#include "framework/ui/doc_template.h"
#include "framework/ui/document_shell.h"
#include "framework/ui/frame_wnd.h"
#include "framework/ui/view.h"
#include "framework/ui/win_app.h"
#include "platform/cocoa/file_name_text.h"
#include "platform/cocoa/nsdocument.h"

namespace {
// Check lines keep the module name and numbers under which they have always been reported.
const char kDocModule[] = "CWnd.mm";

// Only reports; callers that cannot go on with a bad value test it again themselves.
void Check(bool bCondition, int nLine)
{
    if (!bCondition)
        AfxAssertFailedLine(kDocModule, nLine);
}

// A marker that is no real place in m_viewList. GetNextView turns it away before the list would
// follow it.
POSITION const kBeforeStartPosition = reinterpret_cast<POSITION>(-1);

// Takes what follows the last '\\', '/' or ':', so "C:\\docs\\plan.abc" gives "plan.abc". A path
// without separators comes back whole, and one ending in a separator gives an empty name.
CString FileNamePart(const char* lpszPath)
{
    const char* lpszName = lpszPath;
    for (const char* p = lpszPath; *p != '\0'; p++)
        if (*p == '\\' || *p == '/' || *p == ':')
            lpszName = p + 1;
    return CString(lpszName);
}

// lstat does not follow links, so a symbolic link counts as existing even when its target is gone.
bool PathExists(const char* lpszSystemPath)
{
    struct stat st;
    return lstat(lpszSystemPath, &st) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDocument

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument()
    : m_pDocTemplate(nullptr),
      m_viewList(10),
      m_bModified(FALSE),
      m_bAutoDelete(TRUE),
      m_bEmbedded(FALSE),
      m_pCocoaDoc(nullptr)
{
    Check(m_viewList.IsEmpty(), 103);
}

CDocument::~CDocument()
{
    // Set before the views and the template are let go, so that nothing they set off closes this
    // document again.
    m_bDestroying = TRUE;
    if (m_bModified)
        TRACE("Warning: destroying an unsaved document.\n");
    DisconnectViews();
    Check(m_viewList.IsEmpty(), 119);
    if (m_pDocTemplate != nullptr) {
        m_pDocTemplate->RemoveDocument(this);
        Check(m_pDocTemplate == nullptr, 123);
    }
    // A shell that still points here must not reach this document again.
    if (NSDocument_MFC* pShell = nsCast<NSDocument_MFC>(m_pCocoaDoc))
        pShell->frameworkDocumentWillVanish(this);
    m_pCocoaDoc = nullptr;
}

// Takes the name from the shell's file, not from m_strTitle. For "/docs/a:b.abc" the part passed
// on for display is "a:b.abc".
CString CDocument::GetTitle() const
{
    const std::string fileName = NSMSG(m_pCocoaDoc, fileName());
    // The shell's path component, as its window shows it: a ':' or '\\' is part of a name here.
    const size_t nSlash = fileName.rfind('/');
    const std::string name = nSlash == std::string::npos ? fileName : fileName.substr(nSlash + 1);
    return name.empty() ? CString("Untitled") : CString(NSTextFromFileName(name).c_str());
}

// The frames build their captions in UpdateFrameCounts, so the title has to be stored first.
void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

// Moves the document to another file: path, title, shell and, on request, the recent file list. An
// empty path is reported and does not reach the shell.
void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    CString strFullPath;
    if (lpszPathName != nullptr)
        AfxFullPath(strFullPath, lpszPathName);
    m_strPathName = strFullPath;
    Check(!m_strPathName.IsEmpty(), 661);
    m_bEmbedded = FALSE;
    SetTitle(NSTextFromFileName(std::string(FileNamePart(m_strPathName))).c_str());
    // The shell shows the file the framework now saves to.
    if (m_pCocoaDoc != nullptr && !m_strPathName.IsEmpty())
        m_pCocoaDoc->setFileName(static_cast<LPCTSTR>(m_strPathName));
    if (bAddToMRU && AfxGetApp() != nullptr)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

CDocTemplate* CDocument::GetDocTemplate() const
{
    return m_pDocTemplate;
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

// Both records of the state change together, so code should call this and not set m_bModified
// itself.
void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
    if (m_pCocoaDoc != nullptr)
        m_pCocoaDoc->updateChangeCount(bModified ? NSChangeDone : NSChangeCleared);
}

// The list entry and the view's back pointer are both set before OnChangedViewList, which already
// walks the list. A view must belong to no document when it is added.
void CDocument::AddView(CView* pView)
{
    if (!AFX_CHECK(pView != nullptr))
        return;
    Check(pView->m_pDocument == nullptr, 890);
    Check(m_viewList.Find(pView) == nullptr, 891);
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    Check(pView->m_pDocument == this, 894);
    OnChangedViewList();
}

// OnChangedViewList may delete this document when the last view leaves, so it has to stay the
// final step. Callers must not count on the document afterwards.
void CDocument::RemoveView(CView* pView)
{
    if (!AFX_CHECK(pView != nullptr))
        return;
    Check(pView->m_pDocument == this, 903);
    if (POSITION pos = m_viewList.Find(pView))
        m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    Check(rPosition != kBeforeStartPosition, 918);
    if (rPosition == nullptr || rPosition == kBeforeStartPosition)
        return nullptr;
    CView* pView = static_cast<CView*>(m_viewList.GetNext(rPosition));
    Check(pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CView)), 923);
    return pView;
}

// The sender is skipped because it shows its own change already; a null sender updates every view.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    Check(pSender == nullptr || !m_viewList.IsEmpty(), 930);
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr) {
        CView* pView = GetNextView(pos);
        if (pView != nullptr && pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

// Unlike RemoveView this does not call OnChangedViewList, so emptying the list neither closes the
// document nor touches the frames.
void CDocument::DisconnectViews()
{
    while (!m_viewList.IsEmpty()) {
        CView* pView = static_cast<CView*>(m_viewList.RemoveHead());
        Check(pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CView)), 135);
        if (pView != nullptr)
            pView->m_pDocument = nullptr;
    }
}

// Without m_bAutoDelete the document outlives its last view. After OnCloseDocument the object may
// be gone, hence the immediate return.
void CDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete && !m_bDestroying) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

// Numbers the frames that show this document, in view order, and refreshes their captions. Views
// that are not visible do not count. Example: views A and B in one frame and C in a second give
// the frames 1 and 2.
void CDocument::UpdateFrameCounts()
{
    auto frameOf = [](CView* pView) -> CFrameWnd* {
        if (pView == nullptr || !pView->IsWindowVisible())
            return nullptr;
        CWnd* pFrame = pView->GetParentFrame();
        return pFrame != nullptr ? static_cast<CFrameWnd*>(pFrame) : nullptr;
    };
    int nFrames = 0;
    // Marks each frame with -1 first, so that a frame holding several views gets one number: its
    // second view no longer finds -1.
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
        if (CFrameWnd* pFrame = frameOf(GetNextView(pos)))
            pFrame->m_nWindow = -1;
    pos = GetFirstViewPosition();
    while (pos != nullptr)
        if (CFrameWnd* pFrame = frameOf(GetNextView(pos)); pFrame != nullptr && pFrame->m_nWindow == -1)
            pFrame->m_nWindow = ++nFrames;
    // Matching against iFrame updates each frame's caption once, however many views it holds. A
    // lone frame gets 0 instead of 1, and CanCloseFrame relies on that.
    int iFrame = 1;
    pos = GetFirstViewPosition();
    while (pos != nullptr) {
        CFrameWnd* pFrame = frameOf(GetNextView(pos));
        if (pFrame != nullptr && pFrame->m_nWindow == iFrame) {
            if (nFrames == 1)
                pFrame->m_nWindow = 0;
            pFrame->OnUpdateFrameTitle(TRUE);
            iFrame++;
        }
    }
    Check(iFrame == nFrames + 1, 215);
}

// Hook for a derived class to drop its data. It runs before New, Open and closing, and a failed
// load calls it a second time, so it must cope with empty contents.
void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    if (IsModified())
        TRACE("Warning: OnNewDocument replaces an unsaved document.\n");
    DeleteContents();
    m_strPathName.Empty();
    // A renewed document has no file: its shell must not keep showing, and saving to, the old one.
    if (m_pCocoaDoc != nullptr)
        m_pCocoaDoc->setFileName(std::string());
    // Cleared last, so a change reported while the contents were deleted does not leave the new
    // document modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Nothing of the current document is touched until the file is open. A failure after that leaves
// it empty with the modified flag set, which CSingleDocTemplate::OpenDocumentFile uses to tell the
// two cases apart.
BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (IsModified())
        TRACE("Warning: OnOpenDocument replaces an unsaved document.\n");
    CFileException fe(CFileException::none, -1, nullptr);
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (pFile == nullptr) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while it loads
    // The archive is destroyed at return, after ReleaseFile has deleted pFile. bNoFlushOnDelete
    // keeps its destructor from flushing to that file when an exception skipped Close.
    CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
    loadArchive.m_pDocument = this;
    try {
        // A file of length 0 opens as an empty document; reading from it would raise an
        // end-of-file exception.
        if (pFile->GetLength() != 0)
            Serialize(loadArchive);
        loadArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        Check(e != nullptr, 501);
        ReleaseFile(pFile, TRUE);
        // Drops whatever part was read before the exception.
        DeleteContents();
        // Reporting can throw too. The inner catch keeps that from leaving this function before e
        // is deleted.
        try {
            ReportSaveLoadException(lpszPathName, e, FALSE, IDP_FAILED_TO_OPEN_DOC);
        } catch (CException* e2) {
            AfxAssertFailedLine(kDocModule, 511);
            e2->Delete();
        }
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Serialize writes into a mirror file, which takes the place of the old file only when ReleaseFile
// closes it. An exception leads to Abort instead, so the file on disk keeps its former contents.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException fe(CFileException::none, -1, nullptr);
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (pFile == nullptr) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, IDP_INVALID_FILENAME);
        return FALSE;
    }
    CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
    saveArchive.m_pDocument = this;
    try {
        Serialize(saveArchive);
        // Closing the archive flushes its buffer into the file, so it must come before the file is
        // closed.
        saveArchive.Close();
        // A failed close or replace throws before the file object is deleted.
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        Check(e != nullptr, 546);
        ReleaseFile(pFile, TRUE);
        try {
            ReportSaveLoadException(lpszPathName, e, TRUE, IDP_FAILED_TO_SAVE_DOC);
        } catch (CException* e2) {
            AfxAssertFailedLine(kDocModule, 555);
            e2->Delete();
        }
        e->Delete();
        return FALSE;
    }
    // Reached only when the file is in place; after a failure the document still counts as
    // modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Closing runs once: a view that leaves while the document ends must not close it again.
    if (m_bDestroying)
        return;
    m_bDestroying = TRUE;
    // Done here because a derived class's override would no longer be reached from this class's
    // destructor.
    DeleteContents();
    if (m_bAutoDelete) {
        delete this;
        return;
    }
    // A document that is not auto-deleted lives on and may be closed again later.
    m_bDestroying = FALSE;
}

void CDocument::OnFinalRelease()
{
    OnCloseDocument();
}

// Chooses one message for a failed load or save. A file exception's own text comes first, then a
// message chosen by the cause, then nIDPDefault. For example, accessDenied without its own text
// gives IDP_FAILED_ACCESS_WRITE when saving and IDP_FAILED_ACCESS_READ when loading.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    UINT nIDP = nIDPDefault;
    UINT nHelpContext = nIDPDefault;
    CString prompt;
    if (e != nullptr) {
        if (e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
            switch (static_cast<CArchiveException*>(e)->m_cause) {
            case CArchiveException::endOfFile:
            case CArchiveException::badIndex:
            case CArchiveException::badClass:
            case CArchiveException::badSchema:
                nIDP = IDP_FAILED_INVALID_FORMAT;
                break;
            default:
                break;
            }
        } else if (e->IsKindOf(RUNTIME_CLASS(CFileException))) {
            CFileException* pFileException = static_cast<CFileException*>(e);
            TRACE("Reporting file I/O exception on Save/Load with lOsError = $%lX.\n",
                  static_cast<unsigned long>(pFileException->m_lOsError));
            // Filled in before GetErrorMessage so that the text can name the file.
            if (pFileException->m_strFileName.IsEmpty())
                pFileException->m_strFileName = lpszPathName;
            char szMessage[256] = {};
            if (!pFileException->GetErrorMessage(szMessage, sizeof szMessage, &nHelpContext)) {
                switch (pFileException->m_cause) {
                case CFileException::fileNotFound:
                case CFileException::badPath:
                    nIDP = IDP_FAILED_INVALID_PATH;
                    break;
                case CFileException::diskFull:
                    nIDP = IDP_FAILED_DISK_FULL;
                    break;
                case CFileException::accessDenied:
                    nIDP = bSaving ? IDP_FAILED_ACCESS_WRITE : IDP_FAILED_ACCESS_READ;
                    break;
                default:
                    break;
                }
            } else {
                prompt = szMessage;
            }
        }
    }
    if (prompt.IsEmpty())
        AfxFormatString1(prompt, nIDP, NSTextFromFileName(lpszPathName != nullptr ? lpszPathName : "").c_str());
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nHelpContext);
}

// The caller owns the result and must end it with ReleaseFile. On failure it is null and the
// reason is in pError.
CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    Check(pFile != nullptr, 441);
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

// Takes over the file and deletes it. If Close throws, the delete is not reached, and the caller's
// catch block calls again with bAbort TRUE; that way the object is deleted exactly once.
void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    Check(pFile != nullptr && pFile->IsKindOf(RUNTIME_CLASS(CFile)), 452);
    if (pFile == nullptr)
        return;
    if (bAbort) {
        pFile->Abort();
    } else {
        // The archive is complete: an empty document's file replaces the old one too.
        if (CMirrorFile* pMirror = dynamic_cast<CMirrorFile*>(pFile))
            pMirror->SetCommitOnClose(TRUE);
        if (pFile->IsOpen())
            pFile->Close();
    }
    delete pFile;
}

// A number above 0 means at least two visible frames show the document, so one can close without
// asking. A lone frame has 0 and leads to the save question.
BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr) {
        CView* pView = GetNextView(pos);
        CWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
        if (pFrame != nullptr && static_cast<CFrameWnd*>(pFrame)->m_nWindow > 0)
            return TRUE;
    }
    return SaveModified();
}

// TRUE means the caller may go on: nothing was changed, the save worked, or the user chose No.
// Cancel and a failed save give FALSE.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name;
    // The question names the file if there is one, with or without its folder depending on
    // afxData.bMarked4, and otherwise the title.
    if (!m_strPathName.IsEmpty())
        name = NSTextFromFileName(std::string(afxData.bMarked4 ? FileNamePart(m_strPathName) : m_strPathName)).c_str();
    else
        name = m_strTitle;
    if (name.IsEmpty()) {
        const BOOL bLoaded = name.LoadString(0xF003);
        Check(bLoaded != FALSE, 610);
    }
    CString prompt;
    AfxFormatString1(prompt, IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        if (!DoFileSave())
            return FALSE;
        break;
    case IDNO:
        break;
    default:
        AfxAssertFailedLine(kDocModule, 641);
        break;
    }
    return TRUE;
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

// A null or empty path asks the user for one. With bReplace the document moves to the new path
// after saving; without it a copy is written and the document keeps its path.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    const BOOL bNamed = lpszPathName != nullptr && lpszPathName[0] != '\0';
    CString newName = bNamed ? lpszPathName : "";
    if (!bNamed) {
        CDocTemplate* pTemplate = GetDocTemplate();
        Check(pTemplate != nullptr, 736);
        newName = m_strPathName;
        // Proposes a name from the title, cut at the first character of the set, plus the
        // template's extension. The title "Plan #2" is cut at the space and with ".abc" becomes
        // "Plan.abc".
        if (bReplace && newName.IsEmpty()) {
            newName = NSFileNameFromText(std::string(m_strTitle)).c_str();
            const int iBad = newName.FindOneOf(" #%;/\\");
            if (iBad != -1)
                newName = newName.Mid(0, iBad);
            CString strExt;
            if (pTemplate != nullptr && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) &&
                !strExt.IsEmpty()) {
                Check(strExt[0] == '.', 752);
                newName += strExt;
            }
        }
        CWinApp* pApp = AfxGetApp();
        // newName carries the proposal in and the chosen path out. A cancel ends here with FALSE,
        // before any file is touched.
        if (pApp == nullptr ||
            !pApp->DoPromptFileName(newName, bReplace ? 0xF001 : 0xF004, 0x804, FALSE, pTemplate))
            return FALSE;
    }

    // A failed Save As may only take away a file that this attempt made.
    CString strFullPath;
    AfxFullPath(strFullPath, newName);
    // Has to be recorded before the save, since afterwards a file made by this attempt looks like
    // an older one. With a path given by the caller nothing is removed.
    const bool bExisted = PathExists(AfxSlashPath(strFullPath));
    if (!OnSaveDocument(newName)) {
        if (!bNamed && !bExisted && PathExists(AfxSlashPath(strFullPath))) {
            if (CFile::Remove(newName) != 0)
                TRACE("Warning: failed to delete file after failed SaveAs.\n");
        }
        return FALSE;
    }
    if (bReplace)
        SetPathName(newName, TRUE);
    return TRUE;
}

// A read-only file is not overwritten: the user is asked for another name. A document without a
// path is asked as well, because DoSave treats an empty path like null.
BOOL CDocument::DoFileSave()
{
    const DWORD dwAttrib = GetFileAttributes(m_strPathName);
    if (dwAttrib & CFile::readOnly) {
        if (!DoSave(nullptr)) {
            TRACE("Warning: File save with new name failed.\n");
            return FALSE;
        }
    } else {
        if (!DoSave(m_strPathName)) {
            TRACE("Warning: File save failed.\n");
            return FALSE;
        }
    }
    return TRUE;
}

void* CDocument::GetDefaultMenu()
{
    return nullptr;
}

void* CDocument::GetDefaultAccelerator()
{
    return nullptr;
}

// Hook for background work; CDocTemplate::OnIdle calls it for each document of the template.
void CDocument::OnIdle() {}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    if (!DoSave(nullptr))
        TRACE("Warning: File save-as failed.\n");
}

// A cancelled save question keeps the document open. Both ways of closing may delete this object,
// so nothing may use it afterwards.
void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    if (m_pCocoaDoc != nullptr) {
        // The shell's end closes this document; closing it here as well would close it twice.
        m_pCocoaDoc->close();
        return;
    }
    OnCloseDocument();
}

// Checks the rule that AddView and RemoveView keep: each view in the list points back to this
// document.
void CDocument::AssertValid() const
{
    CCmdTarget::AssertValid();
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos != nullptr) {
        CView* pView = static_cast<CView*>(m_viewList.GetNext(pos));
        Check(pView != nullptr && pView->m_pDocument == this, 0);
    }
}

void CDocument::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "m_strTitle = " << m_strTitle;
    dc << "\nm_strPathName = " << m_strPathName;
    dc << "\nm_bModified = " << m_bModified;
    // Printed as a bare address, so the template is not dumped in turn.
    dc << "\nm_pDocTemplate = " << static_cast<const void*>(m_pDocTemplate);
    dc << "\n";
}
