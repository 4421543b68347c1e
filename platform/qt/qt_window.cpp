#include "platform/qt/qt_window.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/change_handlers.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_field_letters.h"
#include "platform/qt/qt_focus_ring.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_layout.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_modal_block.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_mapping.h"
#include "platform/qt/qt_window_owner.h"

namespace
{
// Every Qt window alive, also those on their way out (a deferred delete), which still know their
// model window until it goes.
std::vector<QtWindow*>& liveWindows()
{
    static std::vector<QtWindow*> windows;
    return windows;
}
}  // namespace

QtWindow::QtWindow(NSWindow* window) : m_window(window)
{
    liveWindows().push_back(this);
    setObjectName(qtText(window->identifier()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_scroll = new QtContentArea(this);
    m_scroll->setObjectName("contentArea");
    m_content = new QWidget;
    m_content->setObjectName(qtText(window->contentView()->identifier()));
    // Joins the window after the content, so that the Tab order (and the first focus) starts
    // with the content's controls and ends with the buttons.
    m_buttonRow = new QWidget;
    m_buttonRow->setObjectName("buttonRow");
    registerWidget(window->contentView(), m_content);
    m_hints = std::make_unique<QtDescriptionHints>(window);
    buildChildren(window->contentView(), m_content);
    m_hints.reset();
    qtGiveFieldLabelsLetters(m_content);
    for (auto& binder : m_binders)
    {
        if (auto* label = qobject_cast<QLabel*>(binder->widget()); label && label->buddy())
            binder->syncNow();
    }
    m_scroll->setWidget(m_content);
    m_layout->addWidget(m_scroll, 1);
    if (QLayout* buttons = m_buttonRow->layout())
    {
        const int edge = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        buttons->setContentsMargins(edge, edge / 2, edge, edge);
        m_layout->addWidget(m_buttonRow);
    }
    else
    {
        delete m_buttonRow;
        m_buttonRow = nullptr;
    }
    buildToolbar();
    m_ring = new QtFocusRing(this);
    const NSSize size = window->frame().size;
    resize(fittedSize(QSize(int(size.width), int(size.height)).expandedTo(sizeHint())));
    m_appliedFrame.size = size;  // the size is applied; a place of its own waits for the model
    qtClaimHandler(window, this, [this](NSWindow*) { syncWindow(); });
    syncWindow();
}

QtWindow::~QtWindow()
{
    std::erase(liveWindows(), this);
    if (m_window)
        qtDropHandler(m_window, this);
    m_binders.clear();
    m_widgets.clear();
}

void QtWindow::destroyAll()
{
    while (!liveWindows().empty())
        delete liveWindows().back();
}

void QtWindow::modelWindowWillDealloc(NSWindow* window)
{
    const std::vector<QtWindow*> all = liveWindows();
    for (QtWindow* qt : all)
    {
        if (qt->m_window != window)
            continue;
        qtDropHandler(window, qt);
        qt->m_window = nullptr;
        // Its controls' targets (the window's owner) are gone or going with it: nothing the
        // person does may reach them any more.
        const QtSyncScope scope;
        qt->setEnabled(false);
        qt->hide();
        qt->deleteLater();
    }
}

void QtWindow::registerWidget(const NSObject* object, QWidget* widget)
{
    m_widgets[object] = widget;
}

void QtWindow::unregisterWidget(const NSObject* object)
{
    m_widgets.erase(object);
}

QWidget* QtWindow::widgetFor(const NSObject* object) const
{
    auto it = m_widgets.find(object);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* QtWindow::widgetNamed(const std::string& outlet) const
{
    if (outlet.empty())
        return nullptr;
    return findChild<QWidget*>(qtText(outlet));
}

void QtWindow::setMainMenu(NSMenu* menu)
{
    delete m_menuBar;
    m_menuBar = nullptr;
    if (!menu)
        return;
    m_menuBar = qtBuildMenuBar(menu, this);
    m_layout->setMenuBar(m_menuBar);
}

void QtWindow::syncAll()
{
    if (!m_window)
        return;
    for (auto& binder : m_binders)
        binder->syncNow();
    syncToolbar();
    syncWindow();
}

void QtWindow::syncFocus()
{
    // The program moved the keyboard (a refused number's field takes it back): the widget follows.
    if (!m_window || m_window->firstResponderRequests() == m_appliedResponderRequests)
        return;
    m_appliedResponderRequests = m_window->firstResponderRequests();
    QWidget* widget = widgetFor(m_window->firstResponder());
    if (widget && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

void QtWindow::syncWindow()
{
    if (m_syncing || !m_window)
        return;
    m_syncing = true;
    setWindowTitle(qtText(m_window->title()));
    syncFocus();
    // The place follows the model when the model moves the window (the person's own moves are
    // left alone until then). Cocoa's screen origin is the lower left of the main screen.
    const NSRect frame = m_window->frame();
    if (!m_placed || frame != m_appliedFrame || m_window->centerCount() != m_appliedCenterCount)
    {
        if (frame.size != m_appliedFrame.size)
            resize(fittedSize(QSize(int(frame.size.width), int(frame.size.height)).expandedTo(minimumSizeHint())));
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && m_window->centerCount() != m_appliedCenterCount)
        {
            // The Qt window may be larger than the model's frame: centre what is on the screen.
            const QRect free = screen->availableGeometry();
            move(placeOnScreen(
                QPoint(free.x() + (free.width() - width()) / 2, free.y() + (free.height() - height()) / 2)));
        }
        else if (screen && frame.origin != m_appliedFrame.origin)
        {
            move(placeOnScreen(
                QPoint(int(frame.origin.x), int(screen->geometry().height() - frame.origin.y - frame.size.height))));
        }
        m_appliedFrame = frame;
        m_appliedCenterCount = m_window->centerCount();
        m_placed = true;
    }
    const bool visible = m_window->isVisible();
    // Showing and hiding move the focus: a field that loses it then was not left by the person.
    const QtSyncScope scope;
    // A window whose modal run is about to start is shown by that run, modal from the start.
    if (visible && !isVisible() && m_modalDepth == 0 && !NSApp()->isRunningModalForWindow(m_window))
    {
        m_shown = true;
        // Any window but a document's (a dialog ordered front before its run, the rules window)
        // belongs to the window it comes up over; the window manager reads that as it maps it.
        const NSWindowController* controller = m_window->windowController();
        if (!(controller && controller->document()))
            qtOwnByAttendedWindow(this);
        show();
    }
    else if (!visible && isVisible() && m_modalDepth == 0)
        hide();
    m_syncing = false;
    if (!visible && m_shown && m_modalDepth == 0)
        QtFront::windowGone(this);
}

namespace
{
// The frame edges of the last window the window system framed.
std::optional<QMargins>& knownFrameEdges()
{
    static std::optional<QMargins> edges;
    return edges;
}
}  // namespace

QMargins QtWindow::frameEdges() const
{
    if (isVisible())
    {
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        const QMargins edges(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        if (!edges.isNull())
        {
            knownFrameEdges() = edges;
            return edges;
        }
    }
    // Title bars are seldom taller than this; a guess too large only leaves a little room.
    return knownFrameEdges().value_or(QMargins(4, 32, 4, 8));
}

QSize QtWindow::fittedSize(QSize wanted) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QMargins edges = frameEdges();
    const QSize room = screen->availableGeometry().size().shrunkBy(edges);
    return wanted.boundedTo(room).expandedTo(minimumSize());
}

QPoint QtWindow::placeOnScreen(QPoint topLeft) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    const QRect free = screen->availableGeometry();
    const QMargins edges = frameEdges();
    const QSize outer = size().grownBy(edges);
    // Where the window is larger than the screen, its top left edge stays on it (the title bar).
    const int x = std::max(free.left(), std::min(topLeft.x(), free.left() + free.width() - outer.width()));
    const int y = std::max(free.top(), std::min(topLeft.y(), free.top() + free.height() - outer.height()));
    return QPoint(x, y);
}

void QtWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    settleLayout();
    // The window system frames a window after it shows: look again once it has.
    QTimer::singleShot(0, this, [this] { keepOnScreen(); });
    QTimer::singleShot(250, this, [this] { keepOnScreen(); });
}

void QtWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // A window coming back (a dialog over it closed) with nothing holding the keys gives them
    // to its map, the view that takes them.
    QWidget* focused = focusWidget();
    if (focused && focused->isVisible() && focused->focusPolicy() != Qt::NoFocus)
        return;
    for (QtCanvas* canvas : findChildren<QtCanvas*>())
    {
        if (canvas->isVisible() && canvas->focusPolicy() == Qt::StrongFocus)
        {
            canvas->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void QtWindow::settleLayout()
{
    // Hidden widgets get their sizes only as the window shows; a scroll area then learns that
    // its content fits, but hides the scroll bars it had while it was small only through a
    // queued call, and the content's layouts follow through posted requests. Run both here,
    // before the window is first painted, so that it shows settled (no scroll bars of nothing
    // to scroll, no labels narrowed by them) to the person and to whoever reads it next.
    // Each pass may resize what the next one lays out; a few passes settle any nesting.
    const QList<QAbstractScrollArea*> areas = findChildren<QAbstractScrollArea*>();
    for (int pass = 0; pass < 4; ++pass)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QAbstractScrollArea* area : areas)
            QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
    }
}

void QtWindow::keepOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || !isVisible())
        return;
    const QRect free = screen->availableGeometry();
    if (free.contains(frameGeometry()))
        return;
    const QSize fitted = fittedSize(size());
    if (fitted != size())
        resize(fitted);
    move(placeOnScreen(pos()));
}

