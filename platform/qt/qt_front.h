#pragma once
// The Qt front of the Cocoa model: it puts the model's windows on the screen and stands in for
// the person in front of it.
//
// QtFront::install (after the QApplication exists) keeps the C locale for numbers, tags Qt's
// own messages so that they stay apart from the program's diagnostics, leaves the end of the
// program to the application's terminate (not to the last window's going), and replaces the model's
// person-facing services: the modal driver (a nested QDialog::exec per modal session, left with
// done(code) when the session stops), the alert answerer (a QMessageBox), the context-menu
// service (a QMenu), the file panels (file dialogs) and the screen's frames. Model windows get
// a Qt window when they come on screen (the application's window observer tells); the Qt window
// goes when the model takes the window off the screen or frees it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cocoa/alert_panel.h"

class NSWindow;
class NSView;
class NSObject;
class QtWindow;
class QWidget;
class QApplication;

class QtFront
{
public:
    // Installs the front (once; later calls do nothing). Needs a QApplication.
    static void install();
    // Restores the model's own services (tests that want the headless behaviour back).
    static void uninstall();
    static bool isInstalled();

    // The Qt window of a model window, made on first use (nil for nil).
    static QtWindow* windowFor(NSWindow* window);
    // The Qt window already made for a model window, or nil.
    static QtWindow* existingWindow(const NSWindow* window);
    // Makes and shows the Qt window of a model window on screen (the window observer calls it
    // when the model orders a window front); the main menu follows once the loop runs, unless a
    // modal session has the window by then.
    static void showWindow(NSWindow* window);
    // The widget that shows a model view (or another model object) in any window, or nil.
    static QWidget* widgetFor(const NSObject* object);

    // The end of one of the user's events: drains the model's autorelease pool and validates
    // the toolbars of the windows on screen.
    static void afterUserEvent();

    // Called by QtWindow.
    static void windowGone(QtWindow* window);
};

// Runs a user's action on the model, then ends the event (QtFront::afterUserEvent).
void qtDeliver(const std::function<void()>& action);

// The alert as a message box: the request's buttons in the platform's order (by their roles,
// qt_button_row.h), the first the default, Escape on "Cancel" when present, else on "No";
// answers the index of the button pressed. Plain text only.
int qtRunAlert(const NSAlertPanelRequest& request);

// The handler that keeps Qt's own messages apart: Qt's debug and info messages are dropped
// (ORV3_QT_DEBUG=1 keeps them), warnings and errors go to standard error tagged "[qt] ".
void qtInstallMessageHandler();

// While one lives, the front is writing widgets from the model: signals that still come out of
// the widgets then are not the user's and reach no model action.
class QtSyncScope
{
public:
    QtSyncScope();
    ~QtSyncScope();
    QtSyncScope(const QtSyncScope&) = delete;
    QtSyncScope& operator=(const QtSyncScope&) = delete;
    static bool active();
};
