// The rules window through the real Qt widgets: a pane driven as a person would (typing, a
// stepper, the level pop-up, OK) inside the real modal loop, and every built pane laid out at
// the window's default size on the smallest screen (ORV3_QT_SCREENSHOTS writes a picture of
// each).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "editor/document/orv3edit_doc.h"
#include "editor/document/rules_part.h"
#include "framework/bridge/resource.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "ruleseditor/window/rules_controller.h"
#include "ruleseditor/window/rules_windows.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/working_folder.h"

namespace
{
using S = CPropSheetRules;

// Drives the rules window's other panes through key presses and clicks in the real modal loop, on
// a few records built in code instead of a loaded rules file. SetUp makes a document, borrows its
// rules sheet, starts new rules and adds the sample lists. Each test passes its steps to show(),
// which runs them once the window is open and then presses OK if it is still modal. Widget text,
// focus and layout are checked within the steps, stored records and the modified state after the
// window has closed.
class QtRulesWindowTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        m_oldCwd = std::filesystem::current_path();
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::current_path(ORV3_SAMPLEDATA_DIR);  // the goods and units pages' icon sheets
#endif
        RegisterRulesWindows();
        MFC_ResetControllers();
        InstallRulesControllers();
        InstallRulesSheet();
        m_pDoc = std::make_unique<COrv3EditDoc>();
        m_pDoc->SetTempFolder(CString(m_undoFolder.path().c_str()));  // a showing is an undo step
        m_pSheet = dynamic_cast<CPropSheetRules*>(m_pDoc->GetRules());
        ASSERT_NE(m_pSheet, nullptr);
        m_pSheet->OnNewDocument();
        // The samples are added on top of what OnNewDocument set up. The terrains, terraform jobs
        // and experience levels used below are not added here, so they have to be in the sheet
        // already.
        FillSampleLists();
    }
    void TearDown() override
    {
        // The document is destroyed before the factory is cleared and the working folder restored,
        // the reverse of the order in SetUp. It may be null if SetUp stopped early.
        m_pDoc.reset();
        SetRulesPartFactory(nullptr);
        MFC_ResetControllers();
        MFC_SetControllerFactory(MFCControllerKind::Rules, nullptr);
        MFC_SetControllerFactory(MFCControllerKind::AddRename, nullptr);
        std::filesystem::current_path(m_oldCwd);
        QtFrontTest::TearDown();
    }

    // A few goods and advances, as a rules file would bring them.
    void FillSampleLists()
    {
        // The order matters, as later lines name goods by index: 0 Wheat, 1 Wine, 2 Iron, 3 Silk.
        // The terrain flags set below for 1 and 3 therefore fall on the two luxuries.
        const std::pair<const char*, GoodTypes> goods[] = {
            {"Wheat", GOOD_BONUS}, {"Wine", GOOD_LUXURY}, {"Iron", GOOD_STRATEGIC}, {"Silk", GOOD_LUXURY}};
        for (auto [name, type] : goods)
        {
            Good good;
            good.setName(name);
            good.setType(type);
            m_pSheet->m_pageGoods.GetRecords().Add(good);
        }
        for (const char* name : {"Bronze Working", "Masonry", "Alphabet"})
        {
            Tech tech;
            tech.setName(name);
            m_pSheet->m_pageTechs.GetRecords().Add(tech);
        }
        const char* const citizens[] = {"Worker", "Entertainer", "Scientist"};
        for (const char* name : citizens)
        {
            CitizenType citizen;
            citizen.setName(name);
            citizen.setPluralName((std::string(name) + "s").c_str());
            m_pSheet->m_pageCitizens.GetRecords().Add(citizen);
        }
        m_pSheet->m_pageCitizens.GetRecords()[0].m_bDefault = TRUE;
        for (const char* name : {"Content", "Disorderly"})
        {
            CulturalOpinion opinion;
            opinion.setAttitude(name);
            m_pSheet->m_pageCulture.GetRecords().Add(opinion);
        }
        for (const char* name : {"Ancient Times", "Middle Ages", "Industrial Age", "Modern Times"})
        {
            Era era;
            era.setName(name);
            era.addWiseMenName("Ada");
            era.addWiseMenName("Blaise");
            m_pSheet->m_pageEras.GetRecords().Add(era);
        }
        m_pSheet->m_pageGoods.GetRecords()[1].setIconIndex(1);
        m_pSheet->OnLoadFinished();
        auto& terrains = m_pSheet->m_pageTerrain.GetRecords();
        // The 4 is the number of sample goods. Each terrain's list of goods is sized to it before
        // indexes 1 and 3 are set, so a good added to the table above needs this number raised
        // too.
        for (int i = 0; i < terrains.GetSize(); ++i)
            CPropPageTerrain::ResizeGoods(terrains.ElementAt(i), 4);
        terrains.ElementAt(0).setGoodAllowed(1, true);
        terrains.ElementAt(0).setGoodAllowed(3, true);
        m_pSheet->m_pageTerraform.GetRecords()[0].setGoodPreq(0, 2);
    }

    RulesController* controller() const { return nsCast<RulesController>(gRulesController); }
    QtWindow* qtWindow() const { return QtFront::existingWindow(controller()->window()); }

    // One showing on a page with the steps run inside the real modal loop.
    void show(int nPage, std::function<void(QtWindow*)> steps)
    {
        bool acted = false;
        // Queued before DoModal, because that call blocks until the window closes; the timer fires
        // inside its loop. A fatal assertion in the steps returns from the steps alone, so the OK
        // click below still ends the loop, and acted shows that the callback got past finding the
        // window.
        QTimer::singleShot(0, [&] {
            QtWindow* qt = qtWindow();
            ASSERT_NE(qt, nullptr);
            steps(qt);
            acted = true;
            // Steps may close the window themselves, and then there is no OK left to press.
            if (NSApp()->isRunningModalForWindow(controller()->window()))
                QTest::mouseClick(qobject_cast<QPushButton*>(qt->widgetNamed("rules_OK")), Qt::LeftButton);
        });
        m_pSheet->SetCurrentPage(nPage);
        m_pSheet->DoModal();
        EXPECT_TRUE(acted);
    }

    std::filesystem::path m_oldCwd;
    // Declared before the document, so the folder is destroyed after it.
    TestFolder m_undoFolder{"orv3_rules_undo"};
    std::unique_ptr<COrv3EditDoc> m_pDoc;
    CPropSheetRules* m_pSheet = nullptr;
};

