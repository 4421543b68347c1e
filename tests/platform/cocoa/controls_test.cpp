/*
 * Exercises the Cocoa-style controls through two kinds of calls: plain setters, which stand for
 * the program, and user... methods, which stand for a person at the control. The rule running
 * through the tests is that program sets send no action and no delegate message, while accepted
 * user edits do, and disabled controls refuse them. The fixture points its controls at a Recorder,
 * whose messages and log show what was sent. Tests build up state step by step, so the order of
 * statements matters.
 */
#include <gtest/gtest.h>

#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "tests/platform/cocoa/recorder.h"

namespace
{
// Each test's controls go with its pool; the recorder outlives them.
class ControlsTest : public ::testing::Test
{
protected:
    // Runs after the test body has returned. Observers are registered under the fixture's address
    // and may capture locals of the test, so they have to be removed before another test posts.
    void TearDown() override
    {
        for (NSObject* o : owned)
            o->release();
        recorder->release();
        NSNotificationCenter::defaultCenter()->removeObserver(this);
    }
    // Creates a control and hands its first reference to owned, which releases it in TearDown; a
    // test must not release it itself. The target is set here but no action, so a test names the
    // action it wants to count.
    template <class T>
    T* make()
    {
        T* t = new T;
        owned.push_back(t);
        // Decided at compile time, so a type that is not an NSControl needs no setTarget.
        if constexpr (std::is_base_of_v<NSControl, T>)
            t->setTarget(recorder);
        return t;
    }
    // The test framework builds a new fixture for each test, so messages and log start out empty.
    Recorder* recorder = new Recorder;
    std::vector<NSObject*> owned;
};
}  // namespace

TEST_F(ControlsTest, ProgramSetsAreSilentUserEditsNotify)
{
    auto* field = make<NSTextField>();
    field->setAction("fieldAction:");
    field->setDelegate(recorder);
    int posted = 0;
    NSNotificationCenter::defaultCenter()->addObserver(this, NSControlTextDidChangeNotification, field,
                                                       [&](const NSNotification&) { ++posted; });
    field->setStringValue("12");
    field->setIntValue(5);
    EXPECT_TRUE(recorder->messages.empty());
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_EQ(posted, 0);

    EXPECT_TRUE(field->userType("34"));
    // Typing replaces the whole text: "5" becomes "34", not "534".
    EXPECT_EQ(field->intValue(), 34);
    EXPECT_EQ(posted, 1);
    ASSERT_EQ(recorder->log.size(), 1u);
    EXPECT_EQ(recorder->log[0], "textDidChange");
    EXPECT_TRUE(recorder->messages.empty());  // typing sends no action; ending the edit does
    EXPECT_TRUE(field->userEndEditing());
    EXPECT_EQ(recorder->count("fieldAction:"), 1u);

    field->setEnabled(false);
    EXPECT_FALSE(field->userType("9"));
    EXPECT_EQ(field->stringValue(), "34");
}

TEST_F(ControlsTest, TextFieldKeepsBytesAndParsesLikeNSString)
{
    auto* field = make<NSTextField>();
    // Parsing skips the leading blanks and stops at the first character that is not part of the
    // number.
    field->setStringValue("  300 units");
    EXPECT_EQ(field->intValue(), 300);
    // These bytes are not valid UTF-8; they must come back unchanged, neither converted nor
    // dropped.
    field->setStringValue("Ch\xe2teau \xff");
    EXPECT_EQ(field->stringValue(), "Ch\xe2teau \xff");
    field->setDoubleValue(2.5);
    EXPECT_EQ(field->stringValue(), "2.5");
    auto* label = NSMakeLabel("Caption");
    // The label does not come from make(), so it is added by hand to be released with the rest.
    owned.push_back(label);
    EXPECT_FALSE(label->isEditable());
    EXPECT_FALSE(label->userType("x"));
}

