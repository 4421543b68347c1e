/*
 * Joins a Qt widget to a Cocoa-style view. For painting, each exposed rectangle is flipped into
 * the view's upward y, the view draws into a new graphics context, and the recorded operations are
 * replayed with a QPainter; an opaque view may also write straight into the window's image. For
 * input, a Qt event becomes an NSEvent in window coordinates and goes through qtDeliver, which
 * drops it while a QtSyncScope is active. Size flows one way for each canvas: from the view in
 * sync() when m_fixedSize is set, otherwise to the view in resizeEvent().
 */
#include "platform/qt/qt_canvas.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_painter.h"

namespace
{
// Whether the first operation is an opaque picture over the whole dirty rectangle.
bool coversWhole(const std::vector<NSDrawOperation>& operations, NSRect dirty)
{
    if (operations.empty() || operations.front().kind != NSDrawOperation::Image || !operations.front().image)
        return false;
    const NSDrawOperation& op = operations.front();
    const NSBitmapImageRep& rep = *op.image.get();
    // The source must also lie inside the picture: a 100 wide source in a 90 pixel wide picture
    // leaves a strip unpainted, so it does not count as covering.
    return !rep.hasAlpha() && op.fraction >= 1 && op.origin.x <= dirty.origin.x && op.origin.y <= dirty.origin.y &&
           op.origin.x + op.source.size.width >= dirty.origin.x + dirty.size.width &&
           op.origin.y + op.source.size.height >= dirty.origin.y + dirty.size.height &&
           op.source.origin.x >= 0 && op.source.origin.y >= 0 &&
           op.source.origin.x + op.source.size.width <= rep.pixelsWide() &&
           op.source.origin.y + op.source.size.height <= rep.pixelsHigh();
}
}  // namespace

// Each flag is tested on its own, so combinations add up: Ctrl+Shift gives NSCommandKeyMask |
// NSShiftKeyMask. Other Qt flags, such as the keypad's, are dropped.
unsigned qtCocoaModifiers(Qt::KeyboardModifiers modifiers)
{
    unsigned flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= NSShiftKeyMask;
    if (modifiers & Qt::ControlModifier)
        flags |= NSCommandKeyMask;
    if (modifiers & Qt::MetaModifier)
        flags |= NSControlKeyMask;
    if (modifiers & Qt::AltModifier)
        flags |= NSAlternateKeyMask;
    return flags;
}

QtCanvas::QtCanvas(NSView* view, QWidget* parent) : QWidget(parent), m_view(NSRetain(view))
{
    // An opaque view's frame covers the exposed part: nothing is drawn under it first.
    setAttribute(Qt::WA_OpaquePaintEvent, view->isOpaque());
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could
    // never send MouseMoved.
    setMouseTracking(true);
    // A view that refuses first responder is left out of the Tab order but still takes Qt's focus
    // on a click.
    setFocusPolicy(view->acceptsFirstResponder() ? Qt::StrongFocus : Qt::ClickFocus);
    const NSSize size = view->frame().size;
    // Decided once, here: a view with a size inside a scroll view keeps that size and gets
    // scrolled; any other is stretched by the layout, with its frame (or 120 by 80) as the
    // minimum.
    if (size.width > 0 && size.height > 0 && view->enclosingScrollView())
    {
        m_fixedSize = true;
        setFixedSize(int(size.width), int(size.height));
    }
    else
    {
        setMinimumSize(size.width > 0 ? int(size.width) : 120, size.height > 0 ? int(size.height) : 80);
    }
}

QtCanvas::~QtCanvas()
{
    NSRelease(m_view);
}

QSize QtCanvas::sizeHint() const
{
    const NSSize size = m_view->frame().size;
    return QSize(size.width > 0 ? int(size.width) : 120, size.height > 0 ? int(size.height) : 80);
}

