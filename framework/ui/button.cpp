/*
 * Translates between Win32 check states and the attached Cocoa control, which is tried first as a
 * radio matrix and then as a single button. With neither attached, setting does nothing and
 * reading gives 0.
 */
#include "framework/ui/button.h"

#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmatrix.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

void CButton::SetCheck(int nCheck)
{
    if (NSMatrix* pMatrix = nsCast<NSMatrix>(m_pAttachedCtrl)) {
        if (nCheck != 0)
            pMatrix->selectCellWithTag(m_nRadioTag);
        return;
    }
    NSButton* pButton = nsCast<NSButton>(m_pAttachedCtrl);
    if (pButton == nullptr)
        return;
    // Cocoa has its own number for the mixed state, so 2 is translated here and back again in
    // GetCheck.
    if (nCheck == BST_INDETERMINATE) {
        pButton->setAllowsMixedState(true);
        pButton->setState(NSMixedState);
    } else {
        pButton->setState(nCheck);
    }
}

int CButton::GetCheck() const
{
    if (NSMatrix* pMatrix = nsCast<NSMatrix>(m_pAttachedCtrl)) {
        // A group with no selected cell has none that is this one.
        NSButtonCell* pCell = pMatrix->selectedCell();
        return (pCell != nullptr && pCell->tag() == m_nRadioTag) ? 1 : 0;
    }
    NSButton* pButton = nsCast<NSButton>(m_pAttachedCtrl);
    if (pButton == nullptr)
        return 0;
    const NSInteger state = pButton->state();
    return state == NSMixedState ? BST_INDETERMINATE : static_cast<int>(state);
}

void MFC_Check_Cleanup(NSObject* pSender)
{
    NSButton* pButton = nsCast<NSButton>(pSender);
    if (pButton == nullptr)
        return;
    // The click was one step in a cycle of two or three states; one or two more steps complete the
    // cycle and restore the old state.
    pButton->setNextState();
    if (pButton->allowsMixedState())
        pButton->setNextState();
}
