#pragma once
// CProgressCtrl: a wrapper over an attached NSProgressIndicator.
#include "framework/ui/wnd.h"

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl() = default;

    void SetRange(short nLower, short nUpper);
    int SetPos(int nPos);  // 0, not the previous position
    // Advances by the step and redraws at once (the caller keeps the main thread busy); answers
    // the position before the step, truncated toward zero and clamped to the int range.
    int StepIt();

    double m_dStep = 10.0;
};
