// The sample window driven through its real widgets: what the user does reaches the model as
// the user's actions, and what the program sets shows without coming back as the user's.
#include <QCheckBox>
#include <QDir>
#include <cstdlib>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class ControlsTest : public QtFrontTest
{
};

// Where a person clicks a check box or radio button: on its indicator (the widget may be wider
// than its text, and a click beside the text is no click).
QPoint onIndicator(QWidget* button)
{
    return QPoint(6, button->height() / 2);
}

TEST_F(ControlsTest, EveryControlOfTheSampleHasItsWidgetShowingTheModel)
{
    QtWindow* window = showSample();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Cocoa Test Window");
    EXPECT_EQ(widget<QLabel>(window, "test_label")->text(), "&Name:");  // with its keyboard letter
    EXPECT_EQ(widget<QLineEdit>(window, "test_name")->text(), "Sample");
    EXPECT_EQ(widget<QLineEdit>(window, "test_count")->text(), "3");
    EXPECT_NE(window->widgetNamed("test_countSpin"), nullptr);
    auto* check = widget<QCheckBox>(window, "test_check");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isTristate());
    EXPECT_EQ(check->checkState(), Qt::Checked);
    EXPECT_TRUE(widget<QRadioButton>(window, "test_radio.1")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(window, "test_radio.0")->isChecked());
    auto* popup = widget<QComboBox>(window, "test_popup");
    ASSERT_EQ(popup->count(), 3);
    EXPECT_EQ(popup->currentText(), "Red");
    EXPECT_EQ(widget<QSlider>(window, "test_slider")->value(), 25);
    EXPECT_EQ(widget<QSlider>(window, "test_slider")->maximum(), 50);
    EXPECT_NE(widget<QProgressBar>(window, "test_progress"), nullptr);
    EXPECT_EQ(widget<QTabWidget>(window, "test_tab")->currentIndex(), 0);
    EXPECT_NE(widget<QListWidget>(window, "test_table"), nullptr);
    EXPECT_EQ(widget<QPlainTextEdit>(window, "test_text")->toPlainText(), "one\ntwo");
    EXPECT_EQ(widget<QPushButton>(window, "test_ok")->text(), "OK");
    EXPECT_TRUE(widget<QPushButton>(window, "test_ok")->isDefault());
    // Every model view of the window has a widget.
    for (const auto& [name, object] : controller->outlets())
        EXPECT_NE(window->widgetFor(object), nullptr) << name;

    if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
    {
        NSFillTestWindow(controller->window());
        window->grab().save(QDir(dir).filePath("sample-window.png"));
    }
}

TEST_F(ControlsTest, TypingIsTheUsersEditAndProgramSetsStaySilent)
{
    QtWindow* window = showSample();
    auto* edit = widget<QLineEdit>(window, "test_name");
    auto* field = model<NSTextField>("test_name");
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, "X");
    EXPECT_EQ(field->stringValue(), "SampleX");
    EXPECT_EQ(controller->textChanges, 1);

    field->setStringValue("Program");
    EXPECT_EQ(edit->text(), "Program");
    EXPECT_EQ(controller->textChanges, 1);  // no user signal came back

    // Texts cross as Mac OS Roman both ways.
    field->setStringValue("caf\x8e");
    EXPECT_EQ(edit->text(), QString::fromUtf8("caf\xc3\xa9"));
    edit->end(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QString::fromUtf8("\xc3\xbc"));
    QCoreApplication::sendEvent(edit, &press);
    EXPECT_EQ(field->stringValue(), "caf\x8e\x9f");

    // A disabled field takes nothing.
    field->setEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
}

