// Dialog data exchange both ways for every DDX_ call, and the checks.
#include <gtest/gtest.h>

#include "framework/core/diagnostics.h"
#include "framework/ui/ddx.h"
#include "framework/ui/dialog.h"
#include "framework/ui/progress.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"
#include "tests/framework/ui/test_windows.h"
#include "tests/support/alert_script.h"

namespace {

// A dialog that exchanges one field with every control kind of the test window.
class ExchangeDialog : public CDialog
{
public:
    // The test window's fields belong to the dialog of id kRulesDialog, so both the exchange below
    // and the outlet lookups in DdxTest depend on this id.
    ExchangeDialog() : CDialog(kRulesDialog) {}

    // UpdateData runs this one list for both directions: TRUE copies controls into the members,
    // FALSE copies members into the controls. The DDV_ limits at the end are tighter than the
    // values the tests use. Saving puts 77 in m_int against a limit of 10 and a text longer than 2
    // characters in m_text, and UpdateData is still expected to return TRUE.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kRiotChance, m_byte);
        DDX_Text(pDX, kCorruptionLabel, m_text);
        // The overload follows the member's type and the control found by id, so a stepper
        // exchanges its integer value through the same call that reads a text field.
        DDX_Text(pDX, kRiotChanceSpin, m_int);
        DDX_Text(pDX, kWidthSpin, m_unsigned);
        DDX_Check(pDX, kAdvDiplomats, m_check);
        DDX_Radio(pDX, kCorrMinimal, m_radio);
        DDX_CBIndex(pDX, kCombSelect, m_index);
        DDX_Slider(pDX, kAggression, m_slider);
        DDX_LBSelItems(pDX, kAvailableTo, m_selection);
        DDX_MultiLines(pDX, kCityNames, m_lines);
        // Ids whose controls are missing: 0 or empty when saving, nothing when loading.
        DDX_Text(pDX, kNoSuchControl, m_missingInt);
        DDX_Text(pDX, kNoSuchControl, m_missingText);
        DDX_Check(pDX, kNoSuchControl, m_missingCheck);
        DDX_CBIndex(pDX, kNoSuchControl, m_missingIndex);
        DDX_Radio(pDX, kNoSuchControl, m_missingRadio);
        DDX_LBSelItems(pDX, kNoSuchControl, m_missingSelection);
        DDX_MultiLines(pDX, kNoSuchControl, m_missingLines);
        DDV_MinMaxInt(pDX, m_int, 0, 10);
        DDV_MinMaxByte(pDX, m_byte, 0, 10);
        DDV_MaxChars(pDX, m_text, 2);
        DDV_MaxLineLength(pDX, m_lines, 1);
        DDV_NumLines(pDX, 40);
    }

    BYTE m_byte = 0;
    CString m_text;
    int m_int = 0;
    uint32_t m_unsigned = 0;
    int m_check = 0;
    int m_radio = 0;
    int m_index = 0;
    int m_slider = 0;
    CArray<int, int&> m_selection;
    CStringArrayEx m_lines;
    // The members bound to missing controls start at 9 or "kept", so that a 0 or empty text after
    // saving proves the exchange wrote them rather than left them alone.
    int m_missingInt = 9;
    CString m_missingText{"kept"};
    int m_missingCheck = 9;
    int m_missingIndex = 9;
    int m_missingRadio = 9;
    CArray<int, int&> m_missingSelection;
    CStringArrayEx m_missingLines;
};

class DdxTest : public ::testing::Test
{
protected:
    // Brings the rules window up and gives its table four rows. In Cocoa a window controller loads
    // its window when first asked for it, hence the window() call ahead of the first outlet
    // lookup.
    void SetUp() override
    {
        AfxResetCheckAlerts();
        m_pController = dynamic_cast<DialogController*>(m_dlg.GetWindowController());
        ASSERT_NE(m_pController, nullptr);
        m_pController->window();
        NSTableViewEx* pTable = Outlet<NSTableViewEx>("unit_AvailableTo");
        // Four rows make indexes 0 to 3 valid for the selection tests. tableData and refCon run in
        // parallel, so a row adds one entry to both, and the table is told of the new count once
        // they match.
        for (const char* row : {"a", "b", "c", "d"}) {
            pTable->tableData().push_back(row);
            pTable->refCon().push_back(0);
        }
        pTable->noteNumberOfRowsChanged();
    }
    template <class T>
    T* Outlet(const char* name)
    {
        return m_pController->outlet<T>(name);
    }

