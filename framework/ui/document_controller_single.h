#pragma once
// NSDocumentController_Single: the document controller that keeps the program a single-document
// one. A request to create or open a document while one is open first closes every document
// (Cocoa asks about unsaved changes); the request is carried out again (replayed) only once the
// old Cocoa document has been deallocated, so the single template is empty again when the new
// Cocoa document asks it for a document.
//
// Make it before anything asks for the shared document controller: the first controller made
// is the shared one (or install it with setSharedDocumentController).
#include <string>

#include "platform/cocoa/nsdocumentcontroller.h"

class NSDocumentController_Single : public NSDocumentController, public NSDocumentControllerCloseAllDelegate {
public:
    // The pending request.
    enum OpenState : int {
        kIdle = 0,
        kNewDocument = 1,
        kOpenPanel = 2,  // a document chosen in the open panel
        kOpenFile = 3,   // the file in m_filename
        kReplaying = 4,  // the next request skips the one-document check once
    };

    NSDocumentController_Single();
    const char* className() const override { return "NSDocumentController_Single"; }

    // The shared controller when it is one of these, else nil.
    static NSDocumentController_Single* sharedSingleController();

    void newDocument(NSObject* sender) override;
    void openDocument(NSObject* sender) override;
    // A file opened from outside the program (the application delegate's openFile).
    void openSingleFile(const std::string& path);
    // The close-all callback: the request's state when everything closed, idle when the user kept a document.
    void openOneDocumentDidCloseAllContextInfo(NSDocumentController* controller, bool didCloseAll, void* contextInfo);
    // Sent by a Cocoa document at the end of its dealloc: replays the pending request.
    void doneDeallocating();

    void documentControllerDidCloseAll(const SEL& selector, NSDocumentController* controller, bool didCloseAll,
                                       void* contextInfo) override;

    // The type of new documents ("Orv3 Data File").
    const std::string& documentType() const { return m_documentType; }
    void setDocumentType(const std::string& type) { m_documentType = type; }

    int m_openState = kIdle;
    std::string m_filename;  // for kOpenFile: kept until the replay has opened it
    bool m_hasFilename = false;

protected:
    ~NSDocumentController_Single() override;

private:
    // The one-document check: true when the request may go ahead now.
    bool passesOneDocumentCheck(int requestState, const std::string* pPath);

    std::string m_documentType = "Orv3 Data File";
};