// What the program's 8-bit text can hold is kept (an en dash, a bullet, the euro sign); what it
// cannot (an arrow, a Polish letter, an emoji) is refused as typed or pasted, and nothing is
// changed into another character.
TEST_F(ControlsTest, TypedCharactersAreKeptOrRefusedNeverReplaced)
{
    QtWindow* window = showSample();
    auto* edit = widget<QLineEdit>(window, "test_name");
    auto* field = model<NSTextField>("test_name");
    auto* text = model<NSTextView>("test_text");
    auto* view = widget<QPlainTextEdit>(window, "test_text");
    const struct
    {
        const char* typed;  // UTF-8
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"\xe2\x80\x93", "\xd0"},  // en dash
        {"\xe2\x80\xa2", "\xa5"},  // bullet
        {"\xe2\x82\xac", "\xdb"},  // euro sign
        {"\xc2\xa0", "\xca"},      // no-break space
        {"\xe2\x86\x92", nullptr},  // rightwards arrow
        {"\xc5\x81", nullptr},      // L with stroke
        {"\xf0\x9f\x99\x82", nullptr},  // an emoji, two UTF-16 units
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const std::string expected = std::string("ab") + (c.stored ? c.stored : "");
        field->setStringValue("ab");
        edit->setFocus();
        edit->end(false);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(edit, &press);
        EXPECT_EQ(field->stringValue(), expected);
        EXPECT_EQ(edit->text(), QString("ab") + (c.stored ? typed : QString()));
        // A paste into the field goes the same way.
        field->setStringValue("ab");
        edit->end(false);
        edit->insert(typed);
        EXPECT_EQ(field->stringValue(), expected);

        text->setString("ab");
        view->setFocus();
        view->moveCursor(QTextCursor::End);
        QKeyEvent viewPress(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(view, &viewPress);
        EXPECT_EQ(text->string(), expected);
        view->insertPlainText(QString("x") + typed);
        EXPECT_EQ(text->string(), c.stored ? expected + "x" + c.stored : expected);
    }
}

TEST_F(ControlsTest, StepperArrowsMoveTheModelAndTheFieldBesideIt)
{
    QtWindow* window = showSample();
    QWidget* arrows = window->widgetNamed("test_countSpin");
    QTest::keyClick(arrows, Qt::Key_Up);
    EXPECT_EQ(model<NSStepper>("test_countSpin")->intValue(), 4);
    EXPECT_EQ(model<NSTextField>("test_count")->intValue(), 4);
    EXPECT_EQ(widget<QLineEdit>(window, "test_count")->text(), "4");
    EXPECT_EQ(controller->textChanges, 1);  // the stepper's write posts the field's change
    QTest::keyClick(arrows, Qt::Key_Down);
    QTest::keyClick(arrows, Qt::Key_Down);
    EXPECT_EQ(widget<QLineEdit>(window, "test_count")->text(), "2");
}

TEST_F(ControlsTest, CheckBoxFollowsCocoasCycleWithTheMixedState)
{
    QtWindow* window = showSample();
    auto* check = widget<QCheckBox>(window, "test_check");
    auto* button = model<NSButton>("test_check");
    const std::vector<std::pair<int, Qt::CheckState>> cycle = {
        {NSOffState, Qt::Unchecked}, {NSMixedState, Qt::PartiallyChecked}, {NSOnState, Qt::Checked}};
    for (const auto& [state, shown] : cycle)
    {
        QTest::mouseClick(check, Qt::LeftButton, {}, onIndicator(check));
        EXPECT_EQ(button->state(), state);
        EXPECT_EQ(check->checkState(), shown);
    }
    EXPECT_EQ(controller->actions, (std::vector<std::string>{"onCheck:", "onCheck:", "onCheck:"}));

    // The program's state shows without an action; a disabled box refuses the click.
    button->setState(NSMixedState);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
    button->setEnabled(false);
    QTest::mouseClick(check, Qt::LeftButton, {}, onIndicator(check));
    EXPECT_EQ(button->state(), NSMixedState);
    EXPECT_EQ(controller->actions.size(), 3u);

    // Without the mixed state the box is two-state.
    button->setEnabled(true);
    button->setAllowsMixedState(false);
    EXPECT_FALSE(check->isTristate());
    EXPECT_EQ(check->checkState(), Qt::Checked);
}

