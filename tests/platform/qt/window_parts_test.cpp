// The parts of a window beyond its controls: showing by the model alone, the toolbar, a scroll
// view with a custom document view, and windows laid out from their frames.
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstoolbar.h"
#include "platform/qt/qt_canvas.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/alert_script.h"

namespace
{
class WindowPartsTest : public QtFrontTest
{
};

TEST_F(WindowPartsTest, AWindowTheModelPutsOnScreenGetsItsQtWindowAtOnce)
{
    controller = new SampleController;
    NSWindow* window = controller->window();
    auto* menu = new NSMenu("Main");
    menu->addItemWithTitle("Map")->setSubmenu(NSAutorelease(new NSMenu("Map")));
    NSApp()->setMainMenu(menu);
    menu->release();
    controller->showWindow(nullptr);
    QtWindow* qt = QtFront::existingWindow(window);
    ASSERT_NE(qt, nullptr);
    EXPECT_TRUE(qt->isVisible());
    EXPECT_EQ(qt->menuBarWidget(), nullptr);  // the main menu comes once the loop runs
    QCoreApplication::processEvents();
    EXPECT_NE(qt->menuBarWidget(), nullptr);

    // A window run modally gets no menu bar.
    auto* dialog = new SampleController;
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        QtWindow* modal = QtFront::existingWindow(dialog->window());
        EXPECT_TRUE(modal->isModal());
        EXPECT_EQ(modal->menuBarWidget(), nullptr);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(NSApp()->runModalForWindow(dialog->window()), 2);
    dialog->release();
    NSApp()->setMainMenu(nullptr);
    window->setTitle("Renamed");
    EXPECT_EQ(qt->windowTitle(), "Renamed");
}

// Makes the toolbar's items and validates them: "Off" is disabled.
class ToolbarOwner : public SampleController, public NSToolbarDelegate, public NSToolbarItemValidation
{
public:
    NSToolbarItem* toolbarItemForItemIdentifierWillBeInsertedIntoToolbar(NSToolbar*, const std::string& identifier,
                                                                         bool) override
    {
        auto* item = new NSToolbarItem(identifier);
        item->setLabel(identifier);
        item->setToolTip("Tip of " + identifier);
        item->setAction("onMenu:");
        item->setTarget(this);
        item->setTag(identifier == "New" ? 1 : 2);
        if (identifier == "Rules")
        {
            auto* popup = new NSPopUpButton;
            popup->addItemsWithTitles({"Units", "Techs"});
            popup->setAction("onPopUp:");
            popup->setTarget(this);
            item->setView(popup);
            popup->release();
        }
        return NSAutorelease(item);
    }
    std::vector<std::string> toolbarDefaultItemIdentifiers(NSToolbar*) override
    {
        return {"New", NSToolbarSeparatorItemIdentifier, "Off", "Rules"};
    }
    std::vector<std::string> toolbarAllowedItemIdentifiers(NSToolbar* t) override
    {
        return toolbarDefaultItemIdentifiers(t);
    }
    bool validateToolbarItem(NSToolbarItem* item) override { return item->itemIdentifier() != "Off"; }
};

TEST_F(WindowPartsTest, AWindowFreedByItsOwnerLeavesTheScreenWithIt)
{
    // The owner lets go of a window that is up, without closing it (its last reference): the
    // window is freed, and its Qt window must not keep it on screen with controls whose targets
    // are gone.
    auto* owner = new SampleController;
    NSWindow* window = owner->window();
    owner->showWindow(nullptr);
    QPointer<QtWindow> qt = QtFront::existingWindow(window);
    ASSERT_FALSE(qt.isNull());
    ASSERT_TRUE(qt->isVisible());
    QWidget* check = qt->widgetNamed("test_check");
    owner->release();
    NSApp()->endOfEvent();
    EXPECT_EQ(QtFront::existingWindow(window), nullptr);
    ASSERT_FALSE(qt.isNull());  // goes with the next loop
    EXPECT_FALSE(qt->isVisible());
    EXPECT_FALSE(qt->isEnabled());
    // Whatever still reaches it (a click already on its way) reaches no model object.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QTest::keyClick(qt, Qt::Key_Return);
    qt->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qt.isNull());
}

TEST(QtFrontTeardown, AQtWindowOnItsWayOutGoesWithTheFrontBeforeItsModelWindow)
{
    qtTestApplication();
    QtFront::install();
    NSRegisterTestWindow();
    auto* owner = new SampleController;
    owner->showWindow(nullptr);
    QPointer<QtWindow> qt = QtFront::existingWindow(owner->window());
    ASSERT_FALSE(qt.isNull());
    owner->close();  // the Qt window is on its way out, its delete not yet done
    ASSERT_FALSE(qt.isNull());
    QtFront::uninstall();
    EXPECT_TRUE(qt.isNull());
    owner->release();  // frees the model window, of which no Qt window knows any more
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NSApp()->endOfEvent();
}

