/*
 * Mirrors model menus as Qt menus and leads the user's choice back to the model item. Each QAction
 * made for an item holds a retained pointer to it, which qtMenuItemOf reads back. Menus under the
 * menu bar send their choices through chooseFromModel, while a context menu connects nothing and
 * returns the chosen item to its caller. Submenus are filled when made and again at each opening,
 * after the model has validated them.
 */
#include "platform/qt/qt_menu.h"

#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nsview.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_mnemonics.h"
#include "platform/qt/qt_painter.h"
#include "platform/qt/qt_text.h"

namespace
{
// The property under which attach stores the item; actions without it, such as separators, have no
// model item.
const char* const kItemProperty = "orv3MenuItem";

// Cocoa's key equivalents are Command plus the key; a capital letter adds Shift.
QKeySequence shortcutFor(const std::string& key)
{
    // Only one printable ASCII character makes a shortcut; an empty or longer key equivalent gives
    // none.
    if (key.size() != 1 || key[0] < 0x20 || key[0] > 0x7e)
        return QKeySequence();
    const char c = key[0];
    // Qt's key codes for letters are the capitals, so the case is read from c itself: "s" gives
    // Ctrl+S, "S" gives Ctrl+Shift+S.
    int code = QChar(c).toUpper().unicode();
    int modifiers = Qt::CTRL;
    if (c >= 'A' && c <= 'Z')
        modifiers |= Qt::SHIFT;
    return QKeySequence(modifiers | code);
}

// Redo answers to every key the platform's convention gives it (Ctrl+Y beside Ctrl+Shift+Z).
void setShortcuts(QAction* action, const QKeySequence& keys)
{
    const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    if (keys == redo)
        action->setShortcuts({redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    else
        action->setShortcut(keys);
}

// Common end of menu clicks and shortcuts. The order matters: the item is validated before it is
// chosen, and qtDeliver ends the user event afterwards.
void chooseFromModel(NSMenuItem* item)
{
    // A shortcut reaches an item without its menu having opened: validate first, as Cocoa does.
    if (NSMenu* menu = item->menu())
        menu->update();
    qtDeliver([&] { item->userChoose(); });
}

// The property holds a bare pointer, so the retain keeps the item alive for as long as the action
// can be triggered; the release comes when the action is destroyed, which may be well after it
// left the menu.
void attach(QAction* action, NSMenuItem* item)
{
    item->retain();
    action->setProperty(kItemProperty, QVariant::fromValue(static_cast<void*>(item)));
    QObject::connect(action, &QObject::destroyed, [item] { item->release(); });
}

// A closed menu's items stay enabled: their shortcuts then reach the model, which validates the
// item at the key press (the state of the menu's last opening may be long out of date).
void enableForShortcuts(QMenu* qmenu)
{
    for (QAction* action : qmenu->actions())
    {
        // Qt does not fire the shortcut of a disabled action. Submenu entries and separators are
        // left as they are.
        if (!action->menu() && qtMenuItemOf(action))
            action->setEnabled(true);
    }
}

// The Qt menu belongs to parent and keeps the model menu retained until it is destroyed.
QMenu* submenuFor(NSMenu* menu, const QString& title, QWidget* parent, bool sendActions)
{
    auto* qmenu = new QMenu(title, parent);
    qmenu->setToolTipsVisible(true);
    menu->retain();
    QObject::connect(qmenu, &QObject::destroyed, [menu] { menu->release(); });
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, menu, sendActions] {
        // Validation comes first, because filling copies the enabled state, title and mark of each
        // item.
        menu->update();
        qtFillMenu(qmenu, menu, sendActions);
    });
    // Filled before any opening, since the shortcuts live on the actions and would otherwise not
    // exist until the menu was first shown.
    qtFillMenu(qmenu, menu, sendActions);
    if (sendActions)
    {
        // While the menu is open its items show their true state; closing it enables them again.
        // Context menus have no shortcuts and skip this.
        enableForShortcuts(qmenu);
        QObject::connect(qmenu, &QMenu::aboutToHide, qmenu, [qmenu] { enableForShortcuts(qmenu); });
    }
    return qmenu;
}
}  // namespace

NSMenuItem* qtMenuItemOf(const QAction* action)
{
    if (!action)
        return nullptr;
    return static_cast<NSMenuItem*>(action->property(kItemProperty).value<void*>());
}

