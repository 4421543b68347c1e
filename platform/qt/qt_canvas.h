#pragma once
// The widget of a custom view (the map, a sample view): it paints by asking the model view to
// draw the exposed rectangle into a fresh graphics context and replaying what was drawn, and
// passes mouse, key and context-menu events on to the view as Cocoa events (window coordinates,
// lower-left origin).
//
// Modifier keys: Ctrl stands for Command, Meta for Control (a Control-click is the Mac's right
// click), Alt for Option.
#include <QWidget>

#include "platform/cocoa/nsevent.h"

class NSView;

class QtCanvas : public QWidget
{
    Q_OBJECT
public:
    // The view is retained for the widget's lifetime.
    explicit QtCanvas(NSView* view, QWidget* parent = nullptr);
    ~QtCanvas() override;

    NSView* modelView() const { return m_view; }
    // Follows the model: its frame size (when the view has one) and its needs-display mark.
    void sync();

    // A widget point as a point of the view's window (Cocoa's event location), and back.
    NSPoint windowPointFor(QPointF widgetPoint) const;
    QPointF widgetPointForViewPoint(NSPoint viewPoint) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // One rectangle of an exposed region (widget coordinates).
    void paintPart(const QRect& exposed);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    NSEvent eventFor(NSEventType type, QPointF position, Qt::KeyboardModifiers modifiers) const;
    NSView* m_view;
    bool m_fixedSize = false;
};

unsigned qtCocoaModifiers(Qt::KeyboardModifiers modifiers);
