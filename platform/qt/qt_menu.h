#pragma once
// The model's menus as Qt menus. A menu is validated by the model (NSMenu::update) right before
// it opens, and its items are written again from the model then: titles, check marks, enabled
// flags, separators and submenus. Each action carries its item's tag as data.
#include "platform/cocoa/context_menu.h"

class NSMenu;
class QMenu;
class QMenuBar;
class QWidget;

// The menu bar of the application's main menu: its items with submenus become the bar's
// menus. Choosing an item (or its shortcut, after validation) is the model's userChoose.
QMenuBar* qtBuildMenuBar(NSMenu* mainMenu, QWidget* parent);

// Writes the model menu's items into the Qt menu. With sendActions, choosing an item is the
// model's userChoose; without, the caller reads the chosen action (a context menu).
void qtFillMenu(QMenu* qmenu, NSMenu* menu, bool sendActions);

// The model item of a Qt menu's action, or nil.
class NSMenuItem;
NSMenuItem* qtMenuItemOf(const class QAction* action);

// Context menus as a QMenu at the event's place in the view; answers the item chosen.
class QtContextMenuService : public NSContextMenuService
{
public:
    NSMenuItem* popUpContextMenu(NSMenu* menu, NSPoint locationInView, NSView* view) override;
};
