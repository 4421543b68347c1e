// Painting a view through the front, its events, its context menu, and the menu bar.
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "platform/cocoa/context_menu.h"
#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_painter.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
// Width and height differ, so swapped axes or a flip that uses the wrong one show up in the tests.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Makes an RGBA image of one colour, which the caller must release. The loop treats the pixels as
// one run of w * h groups of four bytes, so it relies on rows that follow each other without
// padding.
NSBitmapImageRep* filledRep(int w, int h, NSPixelRGBA colour)
{
    NSBitmapImageRep* rep = NSBitmapImageRep::create(w, h, 8, 4, true, false, NSDeviceRGBColorSpace, 0, 32);
    for (int i = 0; i < w * h; ++i)
    {
        rep->bitmapData()[i * 4 + 0] = colour.red;
        rep->bitmapData()[i * 4 + 1] = colour.green;
        rep->bitmapData()[i * 4 + 2] = colour.blue;
        rep->bitmapData()[i * 4 + 3] = colour.alpha;
    }
    return rep;
}

// An opaque ground, strokes along the edges and across, and a sprite with holes and one
// half-transparent pixel, blitted source-over.
struct TestPattern
{
    // Both images belong to the pattern and are released once in its destructor, so a pattern must
    // not be copied.
    NSBitmapImageRep* ground = filledRep(kWidth, kHeight, {230, 230, 230, 255});
    NSBitmapImageRep* sprite = filledRep(4, 4, {0, 160, 0, 255});
    TestPattern()
    {
        unsigned char* p = sprite->bitmapData();
        // Pixels whose x + y is odd lose their alpha but keep their green, so a painter that
        // ignored alpha would show green where the ground belongs.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if ((x + y) % 2)
                    p[(y * 4 + x) * 4 + 3] = 0;  // holes
        // Byte 3 is the alpha of pixel (0, 0), whose sum is even, so it was not made a hole above.
        p[3] = 128;  // the top-left pixel is half transparent
    }
    ~TestPattern()
    {
        ground->release();
        sprite->release();
    }
    void draw(NSGraphicsContext* context) const
    {
        // The ground comes first and covers the whole view, so the result doesn't depend on what
        // the surface held before.
        context->compositeImage(ground, NSMakeRect(0, 0, kWidth, kHeight), NSMakePoint(0, 0));
        NSBezierPath bottom;
        bottom.moveToPoint(NSMakePoint(0, 0));
        bottom.lineToPoint(NSMakePoint(kWidth - 1, 0));
        context->setColor(NSRGBA{1, 0, 0, 1});
        context->strokePath(bottom);
        NSBezierPath left;
        left.moveToPoint(NSMakePoint(5, 0));
        left.lineToPoint(NSMakePoint(5, kHeight - 1));
        context->setColor(NSRGBA{0, 0, 1, 1});
        // Drawn after the bottom line, so blue lies over red where they cross at (5, 0). The
        // checks by hand read both lines away from that point.
        context->strokePath(left);
        NSBezierPath grid;
        grid.moveToPoint(NSMakePoint(8, 20));
        grid.lineToPoint(NSMakePoint(30, 20));
        grid.lineToPoint(NSMakePoint(30, 28));
        // Given as 96 / 255 so that the stroke comes out as exactly 96 in an 8-bit channel.
        context->setColor(NSRGBA{96 / 255.0, 96 / 255.0, 96 / 255.0, 1});
        context->strokePath(grid);
        context->compositeImage(sprite, NSMakeRect(0, 0, 4, 4), NSMakePoint(10, 12));
        // Part of this source lies outside the sprite: there are no pixels to draw there.
        context->compositeImage(sprite, NSMakeRect(2, -1, 4, 4), NSMakePoint(20, 5));
    }
};

// Gives each test a view whose draw handler notes the rectangle it was asked for and paints the
// pattern into the current context. Tests that need other drawing replace the handler or bring a
// view of their own.
class CanvasTest : public QtFrontTest
{
protected:
    NSView* view = new NSView(NSMakeRect(0, 0, kWidth, kHeight));
    TestPattern pattern;
    std::vector<NSRect> dirtyRects;
    void SetUp() override
    {
        QtFrontTest::SetUp();
        // The handler keeps a pointer to the fixture and paints the whole pattern whatever
        // rectangle it gets, so keeping to the exposed part is left to the canvas and its context.
        view->setDrawHandler([this](NSView*, NSRect dirty) {
            dirtyRects.push_back(dirty);
            pattern.draw(NSGraphicsContext::currentContext());
        });
    }
    void TearDown() override
    {
        // Canvases are locals of the test bodies, so they are gone before the view they show is
        // released here.
        view->release();
        QtFrontTest::TearDown();
    }
};

