// A pop-up button: a combo box of the pop-up's menu items (separators, images and disabled
// items as the menu has them).
#include <QComboBox>
#include <QStandardItemModel>

#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_painter.h"
#include "platform/qt/qt_text.h"

namespace
{
class PopUpBinder : public QtBinder
{
public:
    PopUpBinder(QtWindow* w, NSPopUpButton* popup, QComboBox* combo) : QtBinder(w, popup, combo), m_combo(combo)
    {
        combo->setEditable(false);
        // activated is the user's choice only; currentIndexChanged fires for the program's too.
        QObject::connect(combo, &QComboBox::activated, receiver(), [this](int index) {
            auto* p = static_cast<NSPopUpButton*>(m_view);
            qtDeliver([&] { p->userSelectItemAtIndex(index); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* popup = static_cast<NSPopUpButton*>(m_view);
        const auto& items = popup->menu()->itemArray();
        // Lists are filled one item at a time, each a change: keep the rows that still agree.
        int same = 0;
        while (same < m_combo->count() && size_t(same) < items.size() && agrees(same, items[size_t(same)]))
            ++same;
        while (m_combo->count() > same)
            m_combo->removeItem(m_combo->count() - 1);
        for (size_t i = size_t(same); i < items.size(); ++i)
        {
            NSMenuItem* item = items[i];
            const int row = m_combo->count();
            if (item->isSeparatorItem())
            {
                m_combo->insertSeparator(row);
                continue;
            }
            const QImage image = qtImageOf(item->image());
            if (image.isNull())
                m_combo->addItem(qtText(item->title()), qlonglong(item->tag()));
            else
                m_combo->addItem(QIcon(QPixmap::fromImage(image)), qtText(item->title()), qlonglong(item->tag()));
            m_combo->setItemData(row, QVariant::fromValue(static_cast<const void*>(item->image())), kImageRole);
        }
        for (int row = 0; row < m_combo->count(); ++row)
        {
            if (auto* model = qobject_cast<QStandardItemModel*>(m_combo->model()))
            {
                if (QStandardItem* entry = model->item(row); entry && !items[size_t(row)]->isSeparatorItem())
                    entry->setEnabled(items[size_t(row)]->isEnabled());
            }
        }
        m_combo->setCurrentIndex(int(popup->indexOfSelectedItem()));
    }

private:
    static constexpr int kImageRole = Qt::UserRole + 1;
    bool agrees(int row, const NSMenuItem* item) const
    {
        const bool separator = m_combo->itemData(row, Qt::AccessibleDescriptionRole).toString() == "separator";
        if (item->isSeparatorItem() || separator)
            return item->isSeparatorItem() && separator;
        return m_combo->itemText(row) == qtText(item->title()) && m_combo->itemData(row).toLongLong() == item->tag() &&
               m_combo->itemData(row, kImageRole).value<const void*>() == static_cast<const void*>(item->image());
    }
    QComboBox* m_combo;
};
}  // namespace

QWidget* qtBindPopUp(QtWindow* window, NSPopUpButton* popup)
{
    auto* combo = new QComboBox;
    qtKeepBinder<PopUpBinder>(window, popup, combo);
    return combo;
}
