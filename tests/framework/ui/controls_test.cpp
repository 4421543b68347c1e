// The control wrappers over the controls of a window with one control of every kind.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "tests/support/alert_script.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/button.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/dialog.h"
#include "framework/ui/edit.h"
#include "framework/ui/image_list.h"
#include "framework/ui/list_box.h"
#include "framework/ui/progress.h"
#include "framework/ui/slider.h"
#include "framework/ui/spin_button.h"
#include "framework/ui/static.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstextview.h"
#include "tests/framework/ui/test_windows.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Gives each test a dialog with its window loaded. Tests drive a control through its wrapper,
// attached by item id, and check the Cocoa object behind it, fetched by outlet name, so both sides
// of the mapping are seen.
class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxResetCheckAlerts();
        m_pController = dynamic_cast<DialogController*>(m_dlg.GetWindowController());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(m_pController, nullptr);
        // Loads the window; before that the outlets are nil.
        m_pController->window();
    }
    template <class T>
    T* Outlet(const char* name)
    {
        return m_pController->outlet<T>(name);
    }
    // The id must belong to an item of the dialog, since the result of GetDlgItem is used
    // unchecked.
    CWndHandle Item(int nID) { return m_dlg.GetDlgItem(nID)->GetSafeHwnd(); }

    // Members are built in this order and destroyed in reverse, so the controller set-up is in
    // place before the dialog exists and outlasts it.
    TestControllers m_controllers{true};
    CDialog m_dlg{kRulesDialog};
    // Borrowed from the dialog; the fixture does not release it.
    DialogController* m_pController = nullptr;
};

