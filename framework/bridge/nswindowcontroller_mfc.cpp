#include "framework/bridge/nswindowcontroller_mfc.h"

#include <cstdio>

#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstabview.h"

NSWindowController_MFC::NSWindowController_MFC(const std::string& windowNibName)
    : MFCWindowController(windowNibName)
{
}

// Outlets exist once the window is loaded; before that they are nil, as instance variables are.
NSTabView* NSWindowController_MFC::tab()
{
    return nsCast<NSTabView>(outlet("_tab"));
}

NSPopUpButton* NSWindowController_MFC::tabSelect()
{
    return nsCast<NSPopUpButton>(outlet("_tabSelect"));
}

LRESULT NSWindowController_MFC::SendMessage(UINT message, WPARAM, LPARAM)
{
    std::fprintf(stderr, "Default Controller SendMessage unhandled, type: %d\n", static_cast<int>(message));
    return 0;
}
