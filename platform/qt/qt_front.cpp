#include "platform/qt/qt_front.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/beep.h"
#include "platform/cocoa/context_menu.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/window_description.h"
#include "platform/qt/qt_alert_text.h"
#include "platform/qt/qt_button_row.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_panels.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_owner.h"

namespace
{
bool gInstalled = false;
int gSyncDepth = 0;
int gDeliveryDepth = 0;
// The delivery depth at which each running modal session began: an event that ends at that
// depth ends one event of the innermost session (whose own autorelease pool gets drained).
std::vector<int> gSessionBase{0};
std::map<const NSWindow*, QtWindow*>& windows()
{
    static std::map<const NSWindow*, QtWindow*> map;
    return map;
}
NSAlertAnswerer gPreviousAnswerer;
bool gPreviousQuitOnLastWindowClosed = true;
NSFilePanelAnswerer gPreviousPanels;
NSBeepService gPreviousBeep;
class QtModalDriver : public NSModalDriver
{
public:
    void runModalSession(NSApplication&, NSModalSession& session) override
    {
        QtWindow* window = QtFront::windowFor(session.window);
        if (!window)
            return;
        gSessionBase.push_back(gDeliveryDepth);
        {
            NSAutoreleasePool pool;
            window->syncAll();
            if (!session.stopped)
                window->runModal();
        }
        gSessionBase.pop_back();
        if (!session.stopped)
            std::fprintf(stderr, "Modal window \"%s\" went away without an answer\n", session.window->title().c_str());
        // Qt hid the dialog when its loop ended; Cocoa keeps a window up until it is closed, so
        // the window follows the model again once the caller has had its say.
        QPointer<QtWindow> guard(window);
        QTimer::singleShot(0, window, [guard] {
            if (guard && QtFront::existingWindow(guard->modelWindow()) == guard)
                guard->syncWindow();
        });
    }
    void modalSessionStopped(NSModalSession& session) override
    {
        if (QtWindow* window = QtFront::existingWindow(session.window))
            window->stopModal(int(session.code));
    }
};

QtModalDriver& driver()
{
    static QtModalDriver d;
    return d;
}

QtContextMenuService& contextMenus()
{
    static QtContextMenuService s;
    return s;
}

bool qtDebugWanted()
{
    const char* value = std::getenv("ORV3_QT_DEBUG");
    return value && *value && std::string(value) != "0";
}

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const char* kind = "warning";
    switch (type)
    {
    case QtDebugMsg:
    case QtInfoMsg:
        if (!qtDebugWanted())
            return;
        kind = type == QtDebugMsg ? "debug" : "info";
        break;
    case QtWarningMsg:
        // The off-screen platform's notes on what it cannot do say nothing about the program.
        if (message.startsWith(QLatin1String("This plugin does not support")) && !qtDebugWanted())
            return;
        kind = "warning";
        break;
    case QtCriticalMsg: kind = "critical"; break;
    case QtFatalMsg: kind = "fatal"; break;
    }
    std::fprintf(stderr, "[qt] %s: %s\n", kind, message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

void setScreenFrames()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect all = screen->geometry();
    const QRect free = screen->availableGeometry();
    NSScreen::mainScreen()->setFrames(
        NSMakeRect(0, 0, all.width(), all.height()),
        NSMakeRect(free.x(), all.height() - (free.y() + free.height()), free.width(), free.height()));
}
}  // namespace

QtSyncScope::QtSyncScope()
{
    ++gSyncDepth;
}

QtSyncScope::~QtSyncScope()
{
    --gSyncDepth;
}

bool QtSyncScope::active()
{
    return gSyncDepth > 0;
}

void qtInstallMessageHandler()
{
    qInstallMessageHandler(messageHandler);
}

void QtFront::install()
{
    if (gInstalled)
        return;
    gInstalled = true;
    qtInstallMessageHandler();
    // QApplication takes the user's locale for everything; numbers in our files and fields are
    // written and read the C way.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    setScreenFrames();
    // The program ends when it is told to (terminate). Qt would end it as soon as no window is
    // left on screen, which happens between one document's window and the next one's questions.
    gPreviousQuitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    NSApp()->setModalDriver(&driver());
    gPreviousAnswerer = NSSetAlertAnswerer(qtRunAlert);
    NSSetContextMenuService(&contextMenus());
    gPreviousPanels = NSSetFilePanelAnswerer(qtRunFilePanel);
    gPreviousBeep = NSSetBeepService([] { QApplication::beep(); });
    NSApp()->setTerminateHandler([] { QCoreApplication::quit(); });
    AfxSetPendingAlertPoster([] { QTimer::singleShot(0, [] { AfxShowPendingAlerts(); }); });
    NSApp()->setWindowObserver([](NSWindow* window, NSApplication::WindowEvent event) {
        switch (event)
        {
        case NSApplication::WindowEvent::OrderedFront:
            // At once: a busy caller (the world generator) shows its progress window and gets on
            // with its work, redrawing the bar as it goes, before the loop runs again.
            if (!QtFront::existingWindow(window))
                QtFront::showWindow(window);
            break;
        case NSApplication::WindowEvent::OrderedOut: break;
        case NSApplication::WindowEvent::WillDealloc:
            windows().erase(window);
            QtWindow::modelWindowWillDealloc(window);
            break;
        }
    });
}