TEST_F(QtRulesWindowTest, TheExperiencePaneIsDrivenThroughItsWidgets)
{
    show(S::PAGE_EXPERIENCE, [&](QtWindow* qt) {
        auto* pane = qobject_cast<QComboBox*>(qt->widgetNamed("_tabSelect"));
        EXPECT_EQ(pane->currentText(), "Combat Experience");
        auto* level = qobject_cast<QComboBox*>(qt->widgetNamed("comb_Select"));
        EXPECT_EQ(level->currentText(), "Conscript");
        EXPECT_EQ(qobject_cast<QGroupBox*>(qt->widgetNamed("comb_GroupBox"))->title(), "Conscript");
        EXPECT_TRUE(qt->widgetNamed("comb_HP")->isVisible());

        auto* hp = qobject_cast<QLineEdit*>(qt->widgetNamed("comb_HP"));
        hp->setFocus();
        hp->selectAll();
        // Typed over the limit on purpose: the record checked after the showing holds 20, not 25.
        QTest::keyClicks(hp, "25");
        // The field's Up key steps its stepper, which writes back into the field.
        auto* retreat = qobject_cast<QLineEdit*>(qt->widgetNamed("comb_RetreatBonus"));
        retreat->setFocus();
        QTest::keyClick(retreat, Qt::Key_Up);
        EXPECT_EQ(retreat->text(), "1");

        level->setFocus();
        // Changing the level must first store what was typed for Conscript, then fill the same
        // fields from Regular. The checks on levels[0] and levels[1] below show that neither
        // record gets the other's numbers.
        QTest::keyClick(level, Qt::Key_Down);
        EXPECT_EQ(level->currentText(), "Regular");
        EXPECT_EQ(qobject_cast<QGroupBox*>(qt->widgetNamed("comb_GroupBox"))->title(), "Regular");
        EXPECT_EQ(hp->text(), "1");
        // The key goes straight to the field without selecting its text, and filling the field
        // left the cursor at the end, so the 2 is appended to the 1.
        QTest::keyClicks(hp, "2");  // "12"
    });
    const auto& levels = m_pSheet->m_pageExperience.GetRecords();
    EXPECT_EQ(levels[0].m_nHitPoints, 20);
    EXPECT_EQ(levels[0].m_nRetreatBonus, 1);
    EXPECT_EQ(levels[1].m_nHitPoints, 12);
    EXPECT_TRUE(m_pDoc->IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// A letter in a number field: OK is refused with the message, the window stays with the focus
// in the field and the record keeps its number; a whole number then goes through.
TEST_F(QtRulesWindowTest, ANumberFieldRefusesLettersAndKeepsTheFocusAndTheOldValue)
{
    ScriptedAlerts alerts;
    // The answer is scripted before the window opens, so the alert raised by the OK click is
    // answered without a person.
    alerts.press("OK");
    show(S::PAGE_EXPERIENCE, [&](QtWindow* qt) {
        qt->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(qt));
        auto* hp = qobject_cast<QLineEdit*>(qt->widgetNamed("comb_HP"));
        ASSERT_NE(hp, nullptr);
        hp->setFocus();
        hp->selectAll();
        QTest::keyClicks(hp, "abc");
        auto* ok = qobject_cast<QPushButton*>(qt->widgetNamed("rules_OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // Exactly one alert is expected, so leaving the field and pressing OK must not both
        // complain. It is an ASSERT because the next line reads alerts[0].
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Please enter a whole number.");
        // The window must still be modal for show() to press OK a second time after these steps;
        // that press stores the 15.
        EXPECT_TRUE(NSApp()->isRunningModalForWindow(controller()->window()));
        EXPECT_EQ(qt->focusWidget(), hp);
        EXPECT_EQ(hp->text(), "abc");
        hp->selectAll();
        QTest::keyClicks(hp, "15");
    });
    EXPECT_EQ(m_pSheet->m_pageExperience.GetRecords()[0].m_nHitPoints, 15);
}

// Tab walks every control of the window and comes round to where it started; Shift+Tab walks
// the same controls the other way. ORV3_QT_SCREENSHOTS=<folder> writes the first steps.
TEST_F(QtRulesWindowTest, TabCyclesThroughEveryControlBothWays)
{
    show(S::PAGE_EXPERIENCE, [&](QtWindow* qt) {
        qt->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(qt));
        auto* pane = qobject_cast<QComboBox*>(qt->widgetNamed("_tabSelect"));
        ASSERT_NE(pane, nullptr);
        pane->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), pane);
        std::vector<QWidget*> forward{pane};
        // The limit ends the walk if the focus never returns to the pop-up; the ASSERT after the
        // loop then reports it.
        for (int i = 0; i < 200; ++i)
        {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"); dir && i < 4)
                qt->grab().save(QDir(dir).filePath(QString("rules-tab-%1.png").arg(i + 1)));
            // Stops before the pop-up is added again, so forward holds each stop of one round with
            // the start only at the front.
            if (now == pane)
                break;
            forward.push_back(now);
        }
        ASSERT_EQ(QApplication::focusWidget(), pane) << "Tab never came back to the pane pop-up";
        // Every control a person can reach with the keys is on the way, each once.
        std::set<QWidget*> visited(forward.begin(), forward.end());
        // A set drops duplicates, so equal sizes mean that no control was visited twice.
        EXPECT_EQ(visited.size(), forward.size());
        for (QWidget* w : qt->findChildren<QWidget*>())
        {
            // Leaves out widgets that Tab is not expected to stop at: hidden or disabled ones,
            // those without a Tab focus policy, those that pass their focus to a proxy, those in
            // another top-level window such as a pop-up list, and scroll bars.
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                w->window() == qt && !qobject_cast<QScrollBar*>(w)) {
                EXPECT_TRUE(visited.count(w)) << w->metaObject()->className() << " " << w->objectName().toStdString();
            }
        }
        std::vector<QWidget*> backward{pane};
        for (size_t i = 0; i < forward.size(); ++i)
        {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(backward.back(), pane);
        // With forward = A, B, C, going back from A records A, C, B, A. So backward[1] is
        // forward[2] and backward[2] is forward[1]; the final A is checked above.
        for (size_t i = 1; i < forward.size(); ++i)
            EXPECT_EQ(backward[i], forward[forward.size() - i]) << i;
    });
}

