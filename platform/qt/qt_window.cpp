#include "platform/qt/qt_window.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <QStyle>
#include <QTimer>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nstoolbar.h"
#include "platform/cocoa/nswindow.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_focus_ring.h"
#include "platform/qt/qt_layout.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_painter.h"
#include "platform/qt/qt_text.h"

namespace
{
// A model object has one change handler. A Qt window that is going away may still hold handlers
// when a new Qt window of the same model window has taken them over; it only clears its own.
std::map<const void*, const void*>& handlerOwners()
{
    static std::map<const void*, const void*> owners;
    return owners;
}

template <class M, class F>
void claimHandler(M* model, const void* owner, F handler)
{
    handlerOwners()[model] = owner;
    model->setChangeHandler(std::move(handler));
}

// The same for a view's display handler (a progress bar's).
std::map<const void*, const void*>& displayOwners()
{
    static std::map<const void*, const void*> owners;
    return owners;
}

template <class M>
void dropHandler(M* model, const void* owner)
{
    auto it = handlerOwners().find(model);
    if (it == handlerOwners().end() || it->second != owner)
        return;
    handlerOwners().erase(it);
    model->setChangeHandler(nullptr);
}
}  // namespace

// One model view and the widget that shows it. The binder retains the view, and the view's
// change handler (which the model calls after every change of its state) writes the widget.
class QtBinder
{
public:
    QtBinder(QtWindow* window, NSView* view, QWidget* widget) : m_window(window), m_view(NSRetain(view)), m_widget(widget)
    {
        widget->setObjectName(qtText(view->identifier()));
        window->registerWidget(view, widget);
        claimHandler(view, this, [this](NSView*) { syncNow(); });
    }
    virtual ~QtBinder()
    {
        dropHandler(m_view, this);
        if (auto it = displayOwners().find(m_view); it != displayOwners().end() && it->second == this)
        {
            displayOwners().erase(it);
            m_view->setDisplayHandler(nullptr);
        }
        m_window->unregisterWidget(m_view);
        NSRelease(m_view);
    }
    QtBinder(const QtBinder&) = delete;
    QtBinder& operator=(const QtBinder&) = delete;

    void syncNow()
    {
        // A model change made while the widget is being written (a sync that reads the data
        // source, which changes something) is picked up by the sync under way.
        if (m_syncing)
            return;
        m_syncing = true;
        const QtSyncScope scope;
        const QSignalBlocker blocker(m_widget);
        sync();
        m_syncing = false;
    }

    NSView* view() const { return m_view; }
    QWidget* widget() const { return m_widget; }
    // The context of the binder's connections: they end with the binder, also when a widget
    // still signals while it is being taken down (a field losing the focus).
    QObject* receiver() { return &m_receiver; }
    // Set when the widget sits where the model's frame says (of frameView: the view itself, or
    // the scroll view around a table or text view); the widget then follows the frame.
    NSView* frameView = nullptr;

protected:
    virtual void sync()
    {
        if (auto* control = nsCast<NSControl>(m_view))
            m_widget->setEnabled(control->isEnabled());
        // Showing a widget that has no parent yet would make it a window of its own.
        if (m_widget->parentWidget() || m_view->isHidden())
            m_widget->setHidden(m_view->isHidden());
        if (frameView)
        {
            if (const NSView* container = frameView->superview())
            {
                const NSRect f = frameView->frame();
                const double height = container->frame().size.height;
                m_widget->setGeometry(int(f.origin.x), int(height - f.origin.y - f.size.height), int(f.size.width),
                                      int(f.size.height));
                // A view with an empty frame shows nothing (widgets keep a least size of their own).
                if (m_widget->parentWidget())
                    m_widget->setHidden(m_view->isHidden() || NSIsEmptyRect(f));
            }
        }
    }

    QtWindow* m_window;
    NSView* m_view;
    QWidget* m_widget;

private:
    bool m_syncing = false;
    QObject m_receiver;
};

