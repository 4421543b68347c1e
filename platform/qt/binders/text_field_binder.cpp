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
}  // namespace

QWidget* qtBindTextField(QtWindow* window, NSTextField* field)
{
    auto* edit = new QLineEdit;
    qtKeepBinder<TextFieldBinder>(window, field, edit);
    return edit;
}
