// orv3edit: the program. It starts the Qt front, registers the editor's windows and the rules
// sheet, makes its folder the working folder and opens the document window: on the file the
// desktop hands over (the one command-line argument), else on a new scenario.
#include <QApplication>
#include <cstdio>
#include <string>

#include "editor/app/app_controller.h"
#include "editor/app/editor_windows.h"
#include "editor/app/orv3edit_app.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/qt/qt_end_signals.h"
#include "platform/qt/qt_front.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/window/rules_windows.h"

// The application object, made before main runs.
static COrv3EditApp theApp;

int main(int argc, char** argv)
{
    qtInstallMessageHandler();  // Qt talks while it starts up already
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orv3 Editor");
    if (argc > 2)
        std::fprintf(stderr, "orv3edit: takes one scenario file; the other arguments are ignored\n");
    // Before the program's folder becomes the current one.
    const std::string file = static_cast<const char*>(Orv3Edit_FileArgument(argc, argv));

    QtFront::install();
    RegisterEditorWindows();
    RegisterRulesWindows();
    InstallRulesControllers();
    InstallRulesSheet();

    AppController* controller = AppController::shared();
    // A SIGTERM or SIGHUP from here on waits for the event loop, which ends the run as a quit does.
    QtEndSignals::install([controller] { controller->quit(); }, [controller] { controller->endWithoutQuestion(); });
    NSApp()->setDelegate(controller);
    NSApp()->setMainMenu(controller->mainMenu());
    controller->applicationWillFinishLaunching();
    controller->applicationDidFinishLaunching();
    controller->openInitialDocument(file);

    const int code = app.exec();
    controller->applicationWillTerminate();
    QtFront::uninstall();
    QtEndSignals::uninstall();
    NSApp()->endOfEvent();
    return code;
}