TEST_F(WindowPartsTest, ToolbarShowsTheModelsItemsValidatedAndClicksSendTheirActions)
{
    auto* owner = new ToolbarOwner;
    controller = owner;
    NSWindow* window = owner->window();
    auto* toolbar = new NSToolbar("DocToolbar");
    toolbar->setDelegate(owner);
    window->setToolbar(toolbar);
    toolbar->release();
    owner->showWindow(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    QToolBar* bar = qt->toolBarWidget();
    ASSERT_NE(bar, nullptr);
    auto* newButton = qobject_cast<QToolButton*>(qt->widgetFor(toolbar->itemWithIdentifier("New")));
    auto* offButton = qobject_cast<QToolButton*>(qt->widgetFor(toolbar->itemWithIdentifier("Off")));
    ASSERT_NE(newButton, nullptr);
    ASSERT_NE(offButton, nullptr);
    EXPECT_EQ(newButton->text(), "New");
    EXPECT_EQ(newButton->toolTip(), "Tip of New");
    EXPECT_TRUE(newButton->isEnabled());
    EXPECT_FALSE(offButton->isEnabled());
    QTest::mouseClick(newButton, Qt::LeftButton);
    QTest::mouseClick(offButton, Qt::LeftButton);
    EXPECT_EQ(owner->actions, std::vector<std::string>{"onMenu:"});

    // An item with a control of its own shows that control.
    NSToolbarItem* rules = toolbar->itemWithIdentifier("Rules");
    auto* combo = qobject_cast<QComboBox*>(qt->widgetFor(rules));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(nsCast<NSPopUpButton>(rules->view())->indexOfSelectedItem(), 1);
    EXPECT_EQ(owner->actions.back(), "onPopUp:");
}

// A document view of its own size inside a scroll view, in a window made by hand.
class PaperView : public NSView
{
public:
    PaperView() : NSView(NSMakeRect(0, 0, 300, 400)) {}
    std::vector<NSPoint> clicks;
    void mouseDown(const NSEvent& e) override { clicks.push_back(convertPointFromView(e.locationInWindow, nullptr)); }
};

TEST_F(WindowPartsTest, ScrollViewShowsItsDocumentViewAndTheUsersScrollReachesTheClipView)
{
    auto* window = new NSWindow(NSMakeRect(0, 0, 200, 150));
    auto* scroll = new NSScrollView(NSMakeRect(0, 0, 200, 150));
    scroll->setIdentifier("map");
    scroll->setHasVerticalScroller(true);
    auto* paper = new PaperView;
    paper->setIdentifier("paper");
    scroll->setDocumentView(paper);
    window->contentView()->addSubview(scroll);
    window->makeKeyAndOrderFront(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    auto* area = qobject_cast<QScrollArea*>(qt->widgetFor(scroll));
    auto* canvas = qobject_cast<QtCanvas*>(qt->widgetFor(paper));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->size(), QSize(300, 400));

    // Scrolled to the top of the document, the clip view's origin is the visible part's
    // lower-left corner.
    area->verticalScrollBar()->setValue(0);
    const double visible = area->viewport()->height();
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, 400 - visible);
    area->verticalScrollBar()->setValue(50);
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, 400 - visible - 50);

    // A click in the document is in the document's coordinates, y up.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 390));
    ASSERT_EQ(paper->clicks.size(), 1u);
    EXPECT_EQ(paper->clicks[0].x, 10);
    EXPECT_EQ(paper->clicks[0].y, 10);

    // The model's size shows: a larger document makes a larger canvas.
    paper->setFrameSize(NSMakeSize(500, 600));
    EXPECT_EQ(canvas->size(), QSize(500, 600));
    window->close();
    paper->release();
    scroll->release();
    window->release();
}

