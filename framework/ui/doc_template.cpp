/*
 * Builds a document, its frame and its view from three runtime classes and carries out New and
 * Open for them. A template reads its document string and takes the default title and the file
 * extension from its fields. CSingleDocTemplate::OpenDocumentFile drives the rest: it reuses
 * m_pOnlyDoc after SaveModified, or makes a document and then its frame, lets the document start
 * fresh or load, and ends with InitialUpdateFrame. Template and document point at each other, so
 * AddDocument and RemoveDocument have to change both sides together.
 */
#include "framework/ui/doc_template.h"

#include "framework/core/diagnostics.h"
#include "framework/core/framework_messages.h"
#include "framework/core/shims.h"
#include "framework/ui/doc_manager.h"
#include "framework/ui/document.h"
#include "framework/ui/frame_wnd.h"
#include "framework/ui/view.h"
#include "framework/ui/win_app.h"

namespace {
const char kTemplateModule[] = "CDocTemplate.cpp";
const char kSingleModule[] = "CSingleDocTemplate.cpp";

// Start marker for the walk over a single document. It differs from nullptr, which ends the walk,
// and is only compared, not dereferenced.
POSITION const kBeforeStartPosition = reinterpret_cast<POSITION>(-1);

LPCSTR ClassName(const CRuntimeClass* pClass)
{
    return pClass != nullptr ? pClass->m_lpszClassName : "(null)";
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CDocTemplate

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_bAutoDelete(TRUE),
      m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass)
{
    // A null class passes these checks, because a derived template may override CreateNewDocument
    // or CreateNewFrame instead. The base versions report a missing document or frame class when
    // they are called.
    if (pDocClass != nullptr && !pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)))
        AfxAssertFailedLine(kTemplateModule, 32);
    if (pFrameClass != nullptr && !pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)))
        AfxAssertFailedLine(kTemplateModule, 34);
    if (pViewClass != nullptr && !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CView)))
        AfxAssertFailedLine(kTemplateModule, 36);

    // During static initialisation the template only queues itself for the manager and does not
    // read its string yet. m_bAutoDelete is FALSE because a static object must not be deleted. The
    // first such template also creates the list and the manager.
    if (CDocManager::bStaticInit) {
        m_bAutoDelete = FALSE;
        if (CDocManager::pStaticList == nullptr)
            CDocManager::pStaticList = new CPtrList;
        if (CDocManager::pStaticDocManager == nullptr)
            CDocManager::pStaticDocManager = new CDocManager;
        CDocManager::pStaticList->AddTail(this);
    } else {
        m_bAutoDelete = TRUE;
        // Not virtual yet here: a derived class's LoadTemplate runs when the manager adds it.
        LoadTemplate();
    }
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    // A string already read is kept, so a second call changes nothing. An empty result is not
    // remembered: the next call looks the id up again.
    if (!m_strDocStrings.IsEmpty())
        return;
    m_strDocStrings.LoadString(m_nIDResource);
    // An id without an entry gives the table's placeholder, which has no fields of a document string.
    if (m_strDocStrings == "<unknown string>")
        m_strDocStrings.Empty();
    if (m_strDocStrings.IsEmpty())
        TRACE("Warning: no document names in string for template #%d.\n", static_cast<int>(m_nIDResource));
}

// The enum value is the field number, counted from 0. With the fields App, Doc, Sheet, Sheets and
// .abc, filterExt is 4 and gives ".abc".
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index), '\n');
}

// The base version sets only the back pointer; a derived template has to keep the document itself.
// A document must leave its former template first, and the check reports one that has not.
void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (!AFX_CHECK(pDoc != nullptr))
        return;
    if (pDoc->m_pDocTemplate != nullptr)
        AfxAssertFailedLine(kTemplateModule, 181);
    pDoc->m_pDocTemplate = this;
}

// The document's destructor calls this and then expects m_pDocTemplate to be null, so an override
// has to call the base version.
void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (!AFX_CHECK(pDoc != nullptr))
        return;
    if (pDoc->m_pDocTemplate != this)
        AfxAssertFailedLine(kTemplateModule, 188);
    pDoc->m_pDocTemplate = nullptr;
}