TEST_F(ControlsTest, ComboBoxKeepsEntriesByPositionAndItemDataInTags)
{
    NSPopUpButton* pPopUp = Outlet<NSPopUpButton>("comb_Select");
    CComboBox box;
    box.Attach(Item(kCombSelect));
    box.ResetContent();
    EXPECT_EQ(box.GetCount(), 0);
    EXPECT_EQ(box.GetCurSel(), 0);  // empty: 0, not -1
    // AddString answers 1 for success, not the position of the new entry.
    EXPECT_EQ(box.AddString("None"), 1);
    EXPECT_EQ(box.AddString("Wine"), 1);
    // A record named like an entry already there gets its own entry, so entry k stays record k.
    EXPECT_EQ(box.AddString("None"), 1);
    EXPECT_EQ(box.GetCount(), 3);
    EXPECT_EQ(box.InsertString(1, "Silk"), 1);
    // With four entries, position 5 lies past the end; the call fails and adds nothing.
    EXPECT_EQ(box.InsertString(5, "Far"), CB_ERR);
    EXPECT_EQ(pPopUp->itemTitles(), (std::vector<std::string>{"None", "Silk", "Wine", "None"}));

    EXPECT_EQ(box.SetCurSel(4), 0);  // the count: nothing changes
    EXPECT_EQ(box.GetCurSel(), 0);
    EXPECT_EQ(box.SetCurSel(3), 1);
    EXPECT_EQ(box.GetCurSel(), 3);
    // -1 clears the selection and reads back as -1, whereas an empty box answers 0. Callers can't
    // take 0 as proof that an entry is selected.
    EXPECT_EQ(box.SetCurSel(-1), 1);
    EXPECT_EQ(box.GetCurSel(), -1);

    // The top bit is set, so this value comes back intact only if the tag holds all 32 bits and
    // the sign is not mixed up on the way.
    EXPECT_EQ(box.SetItemData(2, 0xFFFFFFF0u), 1);
    EXPECT_EQ(box.GetItemData(2), 0xFFFFFFF0u);
    EXPECT_EQ(pPopUp->itemAtIndex(2)->tag(), static_cast<NSInteger>(0xFFFFFFF0u));
    EXPECT_EQ(box.SetItemData(9, 1), CB_ERR);
    // The error is CB_ERR cast to DWORD, 0xFFFFFFFF, so stored data of that value could not be
    // told from a failure.
    EXPECT_EQ(box.GetItemData(-1), static_cast<DWORD>(CB_ERR));

    // Starts non-empty, so the failed read below shows that the string is cleared and not left
    // alone.
    CString text("old");
    box.GetLBText(1, text);
    EXPECT_STREQ(text, "Silk");
    EXPECT_EQ(box.GetLBTextLen(1), 4);
    box.GetLBText(7, text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(box.GetLBTextLen(7), 0);

    EXPECT_EQ(box.DeleteString(4), CB_ERR);
    // The answer is 1 for success and not the number of entries left, which is 3.
    EXPECT_EQ(box.DeleteString(0), 1);
    EXPECT_EQ(box.GetCount(), 3);
    box.Detach();
}

TEST_F(ControlsTest, ComboBoxWithoutAControlReportsEachCallAndAnswersZero)
{
    ScriptedAlerts alerts;
    // Calls on a detached wrapper raise an alert, so the script has to answer for as long as they
    // are made.
    alerts.pressAlways("OK");
    CComboBox box;
    CaptureStderr();
    box.ResetContent();
    // A missing control gives 0 here, not CB_ERR, so the result looks like a valid position or
    // count.
    EXPECT_EQ(box.AddString("x"), 0);
    EXPECT_EQ(box.DeleteString(0), 0);
    EXPECT_EQ(box.InsertString(0, "x"), 0);
    EXPECT_EQ(box.SetCurSel(0), 0);
    EXPECT_EQ(box.GetCurSel(), 0);
    EXPECT_EQ(box.GetCount(), 0);
    EXPECT_EQ(box.GetItemData(0), 0u);
    EXPECT_EQ(box.SetItemData(0, 1), 0);
    const std::string err = GetCapturedStderr();
    // One number for each of the nine calls, in call order. The numbers are fixed text in the
    // reports, and the line break in the pattern keeps 16 from matching a longer number.
    for (int line : {16, 27, 39, 51, 63, 78, 92, 140, 149})
        EXPECT_NE(err.find("file: CMFCControls, line: " + std::to_string(line) + "\n"), std::string::npos) << line;
}

TEST_F(ControlsTest, ComboBoxExAddsColourEntriesWithTheListsImages)
{
    NSPopUpButton* pPopUp = Outlet<NSPopUpButton>("comb_Select");
    NSImage* pImage = new NSImage(NSMakeSize(4, 4));
    CImageList list;
    list.Create(4, 4, 0, 1, 1);
    ImageList_Add(list.GetSafeHandle(), static_cast<NSObject*>(pImage), nullptr);

    CComboBoxEx box;
    // SetImageList hands back the list set before: nil the first time, this list at the end. It
    // works before a control is attached.
    EXPECT_EQ(box.SetImageList(&list), nullptr);
    box.Attach(Item(kCombSelect));
    box.ResetContent();
    COMBOBOXEXITEM item;
    item.mask = CBEIF_IMAGE | CBEIF_TEXT;
    item.iImage = 0;
    item.iItem = 7;  // position and text are not used
    // The entry is appended, so the answer is 0 in spite of iItem 7, and its title is made from
    // iImage: "Color 0".
    EXPECT_EQ(box.InsertItem(&item), 0);
    item.iImage = 3;  // no such image: the entry has none
    box.InsertItem(&item);
    // Without CBEIF_IMAGE the entry gets no picture although image 0 exists, yet the title still
    // uses iImage. That gives a second "Color 0", which must not replace the first.
    item.mask = 0;
    item.iImage = 0;
    box.InsertItem(&item);
    EXPECT_EQ(pPopUp->itemTitles(), (std::vector<std::string>{"Color 0", "Color 3", "Color 0"}));
    EXPECT_EQ(pPopUp->itemAtIndex(0)->image(), pImage);
    EXPECT_EQ(pPopUp->itemAtIndex(1)->image(), nullptr);
    EXPECT_EQ(pPopUp->itemAtIndex(2)->image(), nullptr);
    EXPECT_EQ(box.SetImageList(nullptr), &list);
    box.Detach();
    // The entries go while the image is still held; the test gives up its own reference
    // afterwards.
    pPopUp->removeAllItems();
    pImage->release();
}

TEST_F(ControlsTest, ListBoxRowsDataSelectionAndAFreshCountAfterReset)
{
    NSTableViewEx* pTable = Outlet<NSTableViewEx>("unit_AvailableTo");
    CListBox list;
    list.Attach(Item(kAvailableTo));
    // Every AddString answers 0, so the result can't serve as the index of the new row.
    for (const char* name : {"Romans", "Greeks", "Celts"})
        EXPECT_EQ(list.AddString(name), 0);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(pTable->tableData()[2], "Celts");
    EXPECT_EQ(list.GetItemData(1), 0u);
    EXPECT_EQ(list.SetItemData(1, 77), 0);
    EXPECT_EQ(list.GetItemData(1), 77u);
    // Three rows end at index 2, so 3 is the first invalid one, for writing and for reading.
    EXPECT_EQ(list.SetItemData(3, 1), LB_ERR);
    EXPECT_EQ(list.GetItemData(3), static_cast<DWORD>(LB_ERR));

    EXPECT_EQ(list.GetTopIndex(), 3);  // nothing selected: the row count
    EXPECT_EQ(list.SetSel(2), 0);
    EXPECT_EQ(list.SetSel(1), 0);
    // With rows 1 and 2 selected the answer is the lowest selected row; scrolling plays no part.
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_EQ(list.GetSel(2), 1);
    EXPECT_EQ(list.SetSel(2, FALSE), 0);
    EXPECT_EQ(list.GetSel(2), 0);
    CaptureStderr();
    // -1 does not mean all rows, as it does in the Windows API; it is reported and refused like
    // any other row outside the table.
    EXPECT_EQ(list.SetSel(-1, TRUE), LB_ERR);
    EXPECT_EQ(list.SetSel(3, TRUE), LB_ERR);
    EXPECT_EQ(GetCapturedStderr(), "CListBox::SetSel out of range, value -1\nCListBox::SetSel out of range, value 3\n");
    // Both ends belong to the range, so 0 to 2 selects three rows.
    EXPECT_EQ(list.SelItemRange(TRUE, 0, 2), 0);
    EXPECT_EQ(pTable->numberOfSelectedRows(), 3);
    EXPECT_EQ(list.SetTopIndex(2), 0);
    EXPECT_EQ(pTable->lastRowScrolledToVisible(), 2);

    // The count is current at once, so no row that has gone can be selected.
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    // Captured only to keep the expected range report out of the test output.
    CaptureStderr();
    EXPECT_EQ(list.SetSel(0), LB_ERR);
    GetCapturedStderr();
    list.AddString("Zulus");
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(pTable->tableData(), std::vector<std::string>{"Zulus"});
    list.Detach();
}

// SelItemRange cuts the range to the existing rows before it walks them, so its cost depends on
// the table and not on the arguments.
TEST_F(ControlsTest, ListBoxRangeSelectionStaysWithinTheRows)
{
    NSTableViewEx* pTable = Outlet<NSTableViewEx>("unit_AvailableTo");
    CListBox list;
    list.Attach(Item(kAvailableTo));
    for (const char* name : {"Romans", "Greeks", "Celts"})
        list.AddString(name);
    CaptureStderr();
    // At the top of the int range the loop counter must not overflow, nor walk four billion rows.
    EXPECT_EQ(list.SelItemRange(TRUE, INT_MAX - 1, INT_MAX), 0);
    EXPECT_EQ(pTable->numberOfSelectedRows(), 0);
    // Cut to rows 0 and 1. A negative start is accepted here, although SetSel refuses it.
    EXPECT_EQ(list.SelItemRange(TRUE, INT_MIN, 1), 0);
    EXPECT_EQ(pTable->selectedRowIndexes(), (std::vector<NSInteger>{0, 1}));
    EXPECT_EQ(list.SelItemRange(TRUE, 2, INT_MAX), 0);
    // Rows 0, 1 and 2 were selected by now; clearing from 1 to the end leaves row 0.
    EXPECT_EQ(list.SelItemRange(FALSE, 1, INT_MAX), 0);
    EXPECT_EQ(pTable->selectedRowIndexes(), (std::vector<NSInteger>{0}));
    // A range whose first row lies after its last is empty and changes nothing.
    EXPECT_EQ(list.SelItemRange(TRUE, 2, 1), 0);
    EXPECT_EQ(pTable->numberOfSelectedRows(), 1);
    // Rows cut off the range are not reported, unlike a bad row given to SetSel.
    EXPECT_EQ(GetCapturedStderr(), "");
    list.Detach();
    // Without a control the range is reported once.
    ScriptedAlerts alerts;
    // A single scripted answer is enough, because the missing control is noticed before any row is
    // walked.
    alerts.press("OK");
    CaptureStderr();
    EXPECT_EQ(list.SelItemRange(TRUE, 0, INT_MAX), 0);
    GetCapturedStderr();
    EXPECT_EQ(alerts.count(), 1u);
}

TEST_F(ControlsTest, ProgressStepAnswersAPositionWithinTheIntRange)
{
    NSProgressIndicator* pBar = new NSProgressIndicator();
    CProgressCtrl progress;
    progress.Attach(static_cast<NSObject*>(pBar));
    // StepIt answers the position before the step. The bar goes 0, 1e12, 2e12, then with the
    // negative step -8e12, and each old value is held to the int range. Converting a double
    // outside that range to int is undefined in C++, so the limit must come first.
    progress.m_dStep = 1e12;
    EXPECT_EQ(progress.StepIt(), 0);
    EXPECT_EQ(progress.StepIt(), INT_MAX);  // the bar stands at 1e12
    progress.m_dStep = -1e13;
    EXPECT_EQ(progress.StepIt(), INT_MAX);
    EXPECT_EQ(progress.StepIt(), INT_MIN);  // -8e12
    pBar->setDoubleValue(-2.9);
    EXPECT_EQ(progress.StepIt(), -2);       // toward zero
    // NaN fails every comparison with the limits, so a range check alone would let it through to
    // the conversion; the answer must be 0.
    pBar->setDoubleValue(std::nan(""));
    EXPECT_EQ(progress.StepIt(), 0);
    progress.Detach();
    pBar->release();
}

// The list box answers LB_ERR where the combo box answers 0, so the two wrappers need different
// checks in calling code.
TEST_F(ControlsTest, ListBoxWithoutAControl)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CListBox list;
    CaptureStderr();
    list.ResetContent();
    EXPECT_EQ(list.AddString("x"), LB_ERR);
    EXPECT_EQ(list.SetTopIndex(0), LB_ERR);
    EXPECT_EQ(list.SetSel(0), LB_ERR);
    EXPECT_EQ(list.GetSel(0), LB_ERR);
    EXPECT_EQ(list.GetTopIndex(), LB_ERR);
    EXPECT_EQ(list.GetCount(), LB_ERR);
    EXPECT_EQ(list.GetItemData(0), static_cast<DWORD>(LB_ERR));
    EXPECT_EQ(list.SetItemData(0, 1), LB_ERR);
    const std::string err = GetCapturedStderr();
    // ResetContent has its own wording with no line number, and being the first call it must open
    // the log.
    EXPECT_EQ(err.find("CListBox::ResetContent, attachedCtrl is NULL!\n"), 0u);
    // One number for each of the eight calls after ResetContent, in call order.
    for (int line : {332, 375, 388, 416, 428, 447, 463, 481})
        EXPECT_NE(err.find("line: " + std::to_string(line) + "\n"), std::string::npos) << line;
}

