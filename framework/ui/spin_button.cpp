/*
 * Sets the limits and increment of the attached NSStepper, which holds all the state. Both range
 * setters work alike: a missing control is reported, while one of another class is silently left
 * alone.
 */
#include "framework/ui/spin_button.h"

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsstepper.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {
const char kControlsModule[] = "CMFCControls";
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper)
{
    if (m_pAttachedCtrl == nullptr) {
        AfxAssertFailedLine(kControlsModule, 518);
        return;
    }
    if (NSStepper* pStepper = nsCast<NSStepper>(m_pAttachedCtrl)) {
        pStepper->setMinValue(static_cast<double>(nLower));
        pStepper->setMaxValue(static_cast<double>(nUpper));
    }
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    if (m_pAttachedCtrl == nullptr) {
        AfxAssertFailedLine(kControlsModule, 530);
        return;
    }
    if (NSStepper* pStepper = nsCast<NSStepper>(m_pAttachedCtrl)) {
        pStepper->setMinValue(static_cast<double>(nLower));
        pStepper->setMaxValue(static_cast<double>(nUpper));
    }
}

// The steppers that move by more than one (the world sizes' width and height, by 2) rely on it.
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    NSStepper* pStepper = nsCast<NSStepper>(m_pAttachedCtrl);
    // Only the first entry counts, and its nSec is ignored: {0, 2} gives an increment of 2.0. A
    // zero increment is refused because the stepper would then never move.
    if (pStepper == nullptr || nAccel < 1 || pAccel == nullptr || pAccel[0].nInc == 0)
        return FALSE;
    pStepper->setIncrement(static_cast<double>(pAccel[0].nInc));
    return TRUE;
}
