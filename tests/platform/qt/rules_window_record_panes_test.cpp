// The rules window's panes of the general settings, governments, advances, races, unit types and
// improvements through the real Qt widgets, with the sample rules file's lists: each laid out at
// the window's default size on the smallest screen (the window's own content not scrolling, the
// pane pop-up and OK in view, every label whole, sections side by side), and a pane driven
// through its widgets. ORV3_QT_SCREENSHOTS=<folder> writes rules-<pane>.png.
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
#include "tests/support/working_folder.h"

namespace
{
using S = CPropSheetRules;

// Drives six record panes of the rules window inside the real modal loop, on the lists loaded from
// the sample rules file. The fixture registers the windows and controllers, makes a document and
// borrows its rules sheet. A test hands its steps to show(), which queues them, opens the sheet
// and presses OK when they are done. The steps see live widgets; stored records and the document's
// modified state are checked after show() returns.
class QtRulesRecordPanesTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        m_oldCwd = std::filesystem::current_path();
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::current_path(ORV3_SAMPLEDATA_DIR);  // the sample rules file and art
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
        m_bSampleRules = m_pDoc->LoadDefault();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp stopped at a fatal assertion, so the document
        // may be null here. It goes first, while the factory and working folder it was made with
        // are still in place.
        m_pDoc.reset();
        SetRulesPartFactory(nullptr);
        MFC_ResetControllers();
        MFC_SetControllerFactory(MFCControllerKind::Rules, nullptr);
        MFC_SetControllerFactory(MFCControllerKind::AddRename, nullptr);
        std::filesystem::current_path(m_oldCwd);
        QtFrontTest::TearDown();
    }

    RulesController* controller() const { return nsCast<RulesController>(gRulesController); }
    QtWindow* qtWindow() const { return QtFront::existingWindow(controller()->window()); }

    // The zero timer is queued first and fires once DoModal runs its event loop, so the steps find
    // the window open. The lambda refers to locals, which stay alive because DoModal blocks until
    // the window closes. An ASSERT inside the steps leaves just the steps: OK is still pressed and
    // the loop still ends.
    void show(int nPage, std::function<void(QtWindow*)> steps)
    {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QtWindow* qt = qtWindow();
            ASSERT_NE(qt, nullptr);
            steps(qt);
            acted = true;
            if (NSApp()->isRunningModalForWindow(controller()->window()))
                QTest::mouseClick(qobject_cast<QPushButton*>(qt->widgetNamed("rules_OK")), Qt::LeftButton);
        });
        m_pSheet->SetCurrentPage(nPage);
        m_pSheet->DoModal();
        EXPECT_TRUE(acted);
    }
    // Moves the pane pop-up one entry per key press, in either direction, so the page constants
    // must equal the pop-up's indexes. Running the pending events at the end lets the new pane's
    // layout settle before it is measured.
    static void choosePane(QtWindow* qt, int nPage)
    {
        auto* pane = qobject_cast<QComboBox*>(qt->widgetNamed("_tabSelect"));
        pane->setFocus();
        while (pane->currentIndex() < nPage)
            QTest::keyClick(pane, Qt::Key_Down);
        while (pane->currentIndex() > nPage)
            QTest::keyClick(pane, Qt::Key_Up);
        QCoreApplication::processEvents();
    }
    // Gives the outlet's rectangle in window coordinates. A name that is not found gives a null
    // rectangle, which QRect::contains rejects, so an in-view check fails instead of crashing.
    static QRect in(QtWindow* qt, const char* outlet)
    {
        QWidget* w = qt->widgetNamed(outlet);
        return w ? QRect(w->mapTo(qt, QPoint(0, 0)), w->size()) : QRect();
    }

    std::filesystem::path m_oldCwd;
    TestFolder m_undoFolder{"orv3_rules_undo"};
    std::unique_ptr<COrv3EditDoc> m_pDoc;
    CPropSheetRules* m_pSheet = nullptr;
    bool m_bSampleRules = false;
};

TEST_F(QtRulesRecordPanesTest, EachPaneFitsTheSmallestScreenWithItsSectionsSideBySide)
{
    ASSERT_TRUE(m_bSampleRules);
    ASSERT_GT(m_pSheet->m_pageUnits.GetRecordCount(), 0);
    // Each pane, two of its sections that sit side by side, and one that lies under another.
    struct SPane
    {
        int nPage;
        const char* prefix;
        const char* left;
        const char* right;
    };
    const SPane panes[] = {
        {S::PAGE_BASIC_RULES, "rule", "rule_cities", "rule_economy"},
        {S::PAGE_GOVERNMENT, "govt", "govt_government", "govt_rates"},
        {S::PAGE_TECHS, "adv", "adv_advance", "adv_flags"},
        {S::PAGE_RACES, "orv", "orv_names", "orv_lists"},
        {S::PAGE_UNITS, "unit", "unit_identity", "unit_abilities"},
        {S::PAGE_BUILDINGS, "wond", "wond_building", "wond_improvement"},
    };
    show(S::PAGE_BASIC_RULES, [&](QtWindow* qt) {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(free.contains(qt->frameGeometry()));
        for (const SPane& pane : panes)
        {
            SCOPED_TRACE(pane.prefix);
            choosePane(qt, pane.nPage);
            EXPECT_EQ(m_pSheet->GetActiveIndex(), pane.nPage);
            EXPECT_EQ(qt->findChild<QScrollArea*>("contentArea")->verticalScrollBar()->maximum(), 0);
            for (const char* outlet : {"_tabSelect", "rules_OK"})
                EXPECT_TRUE(qt->rect().contains(in(qt, outlet))) << outlet;
            // right() is the last pixel inside a rectangle: a section 200 wide at x = 0 ends at
            // 199, so a neighbour starting at 200 passes and one starting at 199 fails.
            EXPECT_LT(in(qt, pane.left).right(), in(qt, pane.right).left());
            for (QLabel* label : qt->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                {
                    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
                }
            if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
                qt->grab().save(QDir(dir).filePath(QString("rules-%1.png").arg(pane.prefix)));
        }
    });
    // Walking through the panes and pressing OK without an edit must leave the document
    // unmodified.
    EXPECT_FALSE(m_pDoc->IsModified(255));
}

TEST_F(QtRulesRecordPanesTest, TheGovernmentsPaneIsDrivenThroughItsWidgets)
{
    ASSERT_TRUE(m_bSampleRules);
    show(S::PAGE_GOVERNMENT, [&](QtWindow* qt) {
        auto* select = qobject_cast<QComboBox*>(qt->widgetNamed("govt_Select"));
        ASSERT_GT(select->count(), 1);
        select->setFocus();
        // Down moves from record 0 to record 1, which is why the check after the showing reads
        // index 1.
        QTest::keyClick(select, Qt::Key_Down);
        EXPECT_EQ(qobject_cast<QGroupBox*>(qt->widgetNamed("govt_GroupBox"))->title(), select->currentText());
        auto* rate = qobject_cast<QLineEdit*>(qt->widgetNamed("govt_RateCap"));
        rate->setFocus();
        rate->selectAll();
        QTest::keyClicks(rate, "12");
    });
    // The steps typed 12 and left the field uncommitted; the OK pressed by show() stores it, held
    // to the upper limit of 10.
    EXPECT_EQ(m_pSheet->m_pageGovernment.GetRecords()[1].m_nRateCap, 10);
    EXPECT_TRUE(m_pDoc->IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}
}  // namespace
