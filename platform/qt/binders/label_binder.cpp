// A text field the person cannot edit: a label of plain text.
#include <QLabel>

#include "platform/cocoa/nstextfield.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_text.h"

namespace
{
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
}  // namespace

QWidget* qtBindLabel(QtWindow* window, NSTextField* field)
{
    auto* label = new QLabel;
    qtKeepBinder<LabelBinder>(window, field, label);
    return label;
}
