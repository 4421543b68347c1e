// orv3edit: the program. The editor's windows are not part of it yet; until they are, it starts
// the Qt front and shows the platform layer's sample window (one control of every kind), so
// that a start shows the real front working on our Cocoa model.
#include <QApplication>
#include <cstdio>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nscolor.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/test_window.h"
#include "platform/qt/qt_front.h"

namespace
{
// Closes the sample window on OK or Cancel, and the program with it.
class SampleController : public NSWindowController
{
public:
    SampleController() : NSWindowController(NSTestWindowName) {}
    bool respondsToSelector(const SEL& s) const override
    {
        return s == "OnOK:" || s == "OnCancel:" || NSWindowController::respondsToSelector(s);
    }
    bool performSelector(const SEL& s, NSObject* sender) override
    {
        if (s != "OnOK:" && s != "OnCancel:")
            return NSWindowController::performSelector(s, sender);
        close();
        NSApp()->terminate(this);
        return true;
    }
};

// A few lines and a label in the sample's drawing area.
void drawSample(NSView* view, NSRect)
{
    NSGraphicsContext* context = NSGraphicsContext::currentContext();
    if (!context)
        return;
    const NSRect b = view->bounds();
    NSBezierPath path;
    for (double x = 0; x < b.size.width; x += 16)
    {
        path.moveToPoint(NSMakePoint(x, 0));
        path.lineToPoint(NSMakePoint(x, b.size.height - 1));
    }
    for (double y = 0; y < b.size.height; y += 16)
    {
        path.moveToPoint(NSMakePoint(0, y));
        path.lineToPoint(NSMakePoint(b.size.width - 1, y));
    }
    context->setColor(NSRGBA{0.376, 0.376, 0.376, 1});
    context->strokePath(path);
    context->drawText("Orv3 Editor", NSMakePoint(6, 4));
}
}  // namespace

int main(int argc, char** argv)
{
    qtInstallMessageHandler();  // Qt talks while it starts up already
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orv3 Editor");
    QtFront::install();

    NSRegisterTestWindow();
    auto* controller = new SampleController;
    NSWindow* window = controller->window();
    if (!window)
    {
        std::fprintf(stderr, "orv3edit: the sample window could not be made\n");
        return 1;
    }
    window->setTitle("Orv3 Editor - platform sample (the editor is not built yet)");
    if (NSView* custom = window->viewWithIdentifier("test_custom"))
        custom->setDrawHandler(drawSample);
    NSFillTestWindow(window);
    window->center();
    controller->showWindow(nullptr);  // the front shows it once the loop runs
    const int code = app.exec();
    QtFront::uninstall();
    controller->release();
    NSApp()->endOfEvent();
    return code;
}
