// A text field the person cannot edit: a label of plain text (a field's label shows its
// keyboard letter, qt_field_letters.h).
#include <QLabel>

#include "platform/cocoa/nstextfield.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_field_letters.h"
#include "platform/qt/qt_text.h"

namespace
{
class LabelBinder : public QtBinderOf<NSTextField, QLabel>
{
public:
    LabelBinder(QtWindow* w, NSTextField* field, QLabel* label) : QtBinderOf(w, field, label)
    {
        label->setTextFormat(Qt::PlainText);
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        widget()->setText(qtFieldLabelText(widget(), qtText(model()->stringValue())));
    }
};
}  // namespace

QWidget* qtBindLabel(QtWindow* window, NSTextField* field)
{
    return qtKeepBinder<LabelBinder>(window, field, new QLabel)->widget();
}
