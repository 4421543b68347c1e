/*
 * Saves, opens, titles and closes documents against real files in a folder, and checks the view
 * list that ties a document to its views. Alerts and file panels are answered by scripts, which
 * must be set up before the call that raises them. The file tests compare the folder's listing as
 * well as the file's bytes, so a temporary file left behind shows as an extra entry. How the test
 * document serializes is chosen by the static CTestDoc::s_mode, which is shared by the documents
 * of a test rather than kept in each one. The title tests join documents to reference-counted
 * Cocoa shells, and there the documents must end first.
 */
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/core/shims.h"
#include "framework/ui/doc_manager.h"
#include "framework/ui/document.h"
#include "platform/cocoa/nsdocument.h"
#include "platform/cocoa/nsview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "tests/framework/ui/doc_test_support.h"
#include "tests/platform/cocoa/panel_script.h"
#include "tests/support/alert_script.h"

namespace {

using DocumentSaveTest = DocFileTest;

TEST_F(DocumentSaveTest, ASaveReplacesTheFileOnlyWhenTheNewOneIsComplete)
{
    const std::string path = PathOf("map.qsx");
    WriteFile(path, "old contents");
    // A mode that a newly made file would not normally get: under a umask of 022 a plain create
    // gives 0644. The check at the end therefore notices a replacement that does not carry over
    // the old file's permissions.
    chmod(path.c_str(), 0640);
    CTestDoc doc;
    doc.m_text = "new contents, longer than the old";
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFile(path), doc.m_text);
    EXPECT_FALSE(doc.IsModified());
    // The listing must hold the target and nothing else; a temporary file still lying beside it
    // would be a second entry.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"map.qsx"}));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // st_mode also holds the file type, so a regular file reads 0100640; the mask keeps the
    // permission bits, 0640.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A new file is made the same way.
    const std::string fresh = PathOf("fresh.qsx");
    EXPECT_TRUE(doc.OnSaveDocument(fresh.c_str()));
    EXPECT_EQ(ReadFile(fresh), doc.m_text);
}

TEST_F(DocumentSaveTest, AFailedSaveLeavesTheOldFileAndTheModifiedFlag)
{
    const std::string path = PathOf("map.qsx");
    WriteFile(path, "old contents");
    CTestDoc doc;
    // Far longer than the twelve bytes already in the file, so a save that wrote into the target
    // itself would spoil the old text checked below.
    doc.m_text = std::string(10000, 'x');
    doc.SetModifiedFlag(TRUE);
    // The mode is static, so it takes effect although the document has already been made.
    CTestDoc::s_mode = CTestDoc::kFailAfterWriting;
    {
        ScriptedAlerts alerts;
        // The answer is queued first because the alert comes up inside OnSaveDocument, before it
        // returns.
        alerts.press("OK");
        EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
        // An ASSERT, because the next line indexes the first alert and must not run when there is
        // none.
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Cannot write " + path + ": the disk is full.");
    }
    EXPECT_EQ(ReadFile(path), "old contents");
    // The flag has to survive the failure: SaveModified asks nothing of an unmodified document, so
    // a cleared flag would let it close with its changes lost.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"map.qsx"}));
}

TEST_F(DocumentSaveTest, AFileThatCannotBeMadeIsReportedAndNothingIsLeft)
{
    CTestDoc doc;
    doc.SetModifiedFlag(TRUE);
    ScriptedAlerts alerts;
    alerts.press("OK");
    // The folder named here was never made, so neither the target nor a temporary file beside it
    // can be created.
    EXPECT_FALSE(doc.OnSaveDocument(PathOf("no folder/map.qsx").c_str()));
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message,
              "Cannot reach " + PathOf("no folder/map.qsx") + ": a folder on its path is missing or is not a folder.");
    EXPECT_TRUE(doc.IsModified());
    // An empty listing also shows that the save did not create the missing folder on its own.
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(DocumentSaveTest, AnEmptyDocumentStillReplacesTheFile)
{
    const std::string path = PathOf("map.qsx");
    WriteFile(path, "old contents");
    CTestDoc doc;
    // Serialize succeeds without writing a byte. Zero bytes must count as a complete save, not as
    // a failure that keeps the old text.
    CTestDoc::s_mode = CTestDoc::kWriteNothing;
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"map.qsx"}));
}

