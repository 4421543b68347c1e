/*
 * Manages a document's file name, change count and window controllers, and runs its save and close
 * sequences. Both save commands end in writeAndClear, which calls the subclass's writer and, only
 * on success, takes over the name and clears the change count. canCloseDocument asks about unsaved
 * changes and may start a save; close does not ask, so a caller that wants the question must put
 * it first.
 */
#include "platform/cocoa/nsdocument.h"

#include "platform/cocoa/alert_panel.h"
#include "platform/cocoa/file_name_text.h"
#include "platform/cocoa/nsdocumentcontroller.h"
#include "platform/cocoa/nssavepanel.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"

NSDocument::NSDocument() = default;

NSDocument::~NSDocument()
{
    for (NSWindowController* controller : m_windowControllers) {
        // A controller may outlive the document through other references, so its pointer back is
        // cleared before the release.
        controller->setDocument(nullptr);
        controller->release();
    }
    m_windowControllers.clear();
}

void NSDocument::setFileName(const std::string& fileName)
{
    m_fileName = fileName;
    retitleWindows();
}

std::string NSDocument::lastPathComponent() const
{
    const size_t slash = m_fileName.rfind('/');
    // "/home/plan.txt" gives "plan.txt"; a name without a slash is returned whole.
    return slash == std::string::npos ? m_fileName : m_fileName.substr(slash + 1);
}

std::string NSDocument::displayName() const
{
    const std::string name = lastPathComponent();
    return name.empty() ? std::string("Untitled") : NSTextFromFileName(name);
}

void NSDocument::updateChangeCount(NSDocumentChangeType change)
{
    // Counts every call, whatever its kind, and is never reset by a save.
    m_changeCountUpdates++;
    switch (change) {
    case NSChangeDone:
        m_changeCount++;
        break;
    case NSChangeUndone:
        // May go below zero: undoing a change made before the last save gives -1, which still
        // counts as edited.
        m_changeCount--;
        break;
    case NSChangeCleared:
        m_changeCount = 0;
        break;
    }
}

bool NSDocument::readFromFileOfType(const std::string&, const std::string&)
{
    return false;
}

bool NSDocument::writeToFileOfType(const std::string&, const std::string&)
{
    // A subclass that does not override this fails every save, and its change count stays as it
    // was.
    return false;
}

void NSDocument::makeWindowControllers()
{
    const std::string nibName = windowNibName();
    if (nibName.empty())
        return;
    NSWindowController* controller = new NSWindowController(nibName);
    addWindowController(controller);
    // addWindowController took its own reference, so the one from new is given up.
    controller->release();
}

void NSDocument::addWindowController(NSWindowController* windowController)
{
    if (windowController == nullptr)
        return;
    windowController->retain();
    windowController->setDocument(this);
    m_windowControllers.push_back(windowController);
}

void NSDocument::showWindows()
{
    // The list may grow while a window loads; walk it by index.
    for (size_t i = 0; i < m_windowControllers.size(); i++) {
        NSWindowController* controller = m_windowControllers[i];
        // Must be read before window(), which loads the window and would make every load look like
        // a later one.
        const bool firstLoad = !controller->isWindowLoaded();
        NSWindow* window = controller->window();
        if (window == nullptr)
            continue;
        window->setTitle(displayName());
        if (firstLoad)
            windowControllerDidLoadNib(controller);
        controller->showWindow(this);
    }
}

void NSDocument::retitleWindows()
{
    for (NSWindowController* controller : m_windowControllers)
        if (controller->isWindowLoaded())
            controller->window()->setTitle(displayName());
}

bool NSDocument::writeAndClear(const std::string& fileName)
{
    // On failure the old file name and the edited state both stay.
    if (!writeToFileOfType(fileName, m_fileType))
        return false;
    if (fileName != m_fileName)
        setFileName(fileName);
    updateChangeCount(NSChangeCleared);
    return true;
}

bool NSDocument::saveDocument(NSObject* sender)
{
    if (m_fileName.empty())
        return saveDocumentAs(sender);
    return writeAndClear(m_fileName);
}

bool NSDocument::saveDocumentAs(NSObject*)
{
    NSSavePanel* panel = NSSavePanel::savePanel();
    // An unnamed document proposes its display name, "Untitled" by default, converted to file name
    // form.
    const std::string proposed = lastPathComponent().empty() ? NSFileNameFromText(displayName()) : lastPathComponent();
    if (panel->runModalForDirectoryFile(NSHomeDirectory(), proposed) != NSOKButton)
        return false;
    // As Cocoa's document save panel does, a name given without an extension gets the document
    // type's own, so that the file shows where the open panel offers that type.
    std::string fileName = panel->filename();
    const size_t slash = fileName.rfind('/');
    const size_t dot = fileName.rfind('.');
    // The dot must lie beyond the first character of the last component. In "/a/plan.x" the slash
    // is at 2 and the dot at 7, so there is an extension; "/a/.plan" (dot at 3) and "/a.b/plan"
    // (dot before the last slash) have none.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    if (NSDocumentController* controller = NSDocumentController::existingSharedDocumentController();
        controller != nullptr && !hasExtension) {
        const std::vector<std::string> extensions = controller->fileExtensionsFromType(m_fileType);
        if (!extensions.empty() && !extensions.front().empty())
            fileName += "." + extensions.front();
    }
    return writeAndClear(fileName);
}

bool NSDocument::canCloseDocument()
{
    if (!isDocumentEdited())
        return true;
    const std::string message = "Do you want to save changes to the document \"" + displayName() + "\"?";
    const int answer = NSRunAlertPanel("", message.c_str(), "Save", "Cancel", "Don't Save", NSAlertIconQuestion);
    // The save's own result decides: if the write fails or the save panel is cancelled, the
    // document stays open.
    if (answer == NSAlertDefaultReturn)
        return saveDocument(this);
    // Only "Don't Save" allows closing without a save; "Cancel" or any other answer refuses.
    return answer == NSAlertOtherReturn;
}

void NSDocument::close()
{
    // The flag is never lowered again, so a nested or repeated call cannot remove the document
    // from its controller twice.
    if (m_closing)
        return;
    m_closing = true;
    for (NSWindowController* controller : m_windowControllers)
        if (controller->isWindowLoaded())
            controller->close();
    // Last: leaving the controller may release the last reference.
    NSDocumentController::sharedDocumentController()->removeDocument(this);
}

bool NSDocument::respondsToSelector(const SEL& selector) const
{
    return selector == "saveDocument:" || selector == "saveDocumentAs:" || NSObject::respondsToSelector(selector);
}

bool NSDocument::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "saveDocument:") {
        saveDocument(sender);
        // Reports that the selector was handled, even if the save itself failed or was cancelled.
        return true;
    }
    if (selector == "saveDocumentAs:") {
        saveDocumentAs(sender);
        return true;
    }
    return NSObject::performSelector(selector, sender);
}
