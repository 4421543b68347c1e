#pragma once
// CDocument: a document's title, path, template and views, and the framework's roads for new,
// open, save and close (a CArchive over a file handed to Serialize, failures reported to the
// user, the save question before a document is replaced). Each document may be bridged to one
// Cocoa document (its shell): the shell's file name gives the title the framework reports, and
// every change of the modified flag reaches the shell's change count.
#include "framework/core/afx_string.h"
#include "framework/core/exceptions.h"
#include "framework/core/file.h"
#include "framework/core/mirror_file.h"
#include "framework/core/object.h"
#include "framework/core/ptr_list.h"

class CDocTemplate;
class CFrameWnd;
class CView;
class NSDocument;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    // The shell's file name without its folder, or "Untitled" (a copy: every call its own).
    CString GetTitle() const;
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Also gives the shell the path, so its file name and window title follow.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const;
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    virtual POSITION GetFirstViewPosition() const;
    virtual CView* GetNextView(POSITION& rPosition) const;
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);
    void DisconnectViews();
    virtual void OnChangedViewList();

    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    virtual void OnCloseDocument();
    void OnFinalRelease() override;
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual BOOL SaveModified();
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    virtual void UpdateFrameCounts();
    virtual void* GetDefaultMenu();
    virtual void* GetDefaultAccelerator();
    virtual void OnIdle();

    // The File menu's commands.
    void OnFileSave();
    void OnFileSaveAs();
    // The save question, then the close: through the shell when there is one (its end closes
    // this document, exactly once), else OnCloseDocument.
    void OnFileClose();

    // The Cocoa shell (not retained: the shell owns this document, not the other way round).
    NSDocument* GetCocoaDocument() const { return m_pCocoaDoc; }
    void SetCocoaDocument(NSDocument* pDocument) { m_pCocoaDoc = pDocument; }

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;
    BOOL m_bAutoDelete;
    BOOL m_bEmbedded;  // the hidden flag: set for a document made without being shown
    NSDocument* m_pCocoaDoc;

protected:
    // TRUE while the destructor runs: a view leaving then must not close the document again.
    BOOL m_bDestroying = FALSE;
};
