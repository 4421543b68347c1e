/*
 * Offers Win32 combo box calls on an attached pop-up button. Members fetch the button through
 * CheckedPopUp, which reports a missing control under the caller's line number and gives null, so
 * that the member can return a neutral value. Index arguments are compared with the current item
 * count before an item is touched. CComboBoxEx adds pictures from an image list that it points to
 * but does not delete.
 */
#include "framework/ui/combo_box.h"

#include <string>

#include "framework/core/diagnostics.h"
#include "framework/ui/image_list.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstring.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

namespace {
// Check lines keep the module name and numbers under which they have always been reported.
const char kControlsModule[] = "CMFCControls";

// The framework check that a control is attached; the wrapper then answers as for a nil control.
NSPopUpButton* CheckedPopUp(NSObject* pAttached, int nLine)
{
    // Only a missing control is reported; an attached object of another class gives null without a
    // report.
    if (pAttached == nullptr) {
        AfxAssertFailedLine(kControlsModule, nLine);
        return nullptr;
    }
    return nsCast<NSPopUpButton>(pAttached);
}

bool InItems(NSPopUpButton* pPopUp, int nIndex)
{
    // The count itself is outside: with 3 items, 0 to 2 pass while -1 and 3 fail. InsertString has
    // its own test because the count is a valid place there.
    return nIndex >= 0 && nIndex < static_cast<int>(pPopUp->numberOfItems());
}
}  // namespace

NSPopUpButton* CComboBox::PopUp() const
{
    return nsCast<NSPopUpButton>(m_pAttachedCtrl);
}

void CComboBox::ResetContent()
{
    if (NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 16))
        pPopUp->removeAllItems();
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 27);
    if (pPopUp == nullptr)
        return 0;
    // Appended by position: a title that is already there is added again (see the header).
    pPopUp->addItemWithTitle(NSStringWithCString(lpszString));
    return 1;
}

int CComboBox::DeleteString(UINT nIndex)
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 39);
    if (pPopUp == nullptr)
        return 0;
    // The index is unsigned, so one comparison also catches negative values: -1 arrives as
    // 4294967295.
    if (nIndex >= static_cast<UINT>(pPopUp->numberOfItems()))
        return CB_ERR;
    pPopUp->removeItemAtIndex(static_cast<NSInteger>(nIndex));
    return 1;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 51);
    if (pPopUp == nullptr)
        return 0;
    // An index equal to the count is allowed and appends: with 3 entries, 0 to 3 are valid.
    if (nIndex < 0 || nIndex > static_cast<int>(pPopUp->numberOfItems()))
        return CB_ERR;
    pPopUp->insertItemWithTitleAtIndex(NSStringWithCString(lpszString), nIndex);
    return 1;
}

int CComboBox::SetCurSel(int nSelect)
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 63);
    if (pPopUp == nullptr)
        return 0;
    // The comparison is signed, so negative values pass and become -1 below. With 3 entries, 3 is
    // refused with 0, while -5 clears the selection and returns 1.
    if (nSelect >= static_cast<int>(pPopUp->numberOfItems()))
        return 0;
    pPopUp->selectItemAtIndex(nSelect < 0 ? -1 : nSelect);
    return 1;
}

int CComboBox::GetCurSel() const
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 78);
    // An empty pop-up answers 0, the same as a selected first entry; GetCount tells the two apart.
    if (pPopUp == nullptr || pPopUp->numberOfItems() == 0)
        return 0;
    return static_cast<int>(pPopUp->indexOfSelectedItem());
}

int CComboBox::GetCount() const
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 92);
    return pPopUp != nullptr ? static_cast<int>(pPopUp->numberOfItems()) : 0;
}

// Only the string form is offered: a caller's fixed buffer could be shorter than a title.
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // GetLBTextLen makes its own check, so a missing control is reported twice, under 127 and then
    // 102. A length of 0 covers an empty title as well as an index outside the entries.
    const int nLength = GetLBTextLen(nIndex);
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 102);
    if (pPopUp == nullptr || !InItems(pPopUp, nIndex) || nLength == 0) {
        rString.Empty();
        return;
    }
    const std::string title = pPopUp->itemTitleAtIndex(nIndex);
    rString = title.c_str();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 127);
    if (pPopUp == nullptr || !InItems(pPopUp, nIndex))
        return 0;
    // This counts bytes, so a character stored in several bytes counts more than once.
    return static_cast<int>(pPopUp->itemTitleAtIndex(nIndex).size());
}

DWORD CComboBox::GetItemData(int nIndex) const
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 140);
    if (pPopUp == nullptr)
        return 0;
    // As a DWORD, CB_ERR reads 0xFFFFFFFF, which cannot be told from an item that stores that
    // value.
    if (!InItems(pPopUp, nIndex))
        return static_cast<DWORD>(CB_ERR);
    return static_cast<DWORD>(NSMSG(pPopUp->itemAtIndex(nIndex), tag()));
}

int CComboBox::SetItemData(int nIndex, DWORD dwItemData)
{
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 149);
    if (pPopUp == nullptr)
        return 0;
    if (!InItems(pPopUp, nIndex))
        return CB_ERR;
    // GetItemData narrows the tag back to 32 bits, so each DWORD stored here is read back
    // unchanged.
    if (NSMenuItem* pItem = pPopUp->itemAtIndex(nIndex))
        pItem->setTag(static_cast<NSInteger>(dwItemData));
    return 1;
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList)
{
    // The check only reports; the list is exchanged even without a window. Neither list is deleted
    // here, and the new one must stay alive for as long as InsertItem may use it.
    if (!IsWindow(m_hWnd))
        AfxAssertFailedLine(kControlsModule, 260);
    CImageList* pOld = m_pImageList;
    m_pImageList = pImageList;
    return pOld;
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem)
{
    if (!IsWindow(m_hWnd))
        AfxAssertFailedLine(kControlsModule, 197);
    if (pCBItem == nullptr) {
        AfxAssertFailedLine(kControlsModule, 198);
        return 0;
    }
    NSPopUpButton* pPopUp = CheckedPopUp(m_pAttachedCtrl, 203);
    if (pPopUp == nullptr)
        return 0;
    // The new entry goes to the end whatever iItem says, and pszText is not used. With 4 entries
    // it lands at index 4, which is where the count minus one finds it again below.
    pPopUp->insertItemWithTitleAtIndex("Color " + std::to_string(pCBItem->iImage), pPopUp->numberOfItems());
    if (pCBItem->mask & CBEIF_IMAGE) {
        // An index outside the list gives no image rather than a stray pointer.
        void* hImage = m_pImageList != nullptr ? ImageList_GetImage(m_pImageList->GetSafeHandle(), pCBItem->iImage)
                                               : nullptr;
        // A cast from void* checks nothing, so the image list must hold its images as NSObject
        // pointers.
        NSObject* pImage = static_cast<NSObject*>(hImage);
        if (NSMenuItem* pItem = pPopUp->itemAtIndex(pPopUp->numberOfItems() - 1))
            pItem->setImage(pImage);
    }
    // The result is 0 on success as well; the new index is the count minus one.
    return 0;
}
