#include "platform/qt/binders/binder.h"

#include <QSignalBlocker>
#include <QWidget>

#include "platform/cocoa/nscontrol.h"
#include "platform/qt/binders/change_handlers.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

QtBinder::QtBinder(QtWindow* window, NSView* view, QWidget* widget)
    : m_window(window), m_view(NSRetain(view)), m_widget(widget)
{
    widget->setObjectName(qtText(view->identifier()));
    window->registerWidget(view, widget);
    qtClaimHandler(view, this, [this](NSView*) { syncNow(); });
}

QtBinder::~QtBinder()
{
    qtDropHandler(m_view, this);
    qtDropDisplayHandler(m_view, this);
    m_window->unregisterWidget(m_view);
    NSRelease(m_view);
}

void QtBinder::syncNow()
{
    // A model change made while the widget is being written (a sync that reads the data
    // source, which changes something) is picked up by the sync under way.
    if (m_syncing)
        return;
    m_syncing = true;
    const QtSyncScope scope;
    const QSignalBlocker blocker(m_widget);
    sync();
    m_syncing = false;
}

void QtBinder::sync()
{
    if (auto* control = nsCast<NSControl>(m_view))
        m_widget->setEnabled(control->isEnabled());
    // Showing a widget that has no parent yet would make it a window of its own.
    if (m_widget->parentWidget() || m_view->isHidden())
        m_widget->setHidden(m_view->isHidden());
    if (frameView)
    {
        if (const NSView* container = frameView->superview())
        {
            const NSRect f = frameView->frame();
            const double height = container->frame().size.height;
            m_widget->setGeometry(int(f.origin.x), int(height - f.origin.y - f.size.height), int(f.size.width),
                                  int(f.size.height));
            // A view with an empty frame shows nothing (widgets keep a least size of their own).
            if (m_widget->parentWidget())
                m_widget->setHidden(m_view->isHidden() || NSIsEmptyRect(f));
        }
    }
}

void qtAdoptBinder(QtWindow* window, std::unique_ptr<QtBinder> binder)
{
    QtBinder* raw = binder.get();
    window->keepBinder(std::move(binder));
    raw->syncNow();
}
