#pragma once
// A table view (a list): columns, a row count asked of its data source, and a selection of rows.
//
// Like Cocoa's, the table keeps the row count it last asked for: it asks again on reloadData and
// noteNumberOfRowsChanged, so a data source that changes must say so. The selection never holds
// a row at or beyond that count; selecting such a row does nothing (Cocoa would raise).
// Selections the program makes post nothing; userSelectRow / userDeselectRow (a user's click)
// tell the delegate, post NSTableViewSelectionDidChangeNotification and send the action.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/cocoa/nscolor.h"
#include "platform/cocoa/nscontrol.h"

// A column cell's colours are kept as plain components (NSRGBA of the drawing model).
constexpr NSRGBA NSRGBAWithCalibratedWhite(double white, double alpha)
{
    return NSRGBA{white, white, white, alpha};
}

class NSTableView;

class NSTableColumn : public NSObject
{
public:
    explicit NSTableColumn(const std::string& identifier = std::string());
    const char* className() const override { return "NSTableColumn"; }

    const std::string& identifier() const { return m_identifier; }
    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }

    // The data cell: a text cell (NSTextFieldCell) with its colours, or another kind of cell.
    bool hasTextFieldCell() const { return m_textCell; }
    void setHasTextFieldCell(bool flag) { m_textCell = flag; }
    NSRGBA textColor() const { return m_textColor; }
    void setTextColor(NSRGBA color) { m_textColor = color; }
    NSRGBA backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(NSRGBA color) { m_backgroundColor = color; }

    NSTableView* tableView() const { return m_tableView; }

protected:
    ~NSTableColumn() override;

private:
    friend class NSTableView;
    std::string m_identifier;
    std::string m_title;
    double m_width = 100;
    bool m_editable = false;
    bool m_textCell = true;
    NSRGBA m_textColor = NSRGBAWithCalibratedWhite(0, 1);
    NSRGBA m_backgroundColor = NSRGBAWithCalibratedWhite(1, 1);
    NSTableView* m_tableView = nullptr;
};

class NSTableViewDataSource
{
public:
    virtual ~NSTableViewDataSource() = default;
    virtual NSInteger numberOfRowsInTableView(NSTableView* table) = 0;
    // The text shown in a cell.
    virtual std::string tableViewObjectValueForTableColumnRow(NSTableView* table, NSTableColumn* column,
                                                              NSInteger row) = 0;
};

class NSTableViewDelegate
{
public:
    virtual ~NSTableViewDelegate() = default;
    virtual bool selectionShouldChangeInTableView(NSTableView* table) { return true; }
    virtual bool tableViewShouldSelectRow(NSTableView* table, NSInteger row) { return true; }
    // Asked by the front before a column is selected or a cell edited (the model edits no cells).
    virtual bool tableViewShouldSelectTableColumn(NSTableView* table, NSTableColumn* column) { return true; }
    virtual bool tableViewShouldEditTableColumnRow(NSTableView* table, NSTableColumn* column, NSInteger row)
    {
        return true;
    }
    virtual void tableViewSelectionDidChange(const NSNotification& notification) {}
};

class NSTableView : public NSControl
{
public:
    explicit NSTableView(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSTableView"; }

    // Columns, retained, in order.
    void addTableColumn(NSTableColumn* column);
    void removeTableColumn(NSTableColumn* column);
    const std::vector<NSTableColumn*>& tableColumns() const { return m_columns; }
    NSTableColumn* tableColumnWithIdentifier(const std::string& identifier) const;

    // Neither is retained.
    NSObject* dataSource() const { return m_dataSource; }
    void setDataSource(NSObject* source);
    NSObject* tableDelegate() const { return delegate(); }

    // The row count asked of the data source at the last reload (0 without a data source).
    NSInteger numberOfRows() const { return m_rows; }
    void reloadData();
    void noteNumberOfRowsChanged();
    // The text of a cell, from the data source (empty out of range or without one).
    std::string objectValueAt(NSInteger column, NSInteger row);

    bool allowsMultipleSelection() const { return m_multiple; }
    void setAllowsMultipleSelection(bool flag) { m_multiple = flag; }
    bool allowsEmptySelection() const { return m_allowsEmpty; }
    void setAllowsEmptySelection(bool flag) { m_allowsEmpty = flag; }

    // extend adds to the selection (only when multiple selection is allowed); otherwise the row
    // becomes the only selected one.
    void selectRowByExtendingSelection(NSInteger row, bool extend);
    void deselectRow(NSInteger row);
    void selectAll(NSObject* sender);
    void deselectAll(NSObject* sender);
    bool isRowSelected(NSInteger row) const { return m_selection.count(row) != 0; }
    NSInteger numberOfSelectedRows() const { return static_cast<NSInteger>(m_selection.size()); }
    // The last row selected, or -1.
    NSInteger selectedRow() const;
    std::vector<NSInteger> selectedRowIndexes() const;

    void scrollRowToVisible(NSInteger row);
    NSInteger lastRowScrolledToVisible() const { return m_scrolledRow; }

    bool acceptsFirstResponder() const override { return isEnabled(); }

    // A user's click on a row (see the header comment); refused (false) when the table is
    // disabled, the row is out of range, or the delegate declines.
    bool userSelectRow(NSInteger row, bool extend);
    bool userDeselectRow(NSInteger row);

protected:
    ~NSTableView() override;
    // The data source in use: the one set, or nil (NSTableViewEx answers for itself).
    virtual NSTableViewDataSource* activeDataSource() const;

private:
    void userSelectionChanged();
    std::vector<NSTableColumn*> m_columns;
    NSObject* m_dataSource = nullptr;
    NSInteger m_rows = 0;
    std::set<NSInteger> m_selection;
    NSInteger m_lastSelected = -1;
    NSInteger m_scrolledRow = -1;
    bool m_multiple = false;
    bool m_allowsEmpty = true;
};