void qtFillMenu(QMenu* qmenu, NSMenu* menu, bool sendActions)
{
    // Actions from the last fill may be the one that is being triggered: let them go later.
    for (QAction* old : qmenu->actions())
    {
        qmenu->removeAction(old);
        // A submenu's action is a child of its own QMenu, so that menu is deleted and takes the
        // action along. A plain action or separator has qmenu itself as parent and goes alone.
        if (auto* child = qobject_cast<QMenu*>(old->parent()); child && child != qmenu)
            child->deleteLater();
        else if (old->parent() == qmenu)
            old->deleteLater();
    }
    // Titles are gathered first because the mnemonic letters are chosen for the whole menu at
    // once. The filter must match the loop below, where next counts only items that are neither
    // hidden nor separators.
    std::vector<QString> titles;
    for (NSMenuItem* item : menu->itemArray())
    {
        if (!item->isHidden() && !item->isSeparatorItem())
            titles.push_back(qtText(item->title()));
    }
    const std::vector<QChar> letters = qtChooseLetters(titles);
    size_t next = 0;
    for (NSMenuItem* item : menu->itemArray())
    {
        if (item->isHidden())
            continue;
        if (item->isSeparatorItem())
        {
            qmenu->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        const QString title = qtMarkLetter(titles[next], letters[next]);
        ++next;
        if (NSMenu* sub = item->submenu())
        {
            QMenu* child = submenuFor(sub, title, qmenu, sendActions);
            action = child->menuAction();
            qmenu->addAction(action);
        }
        else
        {
            action = new QAction(title, qmenu);
            qmenu->addAction(action);
            // With sendActions false, nothing runs on a choice; popUpContextMenu reads it from
            // exec instead.
            if (sendActions)
            {
                setShortcuts(action, shortcutFor(item->keyEquivalent()));
                QObject::connect(action, &QAction::triggered, action, [item] { chooseFromModel(item); });
            }
        }
        attach(action, item);
        action->setData(qlonglong(item->tag()));
        action->setEnabled(item->isEnabled());
        if (!item->toolTip().empty())
        {
            action->setToolTip(qtText(item->toolTip()));
            action->setStatusTip(qtText(item->toolTip()));
        }
        // Any state but 0 shows as checked. Unmarked items are not made checkable, so they show no
        // empty box.
        if (item->state() != 0)
        {
            action->setCheckable(true);
            action->setChecked(true);
        }
        const QImage image = qtImageOf(item->image());
        if (!image.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}

// Builds the bar from the visible items. Its submenus refresh themselves at each opening, but the
// bar's own titles stay as they are at this call.
QMenuBar* qtBuildMenuBar(NSMenu* mainMenu, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    std::vector<NSMenuItem*> shown;
    std::vector<QString> titles;
    for (NSMenuItem* item : mainMenu->itemArray())
    {
        if (item->isSeparatorItem() || item->isHidden())
            continue;
        shown.push_back(item);
        const NSMenu* sub = item->submenu();
        // An item with an empty title takes its submenu's, so the bar shows no blank entry.
        titles.push_back(qtText(item->title().empty() && sub ? sub->title() : item->title()));
    }
    const std::vector<QChar> letters = qtChooseLetters(titles);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        NSMenuItem* item = shown[i];
        const QString title = qtMarkLetter(titles[i], letters[i]);
        QAction* action = nullptr;
        if (NSMenu* sub = item->submenu())
        {
            QMenu* qmenu = submenuFor(sub, title, bar, true);
            bar->addMenu(qmenu);
            action = qmenu->menuAction();
        }
        else
        {
            action = bar->addAction(title);
            QObject::connect(action, &QAction::triggered, action, [item] { chooseFromModel(item); });
        }
        attach(action, item);
        action->setData(qlonglong(item->tag()));
    }
    return bar;
}

NSMenuItem* QtContextMenuService::popUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView* view)
{
    if (!menu)
        return nullptr;
    // Lives on the stack: the menu and its actions are gone when this returns, and with them their
    // hold on the items. The caller gets no reference of its own.
    QMenu qmenu;
    qmenu.setObjectName(qtText(menu->title()));
    qtFillMenu(&qmenu, menu, false);
    // The mouse position serves when no widget shows the view.
    QPoint global = QCursor::pos();
    if (QWidget* widget = QtFront::widgetFor(view))
    {
        // A canvas maps the point itself. For other widgets y is turned over, as it is counted
        // from the bottom: in a widget 100 high, y = 30 lies 70 below the top.
        if (auto* canvas = qobject_cast<QtCanvas*>(widget))
            global = canvas->mapToGlobal(canvas->widgetPointForViewPoint(locationInView)).toPoint();
        else
            global = widget->mapToGlobal(QPoint(int(locationInView.x), widget->height() - int(locationInView.y)));
    }
    // Blocks in a nested event loop until the menu closes; closing it without a choice gives null,
    // which becomes nil below.
    QAction* chosen = qmenu.exec(global);
    return qtMenuItemOf(chosen);
}