namespace
{
// Qt's buttons change their own check state before they tell of a click; the model owns the
// state, so these leave it alone and the binder writes the model's answer.
class QtCheckBox : public QCheckBox
{
protected:
    void nextCheckState() override {}
};

class QtRadioButton : public QRadioButton
{
public:
    // A radio group's arrow keys: -1 towards the first cell, +1 towards the last.
    std::function<void(int)> onArrow;

protected:
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (!arrow || !onArrow || (event->modifiers() & ~Qt::KeypadModifier))
        {
            QRadioButton::keyPressEvent(event);
            return;
        }
        event->accept();
        onArrow(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
    }
};

class QtPushButton : public QPushButton
{
protected:
    void nextCheckState() override {}
};

Qt::CheckState qtCheckState(int cocoaState)
{
    return cocoaState < 0 ? Qt::PartiallyChecked : cocoaState > 0 ? Qt::Checked : Qt::Unchecked;
}

// --- Text fields and labels ------------------------------------------------------------------

class TextFieldBinder : public QtBinder
{
public:
    TextFieldBinder(QtWindow* w, NSTextField* model, QLineEdit* edit) : QtBinder(w, model, edit), m_edit(edit)
    {
        // textEdited is the user's typing only; textChanged would fire for the program's sets.
        QObject::connect(edit, &QLineEdit::textEdited, receiver(), [this](const QString& text) {
            m_edited = true;
            auto* f = field();
            qtDeliver([&] { f->userType(qtBytes(text)); });
            syncNow();
        });
        QObject::connect(edit, &QLineEdit::returnPressed, receiver(), [this] {
            m_edited = false;
            auto* f = field();
            qtDeliver([&] { f->userEndEditing(); });
        });
        QObject::connect(edit, &QLineEdit::editingFinished, receiver(), [this] {
            if (!m_edited)
                return;
            m_edited = false;
            auto* f = field();
            qtDeliver([&] { f->userEndEditing(); });
        });
    }

protected:
    NSTextField* field() const { return static_cast<NSTextField*>(m_view); }
    void sync() override
    {
        QtBinder::sync();
        const QString text = qtText(field()->stringValue());
        // Rewriting an equal text would move the cursor of a user who is typing.
        if (m_edit->text() != text)
            m_edit->setText(text);
        m_edit->setReadOnly(!field()->isEditable());
        m_edit->setMaxLength(field()->maxLength() > 0 ? field()->maxLength() : 32767);
    }

private:
    QLineEdit* m_edit;
    bool m_edited = false;
};

class LabelBinder : public QtBinder
{
public:
    LabelBinder(QtWindow* w, NSTextField* field, QLabel* label) : QtBinder(w, field, label), m_label(label)
    {
        label->setTextFormat(Qt::PlainText);
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        m_label->setText(qtText(static_cast<NSTextField*>(m_view)->stringValue()));
    }

private:
    QLabel* m_label;
};

// --- Buttons ---------------------------------------------------------------------------------

class ButtonBinder : public QtBinder
{
public:
    ButtonBinder(QtWindow* w, NSButton* button, QAbstractButton* widget) : QtBinder(w, button, widget), m_button(widget)
    {
        if (auto* push = qobject_cast<QPushButton*>(widget))
        {
            // Return and Escape go to the model window, which presses its own default button.
            push->setAutoDefault(false);
            push->setDefault(button->keyEquivalent() == "\r");
        }
        QObject::connect(widget, &QAbstractButton::clicked, receiver(), [this] {
            auto* b = static_cast<NSButton*>(m_view);
            qtDeliver([&] { b->userClick(); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* b = static_cast<NSButton*>(m_view);
        m_button->setText(qtText(b->title()));
        if (auto* check = qobject_cast<QCheckBox*>(m_button))
        {
            check->setTristate(b->allowsMixedState() || b->state() < 0);
            check->setCheckState(qtCheckState(b->state()));
        }
        else if (m_button->isCheckable())
        {
            m_button->setChecked(b->state() != NSOffState);
        }
    }

private:
    QAbstractButton* m_button;
};

// --- Radio matrix ----------------------------------------------------------------------------

class MatrixBinder : public QtBinder
{
public:
    MatrixBinder(QtWindow* w, NSMatrix* matrix, QWidget* box) : QtBinder(w, matrix, box)
    {
        m_layout = new QVBoxLayout(box);
        m_layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* matrix = static_cast<NSMatrix*>(m_view);
        const auto& cells = matrix->cells();
        if (m_buttons.size() != cells.size())
        {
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
                    auto* m = static_cast<NSMatrix*>(m_view);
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
        for (size_t i = 0; i < m_buttons.size(); ++i)
            m_buttons[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

private:
    // An arrow key on cell `from`: the next enabled cell that way is selected, as a click on it
    // would, and takes the focus. At the group's ends the arrow does nothing.
    void arrow(size_t from, int step)
    {
        auto* matrix = static_cast<NSMatrix*>(m_view);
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

// --- Pop-up ----------------------------------------------------------------------------------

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

// --- Stepper ---------------------------------------------------------------------------------

// The arrows only: the number belongs to the model (and usually shows in the field beside it).
class QtStepper : public QAbstractSpinBox
{
public:
    explicit QtStepper(NSStepper* stepper) : m_stepper(stepper)
    {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setReadOnly(true);
        setFixedWidth(22);
        setFocusPolicy(Qt::TabFocus);
    }
    void stepBy(int steps) override
    {
        NSStepper* stepper = m_stepper;
        for (int i = 0; i < std::abs(steps); ++i)
            qtDeliver([&] { steps > 0 ? stepper->userIncrement() : stepper->userDecrement(); });
    }

protected:
    StepEnabled stepEnabled() const override
    {
        return m_stepper->isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
    }

private:
    NSStepper* m_stepper;
};

class StepperBinder : public QtBinder
{
public:
    StepperBinder(QtWindow* w, NSStepper* stepper, QtStepper* widget) : QtBinder(w, stepper, widget) {}

protected:
    void sync() override
    {
        QtBinder::sync();
        m_widget->update();
    }
};

// --- Slider and progress bar -----------------------------------------------------------------

class SliderBinder : public QtBinder
{
public:
    SliderBinder(QtWindow* w, NSSlider* slider, QSlider* widget) : QtBinder(w, slider, widget), m_slider(widget)
    {
        QObject::connect(widget, &QSlider::valueChanged, receiver(), [this](int value) {
            auto* s = static_cast<NSSlider*>(m_view);
            qtDeliver([&] { s->userSetDoubleValue(value); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* s = static_cast<NSSlider*>(m_view);
        m_slider->setRange(int(std::lround(s->minValue())), int(std::lround(s->maxValue())));
        m_slider->setValue(int(std::lround(s->doubleValue())));
    }

private:
    QSlider* m_slider;
};

class ProgressBinder : public QtBinder
{
public:
    static constexpr int kSteps = 1000;
    ProgressBinder(QtWindow* w, NSProgressIndicator* bar, QProgressBar* widget) : QtBinder(w, bar, widget), m_bar(widget)
    {
        m_bar->setTextVisible(false);
        // A busy caller asks for the bar to be drawn at once; the user's input waits meanwhile.
        displayOwners()[bar] = this;
        bar->setDisplayHandler([this](NSView*) {
            syncNow();
            m_bar->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* p = static_cast<NSProgressIndicator*>(m_view);
        if (p->isIndeterminate())
        {
            m_bar->setRange(0, 0);
            return;
        }
        m_bar->setRange(0, kSteps);
        const double span = p->maxValue() - p->minValue();
        const double fraction = span > 0 ? (p->doubleValue() - p->minValue()) / span : 0;
        m_bar->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * kSteps)));
    }

private:
    QProgressBar* m_bar;
};

// --- Image view and box ----------------------------------------------------------------------

class ImageBinder : public QtBinder
{
public:
    ImageBinder(QtWindow* w, NSImageView* view, QLabel* label) : QtBinder(w, view, label), m_label(label)
    {
        label->setMinimumSize(32, 32);
        label->setAlignment(Qt::AlignCenter);
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        const QImage image = qtImageOf(static_cast<NSImageView*>(m_view)->image());
        if (image.isNull())
            m_label->clear();
        else
            m_label->setPixmap(QPixmap::fromImage(image));
    }

private:
    QLabel* m_label;
};

class BoxBinder : public QtBinder
{
public:
    BoxBinder(QtWindow* w, NSBox* box, QGroupBox* group) : QtBinder(w, box, group), m_group(group) {}

protected:
    // A box has no enabled flag: its controls keep their own.
    void sync() override
    {
        QtBinder::sync();
        m_group->setTitle(qtText(static_cast<NSBox*>(m_view)->title()));
    }

private:
    QGroupBox* m_group;
};

class ContainerBinder : public QtBinder
{
public:
    using QtBinder::QtBinder;
};

// --- List table ------------------------------------------------------------------------------

// Clicks and arrow keys go to the model's table, which decides the selection (its delegate may
// refuse a row); the list only shows it.
class QtList : public QListWidget
{
public:
    explicit QtList(NSTableView* table) : m_table(table)
    {
        setSelectionMode(QAbstractItemView::MultiSelection);
        setUniformItemSizes(true);
    }
    std::function<void()> afterUserChange;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        const int row = indexAt(event->position().toPoint()).row();
        if (row < 0 || event->button() != Qt::LeftButton)
            return;
        NSTableView* table = m_table;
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

class TableBinder : public QtBinder
{
public:
    TableBinder(QtWindow* w, NSTableView* table, QtList* list) : QtBinder(w, table, list), m_list(list)
    {
        list->afterUserChange = [this] { syncNow(); };
    }
    ~TableBinder() override { m_list->afterUserChange = nullptr; }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* table = static_cast<NSTableView*>(m_view);
        auto* ex = nsCast<NSTableViewEx>(table);
        const NSInteger rows = table->numberOfRows();
        const NSInteger columns = std::max<NSInteger>(1, NSInteger(table->tableColumns().size()));
        while (m_list->count() > rows)
            delete m_list->takeItem(m_list->count() - 1);
        while (m_list->count() < rows)
            m_list->addItem(new QListWidgetItem);
        for (NSInteger row = 0; row < rows; ++row)
        {
            std::string text = table->objectValueAt(0, row);
            for (NSInteger c = 1; c < columns; ++c)
                text += "\t" + table->objectValueAt(c, row);
            QListWidgetItem* item = m_list->item(int(row));
            item->setText(qtText(text));
            if (ex && size_t(row) < ex->refCon().size())
                item->setData(Qt::UserRole, quint32(ex->refCon()[size_t(row)]));
            else
                item->setData(Qt::UserRole, QVariant());
            item->setSelected(table->isRowSelected(row));
        }
        if (table->lastRowScrolledToVisible() != m_scrolled)
        {
            m_scrolled = table->lastRowScrolledToVisible();
            if (m_scrolled >= 0 && m_scrolled < rows)
                m_list->scrollToItem(m_list->item(int(m_scrolled)));
        }
    }

private:
    QtList* m_list;
    NSInteger m_scrolled = -1;
};

// --- Text view -------------------------------------------------------------------------------

// The widget knows only "\n" line ends; the model keeps the exact bytes. An edit is written
// back into the model's own bytes: what lies before and after the changed part keeps its bytes
// (line ends of every kind included), and new line ends take the kind the model's text uses.
std::string shownText(const std::string& bytes, std::vector<size_t>* offsets = nullptr)
{
    std::string out;
    out.reserve(bytes.size());
    if (offsets)
        offsets->clear();
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (offsets)
            offsets->push_back(i);
        if (bytes[i] == '\r')
        {
            out += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        }
        else
            out += bytes[i];
    }
    if (offsets)
        offsets->push_back(bytes.size());
    return out;
}

std::string storedText(const std::string& shown, const std::string& model)
{
    std::string lineEnd = "\n";
    if (model.find("\r\n") != std::string::npos)
        lineEnd = "\r\n";
    else if (model.find('\r') != std::string::npos && model.find('\n') == std::string::npos)
        lineEnd = "\r";
    std::vector<size_t> offsets;  // the model's byte where each shown character begins
    const std::string before = shownText(model, &offsets);
    size_t prefix = 0;
    while (prefix < before.size() && prefix < shown.size() && before[prefix] == shown[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < shown.size() - prefix &&
           before[before.size() - 1 - suffix] == shown[shown.size() - 1 - suffix])
        ++suffix;
    std::string out = model.substr(0, offsets[prefix]);
    for (size_t i = prefix; i < shown.size() - suffix; ++i)
    {
        if (shown[i] == '\n')
            out += lineEnd;
        else
            out += shown[i];
    }
    out += model.substr(offsets[before.size() - suffix]);
    return out;
}

// The widget's characters as they are: toPlainText would turn a no-break space (a byte of the
// model's text) into a plain one.
QString widgetText(const QPlainTextEdit* edit)
{
    QString text = edit->document()->toRawText();
    for (QChar& c : text)
    {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

class TextViewBinder : public QtBinder
{
public:
    TextViewBinder(QtWindow* w, NSTextView* text, QPlainTextEdit* edit) : QtBinder(w, text, edit), m_edit(edit)
    {
        QObject::connect(edit, &QPlainTextEdit::textChanged, receiver(), [this] {
            auto* t = static_cast<NSTextView*>(m_view);
            const std::string stored = storedText(qtBytes(widgetText(m_edit)), t->string());
            qtDeliver([&] { t->userSetString(stored); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* t = static_cast<NSTextView*>(m_view);
        const QString shown = qtText(shownText(t->string()));
        if (widgetText(m_edit) != shown)
            m_edit->setPlainText(shown);
        m_edit->setReadOnly(!t->isEditable());
    }

private:
    QPlainTextEdit* m_edit;
};

// --- Tab view --------------------------------------------------------------------------------

class TabBinder : public QtBinder
{
public:
    TabBinder(QtWindow* w, NSTabView* tab, QTabWidget* widget) : QtBinder(w, tab, widget), m_tabs(widget)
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
            auto* t = static_cast<NSTabView*>(m_view);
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
        auto* t = static_cast<NSTabView*>(m_view);
        m_tabs->tabBar()->setVisible(t->drawsTabs());
        const auto& items = t->tabViewItems();
        for (int i = 0; i < m_tabs->count(); ++i)
        {
            const NSTabViewItem* page = m_pages[size_t(i)];
            const bool present = std::find(items.begin(), items.end(), page) != items.end();
            m_tabs->setTabVisible(i, present);
            m_tabs->setTabText(i, qtText(page->label()));
        }
        const NSTabViewItem* selected = t->selectedTabViewItem();
        for (size_t i = 0; i < m_pages.size(); ++i)
        {
            if (m_pages[i] == selected)
                m_tabs->setCurrentIndex(int(i));
        }
    }

private:
    QTabWidget* m_tabs;
    std::vector<NSTabViewItem*> m_pages;
};

// --- Scroll view with a custom document view --------------------------------------------------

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

class ScrollBinder : public QtBinder
{
public:
    ScrollBinder(QtWindow* w, NSScrollView* scroll, QScrollArea* area, QtCanvas* canvas)
        : QtBinder(w, scroll, area), m_area(area), m_canvas(canvas)
    {
        area->setWidget(canvas);
        area->setWidgetResizable(false);
        w->registerWidget(canvas->modelView(), canvas);
        NSView* document = canvas->modelView();
        claimHandler(document, this, [this](NSView*) { m_canvas->sync(); });
        auto scrolled = [this](int) {
            // The user scrolled: the clip view's bounds origin is the visible part's lower-left
            // corner in the document.
            NSClipView* clip = static_cast<NSScrollView*>(m_view)->contentView();
            const double x = m_area->horizontalScrollBar()->value();
            const double y = originYForTop(m_area->verticalScrollBar()->value());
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
            NSClipView* clip = static_cast<NSScrollView*>(m_view)->contentView();
            // The clip's origin counts from the bottom: keep the top edge where the person sees it.
            const double top = topOfClip();
            const QtSyncScope scope;
            clip->setFrameSize(NSMakeSize(size.width(), size.height()));
            clip->scrollToPoint(NSMakePoint(clip->bounds().origin.x, originYForTop(top)));
            syncNow();
        });
        claimHandler(scroll->contentView(), this, [this](NSView*) { syncNow(); });
    }
    ~ScrollBinder() override
    {
        auto* s = static_cast<NSScrollView*>(m_view);
        dropHandler(s->contentView(), this);
        dropHandler(m_canvas->modelView(), this);
        m_window->unregisterWidget(m_canvas->modelView());
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* s = static_cast<NSScrollView*>(m_view);
        m_canvas->sync();
        // Within the sync scope the bars' own signals move the widget (the scroll area listens
        // to them) but do not come back to the model as the user's scrolling.
        m_area->horizontalScrollBar()->setValue(int(s->contentView()->bounds().origin.x));
        m_area->verticalScrollBar()->setValue(int(topOfClip()));
    }

    // The bars count from the top edge, the clip's origin from the bottom; both sides measure
    // with the clip's own height, so that the two stay each other's inverse even while the
    // viewport's new size has not yet reached the model.
    double docHeight() const { return m_canvas->modelView()->frame().size.height; }
    double topOfClip() const
    {
        const NSRect clip = static_cast<NSScrollView*>(m_view)->contentView()->bounds();
        return std::max(0.0, docHeight() - (clip.origin.y + clip.size.height));
    }
    double originYForTop(double top) const
    {
        const double clipHeight = static_cast<NSScrollView*>(m_view)->contentView()->frame().size.height;
        return std::max(0.0, docHeight() - top - clipHeight);
    }

private:
    QScrollArea* m_area;
    QtCanvas* m_canvas;
};

class CanvasBinder : public QtBinder
{
public:
    CanvasBinder(QtWindow* w, NSView* view, QtCanvas* canvas) : QtBinder(w, view, canvas), m_canvas(canvas) {}

protected:
    void sync() override
    {
        QtBinder::sync();
        m_canvas->sync();
    }

private:
    QtCanvas* m_canvas;
};

template <class B, class... A>
B* keep(std::vector<std::unique_ptr<QtBinder>>& binders, A&&... args)
{
    auto binder = std::make_unique<B>(std::forward<A>(args)...);
    B* raw = binder.get();
    binders.push_back(std::move(binder));
    raw->syncNow();
    return raw;
}
}  // namespace

// --- The window ------------------------------------------------------------------------------

namespace
{
// Every Qt window alive, also those on their way out (a deferred delete), which still know their
// model window until it goes.
std::vector<QtWindow*>& liveWindows()
{
    static std::vector<QtWindow*> windows;
    return windows;
}
}  // namespace

QtWindow::QtWindow(NSWindow* window) : m_window(window)
{
    liveWindows().push_back(this);
    setObjectName(qtText(window->identifier()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_scroll = new QtContentArea(this);
    m_scroll->setObjectName("contentArea");
    m_content = new QWidget;
    m_content->setObjectName(qtText(window->contentView()->identifier()));
    // Joins the window after the content, so that the Tab order (and the first focus) starts
    // with the content's controls and ends with the buttons.
    m_buttonRow = new QWidget;
    m_buttonRow->setObjectName("buttonRow");
    registerWidget(window->contentView(), m_content);
    m_hints = std::make_unique<QtDescriptionHints>(window);
    buildChildren(window->contentView(), m_content);
    m_hints.reset();
    m_scroll->setWidget(m_content);
    m_layout->addWidget(m_scroll, 1);
    if (QLayout* buttons = m_buttonRow->layout())
    {
        const int edge = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        buttons->setContentsMargins(edge, edge / 2, edge, edge);
        m_layout->addWidget(m_buttonRow);
    }
    else
    {
        delete m_buttonRow;
        m_buttonRow = nullptr;
    }
    buildToolbar();
    m_ring = new QtFocusRing(this);
    const NSSize size = window->frame().size;
    resize(fittedSize(QSize(int(size.width), int(size.height)).expandedTo(sizeHint())));
    m_appliedFrame.size = size;  // the size is applied; a place of its own waits for the model
    claimHandler(window, this, [this](NSWindow*) { syncWindow(); });
    syncWindow();
}

QtWindow::~QtWindow()
{
    std::erase(liveWindows(), this);
    if (m_window)
        dropHandler(m_window, this);
    m_binders.clear();
    m_widgets.clear();
}

void QtWindow::destroyAll()
{
    while (!liveWindows().empty())
        delete liveWindows().back();
}

void QtWindow::modelWindowWillDealloc(NSWindow* window)
{
    const std::vector<QtWindow*> all = liveWindows();
    for (QtWindow* qt : all)
    {
        if (qt->m_window != window)
            continue;
        dropHandler(window, qt);
        qt->m_window = nullptr;
        // Its controls' targets (the window's owner) are gone or going with it: nothing the
        // person does may reach them any more.
        const QtSyncScope scope;
        qt->setEnabled(false);
        qt->hide();
        qt->deleteLater();
    }
}

void QtWindow::registerWidget(const NSObject* object, QWidget* widget)
{
    m_widgets[object] = widget;
}

void QtWindow::unregisterWidget(const NSObject* object)
{
    m_widgets.erase(object);
}

QWidget* QtWindow::widgetFor(const NSObject* object) const
{
    auto it = m_widgets.find(object);
    return it == m_widgets.end() ? nullptr : it->second;
}

QWidget* QtWindow::widgetNamed(const std::string& outlet) const
{
    if (outlet.empty())
        return nullptr;
    return findChild<QWidget*>(qtText(outlet));
}

QWidget* QtWindow::buildView(NSView* view, QWidget* parent)
{
    QWidget* widget = nullptr;
    if (auto* scroll = nsCast<NSScrollView>(view))
    {
        NSView* document = scroll->documentView();
        if (auto* table = nsCast<NSTableView>(document))
        {
            auto* list = new QtList(table);
            keep<TableBinder>(m_binders, this, table, list);
            widget = list;
        }
        else if (auto* text = nsCast<NSTextView>(document))
        {
            auto* edit = new QPlainTextEdit;
            keep<TextViewBinder>(m_binders, this, text, edit);
            widget = edit;
        }
        else
        {
            auto* area = new QScrollArea;
            area->setMinimumSize(160, 100);
            // The area itself takes no keys: a document view that does takes the focus itself.
            area->setFocusPolicy(Qt::NoFocus);
            NSView* content = document ? document : scroll->contentView();
            auto* canvas = new QtCanvas(content);
            canvas->setObjectName(qtText(content->identifier()));
            if (content->frame().size.width <= 0 || content->frame().size.height <= 0)
                area->setWidgetResizable(true);
            keep<ScrollBinder>(m_binders, this, scroll, area, canvas);
            widget = area;
        }
    }
    else if (auto* table = nsCast<NSTableView>(view))
    {
        // A table outside a scroll view (the descriptions always give one; hand-made windows may not).
        auto* list = new QtList(table);
        keep<TableBinder>(m_binders, this, table, list);
        widget = list;
    }
    else if (auto* text = nsCast<NSTextView>(view))
    {
        auto* edit = new QPlainTextEdit;
        keep<TextViewBinder>(m_binders, this, text, edit);
        widget = edit;
    }
    else if (auto* box = nsCast<NSBox>(view))
    {
        auto* group = new QGroupBox;
        keep<BoxBinder>(m_binders, this, box, group);
        buildChildren(box->contentView(), group);
        widget = group;
    }
    else if (auto* tab = nsCast<NSTabView>(view))
    {
        auto* tabs = new QTabWidget;
        keep<TabBinder>(m_binders, this, tab, tabs);
        widget = tabs;
    }
    else if (auto* matrix = nsCast<NSMatrix>(view))
    {
        auto* box = new QWidget;
        keep<MatrixBinder>(m_binders, this, matrix, box);
        widget = box;
    }
    else if (auto* popup = nsCast<NSPopUpButton>(view))
    {
        auto* combo = new QComboBox;
        keep<PopUpBinder>(m_binders, this, popup, combo);
        widget = combo;
    }
    else if (auto* stepper = nsCast<NSStepper>(view))
    {
        auto* arrows = new QtStepper(stepper);
        keep<StepperBinder>(m_binders, this, stepper, arrows);
        widget = arrows;
    }
    else if (auto* slider = nsCast<NSSlider>(view))
    {
        auto* s = new QSlider(Qt::Horizontal);
        keep<SliderBinder>(m_binders, this, slider, s);
        widget = s;
    }
    else if (auto* bar = nsCast<NSProgressIndicator>(view))
    {
        auto* p = new QProgressBar;
        keep<ProgressBinder>(m_binders, this, bar, p);
        widget = p;
    }
    else if (auto* image = nsCast<NSImageView>(view))
    {
        auto* label = new QLabel;
        keep<ImageBinder>(m_binders, this, image, label);
        widget = label;
    }
    else if (auto* button = nsCast<NSButton>(view))
    {
        QAbstractButton* b = nullptr;
        switch (button->buttonType())
        {
        case NSSwitchButton: b = new QtCheckBox; break;
        case NSRadioButton: b = new QtRadioButton; break;
        case NSPushOnPushOffButton:
        case NSToggleButton:
            b = new QtPushButton;
            b->setCheckable(true);
            break;
        default: b = new QtPushButton; break;
        }
        if (auto* radio = qobject_cast<QRadioButton*>(b))
            radio->setAutoExclusive(false);
        keep<ButtonBinder>(m_binders, this, button, b);
        widget = b;
    }
    else if (auto* field = nsCast<NSTextField>(view))
    {
        if (field->isEditable())
        {
            auto* edit = new QLineEdit;
            keep<TextFieldBinder>(m_binders, this, field, edit);
            widget = edit;
        }
        else
        {
            auto* label = new QLabel;
            keep<LabelBinder>(m_binders, this, field, label);
            widget = label;
        }
    }
    else if (view->subviews().empty())
    {
        // A plain view with nothing in it is somewhere to draw (a custom view).
        auto* canvas = new QtCanvas(view);
        // A drawing area takes the room a layout has left.
        canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        keep<CanvasBinder>(m_binders, this, view, canvas);
        widget = canvas;
    }
    else if (view->identifier() == "statusBarView")
    {
        // The document window's status bar: its text fields side by side.
        auto* bar = new QStatusBar;
        bar->setSizeGripEnabled(false);
        keep<ContainerBinder>(m_binders, this, view, bar);
        for (NSView* field : view->subviews())
            bar->addWidget(buildView(field, nullptr), 1);
        widget = bar;
    }
    else
    {
        auto* host = new QWidget;
        keep<ContainerBinder>(m_binders, this, view, host);
        buildChildren(view, host);
        widget = host;
    }
    if (parent && !widget->parentWidget())
        widget->setParent(parent);
    if (widget->parentWidget())
        widget->setHidden(view->isHidden());
    return widget;
}

void QtWindow::buildChildren(NSView* container, QWidget* host)
{
    const std::vector<NSView*> children = container->subviews();
    const QtLayoutHints hints = m_hints ? m_hints->containerHints(container) : QtLayoutHints{};
    const bool isContent = container == m_window->contentView();
    const NSSize hostSize = container->frame().size;
    bool allFramed = !children.empty() && hostSize.width > 0 && hostSize.height > 0;
    for (NSView* child : children)
    {
        const NSSize s = child->frame().size;
        allFramed = allFramed && s.width > 0 && s.height > 0;
    }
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
        host = pane;
    }
    if (allFramed && hints.layout == NSLayout::Automatic)
    {
        host->setMinimumSize(int(hostSize.width), int(hostSize.height));
        for (NSView* child : children)
        {
            const size_t firstNew = m_binders.size();
            QWidget* widget = buildView(child, host);
            for (size_t i = firstNew; i < m_binders.size(); ++i)
            {
                if (m_binders[i]->widget() == widget)
                {
                    m_binders[i]->frameView = child;
                    m_binders[i]->syncNow();
                }
            }
        }
        return;
    }

    std::vector<QtLayoutChild> laid;
    const std::vector<const NSControlDescription*> described =
        m_hints ? m_hints->childDescriptions(container, children) : std::vector<const NSControlDescription*>{};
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

void QtWindow::buildToolbar()
{
    NSToolbar* toolbar = m_window->toolbar();
    if (!toolbar)
        return;
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(qtText(toolbar->identifier()));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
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
            spacer->setSizePolicy(id == NSToolbarSpaceItemIdentifier ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                  QSizePolicy::Preferred);
            spacer->setMinimumWidth(12);
            m_toolBar->addWidget(spacer);
            continue;
        }
        if (NSView* view = item->view())
        {
            QWidget* widget = buildView(view, nullptr);
            QAction* action = m_toolBar->addWidget(widget);
            action->setData(qlonglong(item->tag()));
            registerWidget(item, widget);
            continue;
        }
        QAction* action = m_toolBar->addAction(qtText(item->label()));
        action->setObjectName(qtText(id));
        action->setToolTip(qtText(item->toolTip()));
        action->setData(qlonglong(item->tag()));
        QObject::connect(action, &QAction::triggered, this, [item] { qtDeliver([&] { item->userClick(); }); });
        if (QWidget* button = m_toolBar->widgetForAction(action))
        {
            button->setObjectName(qtText(id));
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
    toolbar->validateVisibleItems();
    for (NSToolbarItem* item : toolbar->items())
    {
        QWidget* widget = widgetFor(item);
        if (!widget)
            continue;
        if (item->view())
            continue;  // a control item shows its own control's state
        widget->setEnabled(item->isEnabled());
        for (QAction* action : m_toolBar->actions())
        {
            if (m_toolBar->widgetForAction(action) != widget)
                continue;
            action->setEnabled(item->isEnabled());
            action->setText(qtText(item->label()));
            const QImage image = qtImageOf(item->image());
            action->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
        }
    }
    m_toolBar->setVisible(toolbar->isVisible());
}

void QtWindow::setMainMenu(NSMenu* menu)
{
    delete m_menuBar;
    m_menuBar = nullptr;
    if (!menu)
        return;
    m_menuBar = qtBuildMenuBar(menu, this);
    m_layout->setMenuBar(m_menuBar);
}

void QtWindow::syncAll()
{
    if (!m_window)
        return;
    for (auto& binder : m_binders)
        binder->syncNow();
    syncToolbar();
    syncWindow();
}

void QtWindow::syncWindow()
{
    if (m_syncing || !m_window)
        return;
    m_syncing = true;
    setWindowTitle(qtText(m_window->title()));
    // The place follows the model when the model moves the window (the person's own moves are
    // left alone until then). Cocoa's screen origin is the lower left of the main screen.
    const NSRect frame = m_window->frame();
    if (!m_placed || frame != m_appliedFrame || m_window->centerCount() != m_appliedCenterCount)
    {
        if (frame.size != m_appliedFrame.size)
            resize(fittedSize(QSize(int(frame.size.width), int(frame.size.height)).expandedTo(minimumSizeHint())));
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen && m_window->centerCount() != m_appliedCenterCount)
        {
            // The Qt window may be larger than the model's frame: centre what is on the screen.
            const QRect free = screen->availableGeometry();
            move(placeOnScreen(
                QPoint(free.x() + (free.width() - width()) / 2, free.y() + (free.height() - height()) / 2)));
        }
        else if (screen && frame.origin != m_appliedFrame.origin)
        {
            move(placeOnScreen(
                QPoint(int(frame.origin.x), int(screen->geometry().height() - frame.origin.y - frame.size.height))));
        }
        m_appliedFrame = frame;
        m_appliedCenterCount = m_window->centerCount();
        m_placed = true;
    }
    const bool visible = m_window->isVisible();
    // Showing and hiding move the focus: a field that loses it then was not left by the person.
    const QtSyncScope scope;
    if (visible && !isVisible() && m_modalDepth == 0)
    {
        m_shown = true;
        show();
    }
    else if (!visible && isVisible() && m_modalDepth == 0)
        hide();
    m_syncing = false;
    if (!visible && m_shown && m_modalDepth == 0)
        QtFront::windowGone(this);
}

namespace
{
// The frame edges of the last window the window system framed.
std::optional<QMargins>& knownFrameEdges()
{
    static std::optional<QMargins> edges;
    return edges;
}
}  // namespace

QMargins QtWindow::frameEdges() const
{
    if (isVisible())
    {
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        const QMargins edges(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
        if (!edges.isNull())
        {
            knownFrameEdges() = edges;
            return edges;
        }
    }
    // Title bars are seldom taller than this; a guess too large only leaves a little room.
    return knownFrameEdges().value_or(QMargins(4, 32, 4, 8));
}

QSize QtWindow::fittedSize(QSize wanted) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QMargins edges = frameEdges();
    const QSize room = screen->availableGeometry().size().shrunkBy(edges);
    return wanted.boundedTo(room).expandedTo(minimumSize());
}

QPoint QtWindow::placeOnScreen(QPoint topLeft) const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return topLeft;
    const QRect free = screen->availableGeometry();
    const QMargins edges = frameEdges();
    const QSize outer = size().grownBy(edges);
    // Where the window is larger than the screen, its top left edge stays on it (the title bar).
    const int x = std::max(free.left(), std::min(topLeft.x(), free.left() + free.width() - outer.width()));
    const int y = std::max(free.top(), std::min(topLeft.y(), free.top() + free.height() - outer.height()));
    return QPoint(x, y);
}

void QtWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    settleLayout();
    // The window system frames a window after it shows: look again once it has.
    QTimer::singleShot(0, this, [this] { keepOnScreen(); });
    QTimer::singleShot(250, this, [this] { keepOnScreen(); });
}

void QtWindow::settleLayout()
{
    // Hidden widgets get their sizes only as the window shows; a scroll area then learns that
    // its content fits, but hides the scroll bars it had while it was small only through a
    // queued call, and the content's layouts follow through posted requests. Run both here,
    // before the window is first painted, so that it shows settled (no scroll bars of nothing
    // to scroll, no labels narrowed by them) to the person and to whoever reads it next.
    // Each pass may resize what the next one lays out; a few passes settle any nesting.
    const QList<QAbstractScrollArea*> areas = findChildren<QAbstractScrollArea*>();
    for (int pass = 0; pass < 4; ++pass)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QAbstractScrollArea* area : areas)
            QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
    }
}

void QtWindow::keepOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || !isVisible())
        return;
    const QRect free = screen->availableGeometry();
    if (free.contains(frameGeometry()))
        return;
    const QSize fitted = fittedSize(size());
    if (fitted != size())
        resize(fitted);
    move(placeOnScreen(pos()));
}

int QtWindow::runModal()
{
    ++m_modalDepth;
    m_shown = true;
    // A window already up becomes modal only by being shown again.
    if (isVisible())
    {
        const QtSyncScope scope;
        hide();
    }
    const int code = exec();
    --m_modalDepth;
    return code;
}

void QtWindow::stopModal(int code)
{
    if (m_modalDepth > 0)
    {
        // The model has ended the session: the focus leaving a field as the dialog goes is no
        // end of the person's editing (Escape would otherwise send the field's action after Cancel).
        const QtSyncScope scope;
        done(code);
    }
}

void QtWindow::keyPressEvent(QKeyEvent* event)
{
    NSWindow* window = m_window;
    if (!window)
        return;
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        qtDeliver([&] { window->userPressReturn(); });
        event->accept();
        return;
    case Qt::Key_Escape:
        qtDeliver([&] { window->userPressEscape(); });
        event->accept();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void QtWindow::reject()
{
    NSWindow* window = m_window;
    if (window)
        qtDeliver([&] { window->userPressEscape(); });
}

void QtWindow::accept()
{
    NSWindow* window = m_window;
    if (window)
        qtDeliver([&] { window->userPressReturn(); });
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    // The model decides: a window with Cancel cancels, the rules window (OK only) takes OK, a
    // plain window closes. Whatever it decides reaches the widget through the window's state.
    event->ignore();
    NSWindow* window = m_window;
    if (window)
        qtDeliver([&] { window->userClose(); });
}
