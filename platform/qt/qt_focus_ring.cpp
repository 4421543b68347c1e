#include "platform/qt/qt_focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>

QtFocusRing::QtFocusRing(QWidget* window) : QFocusFrame(window), m_window(window)
{
    setObjectName("focusRing");
    // Until the focus comes to one of its controls (in a window where nothing takes it, never),
    // the ring is not drawn: shown with no widget it would sit in the window's corner.
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void QtFocusRing::follow(QWidget* focused)
{
    if (!focused || focused->window() != m_window || focused->focusPolicy() == Qt::NoFocus)
    {
        setWidget(nullptr);
        return;
    }
    // A view inside a scroll area (a canvas larger than what shows) has the ring on the area.
    QWidget* shown = focused;
    if (QWidget* viewport = focused->parentWidget())
    {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()); area && area->viewport() == viewport)
            shown = area;
    }
    setWidget(shown);
}

void QtFocusRing::paintEvent(QPaintEvent*)
{
    // The frame lies around the widget, outside it; the style's mask leaves only its edge.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
