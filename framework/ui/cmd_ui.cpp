/*
 * Passes an update handler's answers on to the menu item or text field stored in the record, and
 * skips a target that is null. Enabling is only noted in the flags, for the record's maker to
 * read.
 */
#include "framework/ui/cmd_ui.h"

#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nsstring.h"
#include "platform/cocoa/nstextfield.h"

namespace {
const char kControlsModule[] = "CMFCControls";
}

CCmdUI::CCmdUI() : m_bEnabled(0), m_pMenuItem(nullptr), m_pTextField(nullptr), m_bEnableChanged(0) {}

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn ? 1 : 0;
    // Set for FALSE too, which tells a handler that disabled the command from one that never
    // called Enable.
    m_bEnableChanged = 1;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenuItem != nullptr)
        m_pMenuItem->setState(nCheck != 0 ? NSOnState : NSOffState);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (lpszText == nullptr)
        AfxAssertFailedLine(kControlsModule, 889);
    if (!AfxIsValidString(lpszText))
        AfxAssertFailedLine(kControlsModule, 890);
    // The menu item takes precedence: when both targets are set, the field keeps its text.
    if (m_pMenuItem != nullptr) {
        MacWarning("CCmdUI::SetText (menu) unimplemented");
        return;
    }
    if (m_pTextField != nullptr)
        m_pTextField->setStringValue(NSStringWithCString(lpszText));
}
