#pragma once
// An image view: shows one image (an NSImage of the drawing model), which it retains.
#include "platform/cocoa/nscontrol.h"

class NSImageView : public NSControl
{
public:
    explicit NSImageView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSImageView"; }

    NSObject* image() const { return m_image; }
    void setImage(NSObject* image);
    template <class T>
    T* imageAs() const
    {
        return nsCast<T>(m_image);
    }

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }

protected:
    ~NSImageView() override;

private:
    NSObject* m_image = nullptr;
    bool m_editable = false;
};