// Reads one pixel with y counted from the top, as QImage does, while the view counts from the
// bottom.
NSPixelRGBA pixelOf(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return NSPixelRGBA{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()), uint8_t(c.alpha())};
}

TEST_F(CanvasTest, PaintedPatternMatchesTheModelsOwnRendering)
{
    QtCanvas canvas(view);
    canvas.resize(kWidth, kHeight);
    // Grabbing paints the widget without showing it. The conversion gives the image a fixed format
    // whatever the screen uses.
    const QImage grabbed = canvas.grab().toImage().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(grabbed.size(), QSize(kWidth, kHeight));

    auto* context = new NSGraphicsContext(NSMakeRect(0, 0, kWidth, kHeight), NSMakeRect(0, 0, kWidth, kHeight));
    pattern.draw(context);
    // The rendered image stands on its own: the context is released at once, and the image after
    // the comparison.
    NSBitmapImageRep* expected = context->render();
    context->release();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            const NSPixelRGBA want = expected->pixelAt(x, y);
            const NSPixelRGBA got = pixelOf(grabbed, x, y);
            // A difference of 2 per channel is allowed for rounding in the two renderers. Alpha is
            // not compared.
            const bool close = std::abs(want.red - got.red) <= 2 && std::abs(want.green - got.green) <= 2 &&
                               std::abs(want.blue - got.blue) <= 2;
            // A pixel that is close never reaches the counter. The first five that differ are
            // reported and the rest stay silent, so that a shifted picture doesn't flood the log.
            if (!close && ++differing <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": want " << int(want.red) << "/" << int(want.green)
                              << "/" << int(want.blue) << " got " << int(got.red) << "/" << int(got.green) << "/"
                              << int(got.blue);
        }
    }
    expected->release();

    // The landmarks, by hand: y = 0 of the view is the bottom row; the sprite's lower-left
    // corner at (10, 12) puts its top row at row 30 - 12 - 4 = 14; its holes show the ground.
    EXPECT_EQ(pixelOf(grabbed, 20, kHeight - 1), (NSPixelRGBA{255, 0, 0, 255}));
    // Row 3 from the top is y = 26 in the view, well inside the blue line that runs up to 29.
    EXPECT_EQ(pixelOf(grabbed, 5, 3), (NSPixelRGBA{0, 0, 255, 255}));
    // The grid's level part is at y = 20, which is row 30 - 1 - 20 = 9, and x = 15 lies between
    // its ends at 8 and 30.
    EXPECT_EQ(pixelOf(grabbed, 15, kHeight - 1 - 20), (NSPixelRGBA{96, 96, 96, 255}));
    // Column 11 is the sprite's pixel (1, 0), a hole because 1 + 0 is odd; column 12 is (2, 0),
    // which is solid.
    EXPECT_EQ(pixelOf(grabbed, 11, 14), (NSPixelRGBA{230, 230, 230, 255}));
    EXPECT_EQ(pixelOf(grabbed, 12, 14), (NSPixelRGBA{0, 160, 0, 255}));
    // Alpha 128 is about one half: red becomes 230 * 127 / 255, about 115, and green about 80 +
    // 115 = 195.
    const NSPixelRGBA half = pixelOf(grabbed, 10, 14);
    EXPECT_NEAR(half.red, (230 + 0) / 2, 2);
    EXPECT_NEAR(half.green, (230 + 160) / 2, 2);

    // The picture is written only when the variable names a directory, enlarged eight times to 320
    // x 240.
    if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
        grabbed.scaled(kWidth * 8, kHeight * 8).save(QDir(dir).filePath("canvas-pattern.png"));
}

TEST_F(CanvasTest, OnlyTheExposedRectangleIsAskedForInTheViewsCoordinates)
{
    QtCanvas canvas(view);
    canvas.resize(kWidth, kHeight);
    // Forgets anything painted while the canvas was set up, so the count below is that of the grab
    // alone.
    dirtyRects.clear();
    canvas.grab(QRect(2, 3, 10, 5));
    ASSERT_EQ(dirtyRects.size(), 1u);
    // Qt gives the rectangle's top edge and the view wants its bottom edge: 3 down and 5 high in
    // 30 rows gives y = 30 - 3 - 5 = 22.
    EXPECT_EQ(dirtyRects[0], NSMakeRect(2, kHeight - 3 - 5, 10, 5));
}

