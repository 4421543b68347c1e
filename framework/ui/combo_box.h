#pragma once
// CComboBox and CComboBoxEx: wrappers over an attached NSPopUpButton. Entries are kept by
// position: adding a title that is already there adds a second entry, so entry k stays record k
// however the records are named. Item data lives in the tags of the pop-up's items.
#include "framework/ui/wnd.h"

class CImageList;
class NSPopUpButton;

#ifndef CB_ERR
#define CB_ERR (-1)
#endif
#define CBEIF_TEXT 0x00000001u
#define CBEIF_IMAGE 0x00000002u
#define CBEIF_SELECTEDIMAGE 0x00000004u

struct COMBOBOXEXITEM {
    UINT mask = 0;
    intptr_t iItem = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int iOverlay = 0;
    int iIndent = 0;
    LPARAM lParam = 0;
};
typedef COMBOBOXEXITEM* PCOMBOBOXEXITEM;
typedef const COMBOBOXEXITEM* PCCOMBOBOXEXITEM;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;

    void ResetContent();
    int AddString(LPCTSTR lpszString);                  // 1, not the new index
    int DeleteString(UINT nIndex);                      // 1; CB_ERR for an index outside the entries
    int InsertString(int nIndex, LPCTSTR lpszString);   // 1; CB_ERR for an index outside 0..count
    int SetCurSel(int nSelect);                         // 1 when below the count (-1 selects nothing), else 0
    int GetCurSel() const;                              // 0 for an empty pop-up, -1 when nothing is selected
    int GetCount() const;
    void GetLBText(int nIndex, CString& rString) const; // empty for an index outside the entries
    int GetLBTextLen(int nIndex) const;
    DWORD GetItemData(int nIndex) const;                // CB_ERR for an index outside the entries
    int SetItemData(int nIndex, DWORD dwItemData);      // 1; CB_ERR for an index outside the entries

protected:
    NSPopUpButton* PopUp() const;
};

// The team-colour pop-ups: an image per entry from an image list.
class CComboBoxEx : public CComboBox {
    DECLARE_DYNAMIC(CComboBoxEx)
public:
    CComboBoxEx() = default;

    CImageList* SetImageList(CImageList* pImageList);  // answers the previous list
    CImageList* GetImageList() const { return m_pImageList; }
    // Appends "Color <image index>", with the list's image at that index when the mask asks for one.
    int InsertItem(const COMBOBOXEXITEM* pCBItem);

private:
    CImageList* m_pImageList = nullptr;
};
