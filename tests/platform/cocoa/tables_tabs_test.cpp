/*
 * Tests the table view, its disabling variant and the tab view without any real front. Calls such
 * as selectRowByExtendingSelection act as the program would, while the ones starting with "user"
 * act as a click would, and the tests hold the two apart by what a Recorder hears. Table tests
 * build their rows with tableWithRows, and tab tests share a fixture with three tabs. A table
 * works from the row count it last took, so data changes need noteNumberOfRowsChanged before they
 * count.
 */
#include <gtest/gtest.h>

#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstabview.h"
#include "tests/platform/cocoa/recorder.h"

namespace
{
// Returns a table with one column that the caller must release. The rows are their own data
// source, and refCon gets one zero per row so that both lists have the same length.
NSTableViewEx* tableWithRows(std::vector<std::string> rows)
{
    auto* table = new NSTableViewEx;
    auto* column = new NSTableColumn("0");
    table->addTableColumn(column);
    // The table keeps its own reference to the column, so the one from new is given up here.
    column->release();
    table->tableData() = std::move(rows);
    table->refCon().assign(table->tableData().size(), 0);
    table->noteNumberOfRowsChanged();
    return table;
}
}  // namespace

TEST(NSTableViewTest, RowCountIsWhatTheTableLastAskedFor)
{
    NSTableViewEx* table = tableWithRows({"a", "b", "c"});
    EXPECT_EQ(table->numberOfRows(), 3);
    table->tableData().clear();
    EXPECT_EQ(table->numberOfRows(), 3);  // not told yet
    table->noteNumberOfRowsChanged();
    EXPECT_EQ(table->numberOfRows(), 0);
    table->release();
}

TEST(NSTableViewTest, SelectionStaysWithinTheRowsAndIsAscending)
{
    NSTableViewEx* table = tableWithRows({"a", "b", "c", "d"});
    table->setAllowsMultipleSelection(true);
    table->selectRowByExtendingSelection(3, true);
    table->selectRowByExtendingSelection(1, true);
    // With four rows the last index is 3, so 4 is the first one outside.
    table->selectRowByExtendingSelection(4, true);   // beyond the rows: nothing
    table->selectRowByExtendingSelection(-1, true);
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{1, 3}));
    EXPECT_EQ(table->numberOfSelectedRows(), 2);
    // With several rows selected, selectedRow is the lowest one, whatever the order of selecting:
    // 3 was chosen before 1.
    EXPECT_EQ(table->selectedRow(), 1);
    table->deselectRow(1);
    EXPECT_EQ(table->selectedRow(), 3);
    // Without extending, the new row replaces the selection, so 3 goes and only 0 is left.
    table->selectRowByExtendingSelection(0, false);
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{0}));

    // The selection is now 0 and 3. Cutting the data to two rows leaves 0 and 1 valid, so only 3
    // drops out.
    table->selectRowByExtendingSelection(3, true);
    table->tableData().resize(2);
    table->noteNumberOfRowsChanged();  // rows that went leave the selection
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{0}));

    table->setAllowsMultipleSelection(false);
    // Extending is asked for, but with multiple selection off row 1 replaces row 0.
    table->selectRowByExtendingSelection(1, true);  // one row at a time
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{1}));
    EXPECT_EQ(table->objectValueAt(0, 1), "b");
    // A row past the end reads as an empty string instead of failing.
    EXPECT_EQ(table->objectValueAt(0, 5), "");
    table->release();
}

TEST(NSTableViewTest, UserSelectionAsksAndTellsTheDelegate)
{
    auto* recorder = new Recorder;
    NSTableViewEx* table = tableWithRows({"a", "b"});
    table->setDelegate(recorder);
    table->setTarget(recorder);
    table->setAction("rowClicked:");
    // Selecting from code tells the delegate nothing; only the user's selection below is reported
    // and sends the action.
    table->selectRowByExtendingSelection(0, false);
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_TRUE(table->userSelectRow(1, false));
    EXPECT_EQ(recorder->log, std::vector<std::string>{"selectionDidChange"});
    EXPECT_EQ(recorder->count("rowClicked:"), 1u);
    // The table has rows 0 and 1, so a click on row 2 is refused.
    EXPECT_FALSE(table->userSelectRow(2, false));
    table->setEnabled(false);
    EXPECT_FALSE(table->userSelectRow(0, false));
    EXPECT_FALSE(table->acceptsFirstResponder());
    table->release();
    recorder->release();
}

TEST(NSTableViewTest, DataSourceOtherThanTheTableAnswersRows)
{
    struct Source : NSObject, NSTableViewDataSource
    {
        NSInteger numberOfRowsInTableView(NSTableView*) override { return 2; }
        std::string tableViewObjectValueForTableColumnRow(NSTableView*, NSTableColumn*, NSInteger row) override
        {
            return "row " + std::to_string(row);
        }
    };
    auto* source = new Source;
    auto* table = new NSTableViewEx;
    auto* column = new NSTableColumn("0");
    table->addTableColumn(column);
    column->release();
    // The source now answers both the count and the values; the table's own tableData is empty and
    // would give 0 rows.
    table->setDataSource(source);
    EXPECT_EQ(table->numberOfRows(), 2);
    EXPECT_EQ(table->objectValueAt(0, 1), "row 1");
    table->release();
    source->release();
}