TEST_F(ControlsTest, RadioPopUpAndSliderChoicesBecomeTheModelsSelection)
{
    QtWindow* window = showSample();
    QRadioButton* third = widget<QRadioButton>(window, "test_radio.2");
    QTest::mouseClick(third, Qt::LeftButton, {}, onIndicator(third));
    EXPECT_EQ(model<NSMatrix>("test_radio")->selectedTag(), 2);
    EXPECT_TRUE(widget<QRadioButton>(window, "test_radio.2")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(window, "test_radio.1")->isChecked());

    auto* combo = widget<QComboBox>(window, "test_popup");
    auto* popup = model<NSPopUpButton>("test_popup");
    popup->itemAtIndex(2)->setTag(77);
    popup->selectItemAtIndex(0);
    EXPECT_EQ(combo->itemData(2).toLongLong(), 77);  // item data is the item's tag
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(popup->indexOfSelectedItem(), 1);
    EXPECT_EQ(popup->titleOfSelectedItem(), "Green");

    popup->addItemWithTitle("Green");  // entries by position: the same title twice
    EXPECT_EQ(combo->count(), 4);
    popup->selectItemAtIndex(-1);
    EXPECT_EQ(combo->currentIndex(), -1);

    auto* slider = widget<QSlider>(window, "test_slider");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(model<NSSlider>("test_slider")->intValue(), 26);
    model<NSSlider>("test_slider")->setDoubleValue(80);  // kept in range by the model
    EXPECT_EQ(slider->value(), 50);

    EXPECT_EQ(controller->actions, (std::vector<std::string>{"onRadio:", "onPopUp:"}));

    auto* bar = model<NSProgressIndicator>("test_progress");
    bar->setDoubleValue(50);
    EXPECT_EQ(widget<QProgressBar>(window, "test_progress")->value(), 500);
    bar->setDoubleValue(150);  // shown pinned to the range
    EXPECT_EQ(widget<QProgressBar>(window, "test_progress")->value(), 1000);
}

TEST_F(ControlsTest, PopUpFollowsEveryChangeOfItsItemsAndImagesShow)
{
    QtWindow* window = showSample();
    auto* combo = widget<QComboBox>(window, "test_popup");
    auto* popup = model<NSPopUpButton>("test_popup");
    auto titles = [combo] {
        QStringList t;
        for (int i = 0; i < combo->count(); ++i)
            t << combo->itemText(i);
        return t;
    };
    popup->insertItemWithTitleAtIndex("Cyan", 1);
    popup->removeItemAtIndex(3);
    popup->addItemWithTitle("Black");
    popup->itemAtIndex(0)->setTitle("Rouge");  // no change notice of its own: shows at the next change
    popup->selectItemAtIndex(2);
    EXPECT_EQ(titles(), (QStringList{"Rouge", "Cyan", "Green", "Black"}));
    EXPECT_EQ(combo->currentIndex(), 2);

    NSBitmapImageRep* rep = NSBitmapImageRep::create(8, 6, 8, 4, true, false, NSDeviceRGBColorSpace, 0, 32);
    auto* image = new NSImage(NSMakeSize(8, 6));
    image->addRepresentation(rep);
    rep->release();
    popup->itemAtIndex(1)->setImage(image);
    popup->selectItemAtIndex(1);
    EXPECT_FALSE(combo->itemIcon(1).isNull());
    EXPECT_TRUE(combo->itemIcon(0).isNull());
    model<NSImageView>("test_image")->setImage(image);
    EXPECT_EQ(widget<QLabel>(window, "test_image")->pixmap().size(), QSize(8, 6));
    image->release();

    popup->removeAllItems();
    EXPECT_EQ(combo->count(), 0);
}

