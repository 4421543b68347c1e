// The document window through the real front, on the sample data: it opens with its menu bar,
// toolbar, status bar and map; a menu command opens its dialog; a click on the map with the
// terrain brush changes the tile under it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <memory>
#include <vector>

#include "editor/app/app_controller.h"
#include "editor/app/document_window.h"
#include "editor/app/editor_windows.h"
#include "editor/app/main_frame.h"
#include "editor/app/orv3edit_app.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/bridge/resource.h"
#include "framework/core/shims.h"
#include "gamedata/tile.h"
#include "platform/cocoa/nsdocumentcontroller.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nstextfield.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/window/rules_windows.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/byte_builder.h"

namespace
{
namespace fs = std::filesystem;

void saveShot(QWidget* widget, const char* name)
{
    if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
        widget->grab().save(QDir(dir).filePath(name));
}

class DocumentWindowTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        m_oldCwd = fs::current_path();
        std::string templ = (fs::temp_directory_path() / "orv3window-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        m_program = templ;
        // An installation: the sample art and default rules beside the program.
        const fs::path data = ORV3_SAMPLEDATA_DIR;
        fs::create_directory_symlink(data / "Art", m_program / "Art");
        fs::copy_file(data / "orv3mod.qsx", m_program / "orv3mod.qsx");
        COrv3EditApp::SetProgramFolderForTesting(m_program.c_str());
        m_app = std::make_unique<COrv3EditApp>();
        RegisterEditorWindows();
        RegisterRulesWindows();
        InstallRulesControllers();
        InstallRulesSheet();
        AppController* controller = AppController::shared();
        NSApp()->setDelegate(controller);
        NSApp()->setMainMenu(controller->mainMenu());
        controller->applicationWillFinishLaunching();
        controller->openInitialDocument(std::string());
        m_shell = DocumentWindow::Current();
        ASSERT_NE(m_shell, nullptr);
        ASSERT_NE(m_shell->documentWindow(), nullptr);
        m_window = QtFront::existingWindow(m_shell->documentWindow());
        ASSERT_NE(m_window, nullptr);
        // The menu bar comes once the loop runs.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (NSDocument* doc = DocumentWindow::Current())
        {
            if (COrv3EditDoc* pDoc = m_shell->ScenarioDocument())
                pDoc->SetModifiedFlag(FALSE);
            doc->close();
        }
        NSApp()->endOfEvent();
        NSApp()->setMainMenu(nullptr);
        NSApp()->setDelegate(nullptr);
        m_app.reset();
        MFC_ResetControllers();
        SetRulesPartFactory({});
        COrv3EditApp::SetProgramFolderForTesting(CString());
        fs::current_path(m_oldCwd);
        std::error_code ec;
        fs::remove_all(m_program, ec);
        QtFrontTest::TearDown();
    }
    COrv3EditDoc& doc() { return *m_shell->ScenarioDocument(); }
    COrv3EditView& view() { return *doc().GetView(); }
    QAction* menuAction(const QString& menu, const QString& item)
    {
        QMenuBar* bar = m_window->menuBarWidget();
        if (!bar)
            return nullptr;
        for (QAction* top : bar->actions())
        {
            // The titles carry their keyboard letters.
            if (QString(top->text()).remove('&') != menu || !top->menu())
                continue;
            emit top->menu()->aboutToShow();
            for (QAction* a : top->menu()->actions())
            {
                if (QString(a->text()).remove('&') == item)
                    return a;
            }
        }
        return nullptr;
    }

    fs::path m_oldCwd;
    fs::path m_program;
    std::unique_ptr<COrv3EditApp> m_app;
    DocumentWindow* m_shell = nullptr;
    QtWindow* m_window = nullptr;
};

TEST_F(DocumentWindowTest, TheEndOfTheRunClosesTheDocumentWithItsUndoFolderAndDeletesTheFrames)
{
    const fs::path undo = fs::path(std::string(AfxSlashPath(doc().GetTempFolder()))).parent_path();
    ASSERT_TRUE(fs::is_directory(undo));
    ASSERT_GT(CMainFrame::Count(), 0);
    AppController::shared()->quit();
    EXPECT_TRUE(NSApp()->terminateRequested());
    // What the program does once its loop has ended, before its statics go.
    AppController::shared()->applicationWillTerminate();
    EXPECT_TRUE(NSDocumentController::sharedDocumentController()->documents().empty());
    EXPECT_EQ(CMainFrame::Count(), 0);
    EXPECT_FALSE(fs::exists(undo));
}

