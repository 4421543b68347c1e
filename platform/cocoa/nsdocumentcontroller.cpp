/*
 * Keeps the open documents and the registered document types, and turns New and Open into
 * documents with windows. A type name leads through findType to a factory; the new document is
 * read if it comes from a file, put in m_documents, given its window controllers and then shown.
 * The makers hand their caller a reference, while the open methods pass that reference to the list
 * and return a borrowed pointer. Closing all documents walks a copy of the list and reports the
 * outcome to a delegate. The shared controller lives in one process-wide slot that owns a
 * reference.
 */
#include "platform/cocoa/nsdocumentcontroller.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/cocoa/nsdocument.h"
#include "platform/cocoa/nsopenpanel.h"

namespace
{
// Returns a reference so callers can assign the slot through it. The function-local static is set
// up on first use, so a controller constructed during static initialisation still finds a valid
// slot.
NSDocumentController*& sharedSlot()
{
    static NSDocumentController* shared = nullptr;
    return shared;
}

std::string lowerCase(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and bytes above 127 can be negative in a plain char.
    for (char& c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

NSDocumentController::NSDocumentController()
{
    // The first controller made is the shared one; it keeps this reference for the program.
    if (sharedSlot() == nullptr)
        sharedSlot() = static_cast<NSDocumentController*>(retain());
}

NSDocumentController::~NSDocumentController()
{
    for (NSDocument* document : m_documents)
        document->release();
    m_documents.clear();
    if (sharedSlot() == this)
        sharedSlot() = nullptr;
}

NSDocumentController* NSDocumentController::sharedDocumentController()
{
    if (sharedSlot() == nullptr) {
        // The constructor fills the slot and retains itself, so the object holds two references
        // here; releasing the one from new leaves just the slot's.
        NSDocumentController* controller = new NSDocumentController();
        controller->release();  // the shared slot keeps its own reference
    }
    return sharedSlot();
}

NSDocumentController* NSDocumentController::existingSharedDocumentController()
{
    return sharedSlot();
}

void NSDocumentController::setSharedDocumentController(NSDocumentController* controller)
{
    NSDocumentController* old = sharedSlot();
    if (old == controller)
        return;
    // The slot points at the new controller before the old one ends (its end looks at the slot).
    sharedSlot() = NSRetain(controller);
    NSRelease(old);
}

// Registering a known name replaces its extensions and factory in place, so the type keeps its
// position and the default type stays the same. A new name goes last. Either way, pointers from
// findType should not be kept across a registration, since push_back can move the elements.
void NSDocumentController::registerDocumentType(const std::string& typeName,
                                                const std::vector<std::string>& extensions,
                                                DocumentFactory factory)
{
    for (DocumentType& type : m_types) {
        if (type.name == typeName) {
            type.extensions = extensions;
            type.factory = std::move(factory);
            return;
        }
    }
    m_types.push_back(DocumentType{typeName, extensions, std::move(factory)});
}

std::string NSDocumentController::defaultType() const
{
    return m_types.empty() ? std::string() : m_types.front().name;
}

std::vector<std::string> NSDocumentController::fileExtensionsFromType(const std::string& typeName) const
{
    const DocumentType* type = findType(typeName);
    return type != nullptr ? type->extensions : std::vector<std::string>();
}

const NSDocumentController::DocumentType* NSDocumentController::findType(const std::string& typeName) const
{
    for (const DocumentType& type : m_types)
        if (type.name == typeName)
            return &type;
    return nullptr;
}

// Picks the first registered type that lists the extension, ignoring case, and falls back to the
// default type. "Notes.TXT" is looked up as "txt", and "a.tar.gz" as "gz".
std::string NSDocumentController::typeForFileName(const std::string& fileName) const
{
    const size_t slash = fileName.rfind('/');
    const size_t dot = fileName.rfind('.');
    // A dot before the last slash belongs to a folder: in "/v1.2/readme" the dot is at 3 and the
    // slash at 5, so the file has no extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        const std::string extension = lowerCase(fileName.substr(dot + 1));
        for (const DocumentType& type : m_types)
            for (const std::string& candidate : type.extensions)
                if (lowerCase(candidate) == extension)
                    return type.name;
    }
    return defaultType();
}

NSDocument* NSDocumentController::currentDocument() const
{
    return m_documents.empty() ? nullptr : m_documents.back();
}

// Compares the names as exact strings, so two spellings of one path count as different files. An
// empty name matches nothing, which keeps documents without a file from being found.
NSDocument* NSDocumentController::documentForFileName(const std::string& fileName) const
{
    for (NSDocument* document : m_documents)
        if (!fileName.empty() && document->fileName() == fileName)
            return document;
    return nullptr;
}

// Null and documents already listed are ignored, so the list holds one reference per document and
// one removeDocument balances it.
void NSDocumentController::addDocument(NSDocument* document)
{
    if (document == nullptr || std::find(m_documents.begin(), m_documents.end(), document) != m_documents.end())
        return;
    document->retain();
    m_documents.push_back(document);
}

void NSDocumentController::removeDocument(NSDocument* document)
{
    auto it = std::find(m_documents.begin(), m_documents.end(), document);
    if (it == m_documents.end())
        return;
    // The entry goes before the release because the release may destroy the document, and the list
    // must not hold a dead pointer.
    m_documents.erase(it);
    document->release();
}

// Returns a document the caller must release, or null when the type is unknown, has an empty
// factory, or its factory makes nothing. The file type is set before the document is handed on, so
// it is already in place when a file is read into it.
NSDocument* NSDocumentController::makeUntitledDocumentOfType(const std::string& typeName)
{
    const DocumentType* type = findType(typeName);
    if (type == nullptr || !type->factory) {
        fprintf(stderr, "NSDocumentController: no document class for type \"%s\"\n", typeName.c_str());
        return nullptr;
    }
    NSDocument* document = type->factory();
    if (document != nullptr)
        document->setFileType(typeName);
    return document;
}

NSDocument* NSDocumentController::makeDocumentWithContentsOfFileOfType(const std::string& fileName,
                                                                      const std::string& typeName)
{
    NSDocument* document = makeUntitledDocumentOfType(typeName);
    if (document == nullptr)
        return nullptr;
    // The reader reports its own failures to the user.
    if (!document->readFromFileOfType(fileName, typeName)) {
        // A failed read drops the only reference held here, so the half-read document does not
        // reach the list.
        document->release();
        return nullptr;
    }
    // The name is set only after a successful read, and the change count is cleared last so that
    // the document starts out unedited.
    document->setFileName(fileName);
    document->updateChangeCount(NSChangeCleared);
    return document;
}

NSDocument* NSDocumentController::openUntitledDocumentOfTypeDisplay(const std::string& type, bool display)
{
    NSDocument* document = makeUntitledDocumentOfType(type);
    if (document == nullptr)
        return nullptr;
    // Adding comes before the release, otherwise the document could die between the two. It is
    // also listed by the time its window controllers are made.
    addDocument(document);
    document->release();  // the list holds it now
    document->makeWindowControllers();
    if (display)
        document->showWindows();
    return document;
}

NSDocument* NSDocumentController::openDocumentWithContentsOfFileDisplay(const std::string& fileName, bool display)
{
    // A file that is already open is returned as it stands, with its unsaved changes, and without
    // display its windows are left alone.
    if (NSDocument* open = documentForFileName(fileName)) {
        if (display)
            open->showWindows();
        return open;
    }
    NSDocument* document = makeDocumentWithContentsOfFileOfType(fileName, typeForFileName(fileName));
    if (document == nullptr)
        return nullptr;
    addDocument(document);
    document->release();
    document->makeWindowControllers();
    if (display)
        document->showWindows();
    return document;
}

std::vector<std::string> NSDocumentController::fileNamesFromRunningOpenPanel()
{
    std::vector<std::string> extensions;
    // Extensions are joined in registration order, and one shared by two types appears twice.
    for (const DocumentType& type : m_types)
        extensions.insert(extensions.end(), type.extensions.begin(), type.extensions.end());
    NSOpenPanel* panel = NSOpenPanel::openPanel();
    panel->setAllowsMultipleSelection(true);
    if (panel->runModalForDirectoryFileTypes(NSHomeDirectory(), std::string(), extensions) != NSOKButton)
        return {};
    return panel->filenames();
}

// Stops at the first document that refuses, leaving the earlier ones closed and the later ones
// unasked. With three documents and a refusal from the second, only the first closes and the
// delegate hears false. An empty list reports true.
void NSDocumentController::closeAllDocumentsWithDelegateDidCloseAllSelectorContextInfo(
    NSObject* delegate, const SEL& didCloseAllSelector, void* contextInfo)
{
    // Closed documents stay alive until the delegate has heard the outcome.
    std::vector<NSDocument*> closed;
    bool didCloseAll = true;
    // A copy is walked because closing may change m_documents, which would invalidate the loop's
    // iterators.
    const std::vector<NSDocument*> documents = m_documents;
    for (NSDocument* document : documents) {
        // A document that left the list during an earlier step may already be freed, so its
        // pointer is only compared here and not followed.
        if (std::find(m_documents.begin(), m_documents.end(), document) == m_documents.end())
            continue;
        if (!document->canCloseDocument()) {
            didCloseAll = false;
            break;
        }
        // Retained before close, which may drop the list's reference and with it the last one.
        document->retain();
        closed.push_back(document);
        document->close();
    }
    // The delegate is held through the callback and the releases after it, as either could drop
    // its other references. One that does not implement the callback interface is not told.
    NSRetain(delegate);
    if (auto* receiver = dynamic_cast<NSDocumentControllerCloseAllDelegate*>(delegate))
        receiver->documentControllerDidCloseAll(didCloseAllSelector, this, didCloseAll, contextInfo);
    for (NSDocument* document : closed)
        document->release();
    NSRelease(delegate);
}

void NSDocumentController::newDocument(NSObject*)
{
    openUntitledDocumentOfTypeDisplay(defaultType(), true);
}

void NSDocumentController::openDocument(NSObject*)
{
    // A cancelled panel gives an empty list, and a file that cannot be opened does not stop the
    // ones after it.
    for (const std::string& fileName : fileNamesFromRunningOpenPanel())
        openDocumentWithContentsOfFileDisplay(fileName, true);
}

// The names here must match those performSelector handles, or a caller that asks first gets a
// wrong answer.
bool NSDocumentController::respondsToSelector(const SEL& selector) const
{
    return selector == "newDocument:" || selector == "openDocument:" || NSObject::respondsToSelector(selector);
}

// True means the selector was recognised, even if the action opened nothing.
bool NSDocumentController::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "newDocument:") {
        newDocument(sender);
        return true;
    }
    if (selector == "openDocument:") {
        openDocument(sender);
        return true;
    }
    return NSObject::performSelector(selector, sender);
}