TEST_F(ControlsTest, SpinButtonRangeAndIncrement)
{
    NSStepper* pStepper = Outlet<NSStepper>("wsiz_WidthSpin");
    CSpinButtonCtrl spin;
    spin.Attach(Item(kWidthSpin));
    spin.SetRange(16, 256);
    EXPECT_EQ(pStepper->minValue(), 16.0);
    EXPECT_EQ(pStepper->maxValue(), 256.0);
    // -5 and 70000 do not both fit any 16-bit type, so this shows that SetRange32 passes full
    // ints.
    spin.SetRange32(-5, 70000);
    EXPECT_EQ(pStepper->minValue(), -5.0);
    EXPECT_EQ(pStepper->maxValue(), 70000.0);
    // Zero seconds and a step of 2; the step becomes the stepper's increment.
    UDACCEL accel{0, 2};
    EXPECT_TRUE(spin.SetAccel(1, &accel));
    EXPECT_EQ(pStepper->increment(), 2.0);
    // A count of zero or a nil array is refused, and the increment of 2 stays.
    EXPECT_FALSE(spin.SetAccel(0, &accel));
    EXPECT_FALSE(spin.SetAccel(1, nullptr));
    EXPECT_EQ(pStepper->increment(), 2.0);
    pStepper->setDoubleValue(16);
    // One click goes from 16 to 18, well within -5 to 70000, so the limits don't affect the
    // result.
    pStepper->userIncrement();
    EXPECT_EQ(pStepper->intValue(), 18);
    spin.Detach();

    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CaptureStderr();
    // The wrapper is detached by now, so each call only reports, under its own number.
    spin.SetRange(0, 1);
    spin.SetRange32(0, 1);
    const std::string err = GetCapturedStderr();
    EXPECT_NE(err.find("line: 518\n"), std::string::npos);
    EXPECT_NE(err.find("line: 530\n"), std::string::npos);
}