TEST_F(DocumentSaveTest, ASerializeThatDoesItsOwnFileWorkKeepsWhatItWrote)
{
    // The document closes the archive's file, writes the path itself and reopens it for reading;
    // the framework's temporary file must then go without touching the path.
    const std::string path = PathOf("map.qsx");
    WriteFile(path, "old contents");
    CTestDoc::s_mode = CTestDoc::kEditorStyle;
    CTestDoc doc;
    doc.m_text = "written by the document";
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFile(path), "written by the document");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"map.qsx"}));

    // The mode is not set back in between, so this load goes through the same style of Serialize
    // as the save did.
    CTestDoc reader;
    EXPECT_TRUE(reader.OnOpenDocument(path.c_str()));
    EXPECT_EQ(reader.m_text, "written by the document");
}

TEST_F(DocumentSaveTest, MirrorFileReportsTheTargetAndAbortLeavesItAlone)
{
    const std::string path = PathOf("map.qsx");
    WriteFile(path, "old");
    CMirrorFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_TRUE(file.IsMirroring());
    // The path and name are those of the target, not of the temporary file, so that a message
    // built from them names the file the user knows.
    EXPECT_EQ(std::string(file.GetFilePath()), path);
    EXPECT_EQ(std::string(file.GetFileName()), "map.qsx");
    file.Write("new", 3);
    // modeCreate would empty an ordinary file at once. Here the three bytes have gone to the
    // temporary file, and the target still reads "old" while the mirror is open.
    EXPECT_EQ(ReadFile(path), "old");
    // The temporary shows in the folder only where the file system cannot leave it unnamed.
    EXPECT_EQ(FolderEntries().size(), file.GetMirrorName().IsEmpty() ? 1u : 2u);
    file.Abort();
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"map.qsx"}));

    {
        CMirrorFile dropped;  // ends without Close: the temporary file goes with it
        ASSERT_TRUE(dropped.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        dropped.Write("x", 1);
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"map.qsx"}));
}

TEST_F(DocumentSaveTest, SavingThroughALinkReplacesTheFileItPointsAt)
{
    const std::string real = PathOf("real.qsx");
    const std::string link = PathOf("link.qsx");
    WriteFile(real, "old");
    // Renaming a temporary file onto link.qsx would turn the link into a plain file and leave
    // real.qsx with its old text, so the save has to work on the file behind the link.
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    CTestDoc doc;
    doc.m_text = "new";
    EXPECT_TRUE(doc.OnSaveDocument(link.c_str()));
    EXPECT_EQ(ReadFile(real), "new");
    struct stat st;
    // lstat looks at the link itself; stat would follow it to real.qsx and S_ISLNK could not hold.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"link.qsx", "real.qsx"}));
}

// Runs fn as a user without the administrator's right to write any file (in a child process
// when the tests run as root) and answers its result.
int RunAsOrdinaryUser(const std::function<int()>& fn)
{
    // Root passes the permission checks on files, so a refusal can only be seen from another user.
    // An ordinary user runs fn in this process.
    if (geteuid() != 0)
        return fn();
    const pid_t pid = fork();
    if (pid == 0) {
        // The group changes first, because a process that has given up root with setuid may no
        // longer change its group.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(100);
        // _exit leaves without the exit handlers and buffered output copied from the test runner.
        // The parent gets just the low eight bits of the result, so fn should answer 0 to 255 and
        // keep off 100 and 101, which report trouble in this helper.
        _exit(fn());
    }
    int status = 0;
    // A failed fork and a child ended by a signal have no exit status to read; both come back as
    // 101, which the caller sees as a failure.
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return 101;
    return WEXITSTATUS(status);
}

TEST_F(DocumentSaveTest, AFileThatMayNotBeWrittenIsRefusedNotReplaced)
{
    // The folder allows new files, so only the file's own permission stands in the way.
    const std::string path = PathOf("locked.qsx");
    WriteFile(path, "old contents");
    // Renaming over a file needs rights on its folder, not on the file, so without a check of its
    // own the save would replace this read-only file.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // When the tests run as root the folder belongs to root, so the child needs the write right
    // given to others.
    ASSERT_EQ(chmod(m_folder.c_str(), 0777), 0);

    // A failed expectation inside a child process would not reach the parent's test result. Each
    // step that goes wrong therefore answers its own number, and 0 means that all of them held.
    const int result = RunAsOrdinaryUser([&] {
        CMirrorFile file;
        CFileException fe;
        if (file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite, &fe))
            return 1;
        if (fe.m_cause != CFileException::accessDenied)
            return 2;
        CTestDoc doc;
        doc.m_text = "new contents";
        doc.SetModifiedFlag(TRUE);
        ScriptedAlerts alerts;
        alerts.press("OK");
        if (doc.OnSaveDocument(path.c_str()))
            return 3;
        if (alerts.count() != 1 || !doc.IsModified())
            return 4;
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFile(path), "old contents");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"locked.qsx"}));
}

