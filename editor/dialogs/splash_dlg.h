#pragma once
// CSplashDlg: the splash window (window "Splash") shown while the first document and its window
// are made. It is shown without a modal run and closed by the application.
#include "framework/ui/dialog.h"

class CSplashDlg : public CDialog
{
public:
    enum { IDD = 174 };
    CSplashDlg();

    // Binds to its controller and puts the window on screen, centred.
    BOOL Show();
    BOOL OnInitDialog() override;
    // Whether its window is on screen.
    bool IsShown() const;
};

// Registers the "Splash" window and its controller.
void RegisterSplashWindow();
