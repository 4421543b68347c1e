#pragma once
// Small control helpers the rules pages share beside the pane flow: a pop-up's selection and
// entries by item data, a control's enabled state, and rows of check boxes as the bits of a word.
// Without the rules window (a sheet made where no window is registered) there are no controls:
// each helper then does nothing and gives what an empty pop-up would.
#include <cstddef>
#include <cstdint>

#include "framework/ui/combo_box.h"
#include "ruleseditor/pages/rules_pane_flow.h"

namespace RulesPane
{
// Selects entry nEntry of pop-up nID (an entry off the pop-up selects none).
inline void SelectEntry(CRulesPage& page, int nID, int nEntry)
{
    CComboBox box;
    if (!Attach(box, page, nID))
        return;
    box.SetCurSel(nEntry);
    box.Detach();
}

// How many entries pop-up nID has.
inline int EntryCount(CRulesPage& page, int nID)
{
    CComboBox box;
    if (!Attach(box, page, nID))
        return 0;
    const int nCount = box.GetCount();
    box.Detach();
    return nCount;
}

// On a pop-up whose entry 0 is "None" and whose other entries stand for records by their item
// data: the record of entry nEntry, -1 for "None", no selection or an entry off the pop-up.
inline int EntryData(CRulesPage& page, int nID, int nEntry)
{
    if (nEntry <= 0)
        return -1;
    CComboBox box;
    if (!Attach(box, page, nID))
        return -1;
    const int nData = nEntry < box.GetCount() ? static_cast<int>(box.GetItemData(nEntry)) : -1;
    box.Detach();
    return nData;
}

// The other way: the entry that stands for record nData, 0 ("None") when none does.
inline int EntryOf(CRulesPage& page, int nID, int nData)
{
    if (nData < 0)
        return 0;
    CComboBox box;
    if (!Attach(box, page, nID))
        return 0;
    int nFound = 0;
    for (int nEntry = 1; nEntry < box.GetCount() && nFound == 0; ++nEntry)
        if (static_cast<int>(box.GetItemData(nEntry)) == nData)
            nFound = nEntry;
    box.Detach();
    return nFound;
}

inline void EnableControl(CRulesPage& page, int nID, bool bEnable)
{
    if (HasWindow(page))
        page.GetDlgItem(nID)->EnableWindow(bEnable);
}

// Check box mirrors (1 checked) bit by bit from bit 0 of a word, and back.
inline uint32_t BoxBits(const int* anBoxes, size_t nCount)
{
    uint32_t dw = 0;
    for (size_t b = 0; b < nCount; ++b)
        if (anBoxes[b] == 1)
            dw |= 1u << b;
    return dw;
}

inline void SetBoxBits(int* anBoxes, size_t nCount, uint32_t dw)
{
    for (size_t b = 0; b < nCount; ++b)
        anBoxes[b] = (dw >> b) & 1u ? 1 : 0;
}
}  // namespace RulesPane