using DocumentOpenTest = DocFileTest;

TEST_F(DocumentOpenTest, AnEmptyFileOpensWithoutSerialize)
{
    const std::string path = PathOf("empty.qsx");
    WriteFile(path, "");
    CTestDoc doc;
    // Set beforehand, so that the clear flag at the end is the work of the open and not the
    // starting state.
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.OnOpenDocument(path.c_str()));
    // With no bytes in the file there is nothing to read, so Serialize is skipped. The old
    // contents are still deleted once, which leaves an empty, unmodified document.
    EXPECT_EQ(doc.m_serializeCalls, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_deleteContentsCalls, 1);
}

TEST_F(DocumentOpenTest, AMissingFileIsReportedAndTheDocumentIsUntouched)
{
    CTestDoc doc;
    doc.m_text = "kept";
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc.OnOpenDocument(PathOf("missing.qsx").c_str()));
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "Cannot find " + PathOf("missing.qsx") + ".");
    EXPECT_EQ(doc.m_text, "kept");
    // The file must be found before the old contents are deleted; in the other order a wrong name
    // would cost the user the document already loaded.
    EXPECT_EQ(doc.m_deleteContentsCalls, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentOpenTest, ALoadThatFailsEmptiesTheDocumentAndLeavesItModified)
{
    const std::string path = PathOf("broken.qsx");
    WriteFile(path, "some bytes");
    // The mode makes loading fail too, and the report then speaks of the format instead of the
    // disk.
    CTestDoc::s_mode = CTestDoc::kFailAfterWriting;
    CTestDoc doc;
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "Cannot read " + path + ": it is not in a format this program knows.");
    // What was read before the failure is thrown away, so no half-loaded document remains.
    EXPECT_EQ(doc.m_text, "");
    // A new document starts unmodified, so it is the failed load that leaves the flag set; an open
    // that succeeds clears it.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadFile(path), "some bytes");
}

TEST(DocumentTitle, WithoutAShellTheTitleIsUntitledAndOnlyTheOwnFlagChanges)
{
    CTestDoc doc;
    EXPECT_EQ(std::string(doc.GetTitle()), "Untitled");
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.IsModified());
}

TEST(DocumentTitle, TheShellGivesTheTitleFollowsThePathAndMirrorsTheFlag)
{
    NSDocument* shell1 = new NSDocument();
    NSDocument* shell2 = new NSDocument();
    NSWindow* window = new NSWindow();
    NSWindowController* controller = new NSWindowController(window);
    // The controller holds its own reference, so the creator's can go. The plain pointer stays
    // usable below because shell1 keeps the controller, which keeps the window.
    window->release();
    shell1->addWindowController(controller);
    controller->release();
    shell1->showWindows();

    {
        CTestDoc doc1;
        CTestDoc doc2;
        doc1.SetCocoaDocument(shell1);
        // shell2 has no window, which shows that the title does not depend on one.
        doc2.SetCocoaDocument(shell2);
        doc1.SetPathName("/tmp/maps/first.qsx", FALSE);
        doc2.SetPathName("/tmp/maps/second.qsx", FALSE);
        EXPECT_EQ(shell1->fileName(), "/tmp/maps/first.qsx");
        EXPECT_EQ(window->title(), "first.qsx");
        // Both titles are held before either is compared, so two documents sharing one title
        // buffer would be caught.
        const CString title1 = doc1.GetTitle();
        const CString title2 = doc2.GetTitle();
        EXPECT_EQ(std::string(title1), "first.qsx");
        EXPECT_EQ(std::string(title2), "second.qsx");
        EXPECT_EQ(std::string(doc1.m_strTitle), "first.qsx");

        // The title is the shell's last path component, the name its window shows.
        shell2->setFileName("/tmp/maps/Map: Europe\\west.qsx");
        // The new path went to the shell alone, yet the title follows, so GetTitle asks the shell
        // instead of answering with a stored text. Only the slash separates folders: the colon and
        // the backslash stay in the name.
        EXPECT_EQ(std::string(doc2.GetTitle()), "Map: Europe\\west.qsx");
        EXPECT_EQ(std::string(doc2.GetTitle()), shell2->displayName());

        doc1.SetModifiedFlag(TRUE);
        EXPECT_TRUE(shell1->isDocumentEdited());
        doc1.SetModifiedFlag(FALSE);
        EXPECT_FALSE(shell1->isDocumentEdited());
        // Both changes of the flag went to doc1's own shell and must not reach the other one.
        EXPECT_FALSE(shell2->isDocumentEdited());
    }  // the documents end before their shells, as they do when a shell ends them
    shell1->release();
    shell2->release();
}

