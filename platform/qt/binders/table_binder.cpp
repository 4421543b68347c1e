// A table: a list of its rows (a row's columns joined by tabs). Clicks and arrow keys go to the
// model's table, which decides the selection (its delegate may refuse a row); the list only
// shows it.
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/cocoa/nstableviewex.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"

namespace
{
class QtList : public QListWidget
{
public:
    explicit QtList(NSTableView* table) : m_table(table)
    {
        // Lets sync mark several rows one after another; in single selection each setSelected
        // would clear the row before it.
        setSelectionMode(QAbstractItemView::MultiSelection);
        setUniformItemSizes(true);
    }
    // Empty until a TableBinder sets it and again once that binder is gone, so callers test it
    // first.
    std::function<void()> afterUserChange;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        const int row = indexAt(event->position().toPoint()).row();
        if (row < 0 || event->button() != Qt::LeftButton)
            return;
        NSTableView* table = m_table;
        // Shift works like Ctrl here and selects no range. With row 1 selected, Ctrl-click on row
        // 3 calls userSelectRow(3, true); once row 3 is selected, another calls
        // userDeselectRow(3). A plain click passes false.
        const bool toggle = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        qtDeliver([&] {
            if (toggle && table->isRowSelected(row))
                table->userDeselectRow(row);
            else
                table->userSelectRow(row, toggle);
        });
        if (afterUserChange)
            afterUserChange();
    }
    // The base class would select rows by itself on a drag; these stay empty so that a press is
    // the only mouse route to the selection.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        {
            // Other keys may move the list's own selection (Space, select-all): the model's
            // selection is written back over it.
            QListWidget::keyPressEvent(event);
            if (afterUserChange)
                afterUserChange();
            return;
        }
        NSTableView* table = m_table;
        const NSInteger current = table->selectedRow();
        // Both ends hold: with 5 rows and row 4 current, Down gives min(4, 5) = 4, and Up from row
        // 0 gives max(0, -1) = 0. Down in an empty table gives -1, which the test below drops.
        const NSInteger row = event->key() == Qt::Key_Up ? std::max<NSInteger>(0, current - 1)
                                                        : std::min(table->numberOfRows() - 1, current + 1);
        if (row >= 0)
            qtDeliver([&] { table->userSelectRow(row, (event->modifiers() & Qt::ShiftModifier) != 0); });
        if (afterUserChange)
            afterUserChange();
    }

private:
    NSTableView* m_table;
};

class TableBinder : public QtBinderOf<NSTableView, QtList>
{
public:
    TableBinder(QtWindow* w, NSTableView* table, QtList* list) : QtBinderOf(w, table, list)
    {
        list->afterUserChange = [this] { syncNow(); };
    }
    // The callback holds this binder's address, so a list that outlives the binder must not keep
    // it. The list must still exist here.
    ~TableBinder() override { widget()->afterUserChange = nullptr; }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* table = model();
        QtList* list = widget();
        auto* ex = nsCast<NSTableViewEx>(table);
        const NSInteger rows = table->numberOfRows();
        const NSInteger columns = std::max<NSInteger>(1, NSInteger(table->tableColumns().size()));
        // takeItem gives up ownership, so the item is deleted here.
        while (list->count() > rows)
            delete list->takeItem(list->count() - 1);
        while (list->count() < rows)
            list->addItem(new QListWidgetItem);
        for (NSInteger row = 0; row < rows; ++row)
        {
            std::string text = table->objectValueAt(0, row);
            for (NSInteger c = 1; c < columns; ++c)
                text += "\t" + table->objectValueAt(c, row);
            QListWidgetItem* item = list->item(int(row));
            item->setText(qtText(text));
            // refCon may be shorter than the table; a row without an entry gets an empty value, so
            // that a reused item does not keep an old number.
            if (ex && size_t(row) < ex->refCon().size())
                item->setData(Qt::UserRole, quint32(ex->refCon()[size_t(row)]));
            else
                item->setData(Qt::UserRole, QVariant());
            item->setSelected(table->isRowSelected(row));
        }
        // Scrolls only when the model's row has changed, so that the sync after a click does not
        // pull back a list the user has scrolled away.
        if (table->lastRowScrolledToVisible() != m_scrolled)
        {
            m_scrolled = table->lastRowScrolledToVisible();
            if (m_scrolled >= 0 && m_scrolled < rows)
                list->scrollToItem(list->item(int(m_scrolled)));
        }
    }

private:
    NSInteger m_scrolled = -1;
};
}  // namespace

QWidget* qtBindTable(QtWindow* window, NSTableView* table)
{
    return qtKeepBinder<TableBinder>(window, table, new QtList(table))->widget();
}