    // Members are built in this order and destroyed in reverse. The controllers are thus in place
    // before m_dlg's constructor binds to one, and they outlive the dialog.
    TestControllers m_controllers{true};
    ExchangeDialog m_dlg;
    DialogController* m_pController = nullptr;
};

// Sets the controls directly, saves once, and checks that the members hold the converted values.
// The values are picked to show conversions: truncation, sign, bytes above 0x7F, a third check
// state and selection order.
TEST_F(DdxTest, SavingReadsEveryControl)
{
    // The leading blanks are skipped and the word after the digits is ignored, which leaves 300. A
    // BYTE then holds 300 - 256 = 44.
    Outlet<NSTextField>("rule_RiotChance")->setStringValue("  300 apples");
    Outlet<NSTextField>("diff_CorruptionLabel")->setStringValue("Caf\xe9 \x80\xff");
    // The range is widened before the value is set, so that 77 lies inside it. The same order is
    // used below, where the minimum drops to -10 ahead of the value -1.
    Outlet<NSStepper>("rule_RiotChanceSpin")->setMaxValue(1000);
    Outlet<NSStepper>("rule_RiotChanceSpin")->setIntValue(77);
    Outlet<NSStepper>("wsiz_WidthSpin")->setMinValue(-10);
    // Read into a uint32_t, -1 wraps modulo 2^32 and becomes 0xFFFFFFFF.
    Outlet<NSStepper>("wsiz_WidthSpin")->setIntValue(-1);
    // Mixed state has to be allowed before it is set. DDX_Check reports it as 2, the third value
    // beside 0 for off and 1 for on, and not as the numeric value of NSMixedState.
    Outlet<NSButton>("adv_Diplomats")->setAllowsMixedState(true);
    Outlet<NSButton>("adv_Diplomats")->setState(NSMixedState);
    // The radio member receives the tag of the selected cell, here 3.
    Outlet<NSMatrix>("govt_CorrMinimal")->selectCellWithTag(3);
    Outlet<NSPopUpButton>("comb_Select")->selectItemAtIndex(2);
    Outlet<NSSlider>("orv_Aggression")->setIntValue(4);
    // Row 3 is selected before row 1, yet the saved array must read 1, 3: the order is that of the
    // rows, not of the clicks.
    Outlet<NSTableViewEx>("unit_AvailableTo")->selectRowByExtendingSelection(3, true);
    Outlet<NSTableViewEx>("unit_AvailableTo")->selectRowByExtendingSelection(1, true);
    Outlet<NSTextView>("orv_CityNames")->setString("Rome\r\nVeii");

    // This makes an empty array with a growth step of 7. After saving, GetSize must be the 2
    // selected rows, not the room reserved by the step.
    m_dlg.m_selection.SetSize(0, 7);
    EXPECT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(m_dlg.m_byte, 44);  // 300 keeps its low 8 bits
    EXPECT_EQ(std::string(m_dlg.m_text, m_dlg.m_text.GetLength()), "Caf\xe9 \x80\xff");
    EXPECT_EQ(m_dlg.m_int, 77);
    EXPECT_EQ(m_dlg.m_unsigned, 0xFFFFFFFFu);
    EXPECT_EQ(m_dlg.m_check, 2);
    EXPECT_EQ(m_dlg.m_radio, 3);
    EXPECT_EQ(m_dlg.m_index, 2);
    EXPECT_EQ(m_dlg.m_slider, 4);
    ASSERT_EQ(m_dlg.m_selection.GetSize(), 2);
    EXPECT_EQ(m_dlg.m_selection[0], 1);
    EXPECT_EQ(m_dlg.m_selection[1], 3);
    ASSERT_EQ(m_dlg.m_lines.GetSize(), 2);
    EXPECT_STREQ(m_dlg.m_lines[0], "Rome");
    EXPECT_STREQ(m_dlg.m_lines[1], "Veii");

    EXPECT_EQ(m_dlg.m_missingInt, 0);
    EXPECT_STREQ(m_dlg.m_missingText, "");
    EXPECT_EQ(m_dlg.m_missingCheck, 0);
    EXPECT_EQ(m_dlg.m_missingIndex, 0);
    EXPECT_EQ(m_dlg.m_missingRadio, 0);
    EXPECT_EQ(m_dlg.m_missingSelection.GetSize(), 0);
    EXPECT_EQ(m_dlg.m_missingLines.GetSize(), 0);
}