// Judges by the extension alone. The file is not opened and rpDocMatch is set to null, so a
// document already showing this path is not detected here. A path that does not match still gives
// yesAttemptForeign, not a refusal.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    if (lpszPathName == nullptr)
        AfxAssertFailedLine(kTemplateModule, 195);
    rpDocMatch = nullptr;
    CString strFilterExt;
    if (lpszPathName != nullptr && GetDocString(strFilterExt, filterExt) && !strFilterExt.IsEmpty()) {
        if (strFilterExt[0] != '.')
            AfxAssertFailedLine(kTemplateModule, 219);
        // The last dot of the whole path counts. With the extension ".abc", "/v1.2/plan.ABC"
        // leaves ".ABC" and matches because case is ignored, while "/v1.2/plan" leaves ".2/plan"
        // and does not.
        const char* lpszDot = nullptr;
        for (const char* p = lpszPathName; *p != '\0'; p++)
            if (*p == '.')
                lpszDot = p;
        if (lpszDot != nullptr && stricmp(lpszDot, strFilterExt) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}

// Returns a document already attached to this template, or null when the class is missing, cannot
// be created dynamically or is no CDocument.
CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr) {
        TRACE("Error: you must override CDocTemplate::CreateNewDocument.\n");
        AfxAssertFailedLine(kTemplateModule, 235);
        return nullptr;
    }
    CObject* pObject = m_pDocClass->CreateObject();
    if (pObject == nullptr) {
        TRACE("Warning: Dynamic create of document type %s failed.\n", ClassName(m_pDocClass));
        return nullptr;
    }
    CDocument* pDocument = dynamic_cast<CDocument*>(pObject);
    if (pDocument == nullptr) {
        // Not a document after all: it cannot be used (nor kept).
        AfxAssertFailedLine(kTemplateModule, 245);
        delete pObject;
        return nullptr;
    }
    // The call is virtual: in a CSingleDocTemplate it also fills m_pOnlyDoc, which
    // OpenDocumentFile checks right after creation.
    AddDocument(pDocument);
    return pDocument;
}

// The frame comes back loaded but without its initial update. OpenDocumentFile does that through
// InitialUpdateFrame, once the document has its contents.
CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (m_nIDResource == 0)
        AfxAssertFailedLine(kTemplateModule, 259);
    // Tells the frame being loaded which view class to create and which document belongs to it.
    // The context is on the stack, so its address must not be kept after LoadFrame.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;

    if (m_pFrameClass == nullptr) {
        TRACE("Error: you must override CDocTemplate::CreateNewFrame.\n");
        AfxAssertFailedLine(kTemplateModule, 269);
        return nullptr;
    }
    CObject* pObject = m_pFrameClass->CreateObject();
    if (pObject == nullptr) {
        TRACE("Warning: Dynamic create of frame %s failed.\n", ClassName(m_pFrameClass));
        return nullptr;
    }
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (pFrame == nullptr) {
        AfxAssertFailedLine(kTemplateModule, 279);
        delete pObject;
        return nullptr;
    }
    if (context.m_pNewViewClass == nullptr)
        TRACE("Warning: creating frame with no default view.\n");
    if (!pFrame->LoadFrame(m_nIDResource, 0x00CF8000u, nullptr, &context)) {
        TRACE("Warning: CDocTemplate couldn't create a frame.\n");
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (AFX_CHECK(pFrame != nullptr))
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Stops at the first document whose SaveModified returns FALSE, so later ones are not asked. With
// no documents the result is TRUE.
BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != nullptr) {
        CDocument* pDoc = GetNextDoc(pos);
        if (pDoc != nullptr && !pDoc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

// GetNextDoc moves pos on before the close, since OnCloseDocument may delete the document and take
// it out of the template. pDoc must not be used after that call.
void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos != nullptr) {
        CDocument* pDoc = GetNextDoc(pos);
        if (pDoc != nullptr)
            pDoc->OnCloseDocument();
    }
}

void CDocTemplate::OnIdle()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != nullptr) {
        CDocument* pDoc = GetNextDoc(pos);
        // GetNextDoc has already moved pos on, so skipping a bad entry cannot repeat it.
        if (pDoc == nullptr || !pDoc->IsKindOf(RUNTIME_CLASS(CDocument))) {
            AfxAssertFailedLine(kTemplateModule, 377);
            continue;
        }
        pDoc->OnIdle();
    }
}

void CDocTemplate::AssertValid() const
{
    CCmdTarget::AssertValid();
}

void CDocTemplate::Dump(CDumpContext& dc) const
{
    CCmdTarget::Dump(dc);
    dc << "m_nIDResource = " << m_nIDResource;
    dc << "\nm_strDocStrings: " << m_strDocStrings;
    if (m_pDocClass != nullptr)
        dc << "\nm_pDocClass = " << m_pDocClass->m_lpszClassName;
    else
        dc << "\nm_pDocClass = NULL";
    // The documents are listed only at a dump depth above 0; the template's own fields come out at
    // any depth.
    if (dc.GetDepth() > 0) {
        dc << "\ndocument list = {";
        POSITION pos = GetFirstDocPosition();
        while (pos != nullptr) {
            CDocument* pDoc = GetNextDoc(pos);
            dc << "\ndocument " << static_cast<const CObject*>(pDoc);
        }
        dc << "\n}";
    }
    dc << "\n";
}

// ---------------------------------------------------------------------------------------------
// CSingleDocTemplate

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(nullptr)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc != nullptr) {
        TRACE("Warning: destroying CSingleDocTemplate with live document.\n");
        // The document outlives its template: it must not report back to it.
        m_pOnlyDoc->m_pDocTemplate = nullptr;
    }
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    return m_pOnlyDoc == nullptr ? nullptr : kBeforeStartPosition;
}

// Hands the document out once and sets rPos to null, so a loop started from GetFirstDocPosition
// runs one time. Any position but the start marker gives null.
CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = nullptr;
    if (rPos == kBeforeStartPosition) {
        if (m_pOnlyDoc == nullptr)
            AfxAssertFailedLine(kSingleModule, 57);
        pDoc = m_pOnlyDoc;
    }
    rPos = nullptr;
    return pDoc;
}