TEST_F(ControlsTest, CheckBoxStatesIncludingMixed)
{
    NSButton* pBox = Outlet<NSButton>("adv_Diplomats");
    CButton button;
    button.Attach(Item(kAdvDiplomats));
    // The wrapper's 2 stands for Cocoa's mixed state, which has another value there, so set and
    // read must both translate. The last row checks that the box can leave the mixed state again.
    struct {
        int set;
        int cocoa;
        int read;
    } cases[] = {{1, NSOnState, 1}, {0, NSOffState, 0}, {2, NSMixedState, 2}, {1, NSOnState, 1}};
    for (const auto& c : cases) {
        button.SetCheck(c.set);
        EXPECT_EQ(pBox->state(), c.cocoa) << c.set;
        EXPECT_EQ(button.GetCheck(), c.read) << c.set;
    }
    // Still allowed although the box has gone back to on; leaving the mixed state does not switch
    // it off.
    EXPECT_TRUE(pBox->allowsMixedState());
    button.Detach();
    button.SetCheck(1);  // nothing attached
    EXPECT_EQ(button.GetCheck(), 0);
}

// The whole radio group is one matrix. Each button id leads to the same matrix plus the tag of its
// cell, so a wrapper's check state is a comparison of its tag with the selected one.
TEST_F(ControlsTest, RadioCellsSelectByTheLookedUpTag)
{
    NSMatrix* pMatrix = Outlet<NSMatrix>("govt_CorrMinimal");
    CButton communal;
    communal.Attach(Item(kCorrCommunal));
    CButton nuisance;
    nuisance.Attach(Item(kCorrNuisance));
    communal.SetCheck(1);
    EXPECT_EQ(pMatrix->selectedTag(), 1);
    EXPECT_EQ(communal.GetCheck(), 1);
    EXPECT_EQ(nuisance.GetCheck(), 0);
    // A radio button is cleared only by choosing another, so both calls leave communal, tag 1,
    // selected.
    nuisance.SetCheck(0);  // 0 never changes a radio group
    communal.SetCheck(0);
    EXPECT_EQ(pMatrix->selectedTag(), 1);
    // Any value but 0 selects the cell; radio buttons have no mixed state. Choosing tag 4 also
    // clears communal, as the matrix holds one selection.
    nuisance.SetCheck(2);
    EXPECT_EQ(pMatrix->selectedTag(), 4);
    EXPECT_EQ(communal.GetCheck(), 0);
    // A wrapper given only the matrix stands for no cell.
    CButton bare;
    bare.Attach(static_cast<NSObject*>(pMatrix));
    bare.SetCheck(1);
    // With no tag to look up, SetCheck must leave the group alone and not fall back to some cell.
    EXPECT_EQ(pMatrix->selectedTag(), 4);
    EXPECT_EQ(bare.GetCheck(), 0);
    pMatrix->deselectAllCells();
    CButton minimal;
    minimal.Attach(Item(kCorrMinimal));
    EXPECT_EQ(minimal.GetCheck(), 0);  // no selected cell is not cell 0
}

