/*
 * Runs a list box directly on the attached NSTableViewEx and keeps no rows of its own. Titles go
 * into the table's tableData and item data into refCon; both arrays grow and are cleared together,
 * so one index serves both, and the table is then told that its row count changed. Most calls
 * fetch the table through CheckedTable and answer LB_ERR without one. SelItemRange changes a range
 * by calling SetSel row by row.
 */
#include "framework/ui/list_box.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsstring.h"
#include "platform/cocoa/nstableviewex.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {
const char kControlsModule[] = "CMFCControls";

// A missing control is reported as a failed assertion; one of another type gives null without a
// report. Each caller passes its own constant as nLine, so the report tells which method failed.
NSTableViewEx* CheckedTable(NSObject* pAttached, int nLine)
{
    if (pAttached == nullptr) {
        AfxAssertFailedLine(kControlsModule, nLine);
        return nullptr;
    }
    return nsCast<NSTableViewEx>(pAttached);
}
}  // namespace

// Reports nothing itself, so callers deal with a missing control in their own way.
NSTableViewEx* CListBox::Table() const
{
    return nsCast<NSTableViewEx>(m_pAttachedCtrl);
}

// The table is told at once, so that the row count it reports is never stale and no row that
// has gone can be selected.
void CListBox::ResetContent()
{
    if (m_pAttachedCtrl == nullptr) {
        std::fputs("CListBox::ResetContent, attachedCtrl is NULL!\n", stderr);
        return;
    }
    NSTableViewEx* pTable = Table();
    if (pTable == nullptr)
        return;
    pTable->tableData().clear();
    pTable->refCon().clear();
    pTable->noteNumberOfRowsChanged();
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 332);
    if (pTable == nullptr)
        return LB_ERR;
    pTable->tableData().push_back(NSStringWithCString(lpszItem));
    // Every new row needs its entry here: GetItemData and SetItemData check the index against the
    // size of refCon, not against the row count.
    pTable->refCon().push_back(0);
    pTable->noteNumberOfRowsChanged();
    return 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 375);
    if (pTable == nullptr)
        return LB_ERR;
    pTable->scrollRowToVisible(nIndex);
    return 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 388);
    if (pTable == nullptr)
        return LB_ERR;
    if (nIndex < 0 || nIndex >= static_cast<int>(pTable->numberOfRows())) {
        std::fprintf(stderr, "CListBox::SetSel out of range, value %d\n", nIndex);
        return LB_ERR;
    }
    // Selecting extends the selection instead of replacing it, which lets SelItemRange build up a
    // range one row at a time.
    if (bSelect)
        pTable->selectRowByExtendingSelection(nIndex, true);
    else
        pTable->deselectRow(nIndex);
    return 0;
}

int CListBox::GetSel(int nIndex) const
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 416);
    if (pTable == nullptr)
        return LB_ERR;
    return pTable->isRowSelected(nIndex) ? 1 : 0;
}

int CListBox::GetTopIndex() const
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 428);
    if (pTable == nullptr)
        return LB_ERR;
    // The answer comes from the selection, not from the scroll position that SetTopIndex moves.
    // With 5 rows and none selected it is 5, which is not a valid row, so callers must check
    // before using it as an index.
    const auto rows = pTable->selectedRowIndexes();
    if (rows.empty())
        return static_cast<int>(pTable->numberOfRows());
    return static_cast<int>(*rows.begin());
}

int CListBox::GetCount() const
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 447);
    if (pTable == nullptr)
        return LB_ERR;
    return static_cast<int>(pTable->numberOfRows());
}

DWORD CListBox::GetItemData(int nIndex) const
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 463);
    // As a DWORD, LB_ERR has all its bits set; item data with that same value cannot be told from
    // a failure.
    if (pTable == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pTable->refCon().size()))
        return static_cast<DWORD>(LB_ERR);
    return pTable->refCon()[static_cast<size_t>(nIndex)];
}

int CListBox::SetItemData(int nIndex, DWORD dwItemData)
{
    NSTableViewEx* pTable = CheckedTable(m_pAttachedCtrl, 481);
    if (pTable == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pTable->refCon().size()))
        return LB_ERR;
    pTable->refCon()[static_cast<size_t>(nIndex)] = dwItemData;
    return 0;
}

int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem)
{
    if (nFirstItem > nLastItem)
        return 0;
    NSTableViewEx* pTable = Table();
    if (pTable == nullptr) {
        SetSel(nFirstItem, bSelect);  // reports the missing control once, not once a row
        return 0;
    }
    // Only the table's rows can change: clamped to them first, a range at the top of the int
    // range neither overflows the counter nor walks through rows that are not there.
    const int nFirst = std::max(nFirstItem, 0);
    // With 10 rows, a request for -5 to 2000000000 visits rows 0 to 9. An empty table gives -1
    // here, so the loop does not run.
    const int nLast = std::min<int64_t>(nLastItem, int64_t(pTable->numberOfRows()) - 1);
    for (int i = nFirst; i <= nLast; ++i)
        SetSel(i, bSelect);
    return 0;
}