// The slot has to be empty by now: OpenDocumentFile creates a document only while m_pOnlyDoc is
// null.
void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    if (m_pOnlyDoc != nullptr)
        AfxAssertFailedLine(kSingleModule, 69);
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

// m_pOnlyDoc is cleared only if it is the document being removed. The next OpenDocumentFile then
// takes the creating branch again.
void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (m_pOnlyDoc != pDoc)
        AfxAssertFailedLine(kSingleModule, 78);
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

// A null path means New, any other path means Open. The result is null on failure and also when
// the user cancels the save question. bCreated records whether this call made the document, which
// decides the cleanup: a new frame is destroyed, a reused one stays with its document.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = nullptr;
    CFrameWnd* pFrame = nullptr;
    BOOL bCreated = FALSE;

    if (m_pOnlyDoc != nullptr) {
        pDocument = m_pOnlyDoc;
        // Asked before anything changes, so a cancel leaves the current document as it was.
        if (!pDocument->SaveModified())
            return nullptr;
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd == nullptr)
            AfxAssertFailedLine(kSingleModule, 105);
        else if (!pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            AfxAssertFailedLine(kSingleModule, 106);
        // A reused document is shown in the main window. If that is no CFrameWnd, pFrame stays
        // null and a frame is made below.
        pFrame = dynamic_cast<CFrameWnd*>(pMainWnd);
    } else {
        pDocument = CreateNewDocument();
        bCreated = TRUE;
    }

    if (pDocument == nullptr) {
        AfxMessageBox(IDP_FAILED_TO_CREATE_DOC, MB_OK, static_cast<UINT>(-1));
        return nullptr;
    }
    if (pDocument != m_pOnlyDoc)
        AfxAssertFailedLine(kSingleModule, 122);

    if (pFrame == nullptr) {
        if (!bCreated)
            AfxAssertFailedLine(kSingleModule, 126);
        // A view leaving the half-built frame would reach OnChangedViewList, which closes an
        // auto-deleting document when its last view goes. The old value is put back for the normal
        // life of the document.
        const BOOL bAutoDelete = pDocument->m_bAutoDelete;
        pDocument->m_bAutoDelete = FALSE;  // a frame that fails to load must not end the document
        pFrame = CreateNewFrame(pDocument, nullptr);
        pDocument->m_bAutoDelete = bAutoDelete;
        if (pFrame == nullptr) {
            AfxMessageBox(IDP_FAILED_TO_CREATE_DOC, MB_OK, static_cast<UINT>(-1));
            // Deleted here, not closed: a view the document's own destructor lets go of must not
            // find the document closable and delete it a second time.
            pDocument->m_bAutoDelete = FALSE;
            // The destructor calls RemoveDocument, which empties m_pOnlyDoc, so a later New or
            // Open starts from nothing.
            delete pDocument;
            return nullptr;
        }
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument()) {
            TRACE("CDocument::OnNewDocument returned FALSE.\n");
            if (bCreated)
                pFrame->DestroyWindow();
            return nullptr;
        }
    } else {
        // The flag is cleared first so that it can tell how far a failed load got.
        // CDocument::OnOpenDocument sets it only after the file is open and the old contents are
        // deleted. Example: a changed document and a missing file leave it FALSE, so the contents
        // are intact and the saved TRUE is put back.
        const BOOL bWasModified = pDocument->IsModified();
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            TRACE("CDocument::OnOpenDocument returned FALSE.\n");
            if (bCreated) {
                pFrame->DestroyWindow();
            } else if (!pDocument->IsModified()) {
                pDocument->SetModifiedFlag(bWasModified);
            } else {
                // The failed load had already emptied the document: make it a fresh one.
                SetDefaultTitle(pDocument);
                if (!pDocument->OnNewDocument())
                    TRACE("Error: OnNewDocument failed after trying to open a document - trying to continue.\n");
            }
            return nullptr;
        }
        // Set only after a successful load, so a failed one changes neither the path nor the
        // recent file list.
        pDocument->SetPathName(lpszPathName, TRUE);
    }

    // The first frame becomes the main window before its initial update. Later calls find it there
    // when they reuse the document.
    CWinThread* pThread = AfxGetThread();
    if (bCreated && pThread != nullptr && pThread->m_pMainWnd == nullptr)
        pThread->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

// A missing or empty docName field falls back to a string table entry, the same one
// CDocument::SaveModified uses for a nameless document.
void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty()) {
        const BOOL bLoaded = strDocName.LoadString(0xF003);
        if (!bLoaded)
            AfxAssertFailedLine(kSingleModule, 215);
    }
    if (AFX_CHECK(pDocument != nullptr))
        pDocument->SetTitle(strDocName);
}

void CSingleDocTemplate::Dump(CDumpContext& dc) const
{
    CDocTemplate::Dump(dc);
    if (m_pOnlyDoc != nullptr)
        dc << "with document: " << static_cast<const CObject*>(m_pOnlyDoc);
    else
        dc << "with no document";
    dc << "\n";
}
