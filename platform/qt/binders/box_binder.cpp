// A box: a titled group box around the widgets of the box's content.
#include <QGroupBox>

#include "platform/cocoa/nsbox.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace
{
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
}  // namespace

QWidget* qtBindBox(QtWindow* window, NSBox* box)
{
    auto* group = new QGroupBox;
    qtKeepBinder<BoxBinder>(window, box, group);
    window->buildChildren(box->contentView(), group);
    return group;
}