// Every pane at the window's default size: the window on the screen, its own content not
// scrolling (a taller pane scrolls inside it), the pane pop-up and OK in view, every label
// shown whole. ORV3_QT_SCREENSHOTS=<folder> writes rules-<pane>.png.
TEST_F(QtRulesWindowTest, EveryBuiltPaneFitsTheSmallestScreen)
{
    const std::pair<int, const char*> panes[] = {
        {S::PAGE_EXPERIENCE, "comb"}, {S::PAGE_DIFFICULTY, "diff"}, {S::PAGE_ESPIONAGE, "dipl"},
        {S::PAGE_TERRAIN, "terr"},    {S::PAGE_TERRAFORM, "work"},  {S::PAGE_WORLD_SIZE, "wsiz"},
        {S::PAGE_CITIZENS, "citz"},   {S::PAGE_CULTURE, "cult"},    {S::PAGE_ERAS, "era"},
        {S::PAGE_GOODS, "rsrc"},
    };
    show(S::PAGE_EXPERIENCE, [&](QtWindow* qt) {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(free.contains(qt->frameGeometry()));
        // Twice over: a pane shown again is laid out as when first shown.
        for (int pass = 0; pass < 2; ++pass)
        for (auto [page, prefix] : panes)
        {
            SCOPED_TRACE(prefix);
            auto* pane = qobject_cast<QComboBox*>(qt->widgetNamed("_tabSelect"));
            pane->setFocus();
            // One of the two loops runs, depending on the side the wanted page lies on. The second
            // pass needs this, as it starts from the last pane of the table. Page constants must
            // match the pop-up's indexes.
            while (pane->currentIndex() < page)
                QTest::keyClick(pane, Qt::Key_Down);
            while (pane->currentIndex() > page)
                QTest::keyClick(pane, Qt::Key_Up);
            QCoreApplication::processEvents();
            EXPECT_EQ(m_pSheet->GetActiveIndex(), page);
            // A maximum of 0 means the window's content fits its scroll area with nothing left to
            // scroll.
            EXPECT_EQ(qt->findChild<QScrollArea*>("contentArea")->verticalScrollBar()->maximum(), 0);
            for (const char* outlet : {"_tabSelect", "rules_OK"})
            {
                QWidget* w = qt->widgetNamed(outlet);
                EXPECT_TRUE(qt->rect().contains(QRect(w->mapTo(qt, QPoint(0, 0)), w->size()))) << outlet;
            }
            // The citizens pane names its pop-up without an underscore: "citz" gives citzSelect,
            // while "comb" gives comb_Select.
            const std::string separator = std::string(prefix) == "citz" ? "" : "_";
            QWidget* select = qt->widgetNamed((std::string(prefix) + separator + "Select").c_str());
            ASSERT_NE(select, nullptr);
            EXPECT_TRUE(select->isVisible());
            for (QLabel* label : qt->findChildren<QLabel*>())
            {
                if (label->isVisible() && !label->text().isEmpty())
                {
                    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
                }
            }
            // The pass number keeps both rounds apart, as in rules-comb-0.png and
            // rules-comb-1.png, so the two layouts can be compared.
            if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
                qt->grab().save(QDir(dir).filePath(QString("rules-%1-%2.png").arg(prefix).arg(pass)));
        }
    });
    // Showing each pane twice and pressing OK must not count as an edit.
    EXPECT_FALSE(m_pDoc->IsModified(255));
}
}  // namespace