TEST_F(DocumentWindowTest, OpensWithMenusToolbarStatusBarAndTheMap)
{
    EXPECT_EQ(fs::current_path(), m_program);
    EXPECT_TRUE(m_window->isVisible());
    ASSERT_NE(m_window->menuBarWidget(), nullptr);
    QStringList menus;
    for (QAction* a : m_window->menuBarWidget()->actions())
        menus << QString(a->text()).remove(QLatin1Char('&'));
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "View", "Map", "Rules", "Scenario", "Help"}));
    QAction* save = menuAction("File", "Save");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(save->statusTip(), "Save the scenario");
    QAction* grid = menuAction("View", "Toggle Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->toolTip(), "Show or hide the map grid");
    ASSERT_NE(m_window->toolBarWidget(), nullptr);
    QStringList tools;
    for (QAction* a : m_window->toolBarWidget()->actions())
    {
        if (!a->isSeparator() && !a->text().isEmpty())
            tools << a->text();
    }
    EXPECT_EQ(tools, (QStringList{"Toggle Grid", "Terrain", "Resources", "Overlays", "1x1", "3x3", "5x5", "7x7",
                                  "Generate Map", "Scenario Props", "Player Props"}));
    // The sample rules: the rules item is on with custom rules only; the players are not customised.
    auto* playerProps = m_window->toolBarWidget()->widgetForAction(m_window->toolBarWidget()->actions().at(15));
    ASSERT_NE(playerProps, nullptr);
    EXPECT_EQ(m_shell->statusField(1)->stringValue().rfind("Seed:", 0), 0u);
    EXPECT_EQ(m_shell->statusField(3)->stringValue().rfind("Brush: ", 0), 0u);
    auto* coords = qobject_cast<QLabel*>(m_window->widgetNamed("orv3edit_coords"));
    ASSERT_NE(coords, nullptr);
    EXPECT_EQ(coords->text(), QString()) << "no coordinates before the pointer has been over the map";
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    EXPECT_GT(map->width(), 1000);
    EXPECT_LE(m_window->frameGeometry().height(), 768);
    QCoreApplication::processEvents();
    saveShot(m_window, "document-window.png");
}