TEST_F(ControlsTest, StepperWritingIntoItsFieldPostsTheFieldsChange)
{
    auto* field = make<NSTextField>();
    field->setDelegate(recorder);
    auto* stepper = make<NSStepper>();
    stepper->setMinValue(0);
    stepper->setMaxValue(10);
    stepper->setIncrement(2);
    // Replaces the recorder that make() set. A user step now runs from the stepper through
    // takeIntValueFrom: into the field, and from there to the field's delegate, which is the
    // recorder.
    stepper->setTarget(field);
    stepper->setAction("takeIntValueFrom:");
    stepper->setIntValue(4);
    EXPECT_EQ(field->stringValue(), "");  // a program set sends nothing
    // One step of 2 takes 4 to 6, and the field reports the write once, as if it had been typed.
    EXPECT_TRUE(stepper->userIncrement());
    EXPECT_EQ(stepper->intValue(), 6);
    EXPECT_EQ(field->intValue(), 6);
    ASSERT_EQ(recorder->log.size(), 1u);
    EXPECT_EQ(recorder->log[0], "textDidChange");

    stepper->setIntValue(10);
    EXPECT_TRUE(stepper->userIncrement());  // at the top: stays, still reports
    EXPECT_EQ(stepper->intValue(), 10);
    EXPECT_EQ(field->intValue(), 10);
    stepper->setEnabled(false);
    EXPECT_FALSE(stepper->userDecrement());
    EXPECT_EQ(stepper->intValue(), 10);
}

TEST_F(ControlsTest, StepperKeepsItsValueInRange)
{
    auto* stepper = make<NSStepper>();
    EXPECT_EQ(stepper->maxValue(), 59);  // Cocoa's default range 0..59
    stepper->setIntValue(100);
    EXPECT_EQ(stepper->intValue(), 59);
    stepper->setMinValue(16);  // the range moves past the value
    stepper->setMaxValue(256);
    // 59 lies inside 0..59, then 16..59, then 16..256, so neither change of the limits moves it.
    EXPECT_EQ(stepper->intValue(), 59);
    // Below the minimum, so it is raised to 16.
    stepper->setIntValue(3);
    EXPECT_EQ(stepper->intValue(), 16);
    // The integer value drops the fraction and does not round: 20.7 reads as 20.
    stepper->setDoubleValue(20.7);
    EXPECT_EQ(stepper->intValue(), 20);
    stepper->setMinValue(1000);  // above the max: the value sits at the minimum
    EXPECT_EQ(stepper->intValue(), 1000);
    stepper->setValueWraps(true);
    stepper->setMinValue(0);
    stepper->setMaxValue(3);
    stepper->setIntValue(3);
    // With wrapping on, a step up from the maximum 3 lands on the minimum 0 instead of staying
    // put.
    stepper->userIncrement();
    EXPECT_EQ(stepper->intValue(), 0);
}

TEST_F(ControlsTest, CheckBoxStatesFollowCocoa)
{
    auto* box = make<NSButton>();
    box->setButtonType(NSSwitchButton);
    box->setAction("check:");
    // Without the mixed state, a value other than 0 means on, so both -1 and 5 give NSOnState.
    box->setState(-1);  // mixed not allowed: on
    EXPECT_EQ(box->state(), NSOnState);
    box->setState(5);
    EXPECT_EQ(box->state(), NSOnState);
    box->setAllowsMixedState(true);
    box->setState(NSMixedState);
    EXPECT_EQ(box->state(), NSMixedState);
    EXPECT_EQ(box->intValue(), -1);

    // The cycle with the mixed state: on -> off -> mixed -> on.
    box->setState(NSOnState);
    box->setNextState();
    EXPECT_EQ(box->state(), NSOffState);
    box->setNextState();
    EXPECT_EQ(box->state(), NSMixedState);
    box->setNextState();
    EXPECT_EQ(box->state(), NSOnState);

    // A click moves one step; two more steps put the box back (undoing a click).
    box->setState(NSOffState);
    // The cycle has three states, so the click and the two steps after it make one full turn: off,
    // mixed, on, off.
    EXPECT_TRUE(box->userClick());
    EXPECT_EQ(box->state(), NSMixedState);
    EXPECT_EQ(recorder->count("check:"), 1u);
    box->setNextState();
    box->setNextState();
    EXPECT_EQ(box->state(), NSOffState);

    // The cycle is down to two states, so the click goes from off straight to on.
    box->setAllowsMixedState(false);
    box->userClick();
    EXPECT_EQ(box->state(), NSOnState);
    box->setNextState();
    EXPECT_EQ(box->state(), NSOffState);

    box->setEnabled(false);
    EXPECT_FALSE(box->userClick());
    EXPECT_EQ(box->state(), NSOffState);
    // The two accepted clicks are counted; setNextState and the refused click send nothing.
    EXPECT_EQ(recorder->count("check:"), 2u);
}

