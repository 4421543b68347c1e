// A scroll view. Around a table or a text view it is that view's own widget (which scrolls by
// itself); around any other document view it is a scroll area with a canvas for the document,
// whose scrolling the model hears of and leads.
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nstableview.h"
#include "platform/cocoa/nstextview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/binders/change_handlers.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace
{
// Tells the model each new size of the scroll area's viewport.
class ViewportWatcher : public QObject
{
public:
    ViewportWatcher(QWidget* viewport, std::function<void(QSize)> resized)
        : QObject(viewport), m_resized(std::move(resized))
    {
        viewport->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_resized(static_cast<QWidget*>(watched)->size());
        return false;
    }

private:
    std::function<void(QSize)> m_resized;
};

class ScrollBinder : public QtBinderOf<NSScrollView, QScrollArea>
{
public:
    ScrollBinder(QtWindow* w, NSScrollView* scroll, QScrollArea* area, QtCanvas* canvas)
        : QtBinderOf(w, scroll, area), m_canvas(canvas)
    {
        area->setWidget(canvas);
        area->setWidgetResizable(false);
        w->registerWidget(canvas->modelView(), canvas);
        NSView* document = canvas->modelView();
        qtClaimHandler(document, this, [this](NSView*) { m_canvas->sync(); });
        auto scrolled = [this](int) {
            // The user scrolled: the clip view's bounds origin is the visible part's lower-left
            // corner in the document.
            NSClipView* clip = model()->contentView();
            const double x = widget()->horizontalScrollBar()->value();
            const double y = originYForTop(widget()->verticalScrollBar()->value());
            qtDeliver([&] { clip->scrollToPoint(NSMakePoint(x, y)); });
        };
        QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, receiver(), scrolled);
        QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, receiver(), scrolled);
        // A new range (the viewport or the document changed size; on a real screen that comes
        // after the window manager has mapped the window, often after the first paint) would
        // leave the bars where Qt clamped them: put them back where the model says.
        auto rangeChanged = [this](int, int) { syncNow(); };
        QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, receiver(), rangeChanged);
        QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, receiver(), rangeChanged);
        // The clip view is as large as the part of the document on show, so that the model's
        // scrolling (keys, the first position) measures what the person sees.
        new ViewportWatcher(area->viewport(), [this](QSize size) {
            NSClipView* clip = model()->contentView();
            // The clip's origin counts from the bottom: keep the top edge where the person sees it.
            const double top = topOfClip();
            const QtSyncScope scope;
            clip->setFrameSize(NSMakeSize(size.width(), size.height()));
            clip->scrollToPoint(NSMakePoint(clip->bounds().origin.x, originYForTop(top)));
            syncNow();
        });
        qtClaimHandler(scroll->contentView(), this, [this](NSView*) { syncNow(); });
    }
    ~ScrollBinder() override
    {
        qtDropHandler(model()->contentView(), this);
        qtDropHandler(m_canvas->modelView(), this);
        m_window->unregisterWidget(m_canvas->modelView());
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* s = model();
        m_canvas->sync();
        // Within the sync scope the bars' own signals move the widget (the scroll area listens
        // to them) but do not come back to the model as the user's scrolling.
        widget()->horizontalScrollBar()->setValue(int(s->contentView()->bounds().origin.x));
        widget()->verticalScrollBar()->setValue(int(topOfClip()));
    }

    // The bars count from the top edge, the clip's origin from the bottom; both sides measure
    // with the clip's own height, so that the two stay each other's inverse even while the
    // viewport's new size has not yet reached the model.
    double docHeight() const { return m_canvas->modelView()->frame().size.height; }
    double topOfClip() const
    {
        const NSRect clip = model()->contentView()->bounds();
        return std::max(0.0, docHeight() - (clip.origin.y + clip.size.height));
    }
    double originYForTop(double top) const
    {
        const double clipHeight = model()->contentView()->frame().size.height;
        return std::max(0.0, docHeight() - top - clipHeight);
    }

private:
    QtCanvas* m_canvas;
};
}  // namespace

QWidget* qtBindScrollView(QtWindow* window, NSScrollView* scroll)
{
    NSView* document = scroll->documentView();
    if (auto* table = nsCast<NSTableView>(document))
        return qtBindTable(window, table);
    if (auto* text = nsCast<NSTextView>(document))
        return qtBindTextView(window, text);
    auto* area = new QScrollArea;
    area->setMinimumSize(160, 100);
    // The area itself takes no keys: a document view that does takes the focus itself.
    area->setFocusPolicy(Qt::NoFocus);
    NSView* content = document ? document : scroll->contentView();
    auto* canvas = new QtCanvas(content);
    canvas->setObjectName(qtText(content->identifier()));
    if (content->frame().size.width <= 0 || content->frame().size.height <= 0)
        area->setWidgetResizable(true);
    return qtKeepBinder<ScrollBinder>(window, scroll, area, canvas)->widget();
}
