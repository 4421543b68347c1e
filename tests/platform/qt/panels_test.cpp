// The open and save panels as file dialogs, driven as a person would (type a name, press Return).
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/qt_panels.h"
#include "tests/platform/qt/qt_test_support.h"

#include "platform/cocoa/nsopenpanel.h"

namespace
{
// Checks what the open and save panels show and what they answer, by running them against a real
// file dialog in a temporary folder. Each test first queues its script with inDialog, then calls
// the panel's blocking run; the script fires inside that run's event loop, so queuing it
// afterwards would leave the dialog waiting. The look callback copies what the dialog shows into
// the test's locals, which are compared once the run has returned.
class PanelsTest : public QtFrontTest
{
protected:
    QTemporaryDir folder;
    std::string path(const char* name) const { return QFile::encodeName(folder.filePath(name)).toStdString(); }
    std::string folderBytes() const { return QFile::encodeName(folder.path()).toStdString(); }

    // Looks at the dialog that is about to run, then types the name and presses Return (or
    // Escape for an empty name).
    void inDialog(std::function<void(QFileDialog*)> look, QString name)
    {
        // Captured by value, since inDialog has returned by the time the timer fires.
        QTimer::singleShot(0, [look, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            look(dialog);
            if (name.isEmpty())
            {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            // Typing replaces the selection, so a proposed "Untitled.qsx" becomes "New Map.qsx"
            // instead of being added to.
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
};

TEST_F(PanelsTest, OpenPanelStartsInTheFolderOffersScenarioFilesAndAnswersThePath)
{
    // The name typed below must belong to a file that exists in the folder.
    QFile file(folder.filePath("map.qsx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList filters;
    QString start;
    inDialog(
        [&](QFileDialog* d) {
            filters = d->nameFilters();
            start = d->directory().absolutePath();
        },
        "map.qsx");
    NSOpenPanel* panel = NSOpenPanel::openPanel();
    ASSERT_EQ(panel->runModalForDirectoryFileTypes(folderBytes(), "", {"qsx"}), NSOKButton);
    EXPECT_EQ(panel->filename(), path("map.qsx"));
    EXPECT_EQ(filters, QStringList{"Orv3 Scenario Files (*.qsx)"});
    EXPECT_EQ(start, QDir(folder.path()).absolutePath());

    // The same panel runs again after an OK, so a cancelled run must also clear the path it
    // answered before.
    inDialog([](QFileDialog*) {}, QString());
    EXPECT_EQ(panel->runModalForDirectoryFileTypes(folderBytes(), "", {"qsx"}), NSCancelButton);
    EXPECT_EQ(panel->filename(), "");
}

TEST_F(PanelsTest, PanelsStartInTheHomeFolderWhenGivenIt)
{
    if (!QDir(QDir::homePath()).exists())
        GTEST_SKIP() << "no home folder here";
    QString start;
    // Only the starting folder matters here, so the dialog is escaped and the run's answer
    // ignored.
    inDialog([&](QFileDialog* d) { start = d->directory().absolutePath(); }, QString());
    NSOpenPanel::openPanel()->runModalForDirectoryFileTypes(NSHomeDirectory(), "", {"qsx"});
    EXPECT_EQ(start, QDir(QDir::homePath()).absolutePath());
}

TEST_F(PanelsTest, SavePanelProposesTheNameAndAnswersTheChosenPath)
{
    QString proposed;
    QStringList filters;
    inDialog(
        [&](QFileDialog* d) {
            proposed = d->findChild<QLineEdit*>("fileNameEdit")->text();
            filters = d->nameFilters();
        },
        "New Map.qsx");
    NSSavePanel* panel = NSSavePanel::savePanel();
    ASSERT_EQ(panel->runModalForDirectoryFile(folderBytes(), "Untitled.qsx"), NSOKButton);
    EXPECT_EQ(proposed, "Untitled.qsx");
    // Only the first filter is held, unlike the open panel's, whose whole list must match.
    EXPECT_EQ(filters.front(), "Orv3 Scenario Files (*.qsx)");
    // No such file was created: the save panel answers a path that need not exist yet.
    EXPECT_EQ(panel->filename(), path("New Map.qsx"));
}
}  // namespace
