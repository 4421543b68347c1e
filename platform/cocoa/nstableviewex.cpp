/*
 * Answers the table's data source calls from its own rows when no other source is set, and swaps
 * the look of its text columns and scrollers as it is enabled or disabled. setEnabled drives the
 * second part: on disabling, saveState records colours and scroller flags before grey is applied,
 * and on enabling the same record is read back. The record is matched to columns by position
 * alone, so both passes must skip the same columns.
 */
#include "platform/cocoa/nstableviewex.h"

#include "platform/cocoa/nsscrollview.h"

NSTableViewEx::NSTableViewEx(NSRect frame) : NSTableView(frame) {}

NSTableViewEx::~NSTableViewEx() = default;

NSTableViewDataSource* NSTableViewEx::activeDataSource() const
{
    if (NSTableViewDataSource* source = NSTableView::activeDataSource())
        return source;
    // The interface wants a non-const pointer, hence the cast; the table is then asked through its
    // own two data source methods below.
    return const_cast<NSTableViewEx*>(this);
}

NSInteger NSTableViewEx::numberOfRowsInTableView(NSTableView*)
{
    return static_cast<NSInteger>(m_tableData.size());
}

std::string NSTableViewEx::tableViewObjectValueForTableColumnRow(NSTableView*, NSTableColumn*, NSInteger row)
{
    // The column is ignored: every column of a row shows the same text. A row outside the list
    // gives an empty string.
    if (row < 0 || row >= static_cast<NSInteger>(m_tableData.size()))
        return std::string();
    return m_tableData[static_cast<size_t>(row)];
}

void NSTableViewEx::saveState()
{
    // Each save replaces the last one. Calling this while the columns are already grey would
    // record grey as the colours to restore.
    m_saveTextColors.clear();
    m_saveBackgroundColors.clear();
    for (NSTableColumn* column : tableColumns())
    {
        if (!column->hasTextFieldCell())
            continue;
        m_saveTextColors.push_back(column->textColor());
        m_saveBackgroundColors.push_back(column->backgroundColor());
    }
    NSScrollView* scroll = enclosingScrollView();
    NSScroller* vertical = scroll ? scroll->verticalScroller() : nullptr;
    NSScroller* horizontal = scroll ? scroll->horizontalScroller() : nullptr;
    // A missing scroll view or scroller is recorded as disabled.
    m_saveVertical = vertical && vertical->isEnabled();
    m_saveHorizontal = horizontal && horizontal->isEnabled();
    ++m_saveCount;
}

void NSTableViewEx::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    NSTableView::setEnabled(enabled);
    if (!enabled)
    {
        saveState();
        for (NSTableColumn* column : tableColumns())
        {
            if (!column->hasTextFieldCell())
                continue;
            column->setTextColor(NSRGBAWithCalibratedWhite(0.5, 1.0));
            column->setBackgroundColor(NSRGBAWithCalibratedWhite(0.94, 1.0));
        }
    }
    else
    {
        size_t next = 0;
        for (NSTableColumn* column : tableColumns())
        {
            if (!column->hasTextFieldCell())
                continue;
            // Saved colours count text columns only: with text, image, text columns, the third
            // takes entry 1. Text columns beyond the saved count keep their present colours.
            if (next >= m_saveTextColors.size() || next >= m_saveBackgroundColors.size())
                break;
            column->setTextColor(m_saveTextColors[next]);
            column->setBackgroundColor(m_saveBackgroundColors[next]);
            ++next;
        }
    }
    if (NSScrollView* scroll = enclosingScrollView())
    {
        // A scroller that was off before disabling stays off after enabling.
        if (NSScroller* vertical = scroll->verticalScroller())
            vertical->setEnabled(enabled && m_saveVertical);
        if (NSScroller* horizontal = scroll->horizontalScroller())
            horizontal->setEnabled(enabled && m_saveHorizontal);
    }
    setNeedsDisplay(true);
}
