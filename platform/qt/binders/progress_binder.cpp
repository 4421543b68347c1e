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
class ProgressBinder : public QtBinder
{
public:
    static constexpr int kSteps = 1000;
    ProgressBinder(QtWindow* w, NSProgressIndicator* bar, QProgressBar* widget) : QtBinder(w, bar, widget), m_bar(widget)
    {
        m_bar->setTextVisible(false);
        // A busy caller asks for the bar to be drawn at once; the user's input waits meanwhile.
        qtClaimDisplayHandler(bar, this, [this](NSView*) {
            syncNow();
            m_bar->repaint();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* p = static_cast<NSProgressIndicator*>(m_view);
        if (p->isIndeterminate())
        {
            m_bar->setRange(0, 0);
            return;
        }
        m_bar->setRange(0, kSteps);
        const double span = p->maxValue() - p->minValue();
        const double fraction = span > 0 ? (p->doubleValue() - p->minValue()) / span : 0;
        m_bar->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * kSteps)));
    }

private:
    QProgressBar* m_bar;
};
}  // namespace

QWidget* qtBindProgress(QtWindow* window, NSProgressIndicator* bar)
{
    auto* p = new QProgressBar;
    qtKeepBinder<ProgressBinder>(window, bar, p);
    return p;
}
