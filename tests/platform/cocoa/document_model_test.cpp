/*
 * Drives the document classes through whole user stories: a controller creates or opens documents
 * of one registered type, while scripted documents, alerts and panels take the place of the disk
 * and the user. The fixture installs a new shared controller for each of its tests. Documents and
 * the close-all delegate write to one common log, so a test can compare the order of reads,
 * callbacks and deallocations. Answers must be queued before the call that asks for them, because
 * that call does not return until the question is settled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cocoa/nsdocument.h"
#include "platform/cocoa/nsdocumentcontroller.h"
#include "platform/cocoa/nsopenpanel.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "tests/platform/cocoa/panel_script.h"
#include "tests/support/alert_script.h"

namespace
{

// One log serves both classes below, since the close tests compare the order between a callback
// and a deallocation. Tests also clear it midway to drop the lines of earlier steps.
std::vector<std::string> gEvents;

// A document that reads and writes by script and says when it ends.
class TestDocument : public NSDocument
{
public:
    // Handed back after the read has been logged, so a refused read still leaves its line.
    bool readResult = true;
    bool writeResult = true;
    // Paths in the order of the writes. Nothing reaches the disk, so a test may name any path it
    // likes.
    std::vector<std::string> written;

    bool readFromFileOfType(const std::string& fileName, const std::string&) override
    {
        gEvents.push_back("read " + fileName);
        return readResult;
    }
    bool writeToFileOfType(const std::string& fileName, const std::string&) override
    {
        written.push_back(fileName);
        return writeResult;
    }

protected:
    // Protected, so a test cannot delete a document and has to give up its reference with release.
    // The log line marks the moment the last reference went.
    ~TestDocument() override { gEvents.push_back("dealloc"); }
};

class Delegate : public NSObject, public NSDocumentControllerCloseAllDelegate
{
public:
    void documentControllerDidCloseAll(const SEL& selector, NSDocumentController*, bool didCloseAll,
                                       void* contextInfo) override
    {
        // The context pointer is printed as an integer, which lets a test pass a small number
        // through it: 3 comes back as "done: yes 3", and a null pointer prints as 0.
        gEvents.push_back(selector + (didCloseAll ? " yes " : " no ") +
                          std::to_string(reinterpret_cast<intptr_t>(contextInfo)));
    }
};

class DocumentModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gEvents.clear();
        controller = new NSDocumentController();
        NSDocumentController::setSharedDocumentController(controller);
        // The shared slot holds its own reference, so the creator's can go at once. The raw
        // pointer kept in the fixture is valid only until TearDown empties the slot.
        controller->release();
        // The factory returns a new document with its first reference. Registering the same type
        // name again replaces it for later opens, which the test of unreadable files uses.
        controller->registerDocumentType("Test File", {"qsx"}, [] { return new TestDocument(); });
    }
    void TearDown() override
    {
        // Comes before the clear, so that lines logged while the controller is going away do not
        // stay behind.
        NSDocumentController::setSharedDocumentController(nullptr);
        gEvents.clear();
    }
    NSDocumentController* controller = nullptr;
};

TEST_F(DocumentModelTest, TitleAndChangeCountFollowTheDocument)
{
    // Made directly and not through the controller, so the test owns this reference and releases
    // it at the end.
    TestDocument* document = new TestDocument();
    EXPECT_EQ(document->displayName(), "Untitled");
    NSWindow* window = new NSWindow();
    NSWindowController* windowController = new NSWindowController(window);
    // The window controller keeps the window and the document keeps the window controller, so each
    // creator's reference is dropped as soon as the object is handed on.
    window->release();
    document->addWindowController(windowController);
    windowController->release();
    document->showWindows();
    EXPECT_EQ(window->title(), "Untitled");
    // The name shown is the last part of the path with its extension. The window is already open
    // and takes the new title without another showWindows.
    document->setFileName("/home/someone/maps/Big Map.qsx");
    EXPECT_EQ(document->displayName(), "Big Map.qsx");
    EXPECT_EQ(window->title(), "Big Map.qsx");

    document->updateChangeCount(NSChangeDone);
    // Two changes and one undo leave a count of one, so the document is still edited; a plain flag
    // would already read as unchanged here. Clearing then drops the count whatever it was.
    document->updateChangeCount(NSChangeDone);
    EXPECT_TRUE(document->isDocumentEdited());
    document->updateChangeCount(NSChangeUndone);
    EXPECT_TRUE(document->isDocumentEdited());
    document->updateChangeCount(NSChangeCleared);
    EXPECT_FALSE(document->isDocumentEdited());
    document->release();
}

TEST_F(DocumentModelTest, OpeningAddsReadDocumentsOnceAndRefusesUnreadableOnes)
{
    NSDocument* opened = controller->openDocumentWithContentsOfFileDisplay("/tmp/a.qsx", false);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->fileName(), "/tmp/a.qsx");
    EXPECT_EQ(opened->fileType(), "Test File");
    EXPECT_FALSE(opened->isDocumentEdited());
    // The same path answers the document that is already open. The log compared next holds a
    // single read line, so the file was not read again.
    EXPECT_EQ(controller->openDocumentWithContentsOfFileDisplay("/tmp/a.qsx", false), opened);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"read /tmp/a.qsx"}));
    EXPECT_EQ(controller->currentDocument(), opened);

    // From here on the type makes documents whose read fails, while the document opened before
    // stays in the list.
    controller->registerDocumentType("Test File", {"qsx"}, [] {
        TestDocument* document = new TestDocument();
        document->readResult = false;
        return document;
    });
    gEvents.clear();
    EXPECT_EQ(controller->openDocumentWithContentsOfFileDisplay("/tmp/b.qsx", false), nullptr);
    // The failed document is freed before the open returns null, and it does not join the list,
    // which still holds just the first one.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"read /tmp/b.qsx", "dealloc"}));
    EXPECT_EQ(controller->documents().size(), 1u);
}

TEST_F(DocumentModelTest, CloseAllTellsTheDelegateBeforeTheDocumentsGo)
{
    controller->openUntitledDocumentOfTypeDisplay("Test File", false);
    Delegate* delegate = new Delegate();
    controller->closeAllDocumentsWithDelegateDidCloseAllSelectorContextInfo(delegate, "done:", reinterpret_cast<void*>(3));
    // The delegate is told while the documents still exist; their release comes after. No alert is
    // scripted because an unchanged document closes without a question.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"done: yes 3", "dealloc"}));
    EXPECT_TRUE(controller->documents().empty());
    delegate->release();
}

// One changed document passes through four answers in turn: cancel, save with a cancelled panel,
// save with a chosen path, and discard. Each step relies on the state the one before it left.
TEST_F(DocumentModelTest, TheCloseQuestionCanCancelSaveOrDiscard)
{
    Delegate* delegate = new Delegate();
    NSDocument* document = controller->openUntitledDocumentOfTypeDisplay("Test File", false);
    document->updateChangeCount(NSChangeDone);
    {
        ScriptedAlerts alerts;
        alerts.press("Cancel");
        controller->closeAllDocumentsWithDelegateDidCloseAllSelectorContextInfo(delegate, "done:", nullptr);
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Do you want to save changes to the document \"Untitled\"?");
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Save", "Cancel", "Don't Save"}));
    }
    // Cancel answers "no" and no "dealloc" follows, so the document is still listed and still
    // changed for the next step.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"done: no 0"}));
    EXPECT_EQ(controller->documents().size(), 1u);

    // Save of an untitled document asks for a name; a cancelled panel keeps the document.
    {
        ScriptedAlerts alerts;
        ScriptedPanels panels;
        alerts.press("Save");
        panels.cancel();
        // Asks the same question as the close-all but closes nothing itself, so the document can
        // be asked again below.
        EXPECT_FALSE(document->canCloseDocument());
        ASSERT_EQ(panels.count(), 1u);
        EXPECT_FALSE(panels[0].isOpenPanel);
        // An untitled document has no folder of its own, so the panel starts in the home folder
        // and proposes the display name.
        EXPECT_EQ(panels[0].directory, NSHomeDirectory());
        EXPECT_EQ(panels[0].file, "Untitled");
    }
    {
        ScriptedAlerts alerts;
        ScriptedPanels panels;
        alerts.press("Save");
        panels.choose("/tmp/saved.qsx");
        // A successful save gives the document its path and clears its changes, and only then may
        // it close.
        EXPECT_TRUE(document->canCloseDocument());
        EXPECT_EQ(static_cast<TestDocument*>(document)->written, (std::vector<std::string>{"/tmp/saved.qsx"}));
        EXPECT_EQ(document->fileName(), "/tmp/saved.qsx");
        EXPECT_FALSE(document->isDocumentEdited());
    }
    // The save cleared the changes. Without a new one the close-all would ask nothing, and the
    // "Don't Save" answer would go unused.
    document->updateChangeCount(NSChangeDone);
    {
        ScriptedAlerts alerts;
        alerts.press("Don't Save");
        // Drops the "done: no 0" line left by the cancelled attempt.
        gEvents.clear();
        controller->closeAllDocumentsWithDelegateDidCloseAllSelectorContextInfo(delegate, "done:", nullptr);
    }
    // The document is freed by now, so its pointer must not be used after this.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"done: yes 0", "dealloc"}));
    delegate->release();
}

TEST_F(DocumentModelTest, SaveAsGivesANameWithoutExtensionTheTypesOwn)
{
    NSDocument* document = controller->openUntitledDocumentOfTypeDisplay("Test File", false);
    ScriptedPanels panels;
    // A dot in a folder name is no extension, so "/tmp/x.d/plain" gains ".qsx", and neither is the
    // leading dot of ".hidden". A foreign extension or another letter case is kept as typed. The
    // first pair spells out its type so that the others can be plain braces.
    for (const auto& [chosen, written] : {std::pair<std::string, std::string>{"/tmp/x/plain", "/tmp/x/plain.qsx"},
                                          {"/tmp/x.d/plain", "/tmp/x.d/plain.qsx"},
                                          {"/tmp/x/.hidden", "/tmp/x/.hidden.qsx"},
                                          {"/tmp/x/notes.txt", "/tmp/x/notes.txt"},
                                          {"/tmp/x/map.QSX", "/tmp/x/map.QSX"}}) {
        // Each save as runs one panel, so each pass queues its own answer.
        panels.choose(chosen);
        EXPECT_TRUE(document->saveDocumentAs(nullptr)) << chosen;
        EXPECT_EQ(document->fileName(), written) << chosen;
        EXPECT_EQ(static_cast<TestDocument*>(document)->written.back(), written) << chosen;
    }
}

TEST_F(DocumentModelTest, OpenPanelOffersOnlyItsTypesAndAnswersNilOnCancel)
{
    ScriptedPanels panels;
    // The type test ignores letter case and keeps the order: "one.QSX" passes, "notes.txt" drops
    // out, and "two.qsx" follows.
    panels.chooseAll({"/tmp/one.QSX", "/tmp/notes.txt", "/tmp/two.qsx"});
    EXPECT_EQ(controller->fileNamesFromRunningOpenPanel(), (std::vector<std::string>{"/tmp/one.QSX", "/tmp/two.qsx"}));
    ASSERT_EQ(panels.count(), 1u);
    EXPECT_TRUE(panels[0].isOpenPanel);
    EXPECT_EQ(panels[0].types, (std::vector<std::string>{"qsx"}));
    EXPECT_EQ(panels[0].directory, NSHomeDirectory());

    // When the filter leaves nothing, the result is an empty list, the same answer as a cancelled
    // panel.
    panels.choose("/tmp/notes.txt");
    EXPECT_TRUE(controller->fileNamesFromRunningOpenPanel().empty());
    panels.cancel();
    EXPECT_TRUE(controller->fileNamesFromRunningOpenPanel().empty());

    NSOpenPanel* panel = NSOpenPanel::openPanel();
    panel->setAllowsMultipleSelection(false);
    // With multiple selection off, two chosen names shrink to the first one.
    panels.chooseAll({"/tmp/a.qsx", "/tmp/b.qsx"});
    EXPECT_EQ(panel->runModalForDirectoryFileTypes("/tmp", "", {"qsx"}), NSOKButton);
    EXPECT_EQ(panel->filenames(), (std::vector<std::string>{"/tmp/a.qsx"}));
    panels.cancel();
    EXPECT_EQ(panel->runModalForDirectoryFileTypes("/tmp", "", {"qsx"}), NSCancelButton);
    EXPECT_EQ(panel->filename(), "");
}

TEST(FilePanels, WithoutAnAnswererAPanelCancels)
{
    // The answerer is global to the process, so the previous one is kept and put back for the
    // tests that follow.
    const NSFilePanelAnswerer previous = NSSetFilePanelAnswerer(nullptr);
    EXPECT_EQ(NSSavePanel::savePanel()->runModalForDirectoryFile(NSHomeDirectory(), "x"), NSCancelButton);
    EXPECT_EQ(NSSavePanel::savePanel()->filename(), "");
    NSSetFilePanelAnswerer(previous);
}

TEST_F(DocumentModelTest, FileMenuActionsReachTheController)
{
    ScriptedPanels panels;
    EXPECT_TRUE(controller->performSelector("newDocument:", nullptr));
    EXPECT_EQ(controller->documents().size(), 1u);
    panels.choose("/tmp/c.qsx");
    EXPECT_TRUE(controller->performSelector("openDocument:", nullptr));
    EXPECT_EQ(controller->documents().size(), 2u);
    // The document opened last becomes the current one. Closing it takes it off the list and
    // leaves the untitled one.
    EXPECT_EQ(controller->currentDocument()->fileName(), "/tmp/c.qsx");
    controller->currentDocument()->close();
    EXPECT_EQ(controller->documents().size(), 1u);
}

}  // namespace
