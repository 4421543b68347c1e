// A button of any type: a check box, a radio button, or a push button (that may stay pushed).
#include "platform/cocoa/nsbutton.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/binders/model_buttons.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"

namespace
{
// Only the sign counts: -1 gives PartiallyChecked, 1 gives Checked and 0 gives Unchecked.
Qt::CheckState qtCheckState(int cocoaState)
{
    return cocoaState < 0 ? Qt::PartiallyChecked : cocoaState > 0 ? Qt::Checked : Qt::Unchecked;
}

class ButtonBinder : public QtBinderOf<NSButton, QAbstractButton>
{
public:
    ButtonBinder(QtWindow* w, NSButton* button, QAbstractButton* widget) : QtBinderOf(w, button, widget)
    {
        if (auto* push = qobject_cast<QPushButton*>(widget))
        {
            // Return and Escape go to the model window, which presses its own default button.
            push->setAutoDefault(false);
            push->setDefault(button->keyEquivalent() == "\r");
        }
        // The widget has not changed its own check state when this runs, so userClick decides the
        // new state and syncNow then writes it, even if the model kept the old one.
        QObject::connect(widget, &QAbstractButton::clicked, receiver(), [this] {
            auto* b = model();
            qtDeliver([&] { b->userClick(); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* b = model();
        widget()->setText(qtText(b->title()));
        if (auto* check = qobject_cast<QCheckBox*>(widget()))
        {
            // A negative state shows as mixed even on a button that does not allow one; the next
            // sync with 0 or 1 takes the third state away again.
            check->setTristate(b->allowsMixedState() || b->state() < 0);
            check->setCheckState(qtCheckState(b->state()));
        }
        else if (widget()->isCheckable())
        {
            // There are two looks here, so a mixed state shows as checked too.
            widget()->setChecked(b->state() != NSOffState);
        }
    }
};
}  // namespace

QWidget* qtBindButton(QtWindow* window, NSButton* button)
{
    QAbstractButton* b = nullptr;
    switch (button->buttonType())
    {
    case NSSwitchButton: b = new QtCheckBox; break;
    case NSRadioButton: b = new QtRadioButton; break;
    case NSPushOnPushOffButton:
    case NSToggleButton:
        b = new QtPushButton;
        // Must come before the binder is made: its first sync writes the state only to a checkable
        // widget.
        b->setCheckable(true);
        break;
    default: b = new QtPushButton; break;
    }
    // Auto-exclusive radio buttons under one parent uncheck each other, and Qt refuses to uncheck
    // the checked one, so sync could not write an off state.
    if (auto* radio = qobject_cast<QRadioButton*>(b))
        radio->setAutoExclusive(false);
    return qtKeepBinder<ButtonBinder>(window, button, b)->widget();
}