// The reverse of the saving test: the members are filled, loaded once, and the controls are read
// back. Members bound to missing controls must cause no failure.
TEST_F(DdxTest, LoadingWritesEveryControl)
{
    // BYTE is a character type in C++, so the expected "200" also shows that it is written as a
    // decimal number and not as one character.
    m_dlg.m_byte = 200;
    m_dlg.m_text = "Na\xefve";
    m_dlg.m_int = 12;
    m_dlg.m_unsigned = 130;
    // Unlike the saving test, nothing here calls setAllowsMixedState first, and the button must
    // still end in NSMixedState.
    m_dlg.m_check = 2;
    m_dlg.m_radio = 4;
    m_dlg.m_index = 1;
    m_dlg.m_slider = 3;
    // Add takes an int&, so the values need an array to refer to; literals would not bind. They
    // are out of order on purpose, and the table reports them as 0, 2.
    int rows[] = {2, 0};
    for (int& r : rows)
        m_dlg.m_selection.Add(r);
    m_dlg.m_lines.Add("a");
    m_dlg.m_lines.Add("b");
    // Row 3 is selected beforehand and must be gone after the load, because the exchange replaces
    // the selection instead of extending it.
    Outlet<NSTableViewEx>("unit_AvailableTo")->selectRowByExtendingSelection(3, true);

    EXPECT_TRUE(m_dlg.UpdateData(FALSE));
    EXPECT_EQ(Outlet<NSTextField>("rule_RiotChance")->stringValue(), "200");
    EXPECT_EQ(Outlet<NSTextField>("diff_CorruptionLabel")->stringValue(), "Na\xefve");
    EXPECT_EQ(Outlet<NSStepper>("rule_RiotChanceSpin")->intValue(), 12);
    EXPECT_EQ(Outlet<NSStepper>("wsiz_WidthSpin")->intValue(), 130);
    EXPECT_EQ(Outlet<NSButton>("adv_Diplomats")->state(), NSMixedState);
    EXPECT_EQ(Outlet<NSMatrix>("govt_CorrMinimal")->selectedTag(), 4);
    EXPECT_EQ(Outlet<NSPopUpButton>("comb_Select")->indexOfSelectedItem(), 1);
    EXPECT_EQ(Outlet<NSSlider>("orv_Aggression")->intValue(), 3);
    EXPECT_EQ(Outlet<NSTableViewEx>("unit_AvailableTo")->selectedRowIndexes(), (std::vector<NSInteger>{0, 2}));
    // Lines are joined with "\r\n" and nothing follows the last one, so two lines give one line
    // end.
    EXPECT_EQ(Outlet<NSTextView>("orv_CityNames")->string(), "a\r\nb");
    EXPECT_EQ(m_dlg.m_missingSelection.GetSize(), 0);

    // A pop-up index at or above the count changes nothing.
    m_dlg.m_index = 3;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(Outlet<NSPopUpButton>("comb_Select")->indexOfSelectedItem(), 1);
}

