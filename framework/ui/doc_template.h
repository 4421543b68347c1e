/*
 * Declares the template classes through which documents are created, opened, walked and closed.
 * The base class works on its documents only through GetFirstDocPosition and GetNextDoc, so a
 * derived template decides how they are stored. OpenDocumentFile and SetDefaultTitle are also left
 * to the derived class.
 */
#pragma once
// Document templates: CDocTemplate ties a document class to the frame and view classes that
// show it and to a document string of the string table (seven fields separated by newlines);
// CSingleDocTemplate holds at most one document and reuses it for every later New and Open.
#include "framework/core/afx_string.h"
#include "framework/core/object.h"
#include "framework/core/ptr_list.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // The order is the field order of the document string: GetDocString passes the value on as the
    // field index, so entries must not be moved.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    // CDocTemplate::MatchDocType returns only yesAttemptForeign and yesAttemptNative.
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative,
                      yesAlreadyOpen };

    ~CDocTemplate() override;

    virtual void LoadTemplate();
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A null path makes a new document instead of opening one.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual void OnIdle();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // FALSE for a template made during the static phase, which must not be deleted.
    BOOL m_bAutoDelete;
    // Names both the document string and the resource the frame is loaded from.
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    // Newline-separated fields; empty until LoadTemplate has found the string.
    CString m_strDocStrings;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    void Dump(CDumpContext& dc) const override;

    // Not owned: the template's destructor only detaches it. Null while no document is open.
    CDocument* m_pOnlyDoc;
};