TEST_F(ControlsTest, HiddenAndDisabledFollowTheModel)
{
    QtWindow* window = showSample();
    model<NSSlider>("test_slider")->setHidden(true);
    EXPECT_FALSE(window->widgetNamed("test_slider")->isVisible());
    model<NSSlider>("test_slider")->setHidden(false);
    EXPECT_TRUE(window->widgetNamed("test_slider")->isVisible());
    auto* matrix = model<NSMatrix>("test_radio");
    matrix->setEnabled(false);
    EXPECT_FALSE(widget<QRadioButton>(window, "test_radio.0")->isEnabled());
    QRadioButton* first = widget<QRadioButton>(window, "test_radio.0");
    QTest::mouseClick(first, Qt::LeftButton, {}, onIndicator(first));
    EXPECT_EQ(matrix->selectedTag(), 1);
    matrix->setEnabled(true);
    matrix->cellWithTag(0)->setEnabled(false);
    matrix->selectCellWithTag(2);
    EXPECT_FALSE(widget<QRadioButton>(window, "test_radio.0")->isEnabled());
    EXPECT_TRUE(widget<QRadioButton>(window, "test_radio.2")->isChecked());
}

TEST_F(ControlsTest, ListTableShowsRowsWithItemDataAndTheModelDecidesTheSelection)
{
    QtWindow* window = showSample();
    auto* table = model<NSTableViewEx>("test_table");
    table->tableData() = {"Alpha", "Beta", "Gamma"};
    table->refCon() = {10, 20, 30};
    table->noteNumberOfRowsChanged();
    auto* list = widget<QListWidget>(window, "test_table");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "Beta");
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).toUInt(), 30u);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{0, 2}));
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_TRUE(list->item(2)->isSelected());
    // A plain click makes one row the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{1}));
    EXPECT_EQ(list->selectedItems().size(), 1);

    // Keys of the list's own (Space, select-all) leave the selection to the model.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(list->item(1)->isSelected());
    // Arrow keys move the model's selection.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{2}));

    // Greyed when disabled; the program's selection shows.
    table->setEnabled(false);
    EXPECT_FALSE(list->isEnabled());
    table->selectRowByExtendingSelection(2, false);
    EXPECT_TRUE(list->item(2)->isSelected());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(table->selectedRowIndexes(), (std::vector<NSInteger>{2}));
}

TEST_F(ControlsTest, TabClickTellsTheDelegateBeforeTheSelectionChanges)
{
    QtWindow* window = showSample();
    auto* tab = model<NSTabView>("test_tab");
    tab->setDelegate(controller);
    auto* tabs = widget<QTabWidget>(window, "test_tab");
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tab->indexOfSelectedTabViewItem(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(controller->log, (std::vector<std::string>{"will test_tab_text from 0", "did test_tab_text now 1"}));

    // The program's select shows too (the model tells the delegate itself).
    tab->selectTabViewItemAtIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // A tab view without tabs (a pop-up picks the pane) hides its bar.
    tab->setDrawsTabs(false);
    tab->selectTabViewItemAtIndex(1);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(ControlsTest, TabsStayRightAfterTheProgramRemovesAnItem)
{
    controller = new SampleController;
    NSWindow* nswindow = controller->window();
    auto* tab = model<NSTabView>("test_tab");
    auto* third = new NSTabViewItem("test_tab_third");
    third->setLabel("Third");
    tab->addTabViewItem(third);
    third->release();
    QtWindow* window = showSample();
    ASSERT_EQ(window, QtFront::existingWindow(nswindow));
    tab->setDelegate(controller);
    auto* tabs = widget<QTabWidget>(window, "test_tab");
    ASSERT_EQ(tabs->count(), 3);

    // The program removes the first page (a sheet's RemovePage); the model lets the item go.
    tab->removeTabViewItem(tab->tabViewItemAtIndex(0));
    ASSERT_EQ(tab->numberOfTabViewItems(), 2);
    window->syncAll();
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_EQ(tabs->tabText(0), "List");

    // A click on the widget's third page is the model's second item.
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    ASSERT_NE(tab->selectedTabViewItem(), nullptr);
    EXPECT_EQ(tab->selectedTabViewItem()->identifier(), "test_tab_third");
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(controller->log, (std::vector<std::string>{"will test_tab_third from 0", "did test_tab_third now 1"}));

    // Only the tab view held the item the program made: removed, it is gone from the model, and
    // the widget's page still reads its own.
    tab->removeTabViewItem(third);
    window->syncAll();
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->tabText(2), "Third");
    EXPECT_EQ(tab->selectedTabViewItem()->identifier(), "test_tab_text");
}

TEST_F(ControlsTest, TextViewKeepsTheModelsExactBytes)
{
    QtWindow* window = showSample();
    auto* text = model<NSTextView>("test_text");
    auto* edit = widget<QPlainTextEdit>(window, "test_text");
    // Writing the widget again from an unchanged model leaves the bytes alone.
    window->syncAll();
    EXPECT_EQ(text->string(), "one\r\ntwo");

    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "!");
    EXPECT_EQ(text->string(), "one\r\ntwo!");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(text->string(), "one\r\ntwo!\r\n3");

    text->setString("a\nb");
    EXPECT_EQ(edit->toPlainText(), "a\nb");
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(text->string(), "a\nb\n");
}

