// A custom view (a plain view with nothing in it): a canvas the model draws on.
#include "platform/cocoa/nsview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_canvas.h"

namespace
{
class CanvasBinder : public QtBinderOf<NSView, QtCanvas>
{
public:
    CanvasBinder(QtWindow* w, NSView* view, QtCanvas* canvas) : QtBinderOf(w, view, canvas) {}

protected:
    void sync() override
    {
        QtBinder::sync();
        widget()->sync();
    }
};
}  // namespace

QWidget* qtBindCanvas(QtWindow* window, NSView* view)
{
    auto* canvas = new QtCanvas(view);
    // A drawing area takes the room a layout has left.
    canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    qtKeepBinder<CanvasBinder>(window, view, canvas);
    return canvas;
}
