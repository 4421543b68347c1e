// A box: a titled group box around the widgets of the box's content.
#include <QGroupBox>

#include "platform/cocoa/nsbox.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace
{
class BoxBinder : public QtBinderOf<NSBox, QGroupBox>
{
public:
    BoxBinder(QtWindow* w, NSBox* box, QGroupBox* group) : QtBinderOf(w, box, group) {}

protected:
    // A box has no enabled flag: its controls keep their own.
    void sync() override
    {
        QtBinder::sync();
        widget()->setTitle(qtText(model()->title()));
    }
};
}  // namespace

QWidget* qtBindBox(QtWindow* window, NSBox* box)
{
    QGroupBox* group = qtKeepBinder<BoxBinder>(window, box, new QGroupBox)->widget();
    window->buildChildren(box->contentView(), group);
    return group;
}
