// An image view: a label that shows the model's image, centred.
#include <QLabel>

#include "platform/cocoa/nsimageview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_painter.h"

namespace
{
class ImageBinder : public QtBinderOf<NSImageView, QLabel>
{
public:
    ImageBinder(QtWindow* w, NSImageView* view, QLabel* label) : QtBinderOf(w, view, label)
    {
        // An empty label asks for next to no room, so this keeps a place of 32 by 32 for the view
        // while it has no image.
        label->setMinimumSize(32, 32);
        label->setAlignment(Qt::AlignCenter);
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        const QImage image = qtImageOf(model()->image());
        // A null image has to clear the label, or the picture of an earlier sync would stay.
        if (image.isNull())
            widget()->clear();
        else
            widget()->setPixmap(QPixmap::fromImage(image));
    }
};
}  // namespace

QWidget* qtBindImage(QtWindow* window, NSImageView* image)
{
    return qtKeepBinder<ImageBinder>(window, image, new QLabel)->widget();
}
