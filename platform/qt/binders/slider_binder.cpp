// A slider: a horizontal slider over the model's range, in whole steps.
#include <QSlider>
#include <cmath>

#include "platform/cocoa/nsslider.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"

namespace
{
class SliderBinder : public QtBinderOf<NSSlider, QSlider>
{
public:
    SliderBinder(QtWindow* w, NSSlider* slider, QSlider* widget) : QtBinderOf(w, slider, widget)
    {
        // The model may keep another value than the slider's, so after the delivery the slider is
        // set again from the model.
        QObject::connect(widget, &QSlider::valueChanged, receiver(), [this](int value) {
            auto* s = model();
            qtDeliver([&] { s->userSetDoubleValue(value); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* s = model();
        // The range goes first because QSlider clamps a value to the range it has: on a new slider
        // (0 to 99) a model value of 150 would stop at 99.
        widget()->setRange(int(std::lround(s->minValue())), int(std::lround(s->maxValue())));
        widget()->setValue(int(std::lround(s->doubleValue())));
    }
};
}  // namespace

QWidget* qtBindSlider(QtWindow* window, NSSlider* slider)
{
    return qtKeepBinder<SliderBinder>(window, slider, new QSlider(Qt::Horizontal))->widget();
}
