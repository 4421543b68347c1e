#pragma once
// A slider: a number between a minimum and a maximum (0 and 100 unless set). Values the
// program sets are kept within the range; intValue truncates toward zero.
#include "platform/cocoa/nscontrol.h"

class NSSlider : public NSControl
{
public:
    explicit NSSlider(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSSlider"; }

    double minValue() const { return m_min; }
    void setMinValue(double value);
    double maxValue() const { return m_max; }
    void setMaxValue(double value);
    int numberOfTickMarks() const { return m_ticks; }
    void setNumberOfTickMarks(int count) { m_ticks = count; }
    bool allowsTickMarkValuesOnly() const { return m_ticksOnly; }
    void setAllowsTickMarkValuesOnly(bool flag) { m_ticksOnly = flag; }

    int intValue() const override { return static_cast<int>(m_value); }
    void setIntValue(int value) override { setDoubleValue(value); }
    double doubleValue() const override { return m_value; }
    void setDoubleValue(double value) override;
    std::string stringValue() const override;
    void setStringValue(const std::string& value) override;

    // The user drags the knob to a value: refused (false) when disabled; otherwise the value is
    // kept in range and the action is sent.
    bool userSetDoubleValue(double value);

protected:
    ~NSSlider() override;

private:
    double clamp(double value) const;
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
    int m_ticks = 0;
    bool m_ticksOnly = false;
};