// Two small parts marked at opposite corners are painted as two, each as it was marked, not as
// the rectangle round both; the paint clears the mark.
TEST_F(CanvasTest, PartsMarkedFarApartArePaintedEachOnItsOwn)
{
    QtCanvas canvas(view);
    canvas.resize(kWidth, kHeight);
    // A hidden widget gets no paint events, so the canvas has to be on the screen for this test.
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    QCoreApplication::processEvents();
    // Drops the full paint that came with showing the canvas.
    dirtyRects.clear();
    const NSRect low = NSMakeRect(1, 1, 4, 4);
    // Comes to (34, 25, 5, 4). A single rectangle round both parts would be 38 x 28, nearly the
    // whole view.
    const NSRect high = NSMakeRect(kWidth - 6, kHeight - 5, 5, 4);
    view->setNeedsDisplayInRect(low);
    view->setNeedsDisplayInRect(high);
    // Marking works on the view alone. The sync takes the marks to the canvas, and the painting
    // happens when events are processed.
    canvas.sync();
    QCoreApplication::processEvents();
    ASSERT_EQ(dirtyRects.size(), 2u);
    // The two parts may be painted in either order, so each is searched for.
    EXPECT_NE(std::find(dirtyRects.begin(), dirtyRects.end(), low), dirtyRects.end());
    EXPECT_NE(std::find(dirtyRects.begin(), dirtyRects.end(), high), dirtyRects.end());
    EXPECT_FALSE(view->needsDisplay());
}

// An opaque view's canvas draws nothing under the view's picture; where the view drew nothing
// (no map yet) the exposed part is filled, so no stale pixels show. A frame in the word layout is
// shown as it is.
TEST_F(CanvasTest, AnOpaqueViewsFrameIsShownAsItIsAndNothingIsLeftUnpainted)
{
    struct OpaqueView : NSView
    {
        using NSView::NSView;
        bool isOpaque() const override { return true; }
    };
    NSView* opaque = new OpaqueView(NSMakeRect(0, 0, kWidth, kHeight));
    // Three samples without alpha in 32-bit little-endian words, alpha first: the layout of
    // QImage's RGB32.
    NSBitmapImageRep* frame = NSBitmapImageRep::create(kWidth, kHeight, 8, 3, false, false, NSDeviceRGBColorSpace,
                                                       NSBitmapFormatThirtyTwoBitLittleEndian | NSBitmapFormatAlphaFirst,
                                                       0, 32);
    auto* words = reinterpret_cast<uint32_t*>(frame->bitmapData());
    // Red holds the column and green the row, so a pixel tells where it came from: (7, 29) is
    // 0xFF071D40. Both sizes are below 256, so neither value spills into the next channel.
    for (int i = 0; i < kWidth * kHeight; ++i)
        words[i] = 0xFF000000u | uint32_t(i % kWidth) << 16 | uint32_t(i / kWidth) << 8 | 0x40u;
    bool bDraw = true;
    opaque->setDrawHandler([&](NSView*, NSRect) {
        if (bDraw)
            NSGraphicsContext::currentContext()->compositeImage(frame, NSMakeRect(0, 0, kWidth, kHeight),
                                                                NSMakePoint(0, 0));
    });
    {
        // The inner block ends the canvas before the view it paints is released.
        QtCanvas canvas(opaque);
        // This attribute tells Qt not to clear the background before a paint, which leaves every
        // exposed pixel to the canvas.
        EXPECT_TRUE(canvas.testAttribute(Qt::WA_OpaquePaintEvent));
        canvas.resize(kWidth, kHeight);
        EXPECT_EQ(qtImageOverRep(*frame).format(), QImage::Format_RGB32);
        QImage grabbed = canvas.grab().toImage().convertToFormat(QImage::Format_RGBA8888);
        // Three points on the edges and one inside. The expected green is y itself, so the frame's
        // first row has to appear at the top.
        for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {7, kHeight - 1}, {13, 11}})
            EXPECT_EQ(pixelOf(grabbed, x, y), (NSPixelRGBA{uint8_t(x), uint8_t(y), 0x40, 255})) << x << "," << y;
        bDraw = false;
        grabbed = canvas.grab().toImage().convertToFormat(QImage::Format_RGBA8888);
        // What the view leaves unpainted takes the palette's window colour, not the previous
        // frame, which had (13, 11, 64) at this point.
        const QColor window = canvas.palette().window().color();
        EXPECT_EQ(pixelOf(grabbed, 13, 11),
                  (NSPixelRGBA{uint8_t(window.red()), uint8_t(window.green()), uint8_t(window.blue()), 255}));
    }
    QtCanvas plain(view);
    EXPECT_FALSE(plain.testAttribute(Qt::WA_OpaquePaintEvent));
    frame->release();
    opaque->release();
}

