// A tab view: a tab widget with a page for each item it was built with, each page holding the
// widgets of its item's view.
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "platform/cocoa/nstabview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace
{
class TabBinder : public QtBinderOf<NSTabView, QTabWidget>
{
public:
    TabBinder(QtWindow* w, NSTabView* tab, QTabWidget* widget) : QtBinderOf(w, tab, widget)
    {
        for (NSTabViewItem* item : tab->tabViewItems())
        {
            auto* page = new QWidget;
            page->setObjectName(qtText(item->identifier()));
            w->registerWidget(item, page);
            // Kept for the widget's pages: the program may remove an item (and free it) while its
            // page is still here.
            m_pages.push_back(NSRetain(item));
            widget->addTab(page, qtText(item->label()));
            w->buildChildren(item->view(), page);
        }
        // Qt changes the page before it tells; the model's delegate must hear of the change
        // while the old item is still the selected one, so the widget goes back to the model's
        // page first and the model makes the change.
        // The widget keeps a page for every item it was built with; once the program has removed
        // one, the model's index of a page is no longer the widget's.
        QObject::connect(widget, &QTabWidget::currentChanged, receiver(), [this](int index) {
            auto* t = model();
            syncNow();
            const NSInteger item = index >= 0 && size_t(index) < m_pages.size()
                                       ? t->indexOfTabViewItem(m_pages[size_t(index)])
                                       : -1;
            if (item >= 0)
                qtDeliver([&] { t->userSelectTabViewItemAtIndex(item); });
            syncNow();
            // The page now showing was laid out while hidden.
            m_window->settleLayout();
        });
    }
    ~TabBinder() override
    {
        for (NSTabViewItem* item : m_pages)
        {
            m_window->unregisterWidget(item);
            NSRelease(item);
        }
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* t = model();
        QTabWidget* tabs = widget();
        tabs->tabBar()->setVisible(t->drawsTabs());
        // Without its tabs the tab view is no stop of its own: Tab would hand the focus to the
        // hidden tab bar, and the focus would stay where it was.
        tabs->setFocusPolicy(t->drawsTabs() ? Qt::TabFocus : Qt::NoFocus);
        const auto& items = t->tabViewItems();
        for (int i = 0; i < tabs->count(); ++i)
        {
            const NSTabViewItem* page = m_pages[size_t(i)];
            const bool present = std::find(items.begin(), items.end(), page) != items.end();
            tabs->setTabVisible(i, present);
            tabs->setTabText(i, qtText(page->label()));
        }
        const NSTabViewItem* selected = t->selectedTabViewItem();
        for (size_t i = 0; i < m_pages.size(); ++i)
        {
            if (m_pages[i] == selected)
                tabs->setCurrentIndex(int(i));
        }
    }

private:
    std::vector<NSTabViewItem*> m_pages;
};
}  // namespace

QWidget* qtBindTabView(QtWindow* window, NSTabView* tab)
{
    return qtKeepBinder<TabBinder>(window, tab, new QTabWidget)->widget();
}
