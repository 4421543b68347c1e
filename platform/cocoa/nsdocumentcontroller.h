#pragma once
// The document controller: the list of open documents, the document types with their factories,
// New and Open (untitled documents, documents read from files, the open panel), and closing
// every document with the save questions.
//
// One controller is the shared one: the first controller made becomes it (make a subclass's
// instance before anything asks for the shared one), or setSharedDocumentController installs
// one. Opened documents are retained by the list; removeDocument releases them.
//
// closeAllDocuments...: every document is asked canCloseDocument (the save question) and
// closed; the delegate's callback hears whether all closed. Documents closed there are
// released only after the callback ran, as Cocoa's autoreleased documents are, so a delegate
// learns the outcome before the old documents are deallocated.
#include <functional>
#include <string>
#include <vector>

#include "platform/cocoa/nsobject.h"

class NSDocument;
class NSDocumentController;

// The receiver of closeAllDocumentsWithDelegate...'s callback. `selector` is the one given
// (e.g. "openOneDocument:didCloseAll:contextInfo:").
class NSDocumentControllerCloseAllDelegate
{
public:
    virtual ~NSDocumentControllerCloseAllDelegate() = default;
    virtual void documentControllerDidCloseAll(const SEL& selector, NSDocumentController* controller,
                                               bool didCloseAll, void* contextInfo) = 0;
};

class NSDocumentController : public NSObject
{
public:
    NSDocumentController();
    const char* className() const override { return "NSDocumentController"; }

    // The shared controller (a plain one is made when none exists).
    static NSDocumentController* sharedDocumentController();
    // Installs a controller as the shared one (retained; the old one is released). nil removes it.
    static void setSharedDocumentController(NSDocumentController* controller);
    // The shared controller when one exists, without making one (nil otherwise).
    static NSDocumentController* existingSharedDocumentController();

    // A document type: its name, the file extensions it reads (without the dot) and the
    // factory of its documents (new, retained once for the caller; nil when none can be made).
    using DocumentFactory = std::function<NSDocument*()>;
    void registerDocumentType(const std::string& typeName, const std::vector<std::string>& extensions,
                              DocumentFactory factory);
    // The first registered type ("" without one).
    std::string defaultType() const;
    std::vector<std::string> fileExtensionsFromType(const std::string& typeName) const;

    const std::vector<NSDocument*>& documents() const { return m_documents; }
    // The document of the front window: the last one opened that is still open; nil without one.
    NSDocument* currentDocument() const;
    NSDocument* documentForFileName(const std::string& fileName) const;
    void addDocument(NSDocument* document);     // retained
    void removeDocument(NSDocument* document);  // released

    virtual NSDocument* makeUntitledDocumentOfType(const std::string& type);
    virtual NSDocument* makeDocumentWithContentsOfFileOfType(const std::string& fileName, const std::string& type);
    // Make, add, make the windows and (with display) show them. nil when the document could not
    // be made or read; an already open file is shown again, not read twice.
    virtual NSDocument* openUntitledDocumentOfTypeDisplay(const std::string& type, bool display);
    virtual NSDocument* openDocumentWithContentsOfFileDisplay(const std::string& fileName, bool display);
    // The open panel (in the home folder, the extensions of every registered type, multiple
    // selection on); empty when cancelled (Cocoa's nil).
    virtual std::vector<std::string> fileNamesFromRunningOpenPanel();

    virtual void closeAllDocumentsWithDelegateDidCloseAllSelectorContextInfo(NSObject* delegate,
                                                                             const SEL& didCloseAllSelector,
                                                                             void* contextInfo);

    // The File menu's actions.
    virtual void newDocument(NSObject* sender);
    virtual void openDocument(NSObject* sender);

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~NSDocumentController() override;

private:
    struct DocumentType
    {
        std::string name;
        std::vector<std::string> extensions;
        DocumentFactory factory;
    };
    const DocumentType* findType(const std::string& typeName) const;
    std::string typeForFileName(const std::string& fileName) const;

    std::vector<DocumentType> m_types;
    std::vector<NSDocument*> m_documents;
};
