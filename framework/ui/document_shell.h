#pragma once
// NSDocument_MFC: a Cocoa document bridged to one framework document. Its init asks the
// application for a document (New through the first template) and binds itself to it; Cocoa's
// reading and writing call the document's OnOpenDocument and OnSaveDocument (and, when they
// succeed, give the document the path, so the framework's own Save writes back to the file
// Cocoa read or named); its end closes the document (exactly once) and tells the single-document
// controller, which may then carry out a request that waited for the old document to go.
//
// Make one with MFC_MakeDocumentShell<Shell>() (the document controller's factory for the
// program's document type). A program's own shell derives from NSDocument_MFC to add its
// window and drawing view.
#include <string>

#include "platform/cocoa/nsdocument.h"

class CDocument;

class NSDocument_MFC : public NSDocument {
public:
    NSDocument_MFC();
    const char* className() const override { return "NSDocument_MFC"; }

    // Cocoa's init: false when the application made no document (the caller releases the shell).
    virtual bool initDocument();
    CDocument* frameworkDocument() const { return m_pDocument; }

    bool readFromFileOfType(const std::string& fileName, const std::string& type) override;
    bool writeToFileOfType(const std::string& fileName, const std::string& type) override;

    // The framework document ends on its own (its destructor says so): forget it.
    void frameworkDocumentWillVanish(CDocument* pDocument);

protected:
    // Cocoa's dealloc: OnCloseDocument of the document, then the single controller's doneDeallocating.
    ~NSDocument_MFC() override;

private:
    CDocument* m_pDocument = nullptr;
};

// CWinApp::OnFileNew, then the first template's first document; NULL when none was made.
CDocument* MFC_CreateDocument();

template <class Shell>
NSDocument* MFC_MakeDocumentShell()
{
    Shell* shell = new Shell();
    if (!shell->initDocument()) {
        shell->release();
        return nullptr;
    }
    return shell;
}

// The drawing view of the current Cocoa document: where client drawing contexts draw and whose
// frame client rectangles read. The application object installs it for both.
NSView* MFC_CurrentDocumentView();
void MFC_InstallDocumentViewProviders();
