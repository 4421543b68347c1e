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
class PopUpBinder : public QtBinderOf<NSPopUpButton, QComboBox>
{
public:
    PopUpBinder(QtWindow* w, NSPopUpButton* popup, QComboBox* combo) : QtBinderOf(w, popup, combo)
    {
        combo->setEditable(false);
        // activated is the user's choice only; currentIndexChanged fires for the program's too.
        QObject::connect(combo, &QComboBox::activated, receiver(), [this](int index) {
            auto* p = model();
            // The row serves as the menu index unchanged because separators take a row too: in A,
            // separator, B a choice of B gives 2.
            qtDeliver([&] { p->userSelectItemAtIndex(index); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* popup = model();
        QComboBox* combo = widget();
        const auto& items = popup->menu()->itemArray();
        // Lists are filled one item at a time, each a change: keep the rows that still agree.
        int same = 0;
        // Stops at the first row that differs, and everything from there is rebuilt: with rows A,
        // B, C and items A, X, C, same is 1, so B and C go and X and C are added.
        while (same < combo->count() && size_t(same) < items.size() && agrees(same, items[size_t(same)]))
            ++same;
        while (combo->count() > same)
            combo->removeItem(combo->count() - 1);
        for (size_t i = size_t(same); i < items.size(); ++i)
        {
            NSMenuItem* item = items[i];
            const int row = combo->count();
            if (item->isSeparatorItem())
            {
                combo->insertSeparator(row);
                continue;
            }
            const QImage image = qtImageOf(item->image());
            if (image.isNull())
                combo->addItem(qtText(item->title()), qlonglong(item->tag()));
            else
                combo->addItem(QIcon(QPixmap::fromImage(image)), qtText(item->title()), qlonglong(item->tag()));
            // The image's address is kept only to be compared in agrees; it is null for an item
            // with no image.
            combo->setItemData(row, QVariant::fromValue(static_cast<const void*>(item->image())), kImageRole);
        }
        // Every row now has its item at the same index. The enabled flag is written to kept rows
        // as well, since agrees does not compare it.
        for (int row = 0; row < combo->count(); ++row)
        {
            if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
            {
                // Qt makes separator rows disabled, and enabling one would let the user choose it.
                if (QStandardItem* entry = model->item(row); entry && !items[size_t(row)]->isSeparatorItem())
                    entry->setEnabled(items[size_t(row)]->isEnabled());
            }
        }
        // Comes last because removing and adding rows moves the current index: Qt selects the
        // first item added to an empty combo box.
        combo->setCurrentIndex(int(popup->indexOfSelectedItem()));
    }

private:
    // Qt::UserRole itself holds the item's tag, the data given to addItem.
    static constexpr int kImageRole = Qt::UserRole + 1;
    // Tells whether a row can stay as it is for this item. Qt marks the rows of insertSeparator
    // with the accessible description "separator"; such a row agrees with a separator item only,
    // whatever its title or tag.
    bool agrees(int row, const NSMenuItem* item) const
    {
        const QComboBox* combo = widget();
        const bool separator = combo->itemData(row, Qt::AccessibleDescriptionRole).toString() == "separator";
        if (item->isSeparatorItem() || separator)
            return item->isSeparatorItem() && separator;
        return combo->itemText(row) == qtText(item->title()) && combo->itemData(row).toLongLong() == item->tag() &&
               combo->itemData(row, kImageRole).value<const void*>() == static_cast<const void*>(item->image());
    }
};
}  // namespace

QWidget* qtBindPopUp(QtWindow* window, NSPopUpButton* popup)
{
    return qtKeepBinder<PopUpBinder>(window, popup, new QComboBox)->widget();
}