TEST_F(DocumentWindowTest, ANameOutsideAsciiShowsInTheTitleAndTheSaveQuestion)
{
    const char* utf8 = "Zo\xc3\xab \xc3\x84rger \xc3\xa9.qsx";
    const std::string path = (m_program / utf8).string();
    ASSERT_TRUE(doc().OnSaveDocument(path.c_str()));
    doc().SetPathName(path.c_str(), FALSE);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_window->windowTitle().contains(QString::fromUtf8(utf8))) << m_window->windowTitle().toStdString();

    doc().SetModifiedFlag(TRUE);
    QString question;
    QTimer::singleShot(0, [&question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        QTest::mouseClick(box->findChild<QPushButton*>("alert_Cancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(doc().PromptToSave());
    EXPECT_EQ(question.toStdString(), std::string("Save changes to ") + utf8 + "?");
    doc().SetModifiedFlag(FALSE);
}

TEST_F(DocumentWindowTest, AFailedOpenLeavesTheOpenScenarioInTheWindow)
{
    const std::string mine = (m_program / "mine.qsx").string();
    ASSERT_TRUE(doc().OnSaveDocument(mine.c_str()));
    doc().SetPathName(mine.c_str(), FALSE);
    ASSERT_TRUE(doc().PrepareUndo(CString("Players"), true));
    doc().ToggleCustomPlayerData();
    COrv3EditDoc* pBefore = &doc();
    const std::string bad = (m_program / "bad.qsx").string();
    ASSERT_TRUE(ByteBuilder().raw(std::string("nope")).write(bad));
    {
        ScriptedAlerts alerts;
        alerts.press("No");  // the open scenario's changes are kept, not saved
        alerts.press("OK");  // the refusal of the file
        EXPECT_EQ(m_app->OpenDocumentFile(bad.c_str()), nullptr);
        ASSERT_EQ(alerts.count(), 2u);
        EXPECT_EQ(alerts[1].message, "ERROR: Not a valid Orv3 Scenario File.");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shell->ScenarioDocument(), pBefore);
    EXPECT_EQ(std::string(doc().GetPathName()), mine);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_TRUE(doc().CustomPlayerData());
    EXPECT_EQ(doc().GetUndoCount(), 1);
    EXPECT_TRUE(m_window->windowTitle().contains("mine.qsx")) << m_window->windowTitle().toStdString();
}

// The toolbar's rules button is a way into the rules window of its own, beside the menu: a
// change made there shows in the title as soon as the window is closed, as one made by menu does.
TEST_F(DocumentWindowTest, AChangeInTheRulesWindowFromTheToolbarShowsInTheTitle)
{
    ASSERT_TRUE(doc().UseDefaultRules(FALSE));
    doc().SetModifiedFlag(FALSE);
    m_shell->updateTitle();
    ASSERT_EQ(m_window->windowTitle().toStdString(), "Untitled - Orv3 Editor");
    bool typed = false;
    QTimer::singleShot(0, [&] {
        NSWindow* modal = NSApp()->modalWindow();
        ASSERT_NE(modal, nullptr);
        QtWindow* qt = QtFront::existingWindow(modal);
        ASSERT_NE(qt, nullptr);
        auto* luxuries = qobject_cast<QLineEdit*>(qt->widgetNamed("citzLuxuries"));
        ASSERT_NE(luxuries, nullptr);
        luxuries->selectAll();
        QTest::keyClicks(luxuries, "7");
        typed = true;
        QTest::mouseClick(qobject_cast<QPushButton*>(qt->widgetNamed("rules_OK")), Qt::LeftButton);
    });
    ASSERT_TRUE(m_shell->performSelector(SEL("editRules:"), nullptr));
    ASSERT_TRUE(typed);
    QCoreApplication::processEvents();
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(m_window->windowTitle().toStdString(), "Untitled * - Orv3 Editor");
}

TEST_F(DocumentWindowTest, HelpAboutOpensTheAboutBox)
{
    QAction* about = menuAction("Help", "About Orv3 Editor");
    ASSERT_NE(about, nullptr);
    QString app, file;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        NSWindow* modal = NSApp()->modalWindow();
        ASSERT_NE(modal, nullptr);
        QtWindow* qt = QtFront::existingWindow(modal);
        ASSERT_NE(qt, nullptr);
        ran = true;
        app = qobject_cast<QLabel*>(qt->widgetNamed("about_appVersion"))->text();
        file = qobject_cast<QLabel*>(qt->widgetNamed("about_docVersion"))->text();
        QTest::qWait(50);
        saveShot(qt, "about.png");
        QTest::mouseClick(qobject_cast<QPushButton*>(qt->widgetNamed("about_ok")), Qt::LeftButton);
    });
    about->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(app, "Orv3Edit Version 1.32");
    EXPECT_EQ(file, "QSX File Version 3.08");
}

TEST_F(DocumentWindowTest, AClickWithTheTerrainBrushChangesTheTile)
{
    CWorld& world = doc().GetWorld();
    ASSERT_GT(world.getWidth(), 10);
    view().SelectBrush(COrv3EditView::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    const int x = 6, y = 4;
    ASSERT_NE(world.getTilePtr(x, y)->getTerrain(), TERRAIN_DESERT);
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    const QPoint centre(x * 64 - view().GetXOffset() + 64, y * 32 + 32);
    QTest::mouseClick(map, Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(world.getTilePtr(x, y)->getTerrain(), TERRAIN_DESERT);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
    EXPECT_TRUE(doc().CanUndo());
    // The status bar followed the click.
    EXPECT_EQ(m_shell->statusField(0)->stringValue(), "X:6,Y:4");
    saveShot(m_window, "document-window-painted.png");
}

// A repaint puts the map straight onto the window's own image, where a grab (which draws into
// a picture of its own) shows the same: every pixel of the visible map, the labels with it.
TEST_F(DocumentWindowTest, TheMapOnTheWindowsImageIsTheMapAGrabShows)
{
    doc().GetWorld().getTilePtr(4, 4)->setBits(TILE_START_LOC, -1, -1);
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    QWidget* viewport = map->parentWidget();
    ASSERT_NE(viewport, nullptr);
    map->repaint();
    QScreen* screen = m_window->windowHandle() ? m_window->windowHandle()->screen() : nullptr;
    ASSERT_NE(screen, nullptr);
    const QPoint at = viewport->mapTo(m_window->window(), QPoint(0, 0));
    const QImage onWindow = screen->grabWindow(m_window->window()->winId(), at.x(), at.y(), viewport->width(),
                                               viewport->height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onWindow.size(), grabbed.size());
    ASSERT_GT(onWindow.width(), 600);
    int differing = 0, dark = 0;
    for (int y = 0; y < onWindow.height(); ++y)
        for (int x = 0; x < onWindow.width(); ++x)
        {
            differing += onWindow.pixel(x, y) != grabbed.pixel(x, y);
            dark += qGray(onWindow.pixel(x, y)) < 8;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_LT(dark, onWindow.width() * onWindow.height() / 4);  // the map, not an empty image
}

// The start label and the grid coordinates stand on boxes of their background colours (green,
// white) a little larger than their text, centred in the label's rectangle; the text is on top.
TEST_F(DocumentWindowTest, TheStartLabelAndTheGridCoordinatesStandOnTheirBoxes)
{
    CWorld& world = doc().GetWorld();
    const int x = 4, y = 4;  // a tile
    ASSERT_GT(world.getWidth(), x + 2);
    world.getTilePtr(x, y)->setBits(TILE_START_LOC, -1, -1);
    view().OnViewGridCoordinates();  // the grid comes on with its coordinates
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    const int px = x * 64 - view().GetXOffset(), py = y * 32;
    map->repaint();
    const QImage shot = map->grab(QRect(0, 0, px + 256, py + 128)).toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
        shot.save(QDir(dir).filePath("map-labels.png"));
    const QFontMetricsF metrics(map->font());
    const double lineH = metrics.ascent() + metrics.descent();
    struct Label
    {
        QString text;
        QRect rect;  // the label's rectangle in the view
        bool vcentre;
        QRgb box;
    };
    const Label labels[] = {
        {"Player Start", QRect(px, py + 64 - 14, 128, 14), false, qRgb(11, 135, 29)},
        {QString("%1,%2").arg(x + 1).arg(y - 1), QRect(px + 64, py - 32, 128, 64), true, qRgb(255, 255, 255)},
    };
    for (const Label& l : labels)
    {
        const double w = metrics.horizontalAdvance(l.text);
        const double left = std::round(l.rect.x() + (l.rect.width() - w) / 2);
        const double top = std::round(l.vcentre ? l.rect.y() + (l.rect.height() - lineH) / 2 : l.rect.y());
        const QRect box = QRectF(left - 2, top - 1, w + 4, lineH + 2).toAlignedRect();
        EXPECT_LE(std::abs(box.center().x() - l.rect.center().x()), 1) << l.text.toStdString();
        // The box's edge all in its colour, the text inside it dark.
        int edge = 0, boxColoured = 0, ink = 0;
        for (int by = box.top(); by <= box.bottom(); ++by)
            for (int bx = box.left(); bx <= box.right(); ++bx)
            {
                const QRgb p = shot.pixel(bx, by);
                if (by == box.top() || by == box.bottom() || bx == box.left() || bx == box.right())
                {
                    ++edge;
                    boxColoured += p == l.box;
                }
                else if (qGray(p) < qGray(l.box) / 2)
                    ++ink;
            }
        EXPECT_EQ(boxColoured, edge) << l.text.toStdString();
        EXPECT_GT(ink, 10) << l.text.toStdString();
        // Beside the box the map shows: the box is no wider than its text and margins.
        int outside = 0;
        for (int by = box.top(); by <= box.bottom(); ++by)
            outside += (shot.pixel(box.left() - 1, by) != l.box) + (shot.pixel(box.right() + 1, by) != l.box);
        EXPECT_GT(outside, box.height()) << l.text.toStdString();
    }
}
}  // namespace

namespace
{
// Each map dialog from its menu item, on the sample rules: it opens laid out on the smallest
// screen, and Cancel leaves the map as it was.
TEST_F(DocumentWindowTest, TheMapCommandsOpenTheirDialogs)
{
    struct Row
    {
        const char* menu;
        const char* item;
        const char* window;
        const char* shot;
    };
    const Row rows[] = {
        {"Map", "Generate Map", "WorldSetup", "world-setup.png"},
        {"Map", "Clear map", "ClearMap", "clear-map.png"},
        {"Map", "Select Terrain", "SelectItem", "select-terrain.png"},
        {"View", "Options", "AdvancedOptions", "options.png"},
    };
    const int width = doc().GetWorld().getWidth();
    for (const Row& r : rows)
    {
        QAction* action = menuAction(r.menu, r.item);
        ASSERT_NE(action, nullptr) << r.item;
        EXPECT_TRUE(action->isEnabled()) << r.item;
        std::string opened;
        QTimer::singleShot(0, [&] {
            NSWindow* modal = NSApp()->modalWindow();
            ASSERT_NE(modal, nullptr);
            opened = modal->identifier();
            QtWindow* qt = QtFront::existingWindow(modal);
            ASSERT_NE(qt, nullptr);
            EXPECT_LE(qt->frameGeometry().height(), 768);
            EXPECT_LE(qt->frameGeometry().width(), 1366);
            QTest::qWait(50);
            saveShot(qt, r.shot);
            modal->userPressEscape();
        });
        action->trigger();
        EXPECT_EQ(opened, r.window) << r.item;
    }
    EXPECT_EQ(doc().GetWorld().getWidth(), width);
    EXPECT_FALSE(doc().CanUndo());
}
}  // namespace

namespace
{
// The map opens at its upper-left corner; End goes to the lower-right one and Home back, and the
// arrows stop at the edges.
TEST_F(DocumentWindowTest, KeysScrollTheMapWithinItsEdges)
{
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    QScrollArea* area = nullptr;
    for (QWidget* w = map->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(area, nullptr);
    QTest::qWait(50);
    QScrollBar* v = area->verticalScrollBar();
    QScrollBar* h = area->horizontalScrollBar();
    ASSERT_GT(v->maximum(), 0);
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(h->value(), 0);
    map->setFocus();
    QTest::keyClick(map, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_EQ(h->value(), h->maximum());
    QTest::keyClick(map, Qt::Key_Down);
    QTest::keyClick(map, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_EQ(h->value(), h->maximum());
    QTest::keyClick(map, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->value(), 0) << "clip " << m_shell->scrollView()->enclosingScrollView()->contentView()->frame().size.height
                             << " viewport " << area->viewport()->height() << " doc " << map->height() << " model doc "
                             << m_shell->scrollView()->frame().size.height << " max " << v->maximum();
    EXPECT_EQ(h->value(), 0);
    QTest::keyClick(map, Qt::Key_Up);
    QTest::keyClick(map, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->value(), 64) << "clip " << m_shell->scrollView()->enclosingScrollView()->contentView()->frame().size.height
                              << " viewport " << area->viewport()->height();
    EXPECT_EQ(h->value(), 0);
}
}  // namespace

namespace
{
// What the scroll bars say, what the scroll area shows and the model's clip origin agree: the
// canvas sits at minus the bars' values, and the clip's origin (counted from the bottom) is the
// same position. On a real screen the viewport gets its size only after the first paint, when the
// window manager has mapped the window; the test gives it a new size after that paint.
TEST_F(DocumentWindowTest, ScrollBarsShownPartAndModelAgreeAfterTheViewportChangesSize)
{
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    QScrollArea* area = nullptr;
    for (QWidget* w = map->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(area, nullptr);
    NSClipView* clip = m_shell->scrollView()->enclosingScrollView()->contentView();
    const double docHeight = m_shell->scrollView()->frame().size.height;
    QScrollBar* v = area->verticalScrollBar();
    QScrollBar* h = area->horizontalScrollBar();
    auto agree = [&](const char* step) {
        SCOPED_TRACE(step);
        QCoreApplication::processEvents();
        EXPECT_EQ(map->y(), -v->value());
        EXPECT_EQ(map->x(), -h->value());
        const NSRect b = clip->bounds();
        EXPECT_EQ(int(b.origin.x), h->value());
        EXPECT_EQ(int(docHeight - b.origin.y - b.size.height), v->value());
        EXPECT_EQ(int(b.size.height), area->viewport()->height());
    };
    QTest::qWait(50);
    agree("first paint");
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(h->value(), 0);
    for (const QSize size : {QSize(700, 450), QSize(1000, 700), QSize(600, 400)})
    {
        m_window->resize(size);
        QTest::qWait(50);
        agree("resized");
        EXPECT_EQ(v->value(), 0) << size.width() << "x" << size.height();
        EXPECT_EQ(h->value(), 0);
    }
    ASSERT_GT(v->maximum(), 0);
    map->setFocus();
    QTest::keyClick(map, Qt::Key_End);
    agree("End");
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_EQ(h->value(), h->maximum());
    QTest::keyClick(map, Qt::Key_PageUp);
    agree("Page Up");
    EXPECT_EQ(v->value(), v->maximum() - area->viewport()->height());
    QTest::keyClick(map, Qt::Key_Home);
    QTest::keyClick(map, Qt::Key_PageDown);
    agree("Page Down");
    EXPECT_EQ(v->value(), area->viewport()->height());
    QTest::keyClick(map, Qt::Key_Up);
    agree("Up");
    EXPECT_EQ(v->value(), area->viewport()->height() - 64);
    // The person drags the bar: the model follows, and a smaller viewport keeps the top edge.
    v->setValue(200);
    agree("dragged");
    m_window->resize(QSize(650, 420));
    QTest::qWait(50);
    agree("smaller after dragging");
    EXPECT_EQ(v->value(), 200);
}
}  // namespace

namespace
{
// Save As starts in the scenario's folder with its name, Open in the same folder.
// ORV3_QT_SCREENSHOTS=<folder> writes save-as-panel.png and open-panel.png.
TEST_F(DocumentWindowTest, FileDialogsStartBesideTheScenario)
{
    const fs::path folder = m_program / "scenarios";
    fs::create_directory(folder);
    const fs::path saved = folder / "Islands.qsx";
    ASSERT_TRUE(doc().DoSave(saved.c_str()));
    struct Seen
    {
        QString directory, name;
        bool seen = false;
    };
    auto look = [](Seen& seen, const char* shot) {
        QTimer::singleShot(0, [&seen, shot] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen.seen = true;
            seen.directory = dialog->directory().absolutePath();
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                seen.name = edit->text();
            saveShot(dialog, shot);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    };
    Seen saveAs;
    look(saveAs, "save-as-panel.png");
    QAction* saveAsItem = menuAction("File", "Save As...");
    ASSERT_NE(saveAsItem, nullptr);
    saveAsItem->trigger();
    EXPECT_TRUE(saveAs.seen);
    EXPECT_EQ(saveAs.directory, QString::fromStdString(folder.string()));
    EXPECT_EQ(saveAs.name, "Islands.qsx");

    Seen open;
    look(open, "open-panel.png");
    QAction* openItem = menuAction("File", "Open...");
    ASSERT_NE(openItem, nullptr);
    openItem->trigger();
    EXPECT_TRUE(open.seen);
    EXPECT_EQ(open.directory, QString::fromStdString(folder.string()));
}
}  // namespace

namespace
{
// The splash is no main window: it shows no menu bar, and the document window keeps its own.
// ORV3_QT_SCREENSHOTS=<folder> writes splash.png.
TEST_F(DocumentWindowTest, TheSplashCarriesNoMenuBar)
{
    m_app->ShowSplash();
    ASSERT_TRUE(m_app->IsSplashShown());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QtWindow* splash = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (auto* qt = qobject_cast<QtWindow*>(top); qt && qt->objectName() == "Splash" && qt->isVisible())
            splash = qt;
    }
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->menuBarWidget(), nullptr);
    EXPECT_EQ(splash->findChild<QMenuBar*>(), nullptr);
    EXPECT_NE(m_window->menuBarWidget(), nullptr);
    saveShot(splash, "splash.png");
    m_app->CloseSplash();
}

// A new map shows no tile in the status bar until the mouse comes over it: after New, after
// Open and after Generate Map.
TEST_F(DocumentWindowTest, TheStatusBarForgetsTheTileWhenANewMapComes)
{
    const std::string saved = (m_program / "saved.qsx").string();
    ASSERT_TRUE(doc().OnSaveDocument(saved.c_str()));
    const struct
    {
        const char* what;
        std::function<void()> comes;
    } rows[] = {
        {"new", [&] { menuAction("File", "New")->trigger(); }},
        {"open",
         [&] {
             QTimer::singleShot(0, [&saved] {
                 auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                 ASSERT_NE(dialog, nullptr);
                 dialog->selectFile(QString::fromStdString(saved));
                 static_cast<QDialog*>(dialog)->accept();  // as Open does
             });
             menuAction("File", "Open...")->trigger();
         }},
        {"generate map",
         [&] {
             QTimer::singleShot(0, [] {
                 NSWindow* modal = NSApp()->modalWindow();
                 ASSERT_NE(modal, nullptr);
                 EXPECT_EQ(modal->identifier(), "WorldSetup");
                 modal->userPressReturn();
             });
             menuAction("Map", "Generate Map")->trigger();
         }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        m_shell = DocumentWindow::Current();
        m_window = QtFront::existingWindow(m_shell->documentWindow());
        ASSERT_NE(m_window, nullptr);
        QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
        ASSERT_NE(map, nullptr);
        const int x = 6, y = 4;
        QTest::mouseMove(map, QPoint(5, 5));  // the pointer moves onto the tile, wherever it was
        QTest::mouseMove(map, QPoint(x * 64 - view().GetXOffset() + 64, y * 32 + 32));
        QCoreApplication::processEvents();
        ASSERT_EQ(m_shell->statusField(0)->stringValue(), "X:6,Y:4");
        ASSERT_FALSE(m_shell->statusField(2)->stringValue().empty());
        doc().SetModifiedFlag(FALSE);
        row.comes();
        QCoreApplication::processEvents();
        m_shell = DocumentWindow::Current();
        m_window = QtFront::existingWindow(m_shell->documentWindow());
        ASSERT_NE(m_window, nullptr);
        EXPECT_EQ(m_shell->statusField(0)->stringValue(), "");
        EXPECT_EQ(m_shell->statusField(2)->stringValue(), "");
        for (const char* field : {"orv3edit_coords", "orv3edit_terrain"})
        {
            auto* label = qobject_cast<QLabel*>(m_window->widgetNamed(field));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString()) << field;
        }
    }
}
}  // namespace

namespace
{
// Every menu's items have keyboard letters of their own; Redo answers Ctrl+Y as well as
// Ctrl+Shift+Z, pressed on the map.
TEST_F(DocumentWindowTest, MenusHaveUniqueKeyboardLettersAndRedoAnswersCtrlYAndCtrlShiftZ)
{
    std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& actions,
                                                                          const QString& where) {
        std::set<QString> letters;
        for (QAction* a : actions)
        {
            if (a->isSeparator())
                continue;
            const QString letter = QKeySequence::mnemonic(a->text()).toString();
            EXPECT_FALSE(letter.isEmpty()) << where.toStdString() << ": " << a->text().toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << where.toStdString() << ": " << a->text().toStdString();
            if (QMenu* sub = a->menu())
            {
                emit sub->aboutToShow();
                check(sub->actions(), where + " > " + QString(a->text()).remove('&'));
                emit sub->aboutToHide();
            }
        }
    };
    check(m_window->menuBarWidget()->actions(), "menu bar");

    CWorld& world = doc().GetWorld();
    view().SelectBrush(COrv3EditView::BRUSH_TERRAIN, TERRAIN_DESERT, "Desert");
    const int x = 6, y = 4;
    const int before = world.getTilePtr(x, y)->getTerrain();
    ASSERT_NE(before, TERRAIN_DESERT);
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    QApplication::setActiveWindow(m_window);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(x * 64 - view().GetXOffset() + 64, y * 32 + 32));
    ASSERT_EQ(world.getTilePtr(x, y)->getTerrain(), TERRAIN_DESERT);
    ASSERT_TRUE(map->hasFocus());
    const struct
    {
        const char* keys;
        QKeyCombination key;
        int terrain;
    } presses[] = {
        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, before},
        {"Ctrl+Y", Qt::CTRL | Qt::Key_Y, TERRAIN_DESERT},
        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, before},
        {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, TERRAIN_DESERT},
    };
    for (const auto& press : presses)
    {
        QTest::keyClick(map, press.key.key(), press.key.keyboardModifiers());
        QCoreApplication::processEvents();
        EXPECT_EQ(world.getTilePtr(x, y)->getTerrain(), press.terrain) << press.keys;
    }
}

// A click on each of the toolbar's items does what its menu item does (the same dialog, the
// same brush, grid and size), and the keys stay with the map afterwards, also after a dialog
// the item opened has closed. Its pictures come at 24 and 48 pixels.
TEST_F(DocumentWindowTest, ToolbarClicksDoWhatTheirMenuItemsDoAndLeaveTheKeysWithTheMap)
{
    QToolBar* bar = m_window->toolBarWidget();
    ASSERT_NE(bar, nullptr);
    auto tool = [&](const QString& text) -> QWidget* {
        for (QAction* a : bar->actions())
        {
            if (a->text() == text)
                return bar->widgetForAction(a);
        }
        return nullptr;
    };
    auto menuItem = [&](const QString& menu, qlonglong tag) -> QAction* {
        for (QAction* top : m_window->menuBarWidget()->actions())
        {
            if (QString(top->text()).remove('&') != menu || !top->menu())
                continue;
            // Opened and closed, as a person would: its items' states validated, and then left
            // on for their keys.
            emit top->menu()->aboutToShow();
            emit top->menu()->aboutToHide();
            for (QAction* a : top->menu()->actions())
            {
                if (!a->isSeparator() && a->data().toLongLong() == tag)
                    return a;
            }
        }
        return nullptr;
    };
    for (QAction* a : bar->actions())
    {
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        const QList<QSize> sizes = a->icon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(24, 24)) && sizes.contains(QSize(48, 48))) << a->text().toStdString();
    }
    doc().ToggleCustomPlayerData();  // Player Props is on with the players' own data
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    QApplication::setActiveWindow(m_window);

    // What a command left: the dialog it opened, the grid, the brush and its size.
    std::string opened;
    auto state = [&] {
        QAction* grid = menuItem("View", 3);
        return "dialog " + opened + ", grid " + std::to_string(grid && grid->isChecked()) + ", brush " +
               std::to_string(view().GetCurrentBrushType()) + " of size " + std::to_string(view().GetBrushSize());
    };
    auto answerDialog = [&](int key) {
        opened.clear();
        QTimer::singleShot(0, [&opened, key] {
            NSWindow* modal = NSApp()->modalWindow();
            ASSERT_NE(modal, nullptr);
            opened = modal->identifier();
            QTest::qWait(20);
            QtWindow* qt = QtFront::existingWindow(modal);
            ASSERT_NE(qt, nullptr);
            QTest::keyClick(qt, Qt::Key(key));
        });
    };
    const struct
    {
        const char* tool;
        const char* menu;
        qlonglong tag;
        const char* dialog;  // "" for none
        int key;             // what ends the dialog
        bool toggles;
    } rows[] = {
        {"Toggle Grid", "View", 3, "", 0, true},
        {"3x3", "Map", 5, "", 0, false},
        {"7x7", "Map", 7, "", 0, false},
        {"1x1", "Map", 4, "", 0, false},
        {"Resources", "Map", 2, "SelectItem", Qt::Key_Return, false},
        {"Overlays", "Map", 3, "SelectItem", Qt::Key_Return, false},
        {"Terrain", "Map", 1, "SelectItem", Qt::Key_Return, false},
        {"Generate Map", "Map", 9, "WorldSetup", Qt::Key_Escape, false},
        {"Scenario Props", "Scenario", 1, "O3EditScenario", Qt::Key_Escape, false},
        {"Player Props", "Scenario", 2, "O3EditScenario", Qt::Key_Escape, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.tool);
        QWidget* button = tool(row.tool);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        ASSERT_NE(menuItem(row.menu, row.tag), nullptr);
        opened.clear();
        const std::string before = state();
        map->setFocus();
        if (*row.dialog)
            answerDialog(row.key);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        const std::string clicked = state();
        EXPECT_EQ(opened, row.dialog);
        if (!*row.dialog) {
            EXPECT_NE(clicked, before) << "the click did nothing";
        }
        // Once a dialog has gone, the window manager makes the document window the active one
        // again; the off-screen platform leaves that to the test.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(m_window);
        EXPECT_EQ(QApplication::focusWidget(), map) << "the keys did not come back to the map";

        if (*row.dialog)
            answerDialog(row.key);
        opened.clear();
        menuItem(row.menu, row.tag)->trigger();  // a menu's opening makes its items anew
        QCoreApplication::processEvents();
        EXPECT_EQ(opened, row.dialog);
        // The menu item does it again: a toggle goes back, any other command stays as it was.
        EXPECT_EQ(state(), row.toggles ? before : clicked);
    }
}
}  // namespace

