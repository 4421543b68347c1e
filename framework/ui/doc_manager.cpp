/*
 * Keeps the application's document templates in one list and carries out file commands through it.
 * Opening a file asks the templates how well they match and hands the path to the best one, while
 * saving, closing and counting walk the whole list or stop early on a refusal. Templates waiting
 * in pStaticList join when AddDocTemplate is called with null. The file prompt serves the open
 * command and remembers the last folder chosen for the next prompt.
 */
#include "framework/ui/doc_manager.h"

#include "framework/core/diagnostics.h"
#include "framework/core/framework_messages.h"
#include "framework/core/file.h"
#include "framework/ui/doc_template.h"
#include "framework/ui/document.h"
#include "framework/ui/win_app.h"
#include "platform/cocoa/file_name_text.h"
#include "platform/cocoa/nsopenpanel.h"
#include "platform/cocoa/nssavepanel.h"

namespace {
const char kManagerModule[] = "CDocManager.mm";

// The name has no extension at all: no '.' after its last folder separator.
bool HasNoExtension(const CString& strPath)
{
    // A separator clears the flag, so dots in folder names do not count: "/a.b/map" has no
    // extension, "/a.b/map.qsx" has one. A name that merely ends in a dot counts as having one.
    bool bDot = false;
    for (int i = 0; i < strPath.GetLength(); i++) {
        if (strPath[i] == '/' || strPath[i] == '\\')
            bDot = false;
        else if (strPath[i] == '.')
            bDot = true;
    }
    return !bDot;
}
}  // namespace

IMPLEMENT_DYNAMIC(CDocManager, CObject)

constinit BOOL CDocManager::bStaticInit = TRUE;
// Constant initialisation puts these values in place before any dynamic initialiser runs, so the
// constructor of a global object can already use them.
constinit CPtrList* CDocManager::pStaticList = nullptr;
constinit CDocManager* CDocManager::pStaticDocManager = nullptr;

CDocManager::CDocManager() : m_templateList(10) {}

CDocManager::~CDocManager()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != nullptr) {
        // GetNext moves pos on, so the node's own position is kept for RemoveAt. Removing the
        // current node leaves pos valid, because it already points at the following one.
        POSITION posTemplate = pos;
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        // Only templates marked m_bAutoDelete are deleted with the manager; the others are left to
        // their owner.
        if (pTemplate != nullptr && pTemplate->m_bAutoDelete) {
            m_templateList.RemoveAt(posTemplate);
            delete pTemplate;
        }
    }
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate == nullptr) {
        if (pStaticList != nullptr) {
            POSITION pos = pStaticList->GetHeadPosition();
            // Each waiting template goes through the normal path below, with its duplicate test
            // and LoadTemplate. Afterwards only the waiting list is deleted, as the templates
            // themselves now stand in m_templateList.
            while (pos != nullptr)
                AddDocTemplate(static_cast<CDocTemplate*>(pStaticList->GetNext(pos)));
            delete pStaticList;
            pStaticList = nullptr;
        }
        // Reached even when no list was waiting, so a call with null always ends the static phase.
        bStaticInit = FALSE;
        return;
    }
    // A template may be listed only once: a second entry would be walked twice by every loop here
    // and, if marked for automatic deletion, deleted twice by the destructor.
    if (m_templateList.Find(pTemplate) != nullptr) {
        AfxAssertFailedLine(kManagerModule, 554);
        return;
    }
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CDocManager::GetFirstDocTemplatePosition() const
{
    return m_templateList.GetHeadPosition();
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

// Only checks that a template was added before the call; the argument is ignored.
void CDocManager::RegisterShellFileTypes(BOOL)
{
    if (m_templateList.IsEmpty())
        AfxAssertFailedLine(kManagerModule, 227);
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!AFX_CHECK(lpszFileName != nullptr))
        return nullptr;
    // No length limit: a cut name would open another file.
    CString strName = lpszFileName[0] == '"' ? lpszFileName + 1 : lpszFileName;
    // A quoted name loses its first quote above and everything from its last quote here:
    // "/maps/a.qsx" in quotes becomes the 11 characters /maps/a.qsx, and anything that followed
    // the closing quote is dropped with it.
    for (int i = strName.GetLength() - 1; i >= 0; i--) {
        if (strName[i] == '"') {
            strName = strName.Mid(0, i);
            break;
        }
    }
    CString strFullPath;
    AfxFullPath(strFullPath, strName);

    CDocTemplate* pBestTemplate = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != nullptr) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        CDocument* pOpenDocument = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(strFullPath, pOpenDocument);
        // Strictly greater, so of two equal matches the template added first wins, and one that
        // answers noAttempt is not chosen.
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
    }
    if (pBestTemplate == nullptr) {
        CString strPrompt;
        // The converted name is for the message only; opening uses the path as it is.
        AfxFormatString1(strPrompt, IDP_FAILED_TO_OPEN_DOC, NSTextFromFileName(std::string(strFullPath)).c_str());
        AfxMessageBox(strPrompt, MB_OK, IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return pBestTemplate->OpenDocumentFile(strFullPath, TRUE);
}

BOOL CDocManager::SaveAllModified()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != nullptr) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        if (pTemplate == nullptr || !pTemplate->IsKindOf(RUNTIME_CLASS(CDocTemplate))) {
            AfxAssertFailedLine(kManagerModule, 576);
            continue;
        }
        // The first refusal ends the walk, so later templates are not asked and the caller learns
        // that it must not go on.
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != nullptr) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        if (pTemplate == nullptr || !pTemplate->IsKindOf(RUNTIME_CLASS(CDocTemplate))) {
            AfxAssertFailedLine(kManagerModule, 589);
            continue;
        }
        pTemplate->CloseAllDocuments(bEndSession);
    }
}

