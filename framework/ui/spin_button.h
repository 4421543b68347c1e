#pragma once
// CSpinButtonCtrl: a wrapper over an attached NSStepper.
#include "framework/ui/wnd.h"

struct UDACCEL {
    UINT nSec;
    UINT nInc;
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;

    void SetRange(int nLower, int nUpper);
    void SetRange32(int nLower, int nUpper);
    // The stepper's increment becomes the first entry's nInc (the world sizes step by 2).
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
};