TEST(DocumentTitle, ANameOutsideAsciiIsShownAsItsCharacters)
{
    // "Zoë Ärger é.qsx": UTF-8 on the disk, one byte a character in titles and messages.
    const std::string name = "Zo\xc3\xab \xc3\x84rger \xc3\xa9.qsx";
    // Each two-byte sequence becomes one Mac Roman byte: c3 ab turns into 91, c3 84 into 80 and c3
    // a9 into 8e, so 18 bytes on the disk are 15 in the title.
    const std::string text = "Zo\x91 \x80rger \x8e.qsx";
    NSDocument* shell = new NSDocument();
    NSWindow* window = new NSWindow();
    NSWindowController* controller = new NSWindowController(window);
    window->release();
    shell->addWindowController(controller);
    controller->release();
    shell->showWindows();
    {
        CTestDoc doc;
        doc.SetCocoaDocument(shell);
        doc.SetPathName(("/tmp/maps/" + name).c_str(), FALSE);
        // The shell keeps the UTF-8 form, since this is the name that has to find the file; the
        // window title, GetTitle and the alert show the converted one.
        EXPECT_EQ(shell->fileName(), "/tmp/maps/" + name);
        EXPECT_EQ(window->title(), text);
        EXPECT_EQ(std::string(doc.GetTitle()), text);
        doc.SetModifiedFlag(TRUE);
        ScriptedAlerts alerts;
        alerts.press("Cancel");
        EXPECT_FALSE(doc.SaveModified());
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Save changes to /tmp/maps/" + text + "?");
        doc.SetModifiedFlag(FALSE);
    }
    shell->release();
}

TEST(DocumentSaveModified, AsksOnlyWhenModifiedAndHonoursTheAnswer)
{
    CTestDoc doc;
    EXPECT_TRUE(doc.SaveModified());  // not modified: nothing asked

    doc.m_strTitle = "Untitled";
    doc.SetModifiedFlag(TRUE);
    {
        ScriptedAlerts alerts;
        alerts.press("Cancel");
        // FALSE tells the caller not to go on with closing; "No" further down gives TRUE.
        EXPECT_FALSE(doc.SaveModified());
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Save changes to Untitled?");
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
    }
    // The whole path, however long, names the file.
    const std::string longPath = "/tmp/" + std::string(300, 'd') + "/scenario.qsx";
    // 5 + 300 + 13 makes 318 characters, more than the 260 of a Windows MAX_PATH buffer, so a
    // question built in such a buffer would be cut short. Once there is a path, it replaces the
    // title in the question.
    doc.m_strPathName = longPath.c_str();
    {
        ScriptedAlerts alerts;
        alerts.press("No");
        EXPECT_TRUE(doc.SaveModified());
        EXPECT_EQ(alerts[0].message, "Save changes to " + longPath + "?");
    }
    // "No" lets the caller go on but saves nothing, so the document still counts as modified.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentSaveTest, YesToTheQuestionSavesUnderThePath)
{
    const std::string path = PathOf("map.qsx");
    CTestDoc doc;
    // With a path already set, "Yes" saves straight to it, which is why no panel is scripted.
    doc.m_strPathName = path.c_str();
    doc.m_text = "saved on the way out";
    doc.SetModifiedFlag(TRUE);
    ScriptedAlerts alerts;
    alerts.press("Yes");
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ReadFile(path), "saved on the way out");
    EXPECT_FALSE(doc.IsModified());
}

// Records what the framework proposes before the panel runs.
class CRecordingDocManager : public CDocManager {
public:
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override
    {
        // Copied before the base class runs, because the name the user chooses comes back in the
        // same string.
        proposals.push_back(std::string(fileName));
        titles.push_back(nIDSTitle);
        return CDocManager::DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
    }
    std::vector<std::string> proposals;
    std::vector<UINT> titles;
};

