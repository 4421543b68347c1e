// An editable text field: a line edit. The model hears the person's typing as it comes, and
// the end of the editing (Return, or the focus leaving after an edit).
#include <QLineEdit>
#include <QValidator>

#include "framework/core/shims.h"

#include "platform/cocoa/nstextfield.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"

namespace
{
// A character the program's 8-bit text cannot hold is refused as it is typed or pasted, with a
// beep: the field keeps what it had, and nothing is ever replaced behind the user's back.
class HoldableTextValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        bool dropped = false;
        qtHoldable(text, &dropped);
        if (!dropped)
            return Acceptable;
        MessageBeep(0);
        return Invalid;
    }
};

class TextFieldBinder : public QtBinderOf<NSTextField, QLineEdit>
{
public:
    TextFieldBinder(QtWindow* w, NSTextField* field, QLineEdit* edit) : QtBinderOf(w, field, edit)
    {
        // textEdited is the user's typing only; textChanged would fire for the program's sets.
        QObject::connect(edit, &QLineEdit::textEdited, receiver(), [this](const QString& text) {
            m_edited = true;
            auto* f = model();
            qtDeliver([&] { f->userType(qtBytes(text)); });
            syncNow();
        });
        QObject::connect(edit, &QLineEdit::returnPressed, receiver(), [this] {
            m_edited = false;
            auto* f = model();
            qtDeliver([&] { f->userEndEditing(); });
        });
        QObject::connect(edit, &QLineEdit::editingFinished, receiver(), [this] {
            if (!m_edited)
                return;
            m_edited = false;
            auto* f = model();
            qtDeliver([&] { f->userEndEditing(); });
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        const QString text = qtText(model()->stringValue());
        // Rewriting an equal text would move the cursor of a user who is typing.
        if (widget()->text() != text)
            widget()->setText(text);
        widget()->setReadOnly(!model()->isEditable());
        widget()->setMaxLength(model()->maxLength() > 0 ? model()->maxLength() : 32767);
    }

private:
    bool m_edited = false;
};
}  // namespace

QWidget* qtBindTextField(QtWindow* window, NSTextField* field)
{
    auto* edit = new QLineEdit;
    edit->setValidator(new HoldableTextValidator(edit));
    return qtKeepBinder<TextFieldBinder>(window, field, edit)->widget();
}