// MFC_Check_Cleanup puts back the state from before the click. A button that allows the mixed
// state steps through three states, so simply flipping it would not always undo a click.
TEST_F(ControlsTest, CheckCleanupUndoesTheUsersClick)
{
    NSButton* pTwoState = Outlet<NSButton>("adv_Diplomats");
    NSButton* pMixed = Outlet<NSButton>("citzDefault");
    for (NSButton* pButton : {pTwoState, pMixed}) {
        // Both starting states are tried on both buttons, since the step back differs with the
        // state the click led to.
        for (int start : {NSOffState, NSOnState}) {
            pButton->setState(start);
            pButton->userClick();
            MFC_Check_Cleanup(pButton);
            EXPECT_EQ(pButton->state(), start) << pButton->allowsMixedState();
        }
    }
    // No button is accepted and does nothing.
    MFC_Check_Cleanup(nullptr);
}

TEST_F(ControlsTest, SliderProgressAndImage)
{
    NSSlider* pSlider = Outlet<NSSlider>("orv_Aggression");
    CSliderCtrl slider;
    slider.Attach(Item(kAggression));
    slider.SetRange(0, 10, TRUE);
    EXPECT_EQ(pSlider->maxValue(), 10.0);
    slider.SetPos(7);
    EXPECT_EQ(slider.GetPos(), 7);
    EXPECT_EQ(pSlider->intValue(), 7);

    NSProgressIndicator* pBar = new NSProgressIndicator();
    CProgressCtrl progress;
    progress.Attach(static_cast<NSObject*>(pBar));
    progress.SetRange(-3, 200);
    EXPECT_EQ(pBar->minValue(), -3.0);
    EXPECT_EQ(pBar->maxValue(), 200.0);
    EXPECT_EQ(progress.SetPos(30), 0);
    // Taken right before the step, so only the redraw made by StepIt itself is counted.
    const int displays = pBar->displayCount();
    // The answer is the old position, 30, while the bar moves to 40: the step is 10 unless m_dStep
    // is changed.
    EXPECT_EQ(progress.StepIt(), 30);
    EXPECT_EQ(pBar->doubleValue(), 40.0);
    EXPECT_EQ(pBar->displayCount(), displays + 1);
    progress.Detach();
    EXPECT_EQ(progress.StepIt(), 0);
    pBar->release();

    NSImageView* pView = Outlet<NSImageView>("adv_Icon");
    NSImage* pImage = new NSImage(NSMakeSize(2, 2));
    CStatic icon;
    icon.Attach(Item(kAdvIcon));
    EXPECT_EQ(icon.SetBitmap(static_cast<NSObject*>(pImage)), nullptr);
    EXPECT_EQ(pView->image(), pImage);
    // Nil takes the picture out of the view; it is done before the test releases the image.
    icon.SetBitmap(nullptr);
    EXPECT_EQ(pView->image(), nullptr);
    pImage->release();
}