int CDocManager::GetOpenDocumentCount()
{
    int nOpen = 0;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != nullptr) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        POSITION posDoc = pTemplate->GetFirstDocPosition();
        while (posDoc != nullptr) {
            // Called only to move posDoc forward; without it the loop would not end.
            pTemplate->GetNextDoc(posDoc);
            nOpen++;
        }
    }
    return nOpen;
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    NSInteger result;
    std::string chosen;
    const std::string proposed(static_cast<const char*>(fileName), static_cast<size_t>(fileName.GetLength()));
    const size_t nSlash = proposed.rfind('/');
    // The folder comes from the proposed path, then from the last one chosen, then from the home
    // folder. "/maps/a.qsx" has its slash at 5 and gives "/maps"; "/a.qsx" has it at 0 and keeps
    // one character, since the root would otherwise turn into an empty folder.
    std::string folder = nSlash != std::string::npos ? proposed.substr(0, nSlash == 0 ? 1 : nSlash) : m_strLastFolder;
    if (folder.empty())
        folder = NSHomeDirectory();
    const std::string name = nSlash != std::string::npos ? proposed.substr(nSlash + 1) : proposed;
    if (bOpenFileDialog) {
        NSOpenPanel* panel = NSOpenPanel::openPanel();
        panel->setAllowsMultipleSelection(false);
        // Only the folder is proposed when opening; the name part is used by the save panel alone.
        result = panel->runModalForDirectoryFileTypes(folder, std::string(), {"qsx"});
        chosen = panel->filename();
    } else {
        NSSavePanel* panel = NSSavePanel::savePanel();
        result = panel->runModalForDirectoryFile(folder, name);
        chosen = panel->filename();
    }
    // Overwritten before the result is tested, so a caller may use fileName only after TRUE.
    fileName = chosen.c_str();
    if (result != NSOKButton)
        return FALSE;
    // The folder is remembered only after a confirmed choice, with the same treatment of the root
    // as above.
    if (const size_t nChosenSlash = chosen.rfind('/'); nChosenSlash != std::string::npos)
        m_strLastFolder = chosen.substr(0, nChosenSlash == 0 ? 1 : nChosenSlash);
    // A scenario saved without an extension would not show in the open panel: give it the
    // template's (a name with any extension of its own stays as chosen).
    if (!bOpenFileDialog && !fileName.IsEmpty() && HasNoExtension(fileName)) {
        // Added only when the template supplies an extension with its dot: "map" and ".qsx" give
        // "map.qsx". Without a template the name stays as chosen.
        CString strExt;
        if (pTemplate != nullptr && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty() &&
            strExt[0] == '.')
            fileName += strExt;
    }
    return TRUE;
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty()) {
        TRACE("Error: no document templates registered with CWinApp.\n");
        AfxMessageBox(IDP_FAILED_TO_CREATE_DOC, MB_OK, static_cast<UINT>(-1));
        return;
    }
    // A new document needs no choice only when there is a single template; with more than one the
    // command ends here.
    if (m_templateList.GetCount() != 1)
        return;
    CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    if (pTemplate == nullptr)
        AfxAssertFailedLine(kManagerModule, 878);
    else if (!pTemplate->IsKindOf(RUNTIME_CLASS(CDocTemplate)))
        AfxAssertFailedLine(kManagerModule, 879);
    // A null name asks the template for a new, empty document instead of a file.
    if (pTemplate != nullptr)
        pTemplate->OpenDocumentFile(nullptr, TRUE);
}

void CDocManager::OnFileOpen()
{
    // The open panel starts beside the document on show, when it has a file.
    CString newName;
    // Takes the path of the first document of each template in turn until one is not empty. If
    // none has a path, newName stays empty and the prompt falls back to its last folder.
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != nullptr && newName.IsEmpty()) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        POSITION posDoc = pTemplate != nullptr ? pTemplate->GetFirstDocPosition() : nullptr;
        if (posDoc != nullptr)
            if (CDocument* pDoc = pTemplate->GetNextDoc(posDoc))
                newName = pDoc->GetPathName();
    }
    if (!DoPromptFileName(newName, 0xF000, 0x1004, TRUE, nullptr))
        return;
    // Goes through the application object and not straight to this class's own OpenDocumentFile,
    // so an application that overrides the call takes part.
    if (CWinApp* pApp = AfxGetApp())
        pApp->OpenDocumentFile(newName);
}

void CDocManager::AssertValid() const
{
    CObject::AssertValid();
}

void CDocManager::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    // The templates are listed only at a depth above 0; a shallow dump gives just the base part
    // and the closing line feed.
    if (dc.GetDepth() > 0) {
        dc << "\nm_templateList[] = {";
        POSITION pos = m_templateList.GetHeadPosition();
        while (pos != nullptr) {
            const CObject* pTemplate = static_cast<const CObject*>(m_templateList.GetNext(pos));
            dc << "\ntemplate " << pTemplate;
        }
        dc << "}";
    }
    dc << "\n";
}
