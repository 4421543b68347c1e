// A view that holds other views: a plain widget around their widgets, or the document
// window's status bar with its text fields side by side. Only the common state (hidden, frame)
// is the container's own.
#include <QStatusBar>

#include "platform/cocoa/nsview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_window.h"

namespace
{
class ContainerBinder : public QtBinder
{
public:
    using QtBinder::QtBinder;
};
}  // namespace

QWidget* qtBindStatusBar(QtWindow* window, NSView* view)
{
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    qtKeepBinder<ContainerBinder>(window, view, bar);
    for (NSView* field : view->subviews())
        bar->addWidget(window->buildView(field, nullptr), 1);
    return bar;
}

QWidget* qtBindContainer(QtWindow* window, NSView* view)
{
    auto* host = new QWidget;
    qtKeepBinder<ContainerBinder>(window, view, host);
    window->buildChildren(view, host);
    return host;
}
