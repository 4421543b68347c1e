#pragma once
// An image: a size and the representations that hold its pixels (retained by the image). The
// framework's images hold exactly one bitmap representation.
#include <vector>

#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsgeometry.h"
#include "platform/cocoa/nsobject.h"

class NSImage : public NSObject
{
public:
    explicit NSImage(NSSize size) : m_size(size) {}

    void addRepresentation(NSBitmapImageRep* rep);
    const std::vector<NSBitmapImageRep*>& representations() const { return m_representations; }
    // The first representation, or nil.
    NSBitmapImageRep* firstRepresentation() const;

    NSSize size() const { return m_size; }
    void setSize(NSSize size) { m_size = size; }

    const char* className() const override { return "NSImage"; }

protected:
    ~NSImage() override;

private:
    NSSize m_size;
    std::vector<NSBitmapImageRep*> m_representations;
};
