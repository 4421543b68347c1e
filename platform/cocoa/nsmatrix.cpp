/*
 * Keeps a list of retained radio cells and a plain pointer to the one that is on. Selection by the
 * program and by the user both go through select(), which rewrites the cell states together with
 * m_selected so the two agree. Callers report didChange() afterwards, and only the user path also
 * sends the action.
 */
#include "platform/cocoa/nsmatrix.h"

#include "platform/cocoa/nsstring.h"

NSButtonCell::NSButtonCell(const std::string& title, NSInteger tag) : m_title(title), m_tag(tag) {}

NSButtonCell::~NSButtonCell() = default;

NSMatrix::NSMatrix(NSRect frame) : NSControl(frame) {}

NSMatrix::~NSMatrix()
{
    for (NSButtonCell* cell : m_cells)
        cell->release();
}

void NSMatrix::addCell(NSButtonCell* cell)
{
    if (!cell)
        return;
    cell->retain();
    m_cells.push_back(cell);
    // Later cells are forced off, so one that arrives with state 1 cannot become a second selected
    // cell.
    if (m_cells.size() == 1)
        select(cell);
    else
        cell->setState(0);
    didChange();
}

NSButtonCell* NSMatrix::addCellWithTitle(const std::string& title, NSInteger tag)
{
    auto* cell = new NSButtonCell(title, tag);
    addCell(cell);
    // The count goes 1, 2, 1: the matrix holds the remaining reference and the caller gets a
    // borrowed pointer.
    cell->release();
    return cell;
}

NSButtonCell* NSMatrix::cellWithTag(NSInteger tag) const
{
    // When tags repeat, the first cell in order wins.
    for (NSButtonCell* cell : m_cells)
    {
        if (cell->tag() == tag)
            return cell;
    }
    return nullptr;
}

NSButtonCell* NSMatrix::cellAtIndex(NSInteger index) const
{
    if (index < 0 || index >= numberOfCells())
        return nullptr;
    return m_cells[static_cast<size_t>(index)];
}

bool NSMatrix::selectCellWithTag(NSInteger tag)
{
    NSButtonCell* cell = cellWithTag(tag);
    if (!cell)
        return false;
    select(cell);
    didChange();
    return true;
}

void NSMatrix::deselectAllCells()
{
    select(nullptr);
    didChange();
}

void NSMatrix::select(NSButtonCell* cell)
{
    // A null cell matches no entry, so passing it turns the whole group off.
    for (NSButtonCell* c : m_cells)
        c->setState(c == cell ? 1 : 0);
    m_selected = cell;
}

std::string NSMatrix::stringValue() const
{
    return NSStringFromInt(intValue());
}

void NSMatrix::setStringValue(const std::string& value)
{
    setIntValue(NSStringIntValue(value));
}

bool NSMatrix::userSelectCellWithTag(NSInteger tag)
{
    NSButtonCell* cell = cellWithTag(tag);
    // These checks precede select(), so a refused click leaves the selection alone and sends
    // nothing.
    if (!isEnabled() || !cell || !cell->isEnabled() || !userCanReach())
        return false;
    select(cell);
    didChange();
    sendAction();
    return true;
}
