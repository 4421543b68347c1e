#pragma once
// The program's list table: a table view that keeps its own rows (texts and 32-bit item data)
// and greys itself out when disabled.
//
// Without a data source set, the table answers its row count and texts from its own rows (the
// window controllers that act as data sources answer from them too). Disabling saves the text
// columns' colours and the enclosing scroll view's scroller flags, then shows grey text (white
// 0.5) on a light background (white 0.94) and disables the scrollers; enabling restores what was
// saved. Setting the state the table already has does nothing, so twice in a row saves or
// restores once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cocoa/nstableview.h"

class NSTableViewEx : public NSTableView, public NSTableViewDataSource
{
public:
    explicit NSTableViewEx(NSRect frame = NSZeroRect);
    const char* className() const override { return "NSTableViewEx"; }

    // The rows' texts and item data, kept parallel by the callers (the list-box wrappers).
    std::vector<std::string>& tableData() { return m_tableData; }
    std::vector<uint32_t>& refCon() { return m_refCon; }

    void setEnabled(bool enabled) override;
    void saveState();

    const std::vector<NSRGBA>& saveTextColors() const { return m_saveTextColors; }
    const std::vector<NSRGBA>& saveBackgroundColors() const { return m_saveBackgroundColors; }
    bool saveVerticalScrollerEnabled() const { return m_saveVertical != 0; }
    bool saveHorizontalScrollerEnabled() const { return m_saveHorizontal != 0; }
    int saveStateCount() const { return m_saveCount; }

    NSInteger numberOfRowsInTableView(NSTableView* table) override;
    std::string tableViewObjectValueForTableColumnRow(NSTableView* table, NSTableColumn* column,
                                                      NSInteger row) override;

protected:
    ~NSTableViewEx() override;
    NSTableViewDataSource* activeDataSource() const override;

private:
    std::vector<std::string> m_tableData;
    std::vector<uint32_t> m_refCon;
    std::vector<NSRGBA> m_saveTextColors;
    std::vector<NSRGBA> m_saveBackgroundColors;
    uint8_t m_saveVertical = 0;
    uint8_t m_saveHorizontal = 0;
    int m_saveCount = 0;
};