void QtFront::uninstall()
{
    if (!gInstalled)
        return;
    gInstalled = false;
    // No Qt window may outlive the observer that tells it of its model window's end.
    windows().clear();
    QtWindow::destroyAll();
    NSApp()->setWindowObserver(nullptr);
    NSApp()->setModalDriver(nullptr);
    NSSetAlertAnswerer(gPreviousAnswerer);
    NSSetContextMenuService(nullptr);
    NSSetFilePanelAnswerer(gPreviousPanels);
    NSSetBeepService(gPreviousBeep);
    NSApp()->setTerminateHandler(nullptr);
    AfxSetPendingAlertPoster(nullptr);
    QGuiApplication::setQuitOnLastWindowClosed(gPreviousQuitOnLastWindowClosed);
}

bool QtFront::isInstalled()
{
    return gInstalled;
}

QtWindow* QtFront::windowFor(NSWindow* window)
{
    if (!window)
        return nullptr;
    if (QtWindow* existing = existingWindow(window))
        return existing;
    auto* qt = new QtWindow(window);
    windows()[window] = qt;
    return qt;
}

QtWindow* QtFront::existingWindow(const NSWindow* window)
{
    auto it = windows().find(window);
    return it == windows().end() ? nullptr : it->second;
}

void QtFront::showWindow(NSWindow* window)
{
    QtWindow* qt = windowFor(window);
    if (!qt)
        return;
    // A document's window stays up without a modal run: its menu bar is in place before the
    // window first shows, so that its content is laid out and painted once, not moved down and
    // painted again when the bar comes.
    const NSWindowController* controller = window->windowController();
    if (controller && controller->document() && !qt->menuBarWidget() && qt->modalDepth() == 0 && NSApp()->mainMenu())
        qt->setMainMenu(NSApp()->mainMenu());
    qt->syncAll();
    // The menu bar goes on the windows that stay up without a modal run (the document window),
    // never on one that cannot be the main window (the splash): a modal session started by the
    // same call has begun by the time the loop gets here.
    if (const NSWindowDescription* description = NSFindWindowDescription(window->identifier());
        description && !description->canBecomeMainWindow)
        return;
    QPointer<QtWindow> guard(qt);
    QTimer::singleShot(0, qt, [guard] {
        if (!guard || guard->modalDepth() > 0 || guard->menuBarWidget() || !guard->isVisible())
            return;
        if (NSMenu* menu = NSApp()->mainMenu())
            guard->setMainMenu(menu);
    });
}

QWidget* QtFront::widgetFor(const NSObject* object)
{
    if (!object)
        return nullptr;
    for (auto& [model, window] : windows())
    {
        if (QWidget* widget = window->widgetFor(object))
            return widget;
    }
    return nullptr;
}

void QtFront::afterUserEvent()
{
    NSApp()->endOfEvent();
    for (auto& [model, window] : windows())
    {
        window->syncToolbar();
        window->syncFocus();
    }
}

void QtFront::windowGone(QtWindow* window)
{
    auto it = windows().find(window->modelWindow());
    if (it == windows().end() || it->second != window)
        return;
    windows().erase(it);
    // The model is still inside the change that took the window away: the Qt window goes once
    // that call is over.
    window->setEnabled(false);
    window->deleteLater();
}

void qtDeliver(const std::function<void()>& action)
{
    if (QtSyncScope::active())
        return;  // a widget answering the program's own change, not the user
    ++gDeliveryDepth;
    action();
    --gDeliveryDepth;
    if (gDeliveryDepth == gSessionBase.back())
        QtFront::afterUserEvent();
}

int qtRunAlert(const NSAlertPanelRequest& request)
{
    QMessageBox box;
    box.setObjectName("orv3Alert");
    box.setWindowTitle(qtText(request.title.empty() ? std::string("Orv3 Editor") : request.title));
    box.setTextFormat(Qt::PlainText);
    // Well inside the narrowest box a screen gives a message, icon and margins included.
    constexpr int kLongestUnbrokenWidth = 400;
    box.setText(qtAlertText(qtText(request.message), box.fontMetrics(), kLongestUnbrokenWidth));
    std::vector<std::string> titles = request.buttons;
    if (titles.empty())
        titles.push_back("OK");
    switch (request.icon)
    {
    case NSAlertIconStop: box.setIcon(QMessageBox::Critical); break;
    case NSAlertIconQuestion: box.setIcon(QMessageBox::Question); break;
    case NSAlertIconExclamation: box.setIcon(QMessageBox::Warning); break;
    // An alert that offers a choice asks a question, and shows it as one.
    case NSAlertIconNone: box.setIcon(titles.size() > 1 ? QMessageBox::Question : QMessageBox::NoIcon); break;
    }
    std::vector<QPushButton*> buttons;
    int escape = -1;
    for (size_t i = 0; i < titles.size(); ++i)
    {
        // Placed by their roles, as the windows' buttons are: one order in every window.
        QPushButton* button =
            box.addButton(qtText(titles[i]), QMessageBox::ButtonRole(qtRoleOfAlertButton(titles, i)));
        button->setObjectName(qtText("alert_" + titles[i]));
        buttons.push_back(button);
    }
    // Escape is Cancel, or else No: never a button that goes ahead (a "Don't Save").
    for (const char* title : {"Cancel", "No"})
    {
        for (size_t i = 0; i < titles.size() && escape < 0; ++i)
        {
            if (titles[i] == title)
                escape = int(i);
        }
    }
    box.setDefaultButton(buttons.front());
    if (escape >= 0)
        box.setEscapeButton(buttons[size_t(escape)]);
    qtOwnByAttendedWindow(&box);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        if (box.clickedButton() == buttons[i])
            return int(i);
    }
    return escape >= 0 ? escape : 0;
}
