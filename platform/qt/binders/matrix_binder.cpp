// A radio matrix: a column of radio buttons, one a cell, that is one Tab stop and whose arrow
// keys select the next cell as a click does.
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/cocoa/nsmatrix.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/binders/model_buttons.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"

namespace
{
class MatrixBinder : public QtBinderOf<NSMatrix, QWidget>
{
public:
    MatrixBinder(QtWindow* w, NSMatrix* matrix, QWidget* box) : QtBinderOf(w, matrix, box)
    {
        m_layout = new QVBoxLayout(box);
        m_layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* matrix = model();
        const auto& cells = matrix->cells();
        if (m_buttons.size() != cells.size())
        {
            widget()->setFocusProxy(nullptr);
            for (QtRadioButton* b : m_buttons)
                delete b;
            m_buttons.clear();
            for (size_t i = 0; i < cells.size(); ++i)
            {
                auto* button = new QtRadioButton;
                button->setAutoExclusive(false);
                button->onArrow = [this, i](int step) { arrow(i, step); };
                m_layout->addWidget(button);
                m_buttons.push_back(button);
                QObject::connect(button, &QAbstractButton::clicked, receiver(), [this, button] {
                    auto* m = model();
                    const NSInteger tag = button->property("tag").toLongLong();
                    qtDeliver([&] { m->userSelectCellWithTag(tag); });
                    syncNow();
                });
            }
        }
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const QSignalBlocker blocker(m_buttons[i]);
            m_buttons[i]->setObjectName(qtText(matrix->identifier() + "." + std::to_string(cells[i]->tag())));
            m_buttons[i]->setProperty("tag", qlonglong(cells[i]->tag()));
            m_buttons[i]->setText(qtText(cells[i]->title()));
            m_buttons[i]->setChecked(cells[i] == matrix->selectedCell());
            m_buttons[i]->setEnabled(cells[i]->isEnabled());
        }
        // The group is one Tab stop: its selected cell, or its first enabled one when none is
        // selected. The others still take the focus from a click.
        size_t stop = cells.size();
        for (size_t i = 0; i < cells.size(); ++i)
        {
            if (cells[i] == matrix->selectedCell() && cells[i]->isEnabled())
                stop = i;
        }
        for (size_t i = 0; i < cells.size() && stop == cells.size(); ++i)
        {
            if (cells[i]->isEnabled())
                stop = i;
        }
        // The group's label gives the keyboard to the group's stop, through the group, which is
        // no Tab stop itself (its policy is set while it has no proxy: Qt hands it on to one).
        widget()->setFocusProxy(nullptr);
        widget()->setFocusPolicy(stop < m_buttons.size() ? Qt::ClickFocus : Qt::NoFocus);
        for (size_t i = 0; i < m_buttons.size(); ++i)
            m_buttons[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
        if (stop < m_buttons.size())
            widget()->setFocusProxy(m_buttons[stop]);
    }

private:
    // An arrow key on cell `from`: the next enabled cell that way is selected, as a click on it
    // would, and takes the focus. At the group's ends the arrow does nothing.
    void arrow(size_t from, int step)
    {
        auto* matrix = model();
        const auto& cells = matrix->cells();
        if (!matrix->isEnabled() || m_buttons.size() != cells.size())
            return;
        for (auto i = std::ptrdiff_t(from) + step; i >= 0 && size_t(i) < cells.size(); i += step)
        {
            if (!cells[size_t(i)]->isEnabled())
                continue;
            QRadioButton* button = m_buttons[size_t(i)];
            const NSInteger tag = cells[size_t(i)]->tag();
            bool taken = false;
            qtDeliver([&] { taken = matrix->userSelectCellWithTag(tag); });
            syncNow();
            if (taken)
                button->setFocus(Qt::TabFocusReason);
            return;
        }
    }

    QVBoxLayout* m_layout;
    std::vector<QtRadioButton*> m_buttons;
};
}  // namespace

QWidget* qtBindMatrix(QtWindow* window, NSMatrix* matrix)
{
    return qtKeepBinder<MatrixBinder>(window, matrix, new QWidget)->widget();
}
