#pragma once
// A window controller: owns one window, made on first use from the window description named
// by its nib name (window_description.h), and holds the window's outlets by name.
//
// window() loads the window the first time: it builds the controls, connects every named one
// as an outlet (connectOutlet), makes this controller the target of the actions the description
// names without a target and the delegate of the text fields, text views, tab views and tables
// when it implements their delegate protocols (and the tables' data source when it implements
// NSTableViewDataSource), then calls windowDidLoad. outlet() never loads: before the window is
// loaded every outlet is nil. The controller keeps each outlet's object for its own life, so an
// outlet stays usable when its control leaves the window (a property sheet's tab removed while
// the page behind it is still exchanged). close() takes the window off the screen and keeps
// controller and window.
#include <map>
#include <string>

#include "platform/cocoa/nsobject.h"

class NSWindow;

class NSWindowController : public NSObject
{
public:
    explicit NSWindowController(const std::string& windowNibName);  // initWithWindowNibName:
    explicit NSWindowController(NSWindow* window);                   // initWithWindow:, retained
    const char* className() const override { return "NSWindowController"; }

    const std::string& windowNibName() const { return m_nibName; }

    // Loads the window on first use; nil when no description has the nib name (said once on
    // standard error per attempt).
    NSWindow* window();
    bool isWindowLoaded() const { return m_window != nullptr; }
    int windowLoadCount() const { return m_loadCount; }
    void showWindow(NSObject* sender);
    void close();

    NSObject* outlet(const std::string& name) const;
    template <class T>
    T* outlet(const std::string& name) const
    {
        return nsCast<T>(outlet(name));
    }
    const std::map<std::string, NSObject*>& outlets() const { return m_outlets; }

    bool shouldCascadeWindows() const { return m_cascade; }
    void setShouldCascadeWindows(bool flag) { m_cascade = flag; }

    // The document the window shows (an NSDocument of the document model); not retained.
    NSObject* document() const { return m_document; }
    void setDocument(NSObject* document) { m_document = document; }

protected:
    ~NSWindowController() override;

    // The loading steps: a subclass that keeps typed outlets overrides connectOutlet and calls
    // the base; windowWillLoad / windowDidLoad are Cocoa's hooks.
    virtual void connectOutlet(const std::string& name, NSObject* object);
    virtual void windowWillLoad() {}
    virtual void windowDidLoad() {}

private:
    void loadWindow();
    std::string m_nibName;
    NSWindow* m_window = nullptr;
    std::map<std::string, NSObject*> m_outlets;
    NSObject* m_document = nullptr;
    int m_loadCount = 0;
    bool m_cascade = true;
};