TEST_F(CanvasTest, TextIsDrawnAboveItsLowerLeftCorner)
{
    // Takes the place of the pattern, so the only dark pixels are those of the text.
    view->setDrawHandler([](NSView*, NSRect) {
        NSGraphicsContext* c = NSGraphicsContext::currentContext();
        c->drawText("HH", NSMakePoint(4, 6));
    });
    QtCanvas canvas(view);
    canvas.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    canvas.render(&image);
    int inked = 0, below = 0;
    // Pixels darker than half count as ink, which leaves out faint smoothing. A baseline at y = 6
    // puts rows 24 to 29 below the text.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                (y >= kHeight - 6 ? below : inked)++;
    // The bound is low because the amount of ink depends on the font in use.
    EXPECT_GT(inked, 10);
    EXPECT_EQ(below, 0);  // nothing under the corner's line (capitals have no descent)
}

// A view that records the events the front passes on, and pops a context menu on a right click.
class EventView : public NSView
{
public:
    EventView() : NSView(NSMakeRect(0, 0, kWidth, kHeight)) {}
    std::vector<std::pair<std::string, NSPoint>> events;
    std::vector<unsigned> keys;
    NSMenu* menu = nullptr;
    NSMenuItem* chosen = nullptr;
    void mouseDown(const NSEvent& e) override { events.push_back({"down", e.locationInWindow}); }
    void mouseUp(const NSEvent& e) override { events.push_back({"up", e.locationInWindow}); }
    void keyDown(const NSEvent& e) override { keys.push_back(e.character); }
    // The event's point is in window coordinates and the menu wants the view's own, hence the
    // conversion from a null view. The call returns once the menu has closed, with the item
    // picked.
    void rightMouseDown(const NSEvent& e) override
    {
        events.push_back({"right", e.locationInWindow});
        if (menu)
            chosen = NSMenuPopUpContextMenu(menu, convertPointFromView(e.locationInWindow, nullptr), this);
    }
    bool acceptsFirstResponder() const override { return true; }
};

TEST_F(CanvasTest, MouseKeysAndContextMenuReachTheViewWithYFlipped)
{
    controller = new SampleController;
    auto* events = new EventView;
    events->menu = new NSMenu("Context");
    for (int tag : {5, 6})
    {
        NSMenuItem* item = events->menu->addItemWithTitle("Item " + std::to_string(tag), "onMenu:");
        item->setTag(tag);
        item->setTarget(controller);
    }
    {
        QtCanvas canvas(events);
        canvas.resize(kWidth, kHeight);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(5, 10));
        ASSERT_EQ(events->events.size(), 2u);
        EXPECT_EQ(events->events[0].first, "down");
        // A point flips as height minus y, 30 - 10 = 20, without the further 1 that a pixel row
        // takes.
        EXPECT_EQ(events->events[0].second, NSMakePoint(5, kHeight - 10));
        QTest::keyClick(&canvas, Qt::Key_Left);
        QTest::keyClick(&canvas, 'a');
        // Arrow keys arrive as Cocoa's function key codes and letters as their characters.
        EXPECT_EQ(events->keys, (std::vector<unsigned>{NSLeftArrowFunctionKey, 'a'}));

        std::vector<QString> titles;
        // Queued before the menu event is sent, because that call doesn't return while the menu is
        // open. The timer then fires inside the menu's own event loop and works the menu from
        // there.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            for (QAction* a : popup->actions())
                titles.push_back(QString(a->text()).remove('&'));  // without the keyboard letters
            QTest::keyClick(popup, Qt::Key_Down);
            // The first Down highlights "Item 5" and this one "Item 6", whose tag 6 is expected
            // below.
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(7, 12), canvas.mapToGlobal(QPoint(7, 12)));
        QCoreApplication::sendEvent(&canvas, &menuEvent);
        // The latest entry is the one to read, as the earlier click left "down" and "up" before
        // it. Its y is 30 - 12 = 18.
        EXPECT_EQ(events->events.back().second, NSMakePoint(7, kHeight - 12));
        EXPECT_EQ(titles, (std::vector<QString>{"Item 5", "Item 6"}));
        ASSERT_NE(events->chosen, nullptr);
        EXPECT_EQ(events->chosen->tag(), 6);
        EXPECT_EQ(controller->actions, std::vector<std::string>{"onMenu:"});
    }
    events->menu->release();
    events->release();
}

