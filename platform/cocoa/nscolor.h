#pragma once
// A colour of calibrated RGB components in 0..1. set() makes it the drawing colour of the
// current graphics context, as Cocoa's -[NSColor set] does.
#include "platform/cocoa/nsobject.h"

struct NSRGBA
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    bool operator==(const NSRGBA&) const = default;
};

class NSColor : public NSObject
{
public:
    explicit NSColor(NSRGBA components) : m_components(components) {}

    // An autoreleased colour, as the Cocoa factory answers.
    static NSColor* colorWithCalibratedRed(double red, double green, double blue, double alpha);
    static NSColor* blackColor();

    void set() const;
    const NSRGBA& components() const { return m_components; }
    double redComponent() const { return m_components.red; }
    double greenComponent() const { return m_components.green; }
    double blueComponent() const { return m_components.blue; }
    double alphaComponent() const { return m_components.alpha; }

    const char* className() const override { return "NSColor"; }

private:
    NSRGBA m_components;
};