int QtWindow::runModal()
{
    ++m_modalDepth;
    m_shown = true;
    m_modalStopped = false;
    // Hiding a window to show it again modal races the window manager, which may then never map
    // it: a window already up stays up and runs modal where it is.
    const bool comesUp = !isVisible();
    std::optional<QtModalBlock> block;
    if (!comesUp)
        block.emplace(this);
    qtOwnByAttendedWindow(this);
    setWindowModality(Qt::ApplicationModal);
    qtShowAndWaitUntilMapped(this, m_modalStopped);
    const int code = m_modalStopped ? result() : exec();
    // Shown again later without a run, it is an ordinary window.
    setWindowModality(Qt::NonModal);
    --m_modalDepth;
    return code;
}

void QtWindow::stopModal(int code)
{
    if (m_modalDepth > 0)
    {
        // The model has ended the session: the focus leaving a field as the dialog goes is no
        // end of the person's editing (Escape would otherwise send the field's action after Cancel).
        const QtSyncScope scope;
        m_modalStopped = true;
        done(code);
    }
}

void QtWindow::keyPressEvent(QKeyEvent* event)
{
    NSWindow* window = m_window;
    if (!window)
        return;
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        qtDeliver([&] { window->userPressReturn(); });
        event->accept();
        return;
    case Qt::Key_Escape:
        qtDeliver([&] { window->userPressEscape(); });
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void QtWindow::reject()
{
    NSWindow* window = m_window;
    if (window)
        qtDeliver([&] { window->userPressEscape(); });
}

void QtWindow::accept()
{
    NSWindow* window = m_window;
    if (window)
        qtDeliver([&] { window->userPressReturn(); });
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    // The model decides: a window with Cancel cancels, the rules window (OK only) takes OK, a
    // plain window closes. Whatever it decides reaches the widget through the window's state.
    event->ignore();
    NSWindow* window = m_window;
    if (window)
        qtDeliver([&] { window->userClose(); });
}