void QtCanvas::sync()
{
    // Resizing or hiding the widget can raise Qt events at once; inside this scope qtDeliver
    // ignores them, so the model's own change does not come back as user input.
    const QtSyncScope scope;
    const NSSize size = m_view->frame().size;
    if (m_fixedSize && (int(size.width) != width() || int(size.height) != height()) && size.width > 0 &&
        size.height > 0)
        setFixedSize(int(size.width), int(size.height));
    setVisible(!m_view->isHidden());
    if (m_view->needsDisplay())
    {
        // Only the parts the view marked: a tile edited on the map repaints its neighbourhood,
        // not the whole map, and a tile shown at both sides of a seam two such parts.
        for (const NSRect& part : m_view->needsDisplayRects())
        {
            // The top edge in the view is origin.y + height: in bounds 100 high from 0, a part at
            // y 10 and 20 high starts at widget y 70. toAlignedRect rounds outwards, so fractional
            // edges are repainted too.
            const QPointF topLeft =
                widgetPointForViewPoint(NSMakePoint(part.origin.x, part.origin.y + part.size.height));
            update(QRectF(topLeft, QSizeF(part.size.width, part.size.height)).toAlignedRect());
        }
    }
}

void QtCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A canvas the layout sizes tells the view its new size, so that the view draws for the
    // height it really has (the flip of y depends on it).
    const NSSize size = m_view->frame().size;
    // A fixed canvas is left out because its size comes from the view.
    if (!m_fixedSize && (int(size.width) != width() || int(size.height) != height()))
        m_view->setFrameSize(NSMakeSize(width(), height()));
}

void QtCanvas::paintEvent(QPaintEvent* event)
{
    // Each rectangle of the exposed region on its own: parts far apart are not drawn as the
    // rectangle round them.
    for (const QRect& exposed : event->region())
        paintPart(exposed);
    if (m_view->needsDisplay())
        m_view->setNeedsDisplay(false);
}

void QtCanvas::paintPart(const QRect& exposed)
{
    const NSRect bounds = m_view->bounds();
    const double h = bounds.size.height;
    // The bottom edge in the widget becomes the origin in the view: with bounds 200 high from 0,
    // an exposed rectangle at y 30 and 50 high gives a dirty y of 200 - 80 = 120.
    const NSRect dirty = NSMakeRect(bounds.origin.x + exposed.x(), bounds.origin.y + h - (exposed.y() + exposed.height()),
                                    exposed.width(), exposed.height());
    auto* context = new NSGraphicsContext(bounds, dirty);
    // Painting onto the window's own 32-bit image (not a grab's pixmap, not a scaled screen):
    // an opaque view may put its pixels straight there.
    QPoint offset;
    auto* image = dynamic_cast<QImage*>(redirected(&offset));
    if (image && testAttribute(Qt::WA_OpaquePaintEvent) &&
        image->devicePixelRatio() == 1 &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied))
    {
        const QRect onImage = exposed.translated(-offset);
        // The view writes through a bare pointer, so the whole part must lie on the image;
        // otherwise no surface is set and the drawing arrives through the recorded operations
        // alone.
        if (image->rect().contains(onImage))
        {
            // The stride counts 32-bit pixels, not bytes: 3200 bytes a line make 800. It comes
            // from the image, not from the part's width, because each row of the part starts a
            // full image line further on.
            const qsizetype stride = image->bytesPerLine() / 4;
            uint32_t* first = reinterpret_cast<uint32_t*>(image->bits()) + onImage.y() * stride + onImage.x();
            context->setSurface(first, size_t(stride));
        }
    }
    {
        // Both scopes end with this block, before the painter opens on the widget. Pixels written
        // in place are therefore down first, and the replayed operations land on top of them.
        CAfxDrawingScope drawing;
        NSGraphicsContextScope scope(context);
        m_view->drawRect(dirty);
    }
    QPainter painter(this);
    // A recorded operation may reach beyond the dirty rectangle; the clip keeps it off
    // neighbouring pixels that are not being repainted.
    painter.setClipRect(exposed);
    // Qt does not erase behind an opaque widget, so the background is filled here unless the view
    // wrote its pixels in place or the first picture hides it all anyway.
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !context->didDrawInPlace() &&
        !coversWhole(context->operations(), dirty))
        painter.fillRect(exposed, palette().window());  // drawn nothing (no map yet): no stale pixels
    qtPaintOperations(painter, context->operations(), bounds);
    painter.end();
    context->release();
}

// Flips y, then lets the view convert to window coordinates (nullptr stands for the window). With
// bounds 100 high from 0, widget point (10, 30) is view point (10, 70).
NSPoint QtCanvas::windowPointFor(QPointF p) const
{
    const NSRect bounds = m_view->bounds();
    const NSPoint inView{bounds.origin.x + p.x(), bounds.origin.y + bounds.size.height - p.y()};
    return m_view->convertPointToView(inView, nullptr);
}