TEST_F(ControlsTest, PushButtonSendsItsActionToTheTarget)
{
    auto* button = make<NSButton>();
    button->setAction("press:");
    button->setTitle("Go");
    button->setState(0);
    EXPECT_TRUE(button->userClick());
    // A click on a push button sends its action but does not flip its state, unlike the check box.
    EXPECT_EQ(button->state(), 0);
    ASSERT_EQ(recorder->messages.size(), 1u);
    EXPECT_EQ(recorder->messages[0].sender, button);

    int handled = 0;
    // Adds 1 only if the sender is this button, so the count checks the argument as well as the
    // call.
    button->setActionHandler([&](NSControl* sender) { handled += sender == button; });
    button->userClick();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(recorder->messages.size(), 1u);  // the handler takes the place of the target
}

TEST_F(ControlsTest, RadioMatrixSelectsByTag)
{
    auto* matrix = make<NSMatrix>();
    matrix->setAction("radio:");
    matrix->addCellWithTitle("A", 0);
    matrix->addCellWithTitle("B", 1);
    // The tag differs from the position: "C" is at index 2 but has tag 4. That is why selecting
    // tag 2 fails below, and a failed selection leaves the old one in place.
    matrix->addCellWithTitle("C", 4);
    EXPECT_EQ(matrix->selectedTag(), 0);  // radio mode: the first cell starts selected
    EXPECT_TRUE(matrix->selectCellWithTag(4));
    EXPECT_EQ(matrix->selectedCell()->title(), "C");
    EXPECT_FALSE(matrix->selectCellWithTag(2));
    EXPECT_EQ(matrix->selectedTag(), 4);
    EXPECT_EQ(matrix->cellWithTag(4)->state(), 1);
    EXPECT_EQ(matrix->cellWithTag(0)->state(), 0);
    EXPECT_TRUE(recorder->messages.empty());

    EXPECT_TRUE(matrix->userSelectCellWithTag(1));
    EXPECT_EQ(matrix->intValue(), 1);
    EXPECT_EQ(recorder->count("radio:"), 1u);
    // Tag 0 is refused because its cell is disabled, tag 9 because no cell has it.
    matrix->cellWithTag(0)->setEnabled(false);
    EXPECT_FALSE(matrix->userSelectCellWithTag(0));
    EXPECT_FALSE(matrix->userSelectCellWithTag(9));
    matrix->deselectAllCells();
    EXPECT_EQ(matrix->selectedCell(), nullptr);
    // -1 stands for no selection, which keeps it apart from the valid tag 0.
    EXPECT_EQ(matrix->selectedTag(), -1);
    matrix->addCellWithTitle("D", 5);  // only an empty matrix selects the cell it gets
    EXPECT_EQ(matrix->selectedTag(), -1);
    EXPECT_EQ(matrix->cellWithTag(5)->state(), 0);
}

