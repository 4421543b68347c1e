// A stepper: the arrows only. The number belongs to the model (and usually shows in the field
// beside it).
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <cstdlib>

#include "platform/cocoa/nsstepper.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"

namespace
{
class QtStepper : public QAbstractSpinBox
{
public:
    explicit QtStepper(NSStepper* stepper) : m_stepper(stepper)
    {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setReadOnly(true);
        setFixedWidth(22);
        setFocusPolicy(Qt::TabFocus);
    }
    // Qt calls this for the arrows and the step keys, with the sign of steps as the direction. The
    // model hears one call a step, so Page Up, which Qt sends as 10, makes ten userIncrement
    // calls; 0 makes none.
    void stepBy(int steps) override
    {
        NSStepper* stepper = m_stepper;
        for (int i = 0; i < std::abs(steps); ++i)
            qtDeliver([&] { steps > 0 ? stepper->userIncrement() : stepper->userDecrement(); });
    }

protected:
    // Both directions stay on while the model is enabled; what happens at a limit is up to the
    // model.
    StepEnabled stepEnabled() const override
    {
        return m_stepper->isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
    }

private:
    NSStepper* m_stepper;
};

class StepperBinder : public QtBinderOf<NSStepper, QtStepper>
{
public:
    StepperBinder(QtWindow* w, NSStepper* stepper, QtStepper* arrows) : QtBinderOf(w, stepper, arrows) {}

protected:
    void sync() override
    {
        QtBinder::sync();
        // Painting asks stepEnabled, which reads the model, so a repaint brings the arrows up to
        // date.
        widget()->update();
    }
};
}  // namespace

QWidget* qtBindStepper(QtWindow* window, NSStepper* stepper)
{
    return qtKeepBinder<StepperBinder>(window, stepper, new QtStepper(stepper))->widget();
}