// Builds an application with one template and one document, so that Save As has a title and a
// default extension to propose. The manager and the template are handed to the application, which
// owns them by MFC's rules, so the two pointers here are only for looking at them.
class DocumentSaveAsTest : public DocFileTest {
protected:
    void SetUp() override
    {
        DocFileTest::SetUp();
        // Cleared before the template is made: MFC treats a template constructed while this is
        // TRUE as a static object, which is not deleted with the others.
        CDocManager::bStaticInit = FALSE;
        app = new CWinApp();
        manager = new CRecordingDocManager;
        // Set before AddDocTemplate, which in MFC makes a plain manager when there is none; the
        // proposals would then go unrecorded.
        app->m_pDocManager = manager;
        pTemplate = new CSingleDocTemplate(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd),
                                           RUNTIME_CLASS(CTestView));
        app->AddDocTemplate(pTemplate);
        doc = new CTestDoc;
        pTemplate->AddDocument(doc);
        pTemplate->SetDefaultTitle(doc);
    }
    void TearDown() override
    {
        // The document goes first, since an MFC document takes itself out of its template when it
        // ends, and the template goes with the application.
        delete doc;
        delete app;
        DocFileTest::TearDown();
    }
    CWinApp* app = nullptr;
    CRecordingDocManager* manager = nullptr;
    CSingleDocTemplate* pTemplate = nullptr;
    CTestDoc* doc = nullptr;
};

TEST_F(DocumentSaveAsTest, SaveAsProposesTheTitleWithTheExtensionAndTakesTheNewName)
{
    ScriptedPanels panels;
    panels.choose(PathOf("chosen"));
    doc->m_text = "contents";
    doc->SetModifiedFlag(TRUE);
    doc->OnFileSaveAs();
    EXPECT_EQ(manager->proposals, (std::vector<std::string>{"Untitled.qsx"}));
    EXPECT_EQ(manager->titles, (std::vector<UINT>{0xF001}));
    ASSERT_EQ(panels.count(), 1u);
    EXPECT_FALSE(panels[0].isOpenPanel);
    EXPECT_EQ(panels[0].directory, NSHomeDirectory());
    EXPECT_EQ(panels[0].file, "Untitled.qsx");  // the panel proposes the document's name
    // A name without any extension gets the scenario one.
    EXPECT_EQ(ReadFile(PathOf("chosen.qsx")), "contents");
    EXPECT_EQ(std::string(doc->GetPathName()), PathOf("chosen.qsx"));
    EXPECT_EQ(std::string(doc->m_strTitle), "chosen.qsx");
    EXPECT_FALSE(doc->IsModified());

    // A name that has an extension keeps it: this does not become notes.txt.qsx. The document is
    // unmodified by now, and Save As writes it all the same.
    panels.choose(PathOf("notes.txt"));
    doc->OnFileSaveAs();
    EXPECT_EQ(ReadFile(PathOf("notes.txt")), "contents");
}

TEST_F(DocumentSaveAsTest, AFailedSaveAsRemovesNothingTheUserHad)
{
    const std::string existing = PathOf("existing.qsx");
    WriteFile(existing, "the user's other scenario");
    CTestDoc::s_mode = CTestDoc::kFailAfterWriting;
    doc->m_text = "contents";
    doc->SetModifiedFlag(TRUE);
    {
        ScriptedPanels panels;
        ScriptedAlerts alerts;
        panels.choose(existing);
        alerts.press("OK");
        // A null path makes DoSave ask the panel for one. The chosen file was there before, so
        // cleaning up after the failed save must not delete it.
        EXPECT_FALSE(doc->DoSave(nullptr));
    }
    EXPECT_EQ(ReadFile(existing), "the user's other scenario");
    EXPECT_TRUE(doc->IsModified());
    // The name is taken over only when the save succeeds, so the next save asks again instead of
    // aiming at the user's other file.
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    {
        ScriptedPanels panels;
        ScriptedAlerts alerts;
        panels.choose(PathOf("new.qsx"));
        alerts.press("OK");
        EXPECT_FALSE(doc->DoSave(nullptr));
    }
    // new.qsx did not exist before, and the failed save must not leave it behind, not even empty.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"existing.qsx"}));

    // A cancelled panel saves nothing and asks nothing more.
    ScriptedPanels panels;
    // The mode still makes saving fail, so a save that went on after the cancel would raise an
    // alert, and none is scripted here.
    panels.cancel();
    EXPECT_FALSE(doc->DoSave(nullptr));
}