TEST_F(ControlsTest, PopUpKeepsEntriesByPosition)
{
    auto* popUp = make<NSPopUpButton>();
    popUp->setAction("pick:");
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    EXPECT_EQ(popUp->titleOfSelectedItem(), "");
    popUp->addItemWithTitle("None");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 0);  // the first item is selected when added
    popUp->addItemWithTitle("Iron");
    popUp->addItemWithTitle("None");  // a record named like the entry before it: a second entry
    ASSERT_EQ(popUp->numberOfItems(), 3);
    EXPECT_EQ(popUp->itemTitles(), (std::vector<std::string>{"None", "Iron", "None"}));
    // The two "None" entries share a title, so the position and the tag are what tell them apart.
    popUp->itemAtIndex(2)->setTag(77);
    EXPECT_EQ(popUp->itemAtIndex(2)->tag(), 77);
    EXPECT_EQ(popUp->indexOfItemWithTag(77), 2);

    popUp->selectItemAtIndex(2);
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
    popUp->selectItemAtIndex(3);  // out of range: nothing
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
    popUp->selectItemAtIndex(-1);
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    EXPECT_EQ(popUp->selectedItem(), nullptr);

    popUp->insertItemWithTitleAtIndex("Coal", 1);
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);  // a selection cleared by the program stays clear
    // The list has four items, so index 9 is out of range and the insert is ignored.
    popUp->insertItemWithTitleAtIndex("Bad", 9);
    EXPECT_EQ(popUp->itemTitles(), (std::vector<std::string>{"None", "Coal", "Iron", "None"}));
    EXPECT_EQ(popUp->itemTitleAtIndex(9), "");
    EXPECT_EQ(popUp->itemAtIndex(-2), nullptr);

    popUp->selectItemAtIndex(1);
    // The list is now Gold, None, Coal, Iron, None, and the selected index moves from 1 to 2 with
    // "Coal".
    popUp->insertItemWithTitleAtIndex("Gold", 0);  // the selection follows its item
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Coal");
    // Leaves Gold, None, Iron, None, with "Iron" selected at index 2.
    popUp->removeItemAtIndex(2);  // the selected one: the next takes its place
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Iron");
    // Removes the last "None", behind the selection, which makes the selected "Iron" the last item
    // for the next call.
    popUp->removeItemAtIndex(3);
    popUp->removeItemAtIndex(2);  // the selected last one: the new last is selected
    EXPECT_EQ(popUp->titleOfSelectedItem(), "None");
    popUp->removeItemAtIndex(7);
    EXPECT_EQ(popUp->numberOfItems(), 2);
    EXPECT_TRUE(recorder->messages.empty());

    EXPECT_TRUE(popUp->userSelectItemAtIndex(0));
    EXPECT_EQ(popUp->intValue(), 0);
    EXPECT_EQ(recorder->count("pick:"), 1u);
    EXPECT_FALSE(popUp->userSelectItemAtIndex(5));

    popUp->setTitle("Silk");  // not there: added and selected
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Silk");
    // This title exists, so its item at index 0 is selected and none is added.
    popUp->setTitle("Gold");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 0);

    popUp->removeAllItems();
    EXPECT_EQ(popUp->numberOfItems(), 0);
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
}

TEST_F(ControlsTest, SliderAndProgressIndicator)
{
    auto* slider = make<NSSlider>();
    slider->setMinValue(1);
    slider->setMaxValue(5);
    slider->setIntValue(9);
    EXPECT_EQ(slider->intValue(), 5);
    slider->setAction("slide:");
    // The user's value is cut, not rounded: 2.9 reads as 2.
    EXPECT_TRUE(slider->userSetDoubleValue(2.9));
    EXPECT_EQ(slider->intValue(), 2);
    EXPECT_EQ(recorder->count("slide:"), 1u);

    auto* bar = new NSProgressIndicator;
    owned.push_back(bar);
    bar->setDoubleValue(30);
    bar->incrementBy(10);
    EXPECT_DOUBLE_EQ(bar->doubleValue(), 40);
    // Compared with an earlier count, because the test does not fix how many displays came before.
    // The value changes above leave one pending.
    int before = bar->displayCount();
    bar->displayIfNeeded();
    EXPECT_EQ(bar->displayCount(), before + 1);
}

TEST_F(ControlsTest, TextViewKeepsLineEndsExactly)
{
    auto* text = new NSTextView;
    owned.push_back(text);
    text->setDelegate(recorder);
    text->setString("a\r\nb\n\xe9");
    EXPECT_EQ(text->textStorage()->string(), "a\r\nb\n\xe9");
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_TRUE(text->userSetString("c"));
    // Comparing the whole log also proves that the edit was reported once.
    EXPECT_EQ(recorder->log, std::vector<std::string>{"textViewDidChange"});
    text->setEditable(false);
    EXPECT_FALSE(text->userSetString("d"));
    EXPECT_EQ(text->string(), "c");
}

TEST_F(ControlsTest, ChangeHandlerSeesProgramAndUserChanges)
{
    auto* field = make<NSTextField>();
    int changes = 0;
    // Unlike the delegate and the action, this handler also hears the program's own changes. The
    // three are the set, the typing and the switch to disabled, so a change of state counts as
    // well as a change of text.
    field->setChangeHandler([&](NSView*) { ++changes; });
    field->setStringValue("a");
    field->userType("b");
    field->setEnabled(false);
    EXPECT_EQ(changes, 3);
}
