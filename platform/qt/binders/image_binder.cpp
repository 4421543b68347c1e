// An image view: a label that shows the model's image, centred.
#include <QLabel>

#include "platform/cocoa/nsimageview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_painter.h"

namespace
{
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
}  // namespace

QWidget* qtBindImage(QtWindow* window, NSImageView* image)
{
    auto* label = new QLabel;
    qtKeepBinder<ImageBinder>(window, image, label);
    return label;
}