TEST_F(ControlsTest, EditLinesWithEveryKindOfLineEnd)
{
    NSTextView* pView = Outlet<NSTextView>("orv_CityNames");
    CEdit edit;
    edit.Attach(Item(kCityNames));
    pView->setString("");
    // Empty text has 0 lines here, while the EM_GETLINECOUNT message answers 1 for it.
    EXPECT_EQ(edit.GetLineCount(), 0);
    pView->setString("Rome\r\nAntium\rCumae\nVeii\n");
    EXPECT_EQ(edit.GetLineCount(), 5);  // every kind of line end, and the empty line after the last
    struct {
        int line;
        int index;
        int length;
        const char* text;
    } cases[] = {{0, 0, 4, "Rome"}, {1, 6, 6, "Antium"}, {2, 13, 5, "Cumae"}, {3, 19, 4, "Veii"}, {4, 24, 0, ""},
                 {9, 24, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(edit.LineIndex(c.line), c.index) << c.line;
        // LineLength takes a character index and not a line number, hence the LineIndex call
        // inside.
        EXPECT_EQ(edit.LineLength(edit.LineIndex(c.line)), c.length) << c.line;
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        // The maximum leaves out the closing zero byte, so 15 is the most a buffer of 16 can take.
        EXPECT_EQ(edit.GetLine(c.line, buffer, 15), c.length) << c.line;
        EXPECT_STREQ(buffer, c.text);
    }
    // Without line ends every line above 0 starts at the end.
    pView->setString("Carthage");
    EXPECT_EQ(edit.LineIndex(0), 0);
    // "Carthage" has 8 characters, so 8 is the end of the text.
    EXPECT_EQ(edit.LineIndex(1), 8);
    EXPECT_EQ(edit.LineIndex(5), 8);
    // At most the maximum, then the zero byte, and nothing after it.
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(edit.GetLine(0, buffer, 3), 3);
    EXPECT_STREQ(buffer, "Car");
    // Three letters and the zero byte use indexes 0 to 3; index 4 must keep its filler.
    EXPECT_EQ(buffer[4], '#');
    EXPECT_EQ(edit.GetLine(0, nullptr, 3), 0);
    edit.Detach();
    EXPECT_EQ(edit.GetLineCount(), 0);
}

}  // namespace
