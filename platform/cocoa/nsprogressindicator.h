#pragma once
// A progress bar: a view (not a control) with a number between a minimum and a maximum (0 and
// 100). The value is kept as given, also outside the range; the front shows it pinned to the
// range. displayIfNeeded (nsview.h) is what a busy caller uses to have the bar redrawn at once.
#include "platform/cocoa/nsview.h"

class NSProgressIndicator : public NSView
{
public:
    explicit NSProgressIndicator(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSProgressIndicator"; }

    double minValue() const { return m_min; }
    void setMinValue(double value);
    double maxValue() const { return m_max; }
    void setMaxValue(double value);
    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    void incrementBy(double delta);

    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool flag);
    bool isAnimating() const { return m_animating; }
    void startAnimation(NSObject* sender);
    void stopAnimation(NSObject* sender);

protected:
    ~NSProgressIndicator() override;

private:
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
    bool m_indeterminate = false;
    bool m_animating = false;
};
