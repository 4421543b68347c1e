// The window's widgets: each model view bound by its kind (binders/), and the views a
// container holds placed by their frames or laid out by the window's description.
#include <QVBoxLayout>
#include <vector>

#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nswindow.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_registry.h"
#include "platform/qt/qt_layout.h"
#include "platform/qt/qt_window.h"

// The widget from qtBindView may already sit under a parent of its own; only one without a parent
// is put under `parent`, so an existing place is never undone.
QWidget* QtWindow::buildView(NSView* view, QWidget* parent)
{
    QWidget* widget = qtBindView(this, view);
    if (parent && !widget->parentWidget())
        widget->setParent(parent);
    // A widget still without a parent is a top-level window to Qt, and setHidden(false) would open
    // it on the screen by itself. Its visibility is therefore left alone here.
    if (widget->parentWidget())
        widget->setHidden(view->isHidden());
    return widget;
}

void QtWindow::keepBinder(std::unique_ptr<QtBinder> binder)
{
    // Binders are only appended: buildChildren takes the count before a buildView call as the
    // start of the ones that call added.
    m_binders.push_back(std::move(binder));
}

void QtWindow::buildChildren(NSView* container, QWidget* host)
{
    const std::vector<NSView*> children = container->subviews();
    const QtLayoutHints hints = m_hints ? m_hints->containerHints(container) : QtLayoutHints{};
    const bool isContent = container == m_window->contentView();
    const NSSize hostSize = container->frame().size;
    // One child without a width or height, or a container without one, turns placing by frames off
    // for the whole container: children of 80x20 and 0x0 both go to the described layout.
    bool allFramed = !children.empty() && hostSize.width > 0 && hostSize.height > 0;
    for (NSView* child : children)
    {
        const NSSize s = child->frame().size;
        allFramed = allFramed && s.width > 0 && s.height > 0;
    }
    // The content view is left out because the window already scrolls it.
    if (hints.scrolls && !isContent)
    {
        // A pane of its own scroll area: the controls go into the area's widget.
        auto* column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
        auto* area = new QtContentArea(host);
        auto* pane = new QWidget;
        pane->setObjectName(host->objectName() + ".pane");
        area->setWidget(pane);
        column->addWidget(area);
        host->setProperty("orv3TakesRemainingHeight", true);
        // From here on the children go into the pane, while the object name and the property stay
        // with the outer widget.
        host = pane;
    }
    if (allFramed && hints.layout == NSLayout::Automatic)
    {
        // Children placed by frames give the host no layout to take a size from, so the model's
        // size is set as its minimum.
        host->setMinimumSize(int(hostSize.width), int(hostSize.height));
        for (NSView* child : children)
        {
            // One buildView call can add several binders, since a nested container binds its own
            // children too. With 5 binders before and 8 after, numbers 5 to 7 are searched for the
            // one that shows this child.
            const size_t firstNew = m_binders.size();
            QWidget* widget = buildView(child, host);
            for (size_t i = firstNew; i < m_binders.size(); ++i)
            {
                if (m_binders[i]->widget() == widget)
                {
                    m_binders[i]->frameView = child;
                    // The binder was made before it had its frameView, so it has to write its
                    // widget once more.
                    m_binders[i]->syncNow();
                }
            }
        }
        return;
    }

    std::vector<QtLayoutChild> laid;
    const std::vector<const NSControlDescription*> described =
        m_hints ? m_hints->childDescriptions(container, children) : std::vector<const NSControlDescription*>{};
    // A child without a description, or past the end of the described list, counts as not on the
    // same row.
    for (size_t i = 0; i < children.size(); ++i)
        laid.push_back(QtLayoutChild{children[i], i < described.size() && described[i] && described[i]->sameRow});
    // Sections and panes keep a small margin; a plain container (a column of sections) none.
    const bool plain = !isContent && !nsCast<NSBox>(container->superview()) &&
                       container->identifier().find(".view") == std::string::npos;
    const int margin = isContent ? -1 : plain ? 0 : 6;
    qtLayOutChildren(
        host, hints.layout, margin, laid, [this](NSView* view, QWidget* parent) { return buildView(view, parent); },
        isContent ? m_buttonRow : nullptr);
}
