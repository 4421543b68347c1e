// Windows as a person meets them on a 1366 x 768 screen: they open no larger than the screen and
// wholly on it, content taller than the window scrolls inside it, a radio group is one Tab stop
// whose arrow keys select, and every Tab stop shows its focus.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableviewex.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/qt/qt_canvas.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class WindowFitTest : public QtFrontTest
{
protected:
    QRect freeArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Puts the window in front and gives it the keyboard.
    void activate(QtWindow* qt)
    {
        QApplication::setActiveWindow(qt);
        qt->activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* tab(bool backwards = false)
    {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget();
    }
    // The window's pixels around a widget (its focus ring lies just outside it).
    QImage around(QtWindow* qt, QWidget* widget)
    {
        const QRect r(widget->mapTo(qt, QPoint(0, 0)), widget->size());
        return qt->grab().toImage().copy(r.adjusted(-3, -3, 3, 3));
    }
};

TEST_F(WindowFitTest, TheTestsRunOnTheSmallestScreenTheWindowsMustFit)
{
    qtTestApplication();
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
}

TEST_F(WindowFitTest, TheSampleOpensWhollyOnTheScreenAndScrollsWhenShrunk)
{
    QtWindow* qt = showSample();
    controller->window()->center();
    const QRect free = freeArea();
    EXPECT_TRUE(free.contains(qt->frameGeometry())) << qt->frameGeometry().y() << "+" << qt->frameGeometry().height();
    // The description asks for 480 x 360; the layout needs more, which it gets up to the screen.
    EXPECT_GE(qt->width(), 480);
    EXPECT_GE(qt->height(), 360);
    // The OK button is on the screen, where a person can press it.
    QWidget* ok = qt->widgetNamed("test_ok");
    EXPECT_TRUE(free.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));

    // A person may make it smaller: the content then scrolls, and OK stays in view.
    EXPECT_LT(qt->minimumSizeHint().height(), 300);
    qt->resize(qt->width(), 300);
    QCoreApplication::processEvents();
    auto* area = qt->findChild<QScrollArea*>("contentArea");
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(qt->rect().contains(QRect(ok->mapTo(qt, QPoint(0, 0)), ok->size())));
}

TEST_F(WindowFitTest, AWindowAskingForMoreThanTheScreenIsKeptToItsAvailableArea)
{
    auto* window = new NSWindow(NSMakeRect(0, 0, 2000, 1500));
    std::vector<NSTextField*> fields;
    for (int i = 0; i < 60; ++i)
    {
        NSTextField* label = NSMakeLabel("Field " + std::to_string(i) + ":");
        auto* field = new NSTextField;
        field->setIdentifier("field" + std::to_string(i));
        window->contentView()->addSubview(label);
        window->contentView()->addSubview(field);
        label->release();  // the content view holds it
        fields.push_back(field);
    }
    window->setFrameOrigin(NSMakePoint(-100, -100));
    window->makeKeyAndOrderFront(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    ASSERT_NE(qt, nullptr);
    const QRect free = freeArea();
    EXPECT_TRUE(free.contains(qt->frameGeometry()));
    EXPECT_LE(qt->frameGeometry().height(), free.height());

    // Sixty rows do not fit: they scroll, and Tab brings the last one into view.
    activate(qt);
    auto* area = qt->findChild<QScrollArea*>("contentArea");
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    QWidget* last = qt->widgetNamed("field59");
    qt->widgetNamed("field58")->setFocus();
    EXPECT_EQ(tab(), last);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    const QRect shown(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown));

    window->close();
    window->release();
    for (NSTextField* field : fields)
        field->release();
}

TEST_F(WindowFitTest, TheProgramsSampleIsFilledAsTheTestsSampleIs)
{
    QtWindow* qt = showSample();
    NSFillTestWindow(controller->window());
    auto* list = widget<QListWidget>(qt, "test_table");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Alpha");
    EXPECT_TRUE(list->item(1)->isSelected());
    auto* bar = widget<QProgressBar>(qt, "test_progress");
    EXPECT_EQ(bar->value() * 100 / bar->maximum(), 40);
}