// Validates the menu items through its controller: tag 2 is off.
class MenuTarget : public SampleController, public NSMenuValidation
{
public:
    std::vector<NSInteger> chosen;
    int validations = 0;
    bool validateMenuItem(NSMenuItem* item) override
    {
        ++validations;
        return item->tag() != 2;
    }
    // Notes the tag of the item that sent the action, then passes it on so that the base
    // controller handles it as usual.
    bool performSelector(const SEL& s, NSObject* sender) override
    {
        if (s == "onMenu:")
            chosen.push_back(nsCast<NSMenuItem>(sender)->tag());
        return SampleController::performSelector(s, sender);
    }
};

TEST_F(CanvasTest, MenuBarValidatesBeforeAMenuOpensAndSendsTheItemsTag)
{
    auto* target = new MenuTarget;
    controller = target;
    auto* main = new NSMenu("Main");
    auto* map = new NSMenu("Map");
    for (int tag : {1, 2, 3})
    {
        NSMenuItem* item = map->addItemWithTitle("Command " + std::to_string(tag), "onMenu:", tag == 1 ? "g" : "");
        item->setTag(tag);
        item->setTarget(target);
    }
    // Index 2 is the item with tag 3, the one expected to be checked in the Qt menu.
    map->itemAtIndex(2)->setState(NSOnState);
    NSMenuItem* top = main->addItemWithTitle("Map");
    top->setSubmenu(map);
    // The item holds the submenu from here on, so the test gives up its own reference; the main
    // menu is handed to the application in the same way.
    map->release();
    NSApp()->setMainMenu(main);
    main->release();

    QtWindow* window = showSample();
    QCoreApplication::processEvents();  // a window that stays up without a modal run gets the bar
    ASSERT_NE(window->menuBarWidget(), nullptr);
    QMenu* menu = window->menuBarWidget()->actions().at(0)->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(window->menuBarWidget()->actions().at(0)->text(), "&Map");
    // Building the bar may already have validated the items. Starting from zero shows that the
    // opening itself validates.
    target->validations = 0;
    menu->popup(QPoint(0, 0));
    EXPECT_GT(target->validations, 0);
    QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[2]->isChecked());
    EXPECT_EQ(actions[0]->data().toLongLong(), 1);
    // Cocoa's Command key stands for Ctrl in Qt, so the key "g" becomes Ctrl+G.
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The first Down lands on the first item, so Return picks tag 1.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(target->chosen, std::vector<NSInteger>{1});
    // The main menu belongs to the application, not to the fixture, and would otherwise reach the
    // windows of later tests.
    NSApp()->setMainMenu(nullptr);
}
// Lets tag 2 through only once the program allows it.
class LaterTarget : public MenuTarget
{
public:
    bool allowed = false;
    // Hides the fixed rule of the base class, so the answer can change between two key presses
    // without the menu being touched.
    bool validateMenuItem(NSMenuItem* item) override
    {
        ++validations;
        return allowed || item->tag() != 2;
    }
};

TEST_F(CanvasTest, AShortcutFollowsTheItemsStateAtTheKeyPressNotAtTheLastOpening)
{
    auto* target = new LaterTarget;
    controller = target;
    auto* main = new NSMenu("Main");
    auto* map = new NSMenu("Map");
    for (int tag : {1, 2})
    {
        NSMenuItem* item = map->addItemWithTitle("Command " + std::to_string(tag), "onMenu:", tag == 1 ? "g" : "s");
        item->setTag(tag);
        item->setTarget(target);
    }
    main->addItemWithTitle("Map")->setSubmenu(map);
    map->release();
    NSApp()->setMainMenu(main);
    main->release();

    QtWindow* window = showSample();
    QCoreApplication::processEvents();
    ASSERT_NE(window->menuBarWidget(), nullptr);
    QCoreApplication::processEvents();  // the bar shows
    ASSERT_TRUE(window->menuBarWidget()->isVisible());
    QApplication::setActiveWindow(window);
    QMenu* menu = window->menuBarWidget()->actions().at(0)->menu();
    menu->popup(QPoint(0, 0));  // opened while tag 2 is off
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    // An open popup takes the keyboard, so it has to close before the shortcuts are sent to the
    // window.
    menu->hide();
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+G came through and Ctrl+S didn't, since tag 2 is still refused.
    EXPECT_EQ(target->chosen, std::vector<NSInteger>{1});
    target->allowed = true;
    // The menu has not been opened again, so its item was last seen as off. The key works only if
    // the item is validated at the press.
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(target->chosen, (std::vector<NSInteger>{1, 2}));
    target->allowed = false;
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    // The same the other way round: the list stays at 1 and 2, so a press that was accepted before
    // doesn't leave the shortcut on.
    EXPECT_EQ(target->chosen, (std::vector<NSInteger>{1, 2}));
    NSApp()->setMainMenu(nullptr);
}
}  // namespace