// Checks the empty side of both directions: a pop-up without items, a table without a selection
// and a text view without text.
TEST_F(DdxTest, EmptyControlsAndEmptyArrays)
{
    Outlet<NSPopUpButton>("comb_Select")->removeAllItems();
    m_dlg.UpdateData(FALSE);  // an empty selection array leaves no row selected
    EXPECT_EQ(Outlet<NSTableViewEx>("unit_AvailableTo")->numberOfSelectedRows(), 0);
    // Stale values go in before the save, an index of 5 and three array entries, so the zeros
    // checked below must come from the exchange.
    m_dlg.m_index = 5;
    m_dlg.m_selection.SetSize(3);
    m_dlg.UpdateData(TRUE);
    EXPECT_EQ(m_dlg.m_index, 0);  // an empty pop-up saves 0
    EXPECT_EQ(m_dlg.m_selection.GetSize(), 0);
    EXPECT_EQ(m_dlg.m_lines.GetSize(), 0);  // an empty text view has no lines
}

// Feeds raw text to the view, saves, and compares the lines; a second part sends names out and
// back in.
TEST_F(DdxTest, MultiLineRoundTripsWithEveryLineEnd)
{
    // A line end separates two lines, so n line ends give n + 1 lines and "\n" alone gives two
    // empty ones. "\r\n" counts once, which is why "\r\n\r\n" gives three lines, while the
    // reversed "\n\r" is two ends and also gives three. The zero byte case passes its length of 5,
    // as a plain literal would stop at the zero.
    struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\n", {"a", "b", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"one line", {"one line"}},
        {"\n", {"", ""}},
        // A lone carriage return ends a line and counts as one, as a line feed does.
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\r", {"a", ""}},
        {"\r\n\r\n", {"", "", ""}},
        {"\n\r", {"", "", ""}},
        // A zero byte ends the text of its line.
        {std::string("a\0b\nc", 5), {"a", "c"}},
    };
    NSTextView* pView = Outlet<NSTextView>("orv_CityNames");
    // The same dialog serves all the cases, so a save must replace the lines of the case before it
    // and not append to them.
    for (const auto& c : cases) {
        pView->setString(c.text);
        m_dlg.UpdateData(TRUE);
        std::vector<std::string> got;
        for (int i = 0; i < m_dlg.m_lines.GetSize(); ++i)
            got.emplace_back(static_cast<const char*>(m_dlg.m_lines[i]));
        EXPECT_EQ(got, c.lines) << c.text;
    }
    // A name holding a carriage return, shown and stored back unchanged, splits there and loses no
    // name behind it.
    m_dlg.m_lines.RemoveAll();
    // Loading joins these three names with "\r\n". Saving then sees two such ends plus the lone
    // "\r" inside the second name, three ends in all, and so yields four lines.
    for (const char* name : {"Rome", "An\rtium", "Cumae"})
        m_dlg.m_lines.Add(CString(name));
    m_dlg.UpdateData(FALSE);
    m_dlg.UpdateData(TRUE);
    std::vector<std::string> stored;
    for (int i = 0; i < m_dlg.m_lines.GetSize(); ++i)
        stored.emplace_back(static_cast<const char*>(m_dlg.m_lines[i]));
    EXPECT_EQ(stored, (std::vector<std::string>{"Rome", "An", "tium", "Cumae"}));
    // A long line is read whole into a buffer sized for it and its zero byte.
    const std::string longLine(300, 'x');
    // The short line behind the 300 characters shows that reading resumes at the right place after
    // a long one.
    pView->setString(longLine + "\r\n" + "y");
    m_dlg.UpdateData(TRUE);
    ASSERT_EQ(m_dlg.m_lines.GetSize(), 2);
    EXPECT_EQ(std::string(m_dlg.m_lines[0]), longLine);
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(pView->string(), longLine + "\r\ny");
}

