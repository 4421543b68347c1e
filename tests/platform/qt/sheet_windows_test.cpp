// The scenario and tile sheets through the real Qt widgets, on a document with the real rules
// sheet: both scenario pages and the tile page at the windows' default sizes on the smallest
// screen (on it, nothing scrolling, OK and Cancel in view, every label shown whole), a few edits
// made through the widgets. ORV3_QT_SCREENSHOTS=<folder> writes a picture of each page.
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "editor/document/orv3edit_doc.h"
#include "editor/document/rules_part.h"
#include "editor/sheets/sheet_windows.h"
#include "framework/bridge/resource.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class QtSheetWindowsTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        m_oldCwd = std::filesystem::current_path();
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::current_path(ORV3_SAMPLEDATA_DIR);  // the team palettes and icon sheets
#endif
        MFC_ResetControllers();
        RegisterSheetWindows();
        InstallRulesSheet();
        m_pDoc = std::make_unique<COrv3EditDoc>();
        ASSERT_TRUE(m_pDoc->InitDocument());
        auto* pRules = dynamic_cast<CPropSheetRules*>(m_pDoc->GetRules());
        ASSERT_NE(pRules, nullptr);
        ASSERT_TRUE(pRules->OnNewDocument());
        FillLists(*pRules);
        ASSERT_TRUE(m_pDoc->GetWorld().OnNewDocument());
        m_pDoc->UseMap(TRUE);
        m_pDoc->UseCustomPlayerData(TRUE);
        m_pDoc->GetPlayerData().ResetPlayers(m_pDoc->GetWorld().getNumPlayers(), TRUE);
    }
    void TearDown() override
    {
        m_pDoc.reset();
        SetRulesPartFactory(nullptr);
        MFC_ResetControllers();
        UnregisterSheetControllers();
        std::filesystem::current_path(m_oldCwd);
        QtFrontTest::TearDown();
    }

    // Records a rules file would bring: races (the barbarians first), governments, eras, land
    // units and a ship, advances.
    static void FillLists(CPropSheetRules& rules)
    {
        int nID = 0;
        for (auto [name, leader] : {std::pair{"Barbarians", "Attila"}, {"Romans", "Caesar"}, {"Greeks", "Alexander"},
                                    {"Celts", "Brennus"}})
        {
            Race race;
            race.setFormalName(name);
            race.setLeaderName(leader);
            race.setID(nID++);
            rules.m_pageRaces.GetRecords().Add(race);
        }
        for (const char* name : {"Despotism", "Monarchy", "Republic"})
        {
            GovernmentType government;
            government.setName(name);
            rules.m_pageGovernment.GetRecords().Add(government);
        }
        for (const char* name : {"Ancient Times", "Middle Ages", "Industrial Age", "Modern Era"})
        {
            Era era;
            era.setName(name);
            rules.m_pageEras.GetRecords().Add(era);
        }
        for (auto [name, triad] : {std::pair{"Settler", TRIAD_LAND}, {"Warrior", TRIAD_LAND}, {"Galley", TRIAD_SEA}})
        {
            Proto unit;
            unit.setName(name);
            unit.setTriad(triad);
            rules.m_pageUnits.GetRecords().Add(unit);
        }
        for (const char* name : {"Bronze Working", "Masonry", "Alphabet"})
        {
            Tech tech;
            tech.setName(name);
            rules.m_pageTechs.GetRecords().Add(tech);
        }
        rules.OnLoadFinished();
    }

    // The window of the sheet being shown.
    static QtWindow* shownWindow()
    {
        NSWindow* window = NSApp()->modalWindow();
        return window != nullptr ? QtFront::existingWindow(window) : nullptr;
    }

    // The sheet as shown: on the screen, nothing of its own scrolling, the buttons in view and
    // every label whole; a picture of it when asked for.
    static void checkLaidOut(QtWindow* qt, const char* picture)
    {
        SCOPED_TRACE(picture);
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(free.contains(qt->frameGeometry()));
        // Nothing to scroll, and no scroll bar left over from before the window was laid out
        // (read as the window first shows, with no event run in between).
        for (QScrollArea* area : qt->findChildren<QScrollArea*>())
        {
            if (!area->isVisible())
                continue;
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << area->objectName().toStdString();
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << area->objectName().toStdString();
            EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << area->objectName().toStdString();
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << area->objectName().toStdString();
        }
        for (QPushButton* button : qt->findChildren<QPushButton*>())
        {
            if (button->isVisible())
            {
                EXPECT_TRUE(qt->rect().contains(QRect(button->mapTo(qt, QPoint(0, 0)), button->size())))
                    << button->text().toStdString();
            }
        }
        for (QLabel* label : qt->findChildren<QLabel*>())
        {
            if (label->isVisible() && !label->text().isEmpty())
            {
                EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
            }
        }
        if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
            qt->grab().save(QDir(dir).filePath(QString("%1.png").arg(picture)));
    }

    // One showing with the steps run inside the real modal loop.
    template <class Show>
    void show(Show showSheet, std::function<void(QtWindow*)> steps)
    {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QtWindow* qt = shownWindow();
            ASSERT_NE(qt, nullptr);
            steps(qt);
            acted = true;
        });
        showSheet();
        EXPECT_TRUE(acted);
    }
    static void click(QtWindow* qt, const char* outlet)
    {
        auto* button = qobject_cast<QPushButton*>(qt->widgetNamed(outlet));
        ASSERT_NE(button, nullptr) << outlet;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::filesystem::path m_oldCwd;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
};