TEST(NSTableViewExTest, DisablingGreysAndEnablingRestoresOnce)
{
    auto* scroll = new NSScrollView;
    scroll->setHasVerticalScroller(true);
    NSTableViewEx* table = tableWithRows({"a"});
    auto* text = new NSTableColumn("text");
    text->setTextColor(NSRGBA{0.1, 0.2, 0.3, 1});
    text->setBackgroundColor(NSRGBA{1, 1, 0.9, 1});
    auto* image = new NSTableColumn("image");
    image->setHasTextFieldCell(false);
    table->addTableColumn(image);
    table->addTableColumn(text);
    image->release();
    text->release();
    scroll->setDocumentView(table);
    // The scroll view holds the table from here on, so the pointer stays good until scroll is
    // released.
    table->release();
    ASSERT_EQ(table->enclosingScrollView(), scroll);

    // The second call must not save again: it would store the grey colours as the ones to restore.
    // That is why saveStateCount stays 1.
    table->setEnabled(false);
    table->setEnabled(false);
    EXPECT_EQ(table->saveStateCount(), 1);
    EXPECT_EQ(text->textColor(), NSRGBAWithCalibratedWhite(0.5, 1));
    EXPECT_EQ(text->backgroundColor(), NSRGBAWithCalibratedWhite(0.94, 1));
    EXPECT_EQ(image->textColor(), NSRGBAWithCalibratedWhite(0, 1));  // not a text cell: untouched
    EXPECT_FALSE(scroll->verticalScroller()->isEnabled());
    EXPECT_TRUE(table->saveVerticalScrollerEnabled());
    EXPECT_FALSE(table->saveHorizontalScrollerEnabled());  // the scroll view has none

    int requests = table->needsDisplayRequests();
    // Only the first call restores and asks for a redraw, so the count of requests grows by one,
    // not two.
    table->setEnabled(true);
    table->setEnabled(true);
    EXPECT_EQ(text->textColor(), (NSRGBA{0.1, 0.2, 0.3, 1}));
    EXPECT_EQ(text->backgroundColor(), (NSRGBA{1, 1, 0.9, 1}));
    EXPECT_TRUE(scroll->verticalScroller()->isEnabled());
    EXPECT_EQ(table->needsDisplayRequests(), requests + 1);
    scroll->release();
}

// Enabling puts back the state that disabling saved, and here that was a disabled scroller, so it
// must not be switched on.
TEST(NSTableViewExTest, ScrollerDisabledBeforeStaysDisabled)
{
    auto* scroll = new NSScrollView;
    scroll->setHasVerticalScroller(true);
    scroll->verticalScroller()->setEnabled(false);
    auto* table = new NSTableViewEx;
    scroll->setDocumentView(table);
    table->release();
    table->setEnabled(false);
    table->setEnabled(true);
    EXPECT_FALSE(scroll->verticalScroller()->isEnabled());
    scroll->release();
}

namespace
{
// Three tabs named one, two and three, with a Recorder as delegate. The delegate is set after the
// tabs are added, so the first automatic selection cannot show up in its log.
struct TabFixture : ::testing::Test
{
    void SetUp() override
    {
        for (const char* name : {"one", "two", "three"})
        {
            auto* item = new NSTabViewItem(name);
            tab->addTabViewItem(item);
            item->release();
        }
        tab->setDelegate(recorder);
    }
    void TearDown() override
    {
        // The tab view goes first, so its delegate is still alive while it is torn down.
        tab->release();
        recorder->release();
    }
    NSTabView* tab = new NSTabView;
    Recorder* recorder = new Recorder;
};
}  // namespace

TEST_F(TabFixture, DelegateHearsBeforeTheSelectionChanges)
{
    EXPECT_EQ(tab->indexOfSelectedTabViewItem(), 0);  // the first item, silently
    tab->selectTabViewItemAtIndex(2);
    // The delegate is asked and then warned while index 0 is still selected, and told again when
    // the index is already 2.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"should three", "will three from 0", "did three now 2"}));
    recorder->log.clear();
    tab->selectTabViewItemAtIndex(2);  // already selected
    tab->selectTabViewItemAtIndex(7);  // out of range
    EXPECT_TRUE(recorder->log.empty());
    recorder->allowsTab = false;
    // The result says that the click was taken, not that the tab changed: the delegate refuses,
    // and index 2 stays selected.
    EXPECT_TRUE(tab->userSelectTabViewItemAtIndex(1));
    EXPECT_EQ(tab->indexOfSelectedTabViewItem(), 2);
}

TEST_F(TabFixture, OnlyTheSelectedItemsViewShows)
{
    NSTabViewItem* two = tab->tabViewItemAtIndex(1);
    // Each item's view sits in the tab view even while it is not selected; being hidden is what
    // keeps it from showing.
    EXPECT_EQ(two->view()->superview(), tab);
    EXPECT_TRUE(two->view()->isHidden());
    tab->selectTabViewItem(two);
    EXPECT_FALSE(two->view()->isHidden());
    EXPECT_TRUE(tab->tabViewItemAtIndex(0)->view()->isHidden());
}

TEST_F(TabFixture, RemovingItemsShiftsIndexesAndReselectsSilently)
{
    tab->selectTabViewItemAtIndex(1);
    recorder->log.clear();
    NSTabViewItem* three = tab->tabViewItemAtIndex(2);
    // Removing the selected item at index 1 moves "three" from 2 to 1 and selects it, without a
    // word to the delegate.
    tab->removeTabViewItem(tab->tabViewItemAtIndex(1));
    EXPECT_EQ(tab->numberOfTabViewItems(), 2);
    EXPECT_EQ(tab->selectedTabViewItem(), three);
    EXPECT_EQ(tab->indexOfTabViewItem(three), 1);
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_EQ(tab->indexOfTabViewItemWithIdentifier("two"), -1);
}
