#pragma once
// CMinimapDlg: the map view's overview dialog (id 182). It has no window and no controls, and
// no command shows it; binding it finds no controller.
#include "framework/ui/dialog.h"

class CMinimapDlg : public CDialog
{
public:
    enum { IDD = 182 };
    CMinimapDlg() : CDialog(IDD) {}
};