TEST_F(QtSheetWindowsTest, BothScenarioPagesFitAndATitleTypedIsStored)
{
    show([&] { m_pDoc->ShowScenarioProperties(0); },
         [&](QtWindow* qt) {
             auto* title = qobject_cast<QLineEdit*>(qt->widgetNamed("scen_Title"));
             ASSERT_NE(title, nullptr);
             title->setFocus();
             QTest::keyClicks(title, "Islands");
             auto* races = qobject_cast<QListWidget*>(qt->widgetNamed("scen_PlayableOrvs"));
             ASSERT_NE(races, nullptr);
             EXPECT_EQ(races->count(), 3);
             checkLaidOut(qt, "scenario-page");
             auto* tabs = qt->findChild<QTabWidget*>();
             ASSERT_NE(tabs, nullptr);
             tabs->setCurrentIndex(1);
             QCoreApplication::processEvents();
             auto* government = qobject_cast<QComboBox*>(qt->widgetNamed("play_Government"));
             ASSERT_NE(government, nullptr);
             EXPECT_EQ(government->count(), 3);
             auto* race = qobject_cast<QComboBox*>(qt->widgetNamed("play_Orvantia"));
             ASSERT_NE(race, nullptr);
             EXPECT_EQ(race->count(), 5);  // "Any", "Random" and the three playable races
             race->setFocus();
             for (int i = 0; i < 3; ++i)
                 QTest::keyClick(race, Qt::Key_Down);
             EXPECT_EQ(race->currentText(), "Greeks");
             EXPECT_EQ(qobject_cast<QGroupBox*>(qt->widgetNamed("play_Orvantia_Box"))->title(), "Greeks");
             EXPECT_TRUE(qt->widgetNamed("play_Orvantia")->isVisible());
             checkLaidOut(qt, "players-page");
             click(qt, "scen_ok");
         });
    EXPECT_EQ(std::string(m_pDoc->GetVersionInfo().getTitle()), "Islands");
    EXPECT_EQ(m_pDoc->GetPlayerData().GetPlayers()[0].m_nRace, 2);
    EXPECT_EQ(m_pDoc->GetUndoCount(), 1);
}

TEST_F(QtSheetWindowsTest, TheTilePageFitsAndARoadClickedIsTakenBackByCancel)
{
    CWorld& world = m_pDoc->GetWorld();
    Tile* pTile = world.getTilePtr(4, 4);
    pTile->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    show([&] { m_pDoc->ShowTileProperties(pTile, 0); },
         [&](QtWindow* qt) {
             checkLaidOut(qt, "tile-page");
             QWidget* road = qt->widgetNamed("tile_roadCheck");
             ASSERT_NE(road, nullptr);
             QTest::mouseClick(road, Qt::LeftButton);
             EXPECT_TRUE(pTile->isRoad());
             click(qt, "tile_cancel");
         });
    EXPECT_FALSE(pTile->isRoad());
    EXPECT_EQ(m_pDoc->GetUndoCount(), 0);
}
}  // namespace
