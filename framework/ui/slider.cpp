/*
 * Passes range and position to the attached NSSlider; with none attached the setters do nothing.
 */
#include "framework/ui/slider.h"

#include "platform/cocoa/nsslider.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL)
{
    if (NSSlider* pSlider = nsCast<NSSlider>(m_pAttachedCtrl)) {
        pSlider->setMinValue(static_cast<double>(nMin));
        pSlider->setMaxValue(static_cast<double>(nMax));
    }
}

int CSliderCtrl::GetPos() const
{
    // The position is read from the slider each time; no copy is kept here.
    return NSMSG(nsCast<NSSlider>(m_pAttachedCtrl), intValue());
}

void CSliderCtrl::SetPos(int nPos)
{
    if (NSSlider* pSlider = nsCast<NSSlider>(m_pAttachedCtrl))
        pSlider->setIntValue(nPos);
}