TEST_F(WindowFitTest, ARadioGroupIsOneTabStopAndItsArrowsSelectAsAClickDoes)
{
    QtWindow* qt = showSample();
    activate(qt);
    auto* radio = model<NSMatrix>("test_radio");
    auto* first = widget<QRadioButton>(qt, "test_radio.0");
    auto* second = widget<QRadioButton>(qt, "test_radio.1");
    auto* third = widget<QRadioButton>(qt, "test_radio.2");
    QWidget* check = qt->widgetNamed("test_check");
    QWidget* popup = qt->widgetNamed("test_popup");

    // Tab reaches the selected cell only, and leaves the group with the next Tab.
    check->setFocus();
    EXPECT_EQ(tab(), second);
    EXPECT_EQ(tab(), popup);
    EXPECT_EQ(tab(true), second);

    // Down selects the next cell, sends the group's action, and the focus goes with it.
    controller->actions.clear();
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(radio->selectedTag(), 2);
    EXPECT_TRUE(third->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), third);
    EXPECT_EQ(controller->actions, std::vector<std::string>{"onRadio:"});
    // At the end of the group the arrow does nothing.
    QTest::keyClick(third, Qt::Key_Right);
    EXPECT_EQ(radio->selectedTag(), 2);
    EXPECT_EQ(controller->actions.size(), 1u);
    // The group's Tab stop follows the selection.
    check->setFocus();
    EXPECT_EQ(tab(), third);

    // A disabled cell is passed over.
    radio->cellWithTag(1)->setEnabled(false);
    QTest::keyClick(third, Qt::Key_Up);
    EXPECT_EQ(radio->selectedTag(), 0);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(controller->actions, (std::vector<std::string>{"onRadio:", "onRadio:"}));
}

// A window of labels only (a splash, a progress window) has no focus to show: no ring is drawn.
TEST_F(WindowFitTest, AWindowWhereNothingTakesTheFocusShowsNoRing)
{
    auto* window = new NSWindow(NSMakeRect(0, 0, 300, 100));
    for (const char* text : {"Building the map", "Step 1 of 14"})
    {
        NSTextField* label = NSMakeLabel(text);
        window->contentView()->addSubview(label);
        label->release();
    }
    window->makeKeyAndOrderFront(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    ASSERT_NE(qt, nullptr);
    activate(qt);
    auto* ring = qt->findChild<QWidget*>("focusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    window->close();
    window->release();
}

TEST_F(WindowFitTest, EveryTabStopIsAVisibleControlThatShowsItsFocus)
{
    QtWindow* qt = showSample();
    activate(qt);
    // The content's first control has the focus first, and the buttons come last.
    QWidget* start = qt->widgetNamed("test_name");
    EXPECT_EQ(QApplication::focusWidget(), start);
    start->setFocus();
    std::vector<QWidget*> stops{start};
    for (int i = 0; i < 40; ++i)
    {
        QWidget* next = tab();
        if (next == start || !next)
            break;
        stops.push_back(next);
    }
    std::set<QString> names;
    for (QWidget* stop : stops)
    {
        SCOPED_TRACE(stop->objectName().toStdString() + " " + stop->metaObject()->className());
        names.insert(stop->objectName());
        EXPECT_TRUE(stop->isVisible());
        EXPECT_FALSE(stop->size().isEmpty());
        // Views that take no keys take no focus: the drawing area and the scroll view.
        EXPECT_EQ(qobject_cast<QScrollArea*>(stop), nullptr);
        EXPECT_EQ(qobject_cast<QtCanvas*>(stop), nullptr);
        // Focus shows: the control looks different with it than without it.
        stop->setFocus(Qt::TabFocusReason);
        const QImage focused = around(qt, stop);
        (stop == start ? qt->widgetNamed("test_ok") : start)->setFocus(Qt::TabFocusReason);
        EXPECT_NE(around(qt, stop), focused);
    }
    // The stepper is reached through its field; the radio group is one stop.
    EXPECT_EQ(names.count("test_countSpin"), 0u);
    EXPECT_EQ(names.count("test_radio.1"), 1u);
    EXPECT_EQ(names.count("test_radio.0") + names.count("test_radio.2"), 0u);
    for (const char* expected : {"test_name", "test_count", "test_check", "test_popup", "test_slider", "test_table",
                                 "test_ok", "test_cancel"})
        EXPECT_EQ(names.count(expected), 1u) << expected;
    EXPECT_EQ(stops.size(), 10u);  // those, the radio group and the tab bar
    EXPECT_EQ(stops.back()->objectName(), "test_cancel");
}

TEST_F(WindowFitTest, AFieldsUpAndDownKeysStepTheStepperBesideIt)
{
    QtWindow* qt = showSample();
    activate(qt);
    auto* field = widget<QLineEdit>(qt, "test_count");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(model<NSStepper>("test_countSpin")->intValue(), 5);
    EXPECT_EQ(field->text(), "5");
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(model<NSTextField>("test_count")->intValue(), 4);
}
}  // namespace
