#pragma once
// A stepper: a number between a minimum and a maximum (Cocoa's defaults 0 and 59), moved by its
// increment (1) when the user presses an arrow. Values set by the program are kept within the
// range too; a range whose minimum lies above its maximum keeps the value at the minimum.
// intValue truncates toward zero.
#include "platform/cocoa/nscontrol.h"

class NSStepper : public NSControl
{
public:
    explicit NSStepper(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSStepper"; }

    double minValue() const { return m_min; }
    void setMinValue(double value);
    double maxValue() const { return m_max; }
    void setMaxValue(double value);
    double increment() const { return m_increment; }
    void setIncrement(double increment);
    bool valueWraps() const { return m_wraps; }
    void setValueWraps(bool wraps) { m_wraps = wraps; }

    int intValue() const override { return static_cast<int>(m_value); }
    void setIntValue(int value) override { setDoubleValue(value); }
    double doubleValue() const override { return m_value; }
    void setDoubleValue(double value) override;
    std::string stringValue() const override;
    void setStringValue(const std::string& value) override;

    // The user presses the up or down arrow: refused (false) when disabled; otherwise the value
    // moves by the increment (kept in range, or wrapping around when valueWraps) and the action
    // is sent, also when the value stayed at an end.
    bool userIncrement();
    bool userDecrement();

protected:
    ~NSStepper() override;

private:
    bool step(double delta);
    double clamp(double value) const;
    double m_min = 0;
    double m_max = 59;
    double m_increment = 1;
    double m_value = 0;
    bool m_wraps = false;
};
