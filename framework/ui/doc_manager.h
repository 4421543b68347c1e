#pragma once
// The document manager: the list of document templates and the file commands New and Open,
// with the platform's open and save panels as the file dialogs.
#include <string>

#include "framework/core/afx_string.h"
#include "framework/core/object.h"
#include "framework/core/ptr_list.h"

class CDocTemplate;
class CDocument;

class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)
public:
    CDocManager();
    ~CDocManager() override;  // deletes the templates made on the heap

    // NULL moves the statically registered templates in and ends the static phase.
    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const;
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual void RegisterShellFileTypes(BOOL bCompat);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual int GetOpenDocumentCount();
    // The open panel (bOpenFileDialog, files of type "qsx") or the save panel. Both start in the
    // folder of fileName when it names one (a saved document's path), else in the folder last
    // chosen, else in the home folder; the save panel proposes fileName's own name. The chosen
    // path goes into fileName (empty when cancelled); TRUE on OK.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    virtual void OnFileNew();
    virtual void OnFileOpen();

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // The static-registration phase (templates made during static initialisation). Constant-
    // initialised, so they hold from the first static constructor on.
    static BOOL bStaticInit;
    static CPtrList* pStaticList;
    static CDocManager* pStaticDocManager;

protected:
    CPtrList m_templateList;

private:
    // The folder of the last file chosen in a panel; empty before the first.
    std::string m_strLastFolder;
};