// A race read from a file may carry any number of names; the exchange takes each line once in
// both directions, so a long list is exchanged whole and soon (line by line it took minutes).
TEST_F(DdxTest, LongNameListsRoundTrip)
{
    // The count is well above 65535, so it would not fit in 16 bits.
    const int kNames = 200000;
    // Indexes divisible by 1000, including 0, are empty names. They put empty lines at the start
    // and throughout the list, where a lost or merged line would shift the names checked below.
    for (int i = 0; i < kNames; ++i)
        m_dlg.m_lines.Add(i % 1000 == 0 ? CString() : CString(("City " + std::to_string(i)).c_str()));
    m_dlg.UpdateData(FALSE);
    NSTextView* pView = Outlet<NSTextView>("orv_CityNames");
    const std::string text = pView->string();
    // Name 0 is empty, so the text opens with its line end: 2 characters of "\r\n", 6 of "City 1"
    // and the "\r" after it make the 9 compared.
    EXPECT_EQ(text.compare(0, 9, "\r\nCity 1\r"), 0);
    const std::string last = "City " + std::to_string(kNames - 1);
    // Going back the length of the last name plus 2 lands on the "\r\n" before it. The match also
    // proves that no line end follows the last name.
    EXPECT_EQ(text.substr(text.size() - last.size() - 2), "\r\n" + last);

    // One added line feed opens an empty line after the last name, hence kNames + 1 lines, with
    // the new one at index kNames.
    pView->setString(text + "\n");
    m_dlg.UpdateData(TRUE);
    ASSERT_EQ(m_dlg.m_lines.GetSize(), kNames + 1);
    EXPECT_STREQ(m_dlg.m_lines[0], "");
    EXPECT_STREQ(m_dlg.m_lines[1], "City 1");
    EXPECT_STREQ(m_dlg.m_lines[1000], "");
    EXPECT_STREQ(m_dlg.m_lines[kNames - 1], last.c_str());
    EXPECT_STREQ(m_dlg.m_lines[kNames], "");
}

// DDX_Control behaves differently by direction: loading binds a progress bar to its indicator and
// resets it, saving lets go of it.
TEST_F(DdxTest, ProgressBarsAreBoundAndReleasedByTheExchange)
{
    CProgressCtrl bar;
    CWnd other;
    CDataExchange load(&m_dlg, FALSE);
    // The rules window has a control for this id, a slider, but the exchange must leave a plain
    // CWnd unattached.
    DDX_Control(&load, kAggression, other);
    EXPECT_EQ(other.GetAttachedControl(), nullptr);

    // The progress window's bar.
    CDialog progressDialog(kProgressDialog);
    dynamic_cast<DialogController*>(progressDialog.GetWindowController())->window();
    NSProgressIndicator* pIndicator =
        dynamic_cast<DialogController*>(progressDialog.GetWindowController())->outlet<NSProgressIndicator>("progress_bar");
    // A value other than 0 is set first, so that the 0.0 read after binding shows a reset.
    pIndicator->setDoubleValue(55);
    // The exchange object was made for m_dlg, the rules dialog, yet kProgressBar must resolve to
    // the indicator in the progress window.
    DDX_Control(&load, kProgressBar, bar);
    EXPECT_EQ(bar.GetAttachedControl(), pIndicator);
    EXPECT_EQ(pIndicator->doubleValue(), 0.0);
    EXPECT_EQ(pIndicator->maxValue(), 100.0);
    // One step moves the bar by 10, the default step of a progress control, since no step was set
    // here.
    bar.StepIt();
    EXPECT_EQ(pIndicator->doubleValue(), 10.0);
    CDataExchange save(&m_dlg, TRUE);
    DDX_Control(&save, kProgressBar, bar);
    EXPECT_EQ(bar.GetAttachedControl(), nullptr);
}