namespace
{
// The paints of every widget from before the program's window is made, with their rectangles.
class PaintRecorder : public QObject
{
public:
    struct Paint
    {
        const QObject* widget;
        QRect rect;
    };
    std::vector<Paint> paints;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            paints.push_back({pObject, static_cast<QPaintEvent*>(pEvent)->rect()});
        return false;
    }
};

class StartUpPaintTest : public DocumentWindowTest
{
protected:
    void SetUp() override
    {
        qtTestApplication();
        qApp->installEventFilter(&m_recorder);
        DocumentWindowTest::SetUp();
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&m_recorder);
        DocumentWindowTest::TearDown();
    }
    PaintRecorder m_recorder;
};

// The program's start paints its map once, and that paint is of the map's top-left corner:
// no paint of another part first, no second paint of the same.
TEST_F(StartUpPaintTest, TheMapIsPaintedOnceFromItsTopLeftCorner)
{
    QTest::qWait(200);
    QWidget* map = m_window->widgetNamed("orv3edit_ScrollView");
    ASSERT_NE(map, nullptr);
    std::vector<QRect> mapPaints;
    for (const PaintRecorder::Paint& p : m_recorder.paints)
        if (p.widget == map)
            mapPaints.push_back(p.rect);
    ASSERT_EQ(mapPaints.size(), 1u);
    EXPECT_EQ(mapPaints[0].topLeft(), QPoint(0, 0));
    QScrollArea* area = nullptr;
    for (QWidget* w = map->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(area, nullptr);
    EXPECT_GE(mapPaints[0].width(), area->viewport()->width());
    EXPECT_GE(mapPaints[0].height(), area->viewport()->height());
}
}  // namespace
