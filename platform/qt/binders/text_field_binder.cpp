// An editable text field: a line edit. The model hears the person's typing as it comes, and
// the end of the editing (Return, or the focus leaving after an edit).
#include <QLineEdit>

#include "platform/cocoa/nstextfield.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"

namespace
{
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
    return qtKeepBinder<TextFieldBinder>(window, field, new QLineEdit)->widget();
}