// The limits are 3 characters per string and 2 strings, in that argument order, with a comma
// between strings.
TEST(DdvMaxCharsMultiString, PacksOfStringsWithinTheLimits)
{
    AfxResetCheckAlerts();
    // A separator ends a string, and what follows the last one counts only if it is not empty. So
    // "ab,cd," holds two strings and passes, ",," holds two empty ones and passes, and ",,," holds
    // three and fails. "abc" is exactly at the character limit.
    struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"ab,cd", true}, {"ab,cd,ef", false}, {"abcd", false}, {"ab,cd,", true}, {"", true},
        {"abc", true},   {"abc,abcd", false}, {",", true},     {",,", true},      {",,,", false},
    };
    CWnd wnd;
    for (const auto& c : cases) {
        // The scripted alerts live for one case, so count() starts again at 0. An answer is queued
        // just for the failing cases, where one alert is due.
        ScriptedAlerts alerts;
        if (!c.passes)
            alerts.press("OK");
        CDataExchange dx(&wnd, TRUE);
        // The call returns normally after its alert; the checks below run without catching
        // anything.
        DDV_MaxCharsMultiString(&dx, c.text, 3, 2, ',');
        ASSERT_EQ(alerts.count(), c.passes ? 0u : 1u) << c.text;
        if (!c.passes) {
            EXPECT_EQ(alerts[0].message,
                      "Please enter no more than 2 strings, separated by ',', and no more than 3 characters for each "
                      "string.");
            EXPECT_EQ(alerts[0].icon, NSAlertIconExclamation);
        }
    }
    // Loading checks nothing.
    ScriptedAlerts none;
    CDataExchange load(&wnd, FALSE);
    DDV_MaxCharsMultiString(&load, "ab,cd,ef,gh", 3, 2, ',');
    EXPECT_EQ(none.count(), 0u);
}

// The line checks work on the control recorded in the exchange object, so the same arguments are
// silent or speak depending on m_hWndLastControl and m_bEditLastControl.
TEST_F(DdxTest, LineChecksActOnlyOnARecordedEditControl)
{
    NSTextView* pView = Outlet<NSTextView>("orv_CityNames");
    pView->setString("Rome\r\nAntium");
    CStringArrayEx lines;
    // Gives two lines of 4 and 6 characters, the numbers that the limits below are measured
    // against.
    lines.FillFromEditCtrl(pView);
    CDataExchange dx(&m_dlg, TRUE);
    {
        ScriptedAlerts none;  // the prepare calls record no control: nothing is checked
        DDV_MaxLineLength(&dx, lines, 3);
        DDV_NumLines(&dx, 5);
        EXPECT_EQ(none.count(), 0u);
    }
    // Where a control is recorded as the last edit, the checks speak.
    dx.m_hWndLastControl = pView;
    dx.m_bEditLastControl = TRUE;
    ScriptedAlerts alerts;
    // Two answers for four calls: the first two checks must fail and the last two must pass.
    alerts.press("OK");
    alerts.press("OK");
    DDV_MaxLineLength(&dx, lines, 5);  // "Antium" has 6
    DDV_NumLines(&dx, 5);              // the view has 2
    // The line count must match exactly, while the length is an upper limit: 6 characters pass a
    // limit of 6.
    DDV_NumLines(&dx, 2);
    DDV_MaxLineLength(&dx, lines, 6);
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message, "Please enter no more than 5 characters per line.");
    EXPECT_EQ(alerts[1].message, "Please enter exactly 5 lines.");
    EXPECT_EQ(alerts[1].icon, NSAlertIconExclamation);
}

// Splits a string resource into lines; a piece is added when its line feed is reached. Each fill
// replaces the previous contents, so the array can be reused.
TEST(FillFromResource, OnlyPiecesEndedByALineFeed)
{
    CStringArrayEx lines;
    lines.Add("stale");
    lines.FillFromResource(0x2B12);  // "Conscript\nRegular\nVeteran\nElite\n"
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_STREQ(lines[0], "Conscript");
    EXPECT_STREQ(lines[3], "Elite");
    // The last piece has no line feed after it: not added.
    lines.FillFromResource(0x0693);  // "Edit the selected page\nEdit Rules"
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_STREQ(lines[0], "Edit the selected page");
    lines.FillFromResource(0xFFFF);  // "<unknown string>": no line feed at all
    EXPECT_EQ(lines.GetSize(), 0);
}

}  // namespace

// A number field and a text after it, to see that a refused number stops the exchange.
class NumberDialog : public CDialog
{
public:
    // Uses the same window as ExchangeDialog, but with an int on the rule_RiotChance field, so
    // typed numbers are judged against the int range.
    NumberDialog() : CDialog(kRulesDialog) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kRiotChance, m_number);
        DDX_Text(pDX, kCorruptionLabel, m_text);
    }
    // None of the accepted numbers in the tests is 17, so 17 afterwards means the member was not
    // written.
    int m_number = 17;
    CString m_text{"before"};
};