// Undoes only the flip: the argument is a point of the view, not of the window, so a result of
// windowPointFor must first be converted back to the view.
QPointF QtCanvas::widgetPointForViewPoint(NSPoint v) const
{
    const NSRect bounds = m_view->bounds();
    return QPointF(v.x - bounds.origin.x, bounds.size.height - (v.y - bounds.origin.y));
}

// Fills in what the mouse events share; the click count is left to the caller.
NSEvent QtCanvas::eventFor(NSEventType type, QPointF position, Qt::KeyboardModifiers modifiers) const
{
    NSEvent event;
    event.type = type;
    event.locationInWindow = windowPointFor(position);
    event.modifierFlags = qtCocoaModifiers(modifiers);
    return event;
}

void QtCanvas::mousePressEvent(QMouseEvent* event)
{
    NSView* view = m_view;
    // The view becomes first responder before it gets the press, so its mouseDown already runs
    // with the keyboard focus in place.
    if (NSWindow* window = view->window(); window && view->acceptsFirstResponder())
        window->makeFirstResponder(view);
    // Other buttons send nothing from here; a right click reaches the view through
    // contextMenuEvent.
    if (event->button() == Qt::LeftButton)
    {
        NSEvent e = eventFor(NSEventType::LeftMouseDown, event->position(), event->modifiers());
        e.clickCount = 1;
        qtDeliver([&] { view->mouseDown(e); });
    }
    event->accept();
}

void QtCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        NSEvent e = eventFor(NSEventType::LeftMouseUp, event->position(), event->modifiers());
        NSView* view = m_view;
        qtDeliver([&] { view->mouseUp(e); });
    }
    event->accept();
}

void QtCanvas::mouseMoveEvent(QMouseEvent* event)
{
    NSView* view = m_view;
    // A held left button makes the move a drag, whatever the window asks for; plain moves go only
    // to a window that accepts them.
    if (event->buttons() & Qt::LeftButton)
    {
        NSEvent e = eventFor(NSEventType::LeftMouseDragged, event->position(), event->modifiers());
        qtDeliver([&] { view->mouseDragged(e); });
    }
    else if (NSWindow* window = view->window(); window && window->acceptsMouseMovedEvents())
    {
        NSEvent e = eventFor(NSEventType::MouseMoved, event->position(), event->modifiers());
        qtDeliver([&] { view->mouseMoved(e); });
    }
    event->accept();
}

void QtCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    // Qt also sends this event for the keyboard's menu key, so the view may get a right press
    // without a mouse click.
    NSEvent e = eventFor(NSEventType::RightMouseDown, event->pos(), event->modifiers());
    NSView* view = m_view;
    qtDeliver([&] { view->rightMouseDown(e); });
    event->accept();
}

void QtCanvas::keyPressEvent(QKeyEvent* event)
{
    unsigned character = 0;
    switch (event->key())
    {
    case Qt::Key_Up: character = NSUpArrowFunctionKey; break;
    case Qt::Key_Down: character = NSDownArrowFunctionKey; break;
    case Qt::Key_Left: character = NSLeftArrowFunctionKey; break;
    case Qt::Key_Right: character = NSRightArrowFunctionKey; break;
    case Qt::Key_Home: character = NSHomeFunctionKey; break;
    case Qt::Key_End: character = NSEndFunctionKey; break;
    case Qt::Key_PageUp: character = NSPageUpFunctionKey; break;
    case Qt::Key_PageDown: character = NSPageDownFunctionKey; break;
    default:
    {
        const QString text = event->text();
        // Only the first UTF-16 unit counts, and only below 256: "é" (233) passes, while "€"
        // (8364) leaves the character at 0.
        if (!text.isEmpty() && text.at(0).unicode() < 256)
            character = text.at(0).unicode();
        break;
    }
    }
    // Nothing the view could be told, such as a modifier pressed alone: the base class ignores the
    // event, so it can go on to the parent widget.
    if (character == 0)
    {
        QWidget::keyPressEvent(event);
        return;
    }
    NSEvent e;
    e.type = NSEventType::KeyDown;
    e.character = character;
    e.modifierFlags = qtCocoaModifiers(event->modifiers());
    // A key event has no position of its own; the pointer's is used, which may lie outside the
    // canvas.
    e.locationInWindow = windowPointFor(mapFromGlobal(QCursor::pos()));
    NSView* view = m_view;
    qtDeliver([&] { view->keyDown(e); });
    event->accept();
}
