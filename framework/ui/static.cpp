/*
 * Hands an image to the attached NSImageView; without one the call does nothing.
 */
#include "framework/ui/static.h"

#include "platform/cocoa/nsimageview.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    if (NSImageView* pView = nsCast<NSImageView>(m_pAttachedCtrl))
        pView->setImage(static_cast<NSObject*>(hBitmap));
    return nullptr;
}