// Types each text into the field as a user would, then runs the exchange and the separate check on
// it.
TEST(DdxTypedNumbers, WholeNumbersAreTakenAndAnyOtherTypingIsRefused)
{
    AfxResetCheckAlerts();
    // Blanks around the number and a sign are accepted; blanks inside it, a fraction or trailing
    // letters are not. Both ends of the int range pass, and 2147483648, one past the top, is
    // refused instead of wrapping. The lowest int is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int before the minus applies.
    const struct {
        const char* typed;
        bool taken;
        int number;
    } cases[] = {
        {"42", true, 42},          {" -7 ", true, -7},       {"+3", true, 3},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"abc", false, 17},        {"", false, 17},          {"-", false, 17},
        {"12abc", false, 17},      {"1 2", false, 17},       {"3.5", false, 17},
        {"2147483648", false, 17}, {"99999999999999999999999", false, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Fresh controllers and a fresh dialog for each case keep typed text and member values
        // from carrying over.
        TestControllers controllers{true};
        NumberDialog dlg;
        auto* pController = dynamic_cast<DialogController*>(dlg.GetWindowController());
        ASSERT_NE(pController, nullptr);
        NSWindow* pWindow = pController->window();
        // The window is brought forward as the key window before typing, and the refusal is later
        // checked through its first responder.
        pWindow->makeKeyAndOrderFront(nullptr);
        auto* pField = pController->outlet<NSTextField>("rule_RiotChance");
        pController->outlet<NSTextField>("diff_CorruptionLabel")->setStringValue("after");
        // userType marks the text as typed, which is what makes it subject to refusal. Text put in
        // with setStringValue is read leniently, as the next test shows.
        ASSERT_TRUE(pField->userType(c.typed));

        ScriptedAlerts alerts;
        if (!c.taken)
            alerts.press("OK");
        EXPECT_EQ(dlg.UpdateData(TRUE), c.taken ? TRUE : FALSE);
        EXPECT_EQ(dlg.m_number, c.number);
        // A refusal leaves the rest of the controls unread and puts the designer back in the field.
        EXPECT_STREQ(dlg.m_text, c.taken ? "after" : "before");
        if (!c.taken) {
            ASSERT_EQ(alerts.count(), 1u);
            EXPECT_EQ(alerts[0].message, "Please enter a whole number.");
            EXPECT_EQ(pWindow->firstResponder(), pField);
        }
        // The check before a window closes refuses the same texts.
        if (!c.taken)
            alerts.press("OK");
        // This check judges the text again by itself, so a refused case uses a second queued
        // answer.
        EXPECT_EQ(dlg.CheckTypedNumbers(), c.taken ? TRUE : FALSE);
    }
}

// The counterpart of the typing test: "12 apples" set by the program yields 12, where "12abc"
// typed by a user is refused.
TEST(DdxTypedNumbers, WhatTheProgramSetIsReadAsItsNumber)
{
    // A pane not yet shown holds no number at all; the program's own texts never raise the message.
    AfxResetCheckAlerts();
    TestControllers controllers{true};
    NumberDialog dlg;
    auto* pController = dynamic_cast<DialogController*>(dlg.GetWindowController());
    ASSERT_NE(pController, nullptr);
    pController->window();
    auto* pField = pController->outlet<NSTextField>("rule_RiotChance");
    for (const char* text : {"", "12 apples"}) {
        pField->setStringValue(text);
        EXPECT_TRUE(dlg.UpdateData(TRUE));
    }
    EXPECT_EQ(dlg.m_number, 12);
    // Typed "x" alone would be refused. Loading 5 over it must also clear the mark of typing, so
    // that the save that follows succeeds.
    pField->userType("x");
    dlg.m_number = 5;
    dlg.UpdateData(FALSE);  // the program's value replaces the typing
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_number, 5);
}
