/*
 * Holds the columns, the row count last asked of the data source, and the selection. The selection
 * is a set of rows plus m_lastSelected, the row selectedRow answers, and code that changes one
 * must keep the other in step. reloadData drops selected rows beyond the new count. A user's click
 * is checked first, then takes the same path as a program's selection, and ends in
 * userSelectionChanged, which tells the outside.
 */
#include "platform/cocoa/nstableview.h"

#include <algorithm>

NSTableColumn::NSTableColumn(const std::string& identifier) : m_identifier(identifier) {}

NSTableColumn::~NSTableColumn() = default;

NSTableView::NSTableView(NSRect frame) : NSControl(frame) {}

NSTableView::~NSTableView()
{
    // A column may outlive the table when someone else retains it, so its back pointer is cleared
    // before the table's reference goes.
    for (NSTableColumn* column : m_columns)
    {
        column->m_tableView = nullptr;
        column->release();
    }
}

void NSTableView::addTableColumn(NSTableColumn* column)
{
    // A column already in a table, this one included, is ignored, so m_columns holds no nil and no
    // duplicates.
    if (!column || column->m_tableView)
        return;
    column->retain();
    column->m_tableView = this;
    m_columns.push_back(column);
    didChange();
}

void NSTableView::removeTableColumn(NSTableColumn* column)
{
    auto it = std::find(m_columns.begin(), m_columns.end(), column);
    if (it == m_columns.end())
        return;
    m_columns.erase(it);
    // Must come before release, which may destroy the column.
    column->m_tableView = nullptr;
    column->release();
    didChange();
}

NSTableColumn* NSTableView::tableColumnWithIdentifier(const std::string& identifier) const
{
    for (NSTableColumn* column : m_columns)
    {
        if (column->identifier() == identifier)
            return column;
    }
    return nullptr;
}

void NSTableView::setDataSource(NSObject* source)
{
    m_dataSource = source;
    reloadData();
}

NSTableViewDataSource* NSTableView::activeDataSource() const
{
    // An object that does not implement the data source interface counts as none.
    return dynamic_cast<NSTableViewDataSource*>(m_dataSource);
}

void NSTableView::reloadData()
{
    NSTableViewDataSource* source = activeDataSource();
    NSInteger rows = source ? source->numberOfRowsInTableView(this) : 0;
    m_rows = std::max<NSInteger>(rows, 0);
    std::erase_if(m_selection, [&](NSInteger row) { return row >= m_rows; });
    // When the last selected row is gone, the highest remaining one takes over: with 1, 3 and 8
    // selected, 8 last, a count of 5 leaves 1 and 3, and selectedRow becomes 3.
    if (m_lastSelected >= m_rows)
        m_lastSelected = m_selection.empty() ? -1 : *m_selection.rbegin();
    didChange();
}

void NSTableView::noteNumberOfRowsChanged()
{
    reloadData();
}

std::string NSTableView::objectValueAt(NSInteger column, NSInteger row)
{
    NSTableViewDataSource* source = activeDataSource();
    if (!source || column < 0 || column >= static_cast<NSInteger>(m_columns.size()) || row < 0 || row >= m_rows)
        return std::string();
    return source->tableViewObjectValueForTableColumnRow(this, m_columns[static_cast<size_t>(column)], row);
}

void NSTableView::selectRowByExtendingSelection(NSInteger row, bool extend)
{
    if (row < 0 || row >= m_rows)
        return;
    if (!extend || !m_multiple)
        m_selection.clear();
    m_selection.insert(row);
    m_lastSelected = row;
    didChange();
}

void NSTableView::deselectRow(NSInteger row)
{
    if (!m_selection.erase(row))
        return;
    // The set does not remember the order of selection: after selecting 2, 7 and then 4,
    // deselecting 4 makes 7 the last selected row, as the highest.
    if (m_lastSelected == row)
        m_lastSelected = m_selection.empty() ? -1 : *m_selection.rbegin();
    didChange();
}

void NSTableView::selectAll(NSObject*)
{
    if (!m_multiple)
        return;
    for (NSInteger row = 0; row < m_rows; ++row)
        m_selection.insert(row);
    if (m_rows > 0)
        m_lastSelected = m_rows - 1;
    didChange();
}

void NSTableView::deselectAll(NSObject*)
{
    m_selection.clear();
    m_lastSelected = -1;
    didChange();
}

NSInteger NSTableView::selectedRow() const
{
    return m_lastSelected;
}

std::vector<NSInteger> NSTableView::selectedRowIndexes() const
{
    return std::vector<NSInteger>(m_selection.begin(), m_selection.end());
}

void NSTableView::scrollRowToVisible(NSInteger row)
{
    m_scrolledRow = row;
    didChange();
}

bool NSTableView::userSelectRow(NSInteger row, bool extend)
{
    if (!isEnabled() || row < 0 || row >= m_rows || !userCanReach())
        return false;
    auto* d = dynamic_cast<NSTableViewDelegate*>(delegate());
    if (d && (!d->selectionShouldChangeInTableView(this) || !d->tableViewShouldSelectRow(this, row)))
        return false;
    selectRowByExtendingSelection(row, extend);
    userSelectionChanged();
    return true;
}

bool NSTableView::userDeselectRow(NSInteger row)
{
    if (!isEnabled() || !isRowSelected(row) || !userCanReach())
        return false;
    auto* d = dynamic_cast<NSTableViewDelegate*>(delegate());
    if (d && !d->selectionShouldChangeInTableView(this))
        return false;
    deselectRow(row);
    userSelectionChanged();
    return true;
}

void NSTableView::userSelectionChanged()
{
    // The delegate, an observer or the action's target may drop the last outside reference, so the
    // table holds itself until all are told. The closing release may destroy it, so callers must
    // touch no member afterwards.
    retain();
    NSNotification note{NSTableViewSelectionDidChangeNotification, this};
    if (auto* d = dynamic_cast<NSTableViewDelegate*>(delegate()))
        d->tableViewSelectionDidChange(note);
    NSNotificationCenter::defaultCenter()->postNotification(note);
    sendAction();
    release();
}
