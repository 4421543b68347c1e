/*
 * Filters events on the application object, so it sees them before their receivers do. The filter
 * is in place from constructor to destructor. Input is traced to its top-level window, and
 * returning true ends its delivery.
 */
#include "platform/qt/qt_modal_block.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace
{
bool isPersonsInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::Close:
    case QEvent::ContextMenu:
        return true;
    // Painting, timers and the like pass, so blocked windows still redraw.
    default:
        return false;
    }
}
}  // namespace

QtModalBlock::QtModalBlock(QWidget* modal) : m_modal(modal)
{
    qApp->installEventFilter(this);
}

QtModalBlock::~QtModalBlock()
{
    qApp->removeEventFilter(this);
}

bool QtModalBlock::eventFilter(QObject* object, QEvent* event)
{
    // The QPointer turns null if the modal window is destroyed, and nothing is blocked from then
    // on.
    if (!m_modal || !isPersonsInput(event->type()))
        return false;
    QWidget* top = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object))
        top = widget->window();
    else if (auto* window = qobject_cast<QWindow*>(object))
        top = QWidget::find(window->winId());
    if (!top)
        return false;
    if (top == m_modal || top->isModal())
        return false;
    // The window's pop-ups (a list's drop-down, a menu) belong to it.
    for (QWidget* w = top->parentWidget(); w; w = w->parentWidget())
    {
        if (w->window() == m_modal)
            return false;
    }
    return true;
}
