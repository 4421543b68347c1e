#include "framework/ui/progress.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/cocoa/nsprogressindicator.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

void CProgressCtrl::SetRange(short nLower, short nUpper)
{
    if (NSProgressIndicator* pBar = nsCast<NSProgressIndicator>(m_pAttachedCtrl)) {
        pBar->setMinValue(static_cast<double>(nLower));
        pBar->setMaxValue(static_cast<double>(nUpper));
    }
}

int CProgressCtrl::SetPos(int nPos)
{
    if (NSProgressIndicator* pBar = nsCast<NSProgressIndicator>(m_pAttachedCtrl))
        pBar->setDoubleValue(static_cast<double>(nPos));
    return 0;
}

int CProgressCtrl::StepIt()
{
    NSProgressIndicator* pBar = nsCast<NSProgressIndicator>(m_pAttachedCtrl);
    if (pBar == nullptr)
        return 0;
    const double before = pBar->doubleValue();
    pBar->incrementBy(m_dStep);
    // Map generation keeps the main thread busy: the bar is drawn now, not on the next pass.
    pBar->displayIfNeeded();
    // A bar may stand anywhere a double can: the answer is clamped to the int range before it is
    // converted, and a value that is no number answers 0.
    if (std::isnan(before))
        return 0;
    return static_cast<int>(std::clamp(before, double(INT_MIN), double(INT_MAX)));
}
