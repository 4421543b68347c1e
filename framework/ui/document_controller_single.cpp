/*
 * Holds back a request to create or open a document while another document is open, and carries it
 * out once that document is gone. newDocument, openDocument and openSingleFile pass the same
 * check, which either lets them run or starts a close of all documents. The close-all callback
 * then stores the request in m_openState, and doneDeallocating replays it through the same entry
 * point.
 */
#include "framework/ui/document_controller_single.h"

#include "platform/cocoa/nsapplication.h"

namespace {
const SEL kDidCloseAllSelector = "openOneDocument:didCloseAll:contextInfo:";
}  // namespace

NSDocumentController_Single::NSDocumentController_Single() = default;

NSDocumentController_Single::~NSDocumentController_Single() = default;

NSDocumentController_Single* NSDocumentController_Single::sharedSingleController()
{
    return nsCast<NSDocumentController_Single>(NSDocumentController::sharedDocumentController());
}

bool NSDocumentController_Single::passesOneDocumentCheck(int requestState, const std::string* pPath)
{
    if (m_openState == kReplaying)
        return true;
    if (documents().empty())
        return true;
    // Tested before the name is stored, so a dropped request cannot overwrite the file name of the
    // waiting one.
    if (m_openState != kIdle)
        return false;  // a request already waits for the close: this one is dropped
    if (pPath != nullptr) {
        m_filename = *pPath;
        m_hasFilename = true;
    }
    // The request travels as contextInfo and reaches m_openState only through the callback. For a
    // file, 3 goes out, comes back as kOpenFile and selects that case in doneDeallocating.
    closeAllDocumentsWithDelegateDidCloseAllSelectorContextInfo(
        this, kDidCloseAllSelector, reinterpret_cast<void*>(static_cast<intptr_t>(requestState)));
    return false;
}

void NSDocumentController_Single::newDocument(NSObject*)
{
    if (!passesOneDocumentCheck(kNewDocument, nullptr))
        return;
    m_openState = kIdle;
    openUntitledDocumentOfTypeDisplay(m_documentType, true);
}

void NSDocumentController_Single::openDocument(NSObject*)
{
    if (!passesOneDocumentCheck(kOpenPanel, nullptr))
        return;
    // Ends the replay pass before the panel runs, so a cancelled panel cannot leave the next
    // request unchecked.
    m_openState = kIdle;
    const std::vector<std::string> fileNames = fileNamesFromRunningOpenPanel();
    if (fileNames.empty())
        return;
    openDocumentWithContentsOfFileDisplay(fileNames.front(), true);
}

void NSDocumentController_Single::openSingleFile(const std::string& path)
{
    if (!passesOneDocumentCheck(kOpenFile, &path))
        return;
    m_openState = kIdle;
    openDocumentWithContentsOfFileDisplay(path, true);
}

void NSDocumentController_Single::openOneDocumentDidCloseAllContextInfo(NSDocumentController*, bool didCloseAll,
                                                                        void* contextInfo)
{
    m_openState = didCloseAll ? static_cast<int>(reinterpret_cast<intptr_t>(contextInfo)) : kIdle;
    if (!didCloseAll) {
        m_filename.clear();
        m_hasFilename = false;
    }
}

void NSDocumentController_Single::documentControllerDidCloseAll(const SEL& selector, NSDocumentController* controller,
                                                               bool didCloseAll, void* contextInfo)
{
    if (selector == kDidCloseAllSelector)
        openOneDocumentDidCloseAllContextInfo(controller, didCloseAll, contextInfo);
}

void NSDocumentController_Single::doneDeallocating()
{
    // The replay may end this controller's last outside reference; keep it for the call.
    retain();
    switch (m_openState) {
    case kNewDocument:
        m_openState = kReplaying;
        NSApp()->sendAction("newDocument:", this, this);
        break;
    case kOpenPanel:
        m_openState = kReplaying;
        NSApp()->sendAction("openDocument:", this, this);
        break;
    case kOpenFile: {
        m_openState = kReplaying;
        // openSingleFile takes a reference, so it gets a copy that stays unchanged if m_filename
        // is written during the open.
        const std::string path = m_filename;
        openSingleFile(path);
        m_filename.clear();
        m_hasFilename = false;
        break;
    }
    // An ordinary close, with no request waiting, ends here.
    default:
        m_openState = kIdle;
        break;
    }
    release();
}