TEST_F(WindowPartsTest, ControlsWithFramesArePlacedByThemFlippedToATopLeftOrigin)
{
    auto* window = new NSWindow(NSMakeRect(0, 0, 300, 200));
    window->contentView()->setFrame(NSMakeRect(0, 0, 300, 200));
    auto* label = NSMakeLabel("Top");
    label->setFrame(NSMakeRect(10, 170, 100, 20));
    label->setIdentifier("top");
    auto* field = new NSTextField(NSMakeRect(10, 10, 200, 24));
    field->setIdentifier("bottom");
    window->contentView()->addSubview(label);
    window->contentView()->addSubview(field);
    window->makeKeyAndOrderFront(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    EXPECT_EQ(qt->widgetNamed("top")->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(qt->widgetNamed("bottom")->geometry(), QRect(10, 166, 200, 24));
    window->close();
    label->release();
    field->release();
    window->release();
}
TEST_F(WindowPartsTest, TheModelsMovesAndCentringPlaceTheWindowOnTheScreen)
{
    QtWindow* qt = showSample();
    NSWindow* window = controller->window();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const int screenHeight = screen->geometry().height();
    const QRect free = screen->availableGeometry();
    const int top = screenHeight - 20;  // the model's y of the window's top edge
    window->setFrameOrigin(NSMakePoint(40, top - window->frame().size.height));
    // (A window taller than what is left below that is moved up until it fits.)
    EXPECT_EQ(qt->pos(), QPoint(40, std::min(20, free.y() + free.height() - qt->frameGeometry().height())));
    // Moves that would put a part of it off the screen keep it on, as close as it can be.
    for (NSPoint origin : {NSMakePoint(-300, -400), NSMakePoint(5000, 5000), NSMakePoint(1300, 30)})
    {
        window->setFrameOrigin(origin);
        EXPECT_TRUE(free.contains(qt->frameGeometry())) << origin.x << ", " << origin.y;
    }
    window->center();
    EXPECT_EQ(qt->pos(), qt->placeOnScreen(QPoint(free.x() + (free.width() - qt->width()) / 2,
                                                  free.y() + (free.height() - qt->height()) / 2)));
    EXPECT_TRUE(free.contains(qt->frameGeometry()));
    // The model's screen is the real one.
    EXPECT_EQ(NSScreen::mainScreen()->frame().size.height, screenHeight);
}

TEST_F(WindowPartsTest, AnAlertRaisedWhileDrawingIsShownFromTheLoopAfterwards)
{
    auto* view = new NSView(NSMakeRect(0, 0, 20, 20));
    view->setDrawHandler([](NSView*, NSRect) { AfxMessageBox("The art could not be read.", MB_OK); });
    ScriptedAlerts alerts;
    alerts.pressIndex(0);
    testing::internal::CaptureStderr();
    {
        QtCanvas canvas(view);
        canvas.resize(20, 20);
        canvas.grab();
        EXPECT_EQ(alerts.count(), 0u);  // no question while painting
        QCoreApplication::processEvents();
    }
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "The art could not be read.");
    view->release();
}
TEST_F(WindowPartsTest, StatusBarShowsItsFieldsAndFramedViewsFollowTheModelsFrames)
{
    auto* window = new NSWindow(NSMakeRect(0, 0, 300, 200));
    NSView* content = window->contentView();
    content->setFrame(NSMakeRect(0, 0, 300, 200));
    auto* status = new NSView(NSMakeRect(0, 0, 300, 20));
    status->setIdentifier("statusBarView");
    std::vector<NSTextField*> fields;
    for (const char* name : {"orv3edit_coords", "orv3edit_brush"})
    {
        NSTextField* field = NSMakeLabel("");
        field->setIdentifier(name);
        field->setFrame(NSMakeRect(fields.size() * 150.0, 0, 150, 20));
        status->addSubview(field);
        fields.push_back(field);
    }
    auto* map = new NSView(NSMakeRect(0, 20, 300, 180));
    map->setIdentifier("mapView");
    auto* inner = new NSView(NSMakeRect(0, 0, 300, 180));
    map->addSubview(inner);
    content->addSubview(status);
    content->addSubview(map);
    window->makeKeyAndOrderFront(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    ASSERT_NE(qobject_cast<QStatusBar*>(qt->widgetNamed("statusBarView")), nullptr);
    EXPECT_EQ(qt->widgetNamed("statusBarView")->geometry(), QRect(0, 180, 300, 20));
    EXPECT_EQ(qt->widgetNamed("mapView")->geometry(), QRect(0, 0, 300, 180));
    fields[0]->setStringValue("(12, 7)");
    EXPECT_EQ(qobject_cast<QLabel*>(qt->widgetNamed("orv3edit_coords"))->text(), "(12, 7)");

    // Hiding the status bar as the document does: its height goes to 0, the map grows down.
    status->setFrame(NSMakeRect(0, 0, 300, 0));
    map->setFrame(NSMakeRect(0, 0, 300, 200));
    EXPECT_EQ(qt->widgetNamed("mapView")->geometry(), QRect(0, 0, 300, 200));
    EXPECT_FALSE(qt->widgetNamed("statusBarView")->isVisible());
    status->setFrame(NSMakeRect(0, 0, 300, 20));
    EXPECT_TRUE(qt->widgetNamed("statusBarView")->isVisible());

    window->close();
    for (NSTextField* f : fields)
        f->release();
    inner->release();
    map->release();
    status->release();
    window->release();
}
}  // namespace
