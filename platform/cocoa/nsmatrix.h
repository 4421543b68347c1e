#pragma once
// A radio group: a matrix of radio cells in radio mode, each with a title and a tag; at most one
// cell is selected (on). The matrix is the control: it has the action and the enabled flag; its
// intValue answers the selected cell's tag (-1 with none), setIntValue: selects by tag.
#include <string>
#include <vector>

#include "platform/cocoa/nscontrol.h"

class NSButtonCell : public NSObject
{
public:
    explicit NSButtonCell(const std::string& title = std::string(), NSInteger tag = 0);
    const char* className() const override { return "NSButtonCell"; }

    const std::string& title() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    NSInteger tag() const { return m_tag; }
    void setTag(NSInteger tag) { m_tag = tag; }
    int state() const { return m_state; }
    void setState(int state) { m_state = state > 0 ? 1 : 0; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

protected:
    ~NSButtonCell() override;

private:
    std::string m_title;
    NSInteger m_tag;
    int m_state = 0;
    bool m_enabled = true;
};

class NSMatrix : public NSControl
{
public:
    explicit NSMatrix(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSMatrix"; }

    // Cells in order (one column, top to bottom, unless the front lays them out otherwise); the
    // matrix retains them. The first cell added to an empty matrix is selected, as radio mode wants.
    void addCell(NSButtonCell* cell);
    NSButtonCell* addCellWithTitle(const std::string& title, NSInteger tag);
    const std::vector<NSButtonCell*>& cells() const { return m_cells; }
    NSInteger numberOfCells() const { return static_cast<NSInteger>(m_cells.size()); }
    NSButtonCell* cellWithTag(NSInteger tag) const;
    NSButtonCell* cellAtIndex(NSInteger index) const;

    // Answers whether a cell has the tag; an unknown tag leaves the selection as it was.
    bool selectCellWithTag(NSInteger tag);
    void deselectAllCells();
    NSButtonCell* selectedCell() const { return m_selected; }
    NSInteger selectedTag() const { return m_selected ? m_selected->tag() : -1; }

    int intValue() const override { return static_cast<int>(selectedTag()); }
    void setIntValue(int value) override { selectCellWithTag(value); }
    double doubleValue() const override { return intValue(); }
    void setDoubleValue(double value) override { setIntValue(static_cast<int>(value)); }
    std::string stringValue() const override;
    void setStringValue(const std::string& value) override;

    // The user clicks the cell with the tag: refused (false) when the matrix or the cell is
    // disabled or no cell has the tag; otherwise the cell is selected and the action sent.
    bool userSelectCellWithTag(NSInteger tag);

protected:
    ~NSMatrix() override;

private:
    void select(NSButtonCell* cell);
    std::vector<NSButtonCell*> m_cells;
    NSButtonCell* m_selected = nullptr;
};