TEST_F(ControlsTest, TextViewEditsLeaveTheOtherBytesAsTheyWere)
{
    QtWindow* window = showSample();
    auto* text = model<NSTextView>("test_text");
    auto* edit = widget<QPlainTextEdit>(window, "test_text");
    edit->setFocus();
    struct Case
    {
        const char* model;
        const char* typed;
        const char* expected;
    };
    // A no-break space (0xCA), mixed and lone line ends, and a line end typed among them.
    const Case cases[] = {
        {"a\xca" "b", "!?", "a\xca" "b!?"},
        {"one\r\ntwo\nthree", "!", "one\r\ntwo\nthree!"},
        {"one\rtwo\r\n", "x", "one\rtwo\r\nx"},
        {"x\xca\r\ny\n", "\n", "x\xca\r\ny\n\r\n"},
    };
    for (const Case& c : cases)
    {
        text->setString(c.model);
        edit->moveCursor(QTextCursor::End);
        for (const char* t = c.typed; *t; ++t)
        {
            if (*t == '\n')
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::keyClicks(edit, QString(QLatin1Char(*t)));
        }
        EXPECT_EQ(text->string(), c.expected) << c.model;
    }
}

TEST_F(ControlsTest, ReturnAndEscapePressTheModelWindowsButtons)
{
    QtWindow* window = showSample();
    testing::internal::CaptureStderr();  // no modal run is going on for OK and Cancel to stop
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::mouseClick(widget<QPushButton>(window, "test_cancel"), Qt::LeftButton);
    // Return in a text field ends its editing and then presses the default button.
    auto* edit = widget<QLineEdit>(window, "test_name");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(controller->actions, (std::vector<std::string>{"OnOK:", "OnCancel:", "OnCancel:", "OnOK:"}));
}

TEST_F(ControlsTest, WindowLeavesWhenTheModelClosesIt)
{
    QtWindow* window = showSample();
    NSWindow* nswindow = controller->window();
    QPointer<QtWindow> guard(window);
    controller->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QtFront::existingWindow(nswindow), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // Shown again, it gets a new Qt window made from the model's state.
    model<NSTextField>("test_name")->setStringValue("Again");
    controller->showWindow(nullptr);
    QtFront::showWindow(nswindow);
    QtWindow* again = QtFront::existingWindow(nswindow);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(widget<QLineEdit>(again, "test_name")->text(), "Again");
}
}  // namespace