TEST(DocumentViews, UpdateAllViewsReachesListedViewsButTheSender)
{
    CTestDoc* doc = new CTestDoc;
    CTestView* first = new CTestView;
    CTestView* second = new CTestView;
    CTestView* drawing = new CTestView;  // linked by SetDocument only
    doc->AddView(first);
    doc->AddView(second);
    drawing->SetDocument(doc);
    EXPECT_EQ(first->GetDocument(), doc);

    doc->UpdateAllViews(first, 7, nullptr);
    EXPECT_TRUE(first->m_senders.empty());
    EXPECT_EQ(second->m_senders, (std::vector<CView*>{first}));
    EXPECT_TRUE(drawing->m_senders.empty());
    // A null sender leaves nobody out, so first now gets its first update, while the view outside
    // the list still gets none.
    doc->UpdateAllViews(nullptr);
    EXPECT_EQ(first->m_senders.size(), 1u);
    EXPECT_EQ(drawing->m_senders.size(), 0u);

    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(doc->GetNextView(pos), first);
    EXPECT_EQ(doc->GetNextView(pos), second);
    // GetNextView moves the position on and sets it to null after the last view, which is how a
    // loop over the views ends.
    EXPECT_EQ(pos, nullptr);

    // A view that is not in the list only loses its document.
    doc->RemoveView(drawing);
    EXPECT_EQ(drawing->GetDocument(), nullptr);
    delete drawing;
    // The counter is static, so the checks compare with its value at this point and not with zero.
    const int destroyed = CTestDoc::s_destroyed;
    // A view takes itself out of its document's list when it is deleted. One listed view remains,
    // so the document stays alive.
    delete first;
    EXPECT_EQ(CTestDoc::s_destroyed, destroyed);
    // The last listed view leaving closes the auto-deleting document.
    delete second;
    // The document has deleted itself here; doc must not be used or deleted any more.
    EXPECT_EQ(CTestDoc::s_destroyed, destroyed + 1);
}

TEST(DocumentViews, AViewUpdatedByItselfIsReportedAndStillRedrawn)
{
    CTestView view;
    NSView* cocoaView = new NSView(NSMakeRect(0, 0, 10, 10));
    view.SetView(cocoaView);
    // Earlier calls may have asked for a redraw already, so what matters is that the count rises.
    const int before = cocoaView->needsDisplayRequests();
    ScriptedAlerts alerts;
    alerts.pressIndex(0);
    // A view that is its own sender breaks the check in OnUpdate. Once the alert is answered the
    // update goes on, so the view is still redrawn.
    view.OnUpdate(&view, 0, nullptr);
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_TRUE(alerts[0].isCheck());
    EXPECT_GT(cocoaView->needsDisplayRequests(), before);
    cocoaView->release();
}

// The editor's document keeps a drawing view of its own (linked by SetDocument) and deletes it
// in its destructor; that must not close the document a second time.
class CDocWithDrawingView : public CTestDoc {
public:
    CDocWithDrawingView()
    {
        m_pDrawing = new CTestView;
        // SetDocument does not put the view in the list. Added with AddView, it would be the last
        // listed view leaving when the destructor deletes it, and that closes the document.
        m_pDrawing->SetDocument(this);
    }
    // This body runs before the CTestDoc part is torn down, so the view still has a whole document
    // to leave.
    ~CDocWithDrawingView() override { delete m_pDrawing; }
    CTestView* m_pDrawing;
};

TEST(DocumentViews, ADocumentEndingWithItsOwnDrawingViewClosesOnce)
{
    const int destroyed = CTestDoc::s_destroyed;
    CDocWithDrawingView* doc = new CDocWithDrawingView;
    // Closing deletes the document, so there is no delete here and the pointer is dead afterwards.
    doc->OnCloseDocument();
    EXPECT_EQ(CTestDoc::s_destroyed, destroyed + 1);

    // Also with a listed view that stays behind (a frame's view outlives its document).
    CDocWithDrawingView* other = new CDocWithDrawingView;
    CTestView* frameView = new CTestView;
    other->AddView(frameView);
    other->OnFileClose();
    EXPECT_EQ(CTestDoc::s_destroyed, destroyed + 2);
    // The ending document clears the pointer in views still listed; otherwise deleting frameView
    // would reach into a document that is gone.
    EXPECT_EQ(frameView->GetDocument(), nullptr);
    delete frameView;
}

}  // namespace
