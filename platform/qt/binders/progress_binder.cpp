// A progress indicator: a progress bar, drawn at once when a busy caller asks.
#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

#include "platform/cocoa/nsprogressindicator.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/binders/change_handlers.h"

namespace
{
class ProgressBinder : public QtBinderOf<NSProgressIndicator, QProgressBar>
{
public:
    static constexpr int kSteps = 1000;
    ProgressBinder(QtWindow* w, NSProgressIndicator* bar, QProgressBar* progress) : QtBinderOf(w, bar, progress)
    {
        progress->setTextVisible(false);
        // A busy caller asks for the bar to be drawn at once; the user's input waits meanwhile.
        qtClaimDisplayHandler(bar, this, [this](NSView*) {
            syncNow();
            widget()->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* p = model();
        QProgressBar* bar = widget();
        if (p->isIndeterminate())
        {
            bar->setRange(0, 0);
            return;
        }
        bar->setRange(0, kSteps);
        const double span = p->maxValue() - p->minValue();
        const double fraction = span > 0 ? (p->doubleValue() - p->minValue()) / span : 0;
        bar->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * kSteps)));
    }
};
}  // namespace

QWidget* qtBindProgress(QtWindow* window, NSProgressIndicator* bar)
{
    return qtKeepBinder<ProgressBinder>(window, bar, new QProgressBar)->widget();
}
