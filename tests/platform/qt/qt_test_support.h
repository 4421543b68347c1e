#pragma once
// What the front's tests share: one QApplication for the whole test program (main() is shared
// with the other test programs, so it is made on first use), a fixture that installs the front
// around each test, and the sample window's controller.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/test_window.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_window.h"

// The tests' screen: the smallest the editor's windows must fit, 1366 x 768 (the off-screen
// platform's own is 800 x 600). Set up before the application, through the platform's
// configuration file; another platform (a real display) keeps its own screen.
inline void qtUseSmallestScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    // Removed when the test program ends.
    static QTemporaryFile config(QDir::temp().filePath("orv3-offscreen-XXXXXX.json"));
    if (!config.isOpen() && config.open())
    {
        config.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)"
                     R"({"name": "smallest", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        config.flush();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
}

inline QApplication& qtTestApplication()
{
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qtUseSmallestScreen();
        qtInstallMessageHandler();
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The sample window's owner: records the actions it gets and the tab view's delegate messages;
// OK and Cancel stop a modal run with 1 and 2. onCheck: may run a nested modal session.
class SampleController : public NSWindowController, public NSControlTextEditingDelegate, public NSTabViewDelegate
{
public:
    SampleController() : NSWindowController(NSTestWindowName) {}
    std::vector<std::string> actions;
    std::vector<std::string> log;
    int textChanges = 0;
    std::function<void()> onCheck;

    bool respondsToSelector(const SEL& s) const override
    {
        return s == "OnOK:" || s == "OnCancel:" || s == "onCheck:" || s == "onRadio:" || s == "onPopUp:" ||
               s == "onMenu:";
    }
    bool performSelector(const SEL& s, NSObject* sender) override
    {
        if (!respondsToSelector(s))
            return NSWindowController::performSelector(s, sender);
        actions.push_back(s);
        if (s == "OnOK:")
            NSApp()->stopModalWithCode(1);
        else if (s == "OnCancel:")
            NSApp()->stopModalWithCode(2);
        else if (s == "onCheck:" && onCheck)
            onCheck();
        return true;
    }
    void controlTextDidChange(const NSNotification&) override { ++textChanges; }
    void tabViewWillSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) override
    {
        log.push_back("will " + item->identifier() + " from " + std::to_string(tab->indexOfSelectedTabViewItem()));
    }
    void tabViewDidSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) override
    {
        log.push_back("did " + item->identifier() + " now " + std::to_string(tab->indexOfSelectedTabViewItem()));
    }
};

class QtFrontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qtTestApplication();
        QtFront::install();
        NSRegisterTestWindow();
    }
    void TearDown() override
    {
        QtFront::uninstall();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NSRelease(controller);
        NSApp()->endOfEvent();
    }

    // The sample window (of the controller the test made, or a new sample controller), loaded
    // and on screen with its Qt window.
    QtWindow* showSample()
    {
        if (!controller)
            controller = new SampleController;
        NSWindow* window = controller->window();
        controller->showWindow(nullptr);
        QtFront::showWindow(window);
        return QtFront::existingWindow(window);
    }
    template <class T>
    T* widget(QtWindow* window, const char* outlet)
    {
        return qobject_cast<T*>(window->widgetNamed(outlet));
    }
    template <class T>
    T* model(const char* outlet)
    {
        return controller->outlet<T>(outlet);
    }

    SampleController* controller = nullptr;
};
