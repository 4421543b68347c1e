// The window's toolbar: its items as tool buttons (or their own controls), with the state the
// model validates for them.
#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/cocoa/nstoolbar.h"
#include "platform/cocoa/nswindow.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_painter.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace
{
// Nothing in a toolbar keeps the keyboard: a click there leaves the keys with the map.
void keepFocusOff(QWidget* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    // findChildren goes down through all levels, so the inner widgets of a compound control are
    // covered too, but only those that exist at the time of the call.
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}
}  // namespace

// Creates the widgets and actions once and leaves their changing state to syncToolbar, which it
// calls at the end. m_layout must exist before this runs.
void QtWindow::buildToolbar()
{
    NSToolbar* toolbar = m_window->toolbar();
    if (!toolbar)
        return;
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(qtText(toolbar->identifier()));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(24, 24));
    // Index 0 puts the toolbar above whatever the layout already holds.
    m_layout->insertWidget(0, m_toolBar);
    for (NSToolbarItem* item : toolbar->items())
    {
        const std::string& id = item->itemIdentifier();
        if (id == NSToolbarSeparatorItemIdentifier)
        {
            m_toolBar->addSeparator();
            continue;
        }
        if (id == NSToolbarSpaceItemIdentifier || id == NSToolbarFlexibleSpaceItemIdentifier)
        {
            auto* spacer = new QWidget;
            // The flexible space takes the spare width and pushes the later items to the far end;
            // the fixed one stays at its 12 pixel minimum.
            spacer->setSizePolicy(id == NSToolbarSpaceItemIdentifier ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                  QSizePolicy::Preferred);
            spacer->setMinimumWidth(12);
            m_toolBar->addWidget(spacer);
            continue;
        }
        if (NSView* view = item->view())
        {
            // Built without a parent, so buildView does not touch its visibility; addWidget then
            // hands it to the toolbar.
            QWidget* widget = buildView(view, nullptr);
            keepFocusOff(widget);
            QAction* action = m_toolBar->addWidget(widget);
            action->setData(qlonglong(item->tag()));
            // Registered under the item, not only its view, so that widgetFor(item) finds it.
            // Separators and spaces are never registered, and syncToolbar passes over them for
            // that reason.
            registerWidget(item, widget);
            continue;
        }
        QAction* action = m_toolBar->addAction(qtText(item->label()));
        action->setObjectName(qtText(id));
        action->setToolTip(qtText(item->toolTip()));
        action->setData(qlonglong(item->tag()));
        // With `this` as context the connection ends with the window. The lambda holds the bare
        // item pointer, so the item must live as long as its action can be triggered.
        QObject::connect(action, &QAction::triggered, this, [item] { qtDeliver([&] { item->userClick(); }); });
        if (QWidget* button = m_toolBar->widgetForAction(action))
        {
            button->setObjectName(qtText(id));
            keepFocusOff(button);
            registerWidget(item, button);
        }
    }
    syncToolbar();
}

void QtWindow::syncToolbar()
{
    NSToolbar* toolbar = m_window ? m_window->toolbar() : nullptr;
    if (!toolbar || !m_toolBar)
        return;
    // Validation comes first, since the loop below copies the enabled state it leaves in the
    // items.
    toolbar->validateVisibleItems();
    for (NSToolbarItem* item : toolbar->items())
    {
        QWidget* widget = widgetFor(item);
        if (!widget)
            continue;
        if (item->view())
            continue;  // a control item shows its own control's state
        widget->setEnabled(item->isEnabled());
        // No map leads from an item to its action, so the action is found by comparing the button
        // the toolbar made for it.
        for (QAction* action : m_toolBar->actions())
        {
            if (m_toolBar->widgetForAction(action) != widget)
                continue;
            action->setEnabled(item->isEnabled());
            action->setText(qtText(item->label()));
            action->setIcon(qtIconOf(item->image()));
            // The choice in force shows as Qt shows a checked tool button.
            action->setCheckable(item->isSelected());
            // setChecked emits toggled but not triggered, so a state written here does not come
            // back as a userClick.
            action->setChecked(item->isSelected());
        }
    }
    m_toolBar->setVisible(toolbar->isVisible());
}
