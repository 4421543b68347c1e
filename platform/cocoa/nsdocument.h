#pragma once
// A Cocoa document: its file name and type, its edited state (the change count), its window
// controllers, and the roads of Cocoa's own save and close.
//
// Reading and writing are the subclass's (readFromFileOfType / writeToFileOfType). The file
// name is what the window title shows (displayName), so setFileName retitles the loaded windows.
// A document belongs to the document controller from the moment it is added; close() takes it
// off the screen and out of the controller, which releases it (usually its end).
#include <string>
#include <vector>

#include "platform/cocoa/nsobject.h"

class NSView;
class NSWindowController;

enum NSDocumentChangeType : int
{
    NSChangeDone = 0,
    NSChangeUndone = 1,
    NSChangeCleared = 2,
};

class NSDocument : public NSObject
{
public:
    NSDocument();
    const char* className() const override { return "NSDocument"; }

    const std::string& fileName() const { return m_fileName; }
    void setFileName(const std::string& fileName);
    const std::string& fileType() const { return m_fileType; }
    void setFileType(const std::string& type) { m_fileType = type; }
    // The last path component of the file name as text (NSTextFromFileName), or "Untitled"
    // without one.
    std::string displayName() const;

    // The edited state follows the change count: done counts up, undone down, cleared to 0.
    void updateChangeCount(NSDocumentChangeType change);
    bool isDocumentEdited() const { return m_changeCount != 0; }
    int changeCount() const { return m_changeCount; }
    int changeCountUpdates() const { return m_changeCountUpdates; }

    // Loading and saving, the subclass's part: true on success.
    virtual bool readFromFileOfType(const std::string& fileName, const std::string& type);
    virtual bool writeToFileOfType(const std::string& fileName, const std::string& type);

    // Windows. makeWindowControllers makes one controller for windowNibName (none when it is
    // empty); showWindows loads and shows each controller's window, titles it and, on its
    // first load, calls windowControllerDidLoadNib.
    virtual std::string windowNibName() const { return std::string(); }
    virtual void makeWindowControllers();
    virtual void windowControllerDidLoadNib(NSWindowController* windowController) {}
    void addWindowController(NSWindowController* windowController);  // retained
    const std::vector<NSWindowController*>& windowControllers() const { return m_windowControllers; }
    void showWindows();

    // The view the document draws its contents into (a subclass's scroll view), not retained:
    // it lives in the document's window. The framework's client drawing contexts find it here.
    NSView* drawingView() const { return m_drawingView; }
    void setDrawingView(NSView* view) { m_drawingView = view; }

    // Cocoa's Save: writes to the file name, or runs the save panel (in the home folder,
    // proposing the display name) when there is none. True when the document was written;
    // the change count is then cleared.
    bool saveDocument(NSObject* sender);
    bool saveDocumentAs(NSObject* sender);

    // The close question: asks through the alert service when edited ("Save", "Cancel",
    // "Don't Save"); Save saves first. True when the document may close.
    virtual bool canCloseDocument();
    // Closes the windows and leaves the document controller, which releases the document.
    virtual void close();

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~NSDocument() override;

private:
    std::string lastPathComponent() const;  // the file system's bytes
    bool writeAndClear(const std::string& fileName);
    void retitleWindows();

    std::string m_fileName;
    std::string m_fileType;
    int m_changeCount = 0;
    int m_changeCountUpdates = 0;
    bool m_closing = false;
    std::vector<NSWindowController*> m_windowControllers;
    NSView* m_drawingView = nullptr;
};
