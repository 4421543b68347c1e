// A slider: a horizontal slider over the model's range, in whole steps.
#include <QSlider>
#include <cmath>

#include "platform/cocoa/nsslider.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"

namespace
{
class SliderBinder : public QtBinder
{
public:
    SliderBinder(QtWindow* w, NSSlider* slider, QSlider* widget) : QtBinder(w, slider, widget), m_slider(widget)
    {
        QObject::connect(widget, &QSlider::valueChanged, receiver(), [this](int value) {
            auto* s = static_cast<NSSlider*>(m_view);
            qtDeliver([&] { s->userSetDoubleValue(value); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* s = static_cast<NSSlider*>(m_view);
        m_slider->setRange(int(std::lround(s->minValue())), int(std::lround(s->maxValue())));
        m_slider->setValue(int(std::lround(s->doubleValue())));
    }

private:
    QSlider* m_slider;
};
}  // namespace

QWidget* qtBindSlider(QtWindow* window, NSSlider* slider)
{
    auto* s = new QSlider(Qt::Horizontal);
    qtKeepBinder<SliderBinder>(window, slider, s);
    return s;
}
