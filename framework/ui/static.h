#pragma once
// CStatic: a wrapper over an attached NSImageView.
#include "framework/ui/wnd.h"

class NSImage;
typedef void* HBITMAP;  // an NSImage

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;

    // Shows the image (an NSImage handle; NULL leaves the view empty); answers NULL.
    HBITMAP SetBitmap(HBITMAP hBitmap);
};
