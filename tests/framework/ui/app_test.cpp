/*
 * Runs the framework's application, template, document, frame and view classes together with their
 * Cocoa counterparts, with scripted answers in place of alerts and file panels. A New or Open goes
 * from the application, or from the shared document controller, to the single template, which
 * makes or reuses one document and gives it a frame and a view. AppTest builds that application
 * for each test, and SingleDocumentProgramTest adds the controller, whose shells own the
 * framework's documents. The classes keep process-wide state, such as the current application and
 * the live documents, so set-up and teardown follow a fixed order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/ui/dc.h"
#include "framework/ui/doc_manager.h"
#include "framework/ui/doc_template.h"
#include "framework/ui/document_controller_single.h"
#include "framework/ui/document_shell.h"
#include "framework/ui/win_app.h"
#include "platform/cocoa/nsdocument.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nsview.h"
#include "tests/framework/ui/doc_test_support.h"
#include "tests/platform/cocoa/panel_script.h"
#include "tests/support/alert_script.h"

// The editor's kind of document: it keeps a drawing view of its own (linked by SetDocument only)
// and deletes it in its destructor.
class CDocWithOwnView : public CTestDoc {
    DECLARE_DYNCREATE(CDocWithOwnView)
public:
    CDocWithOwnView() : m_pDrawing(new CTestView) { m_pDrawing->SetDocument(this); }
    ~CDocWithOwnView() override { delete m_pDrawing; }
    CTestView* m_pDrawing;
};
IMPLEMENT_DYNCREATE(CDocWithOwnView, CTestDoc)

// A frame class the template cannot make (it has no factory).
class CUnmadeFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CUnmadeFrame)
};
IMPLEMENT_DYNAMIC(CUnmadeFrame, CFrameWnd)

namespace {

// What the registration globals held while this file was being statically initialised: the
// application's constructor may run then, so they must already have their values.
struct StaticInitProbe {
    // Copies the globals at the moment of construction. The order in which different source files
    // initialise their objects is unspecified, so these values can be relied on here only if they
    // are set before any constructor runs. A later look from the test body would prove nothing.
    StaticInitProbe() : bStaticInit(CDocManager::bStaticInit), pApp(afxCurrentWinApp), pThread(AfxGetThread()) {}
    BOOL bStaticInit;
    CWinApp* pApp;
    CWinThread* pThread;
};
const StaticInitProbe gProbe;

TEST(Application, RegistrationGlobalsHoldTheirValuesDuringStaticInitialisation)
{
    EXPECT_TRUE(gProbe.bStaticInit);
    EXPECT_EQ(gProbe.pApp, nullptr);
    EXPECT_EQ(gProbe.pThread, nullptr);
}

// The application and its single template, set up as the program's start-up does.
class AppTest : public DocFileTest {
protected:
    // The template is fetched after both start-up steps, because it must already be registered
    // with the application by then. GetNextDocTemplate moves pos on as it returns the template.
    void SetUp() override
    {
        DocFileTest::SetUp();
        app = new CTestApp;
        ASSERT_TRUE(app->InitApplication());
        ASSERT_TRUE(app->InitInstance());
        POSITION pos = app->GetFirstDocTemplatePosition();
        pTemplate = static_cast<CSingleDocTemplate*>(app->GetNextDocTemplate(pos));
        ASSERT_NE(pTemplate, nullptr);
    }
    // Runs even when SetUp stopped at a failed assertion, which is why app starts as null. The
    // shared controller goes first, while the application still lives, since the end of a shell
    // can destroy a framework document. Documents left over are deleted next, then the
    // application.
    void TearDown() override
    {
        NSDocumentController::setSharedDocumentController(nullptr);
        // Walks a copy, because a document leaves s_live when it is destroyed and that would upset
        // a loop over the list itself.
        for (CTestDoc* pDoc : std::vector<CTestDoc*>(CTestDoc::s_live))
            delete pDoc;
        delete app;
        DocFileTest::TearDown();
    }
    // Null while the template has no document. Fetch it again after a close or a replayed open,
    // since an earlier pointer may then belong to a deleted document.
    CTestDoc* OnlyDoc() const { return static_cast<CTestDoc*>(pTemplate->m_pOnlyDoc); }

    CTestApp* app = nullptr;
    CSingleDocTemplate* pTemplate = nullptr;
};

TEST_F(AppTest, NewMakesOneDocumentWithAFrameAndReusesItAfterwards)
{
    EXPECT_EQ(pTemplate->GetFirstDocPosition(), nullptr);
    // A value that stands out, so that the frame's recorded show commands reveal where it came
    // from. The first New uses it up and leaves -1, which is what the second New passes on, hence
    // 5 and then -1 in the record.
    app->m_nCmdShow = 5;
    app->OnFileNew();
    CTestDoc* doc = OnlyDoc();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(std::string(doc->m_strTitle), "Untitled");  // field 1 of the document string is empty
    EXPECT_EQ(doc->m_newDocumentCalls, 1);
    ASSERT_EQ(CRecordingFrame::s_frames.size(), 1u);
    CRecordingFrame* frame = CRecordingFrame::s_frames[0];
    EXPECT_EQ(AfxGetMainWnd(), frame);

    // The frame's view joined the document's list, and the creation took its border off.
    POSITION pos = doc->GetFirstViewPosition();
    CView* view = doc->GetNextView(pos);
    EXPECT_EQ(view, frame->m_pCreatedView);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CTestView)));
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(view->GetParent(), frame);
    EXPECT_EQ(static_cast<CTestView*>(view)->m_dwLastExStyle & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);

    // A single template has at most one document to list, so one step must already bring the
    // position to null.
    POSITION docPos = pTemplate->GetFirstDocPosition();
    EXPECT_EQ(pTemplate->GetNextDoc(docPos), doc);
    EXPECT_EQ(docPos, nullptr);

    // The main frame takes the application's show command once.
    EXPECT_EQ(frame->m_shows, (std::vector<int>{5}));
    EXPECT_EQ(app->m_nCmdShow, -1);

    app->OnFileNew();
    // The same object with a second OnNewDocument call: New empties the open document in place and
    // makes neither a second document nor a second frame.
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_EQ(doc->m_newDocumentCalls, 2);
    EXPECT_EQ(CRecordingFrame::s_frames.size(), 1u);
    EXPECT_EQ(frame->m_shows, (std::vector<int>{5, -1}));
}

TEST_F(AppTest, NewOnAModifiedDocumentAsksAndCancelChangesNothing)
{
    app->OnFileNew();
    CTestDoc* doc = OnlyDoc();
    doc->m_text = "work";
    doc->SetModifiedFlag(TRUE);
    {
        // The answers are scripted before the call that raises the alert, and the script lives
        // only inside this block.
        ScriptedAlerts alerts;
        alerts.press("Cancel");
        app->OnFileNew();
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Save changes to Untitled?");
    }
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_EQ(doc->m_text, "work");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_newDocumentCalls, 1);
}

TEST_F(AppTest, OpenByNameTakesTheQuotesOffAndAFailedOpenRenewsOnlyAChangedDocument)
{
    const std::string path = PathOf("scenario.qsx");
    WriteFile(path, "on disk");
    CDocument* opened = app->OpenDocumentFile(("\"" + path + "\"").c_str());
    ASSERT_EQ(opened, OnlyDoc());
    EXPECT_EQ(OnlyDoc()->m_text, "on disk");
    EXPECT_EQ(std::string(opened->GetPathName()), path);
    EXPECT_EQ(std::string(opened->m_strTitle), "scenario.qsx");

    // A file that cannot be opened leaves the document as it was, modified flag included.
    CTestDoc* doc = OnlyDoc();
    // With the flag set, the open first asks about the changes and then reports the failure, so
    // the two answers below are scripted in that order. The flag must survive, because "No" here
    // has not thrown away anything yet.
    doc->SetModifiedFlag(TRUE);
    {
        ScriptedAlerts alerts;
        alerts.press("No");  // do not save the changes
        alerts.press("OK");  // the failure
        EXPECT_EQ(app->OpenDocumentFile(PathOf("missing.qsx").c_str()), nullptr);
    }
    EXPECT_EQ(doc->m_text, "on disk");
    EXPECT_TRUE(doc->IsModified());
    // Cleared so that the next open asks no question. The script below holds a single answer, for
    // the load failure.
    doc->SetModifiedFlag(FALSE);

    // A load that fails half way has emptied the document: it becomes a new one.
    const std::string broken = PathOf("broken.qsx");
    WriteFile(broken, "bytes");
    CTestDoc::s_mode = CTestDoc::kFailAfterWriting;
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_EQ(app->OpenDocumentFile(broken.c_str()), nullptr);
    }
    // Still the same object: the half-loaded document is renewed in place, with its path and
    // modified flag cleared. Keeping the old path would let a later Save write an empty document
    // over that file.
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(std::string(doc->m_strTitle), "Untitled");
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
}

TEST_F(AppTest, ALongNameOpensThatVeryFile)
{
    // Longer than the old 260-character buffers: a cut name would be another file.
    const std::string folder = PathOf(std::string(200, 'f'));
    // File systems commonly limit one name to 255 bytes, so the length is spread over a folder of
    // 200 characters and a file name of 124. With the slash between them that is 325, before the
    // test's own folder is counted.
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string path = folder + "/" + std::string(120, 'n') + ".qsx";
    ASSERT_GT(path.size(), 300u);
    WriteFile(path, "far away");
    ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(OnlyDoc()->m_text, "far away");
    EXPECT_EQ(std::string(OnlyDoc()->GetPathName()), path);
    // The file goes first, as rmdir removes only an empty folder.
    remove(path.c_str());
    rmdir(folder.c_str());
}

TEST_F(AppTest, FilePanelsStartInTheHomeFolderThenBesideTheDocumentSaveAsWithItsName)
{
    const std::string path = PathOf("picked.qsx");
    WriteFile(path, "picked");
    ScriptedPanels panels;
    panels.choose(path);
    app->OnFileOpen();
    ASSERT_EQ(panels.count(), 1u);
    EXPECT_TRUE(panels[0].isOpenPanel);
    // No document and no earlier choice exist yet, so the home folder is the starting point. Once
    // picked.qsx is open, its folder takes over for the next panels.
    EXPECT_EQ(panels[0].directory, NSHomeDirectory());
    EXPECT_EQ(panels[0].types, (std::vector<std::string>{"qsx"}));
    EXPECT_FALSE(panels[0].allowsMultipleSelection);
    ASSERT_NE(OnlyDoc(), nullptr);
    EXPECT_EQ(OnlyDoc()->m_text, "picked");

    panels.cancel();
    app->OnFileOpen();
    EXPECT_EQ(OnlyDoc()->m_text, "picked");
    const std::string folder = path.substr(0, path.rfind('/'));
    ASSERT_EQ(panels.count(), 2u);
    EXPECT_EQ(panels[1].directory, folder);

    panels.cancel();
    // A null name makes DoSave ask for one. Cancelling the panel counts as not saved, so it
    // answers FALSE.
    EXPECT_FALSE(OnlyDoc()->DoSave(nullptr, TRUE));
    ASSERT_EQ(panels.count(), 3u);
    EXPECT_FALSE(panels[2].isOpenPanel);
    EXPECT_EQ(panels[2].directory, folder);
    EXPECT_EQ(panels[2].file, "picked.qsx");

    // A new document has no folder of its own: Save As starts where the last file was chosen.
    app->OnFileNew();
    panels.cancel();
    OnlyDoc()->DoSave(nullptr, TRUE);
    ASSERT_EQ(panels.count(), 4u);
    EXPECT_EQ(panels[3].directory, folder);
    // The proposed name is the title of the unnamed document with the template's extension added.
    EXPECT_EQ(panels[3].file, "Untitled.qsx");
}

TEST(DocTemplate, MatchDocTypeKnowsTheExtensionInAnyCase)
{
    // While this flag is TRUE, a new template registers itself with the static manager. Turning it
    // off keeps the local template, which ends with this test, out of that list.
    CDocManager::bStaticInit = FALSE;
    CSingleDocTemplate doc_template(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(CTestView));
    struct Case {
        const char* path;
        int match;
    };
    // What counts is the last extension of the file name itself: "a.qsx.bak" ends in .bak, "qsx"
    // has no dot, and in "/m.qsx/a" the dot belongs to the folder. A match answers 4 and
    // everything else 3, so a foreign extension is still accepted, with less confidence.
    const Case cases[] = {
        {"/m/a.qsx", 4}, {"/m/A.QSX", 4}, {"/m/a.QsX", 4}, {"/m/a.qsx.bak", 3},
        {"/m/qsx", 3},   {"/m/a.txt", 3}, {"/m.qsx/a", 3},  {"/m/a.", 3},
    };
    for (const Case& c : cases) {
        // Starts as a non-null value that is never followed, so the check below can tell that the
        // call really set it to null.
        CDocument* pMatch = reinterpret_cast<CDocument*>(1);
        EXPECT_EQ(doc_template.MatchDocType(c.path, pMatch), c.match) << c.path;
        EXPECT_EQ(pMatch, nullptr);
    }
    CString ext;
    EXPECT_TRUE(doc_template.GetDocString(ext, CDocTemplate::filterExt));
    EXPECT_EQ(std::string(ext), ".qsx");
    // The document string has seven fields, numbered 0 to 6, so 7 is the first index past the end.
    EXPECT_FALSE(doc_template.GetDocString(ext, static_cast<CDocTemplate::DocStringIndex>(7)));
}

TEST_F(AppTest, FramesWithoutAViewClassOrWithARefusedViewGetNoView)
{
    // A document on the stack is destroyed when the test body ends. It has left s_live before
    // TearDown deletes what remains there.
    CTestDoc doc;
    CSingleDocTemplate noView(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CRecordingFrame), nullptr);
    CFrameWnd* frame = noView.CreateNewFrame(&doc, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_pCreatedView, nullptr);
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);

    CSingleDocTemplate refused(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CRecordingFrame),
                               RUNTIME_CLASS(CRefusedView));
    frame = refused.CreateNewFrame(&doc, nullptr);
    ASSERT_NE(frame, nullptr);  // the frame is made all the same
    EXPECT_EQ(frame->m_pCreatedView, nullptr);
    EXPECT_EQ(CRefusedView::s_alive, 0);  // the refused view deleted itself
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
}

TEST_F(AppTest, ADocumentThatCannotBeMadeEndsNewWithTheAlert)
{
    // Without a document class the template first raises a check and, once that is answered, the
    // alert that a user would see. The two answers follow that order.
    CSingleDocTemplate broken(128, nullptr, RUNTIME_CLASS(CRecordingFrame), RUNTIME_CLASS(CTestView));
    ScriptedAlerts alerts;
    alerts.pressIndex(0);  // the check: no document class
    alerts.press("OK");
    EXPECT_EQ(broken.OpenDocumentFile(nullptr, TRUE), nullptr);
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_TRUE(alerts[0].isCheck());
    EXPECT_EQ(alerts[1].message, "Failed to create empty document.");
}

TEST_F(AppTest, ADocumentWithoutAFrameIsDeletedOnceEvenWithItsOwnView)
{
    // The document is made first and the frame then fails, so the template has to delete the
    // document again. In MFC a view that is destroyed takes itself off its document, and a
    // document losing its last view may delete itself. Here that happens inside the document's own
    // destructor, so a second deletion has to be ruled out by the count of 1.
    CSingleDocTemplate noFrames(128, RUNTIME_CLASS(CDocWithOwnView), RUNTIME_CLASS(CUnmadeFrame),
                                RUNTIME_CLASS(CTestView));
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_EQ(noFrames.OpenDocumentFile(nullptr, TRUE), nullptr);
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "Failed to create empty document.");
    EXPECT_EQ(CTestDoc::s_destroyed, 1);
    EXPECT_TRUE(CTestDoc::s_live.empty());
    // The template must drop its pointer too, or the next New would reuse a deleted document.
    EXPECT_EQ(noFrames.m_pOnlyDoc, nullptr);
}

TEST(FrameWnd, MessageStringsKeepTheTextBeforeTheNewline)
{
    CFrameWnd frame;
    CString text;
    // String 0x80 has seven fields separated by newlines, and the message is the part before the
    // first one.
    frame.GetMessageString(0x0080, text);
    EXPECT_EQ(std::string(text), "Orv3Edit");
    EXPECT_EQ(frame.m_nWindow, -1);
    EXPECT_TRUE(frame.IsFrameWnd());
    EXPECT_EQ(frame.GetActiveFrame(), &frame);
    EXPECT_EQ(frame.GetActiveDocument(), nullptr);
}

TEST(ScrollView, TotalSizeBecomesTheCocoaViewsFrame)
{
    CTestScrollView view;
    EXPECT_EQ(view.GetTotalSize(), CSize(0, 0));
    // Begins away from the origin and with a small size, so that both the move to 0,0 and the new
    // size show up.
    NSView* cocoaView = new NSView(NSMakeRect(5, 5, 10, 10));
    view.SetView(cocoaView);
    view.SetScrollSizes(MM_TEXT, CSize(4096, 2048), CSize(100, 100), CSize(128, 64));
    EXPECT_EQ(view.GetTotalSize(), CSize(4096, 2048));
    const NSRect frame = cocoaView->frame();
    EXPECT_EQ(frame.origin.x, 0.0);
    EXPECT_EQ(frame.origin.y, 0.0);
    EXPECT_EQ(frame.size.width, 4096.0);
    EXPECT_EQ(frame.size.height, 2048.0);
    EXPECT_TRUE(cocoaView->needsDisplay());
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));

    testing::internal::CaptureStderr();
    // Another mapping mode is reported on standard error and changes nothing: the total stays 4096
    // by 2048 instead of becoming 1 by 1.
    view.SetScrollSizes(2 /* MM_LOMETRIC */, CSize(1, 1));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CScrollView::SetScrollSizes unimplemented nMapMode"),
              std::string::npos);
    EXPECT_EQ(view.GetTotalSize(), CSize(4096, 2048));
    // Unlinked before the test gives up its own reference, so the scroll view isn't left with a
    // pointer to a view that has gone.
    view.SetView(nullptr);
    cocoaView->release();
}

TEST(ScrollView, ScrollToPositionCountsFromTheTopLeftWithinTheEdges)
{
    CTestScrollView view;
    NSScrollView* scroll = new NSScrollView(NSMakeRect(0, 0, 300, 200));
    NSView* cocoaView = new NSView(NSMakeRect(0, 0, 10, 10));
    scroll->setDocumentView(cocoaView);
    view.SetView(cocoaView);
    view.SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(100, 100), CSize(128, 64));
    NSClipView* clip = scroll->contentView();
    // Read from the clip view rather than taken as 300 by 200, because borders or scrollers may
    // use some of the room.
    const double clipW = clip->frame().size.width;
    const double clipH = clip->frame().size.height;
    ASSERT_GT(clipH, 0.0);
    // The framework counts down from the top while the clip's origin counts up from the bottom, so
    // y becomes 800 - clipH - y. With a clip 200 high, scrolling 50 down gives 550. Targets past
    // an edge stop at it: 5000 ends at the right and bottom, and -10 at the left and top.
    const struct {
        CPoint to;
        double x, y;  // the clip's origin, from the bottom
    } cases[] = {
        {CPoint(0, 0), 0, 800 - clipH},
        {CPoint(100, 50), 100, 800 - clipH - 50},
        {CPoint(5000, 5000), 1000 - clipW, 0},
        {CPoint(-10, -10), 0, 800 - clipH},
    };
    for (const auto& c : cases) {
        view.ScrollToPosition(c.to);
        EXPECT_EQ(clip->bounds().origin.x, c.x) << c.to.x;
        EXPECT_EQ(clip->bounds().origin.y, c.y) << c.to.y;
    }
    view.SetView(nullptr);
    cocoaView->release();
    scroll->release();
}

TEST(Application, ASecondApplicationIsReportedAndTakesOver)
{
    CDocManager::bStaticInit = FALSE;
    // Made with new so that it can outlive the second application, which ends with the block
    // below.
    CWinApp* first = new CWinApp;
    EXPECT_EQ(AfxGetApp(), first);
    EXPECT_EQ(AfxGetThread(), first);
    {
        ScriptedAlerts alerts;
        alerts.pressIndex(0);
        CWinApp second;
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Assertion failed, file: CWinApp.cpp, line: 23\n");
        EXPECT_EQ(AfxGetApp(), &second);
    }
    // The end of the second application clears the global pointer and does not put the first one
    // back, although that object is still alive.
    EXPECT_EQ(AfxGetApp(), nullptr);  // nothing points at an ended application
    delete first;
}

TEST(Application, LoopOperationsAreStubsAndNeedNoManagerForNew)
{
    CDocManager::bStaticInit = FALSE;
    CWinApp app;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(app.OnIdle(0));
    EXPECT_EQ(app.DoMessageBox("hello", 0, 0), 0);
    // The qualified call goes round the virtual override and reaches the base class's own version.
    // InitInstance shows the difference below: TRUE for the application, FALSE for the plain
    // thread.
    EXPECT_EQ(app.CWinThread::Run(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("CWinApp::Run unimplemented\n"), std::string::npos);
    EXPECT_NE(err.find("CWinApp::OnIdle unimplemented\n"), std::string::npos);
    EXPECT_NE(err.find("CWinApp::DoMessageBox unimplemented\n"), std::string::npos);
    EXPECT_NE(err.find("CWinThread::Run unimplemented\n"), std::string::npos);
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(app.ExitInstance(), 0);
    MSG create;
    create.message = 1;
    MSG paint;
    paint.message = 0x000F;
    // Message 1 is WM_CREATE, where -1 tells the system that the window could not be created. For
    // WM_PAINT, 0 says that the message was dealt with.
    EXPECT_EQ(app.ProcessWndProcException(nullptr, &create), -1);
    EXPECT_EQ(app.ProcessWndProcException(nullptr, &paint), 0);
    EXPECT_FALSE(app.CWinThread::InitInstance());
    EXPECT_TRUE(app.SaveAllModified());
    app.OnFileNew();  // no manager: nothing
    EXPECT_EQ(app.GetFirstDocTemplatePosition(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);

    ScriptedAlerts alerts;
    // From here on the calls do raise alerts. The four calls that follow bring four checks in
    // total, which the last line counts.
    alerts.pressAlways("OK");
    EXPECT_EQ(app.OpenDocumentFile("/tmp/x.qsx"), nullptr);
    CString name;
    EXPECT_FALSE(app.DoPromptFileName(name, 0, 0, TRUE, nullptr));
    app.OnFileOpen();
    EXPECT_EQ(app.CWinThread::ExitInstance(), 0);  // not for the application object: a check
    EXPECT_EQ(alerts.checkCount(), 4u);
}

TEST(Application, StaticTemplatesAreAdoptedAtInitApplication)
{
    // Set by hand, since the tests that ran before may have left it FALSE. Templates made while it
    // is TRUE wait in the static manager until InitApplication moves them to the application's own
    // manager and switches the flag off.
    CDocManager::bStaticInit = TRUE;
    CSingleDocTemplate* pStatic =
        new CSingleDocTemplate(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(CTestView));
    EXPECT_FALSE(pStatic->m_bAutoDelete);
    ASSERT_NE(CDocManager::pStaticDocManager, nullptr);
    CWinApp* app = new CWinApp;
    EXPECT_TRUE(app->InitApplication());
    EXPECT_FALSE(CDocManager::bStaticInit);
    EXPECT_EQ(CDocManager::pStaticList, nullptr);
    EXPECT_EQ(CDocManager::pStaticDocManager, nullptr);
    POSITION pos = app->GetFirstDocTemplatePosition();
    EXPECT_EQ(app->GetNextDocTemplate(pos), pStatic);
    EXPECT_EQ(std::string(pStatic->m_strDocStrings).substr(0, 9), "Orv3Edit\n");
    // The application goes before the template, so that its manager never holds a pointer to a
    // deleted one.
    delete app;  // a static template is not the manager's to delete
    delete pStatic;
}

// The single-document program: the application, its template, the single-document controller and
// the bridged Cocoa documents, end to end.
class SingleDocumentProgramTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        controller = new NSDocumentController_Single;
        NSDocumentController::setSharedDocumentController(controller);
        // The shared-controller slot keeps its own reference, so the test can give up the one from
        // new and still use the pointer. The base TearDown empties the slot and so lets the
        // controller go.
        controller->release();
        // Ties the extension to the function that makes shells. Each shell made this way brings a
        // framework document with it from the single template.
        controller->registerDocumentType("Orv3 Data File", {"qsx"}, &MFC_MakeDocumentShell<NSDocument_MFC>);
    }
    NSDocument* Shell() const { return controller->currentDocument(); }

    NSDocumentController_Single* controller = nullptr;
};

TEST_F(SingleDocumentProgramTest, NewOpenSaveAndCloseKeepExactlyOneDocument)
{
    controller->newDocument(nullptr);
    ASSERT_EQ(controller->documents().size(), 1u);
    EXPECT_EQ(controller->m_openState, 0);
    CTestDoc* first = OnlyDoc();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCocoaDocument(), Shell());
    EXPECT_EQ(std::string(first->GetTitle()), "Untitled");
    // Kept for comparison: the documents come and go below, while the main window has to stay the
    // same.
    CWnd* mainFrame = AfxGetMainWnd();
    ASSERT_NE(mainFrame, nullptr);

    first->m_text = "unsaved work";
    first->SetModifiedFlag(TRUE);
    EXPECT_TRUE(Shell()->isDocumentEdited());

    // Opening a file first closes the open document, asking about its changes.
    const std::string path = PathOf("second.qsx");
    WriteFile(path, "from disk");
    {
        ScriptedAlerts alerts;
        alerts.press("Don't Save");
        controller->openSingleFile(path);
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "Do you want to save changes to the document \"Untitled\"?");
    }
    // The old document is gone before the new one is made, so first is a dangling pointer from
    // here on. State 0 and the cleared file name mark show that the waiting request was carried
    // out and used up.
    EXPECT_EQ(CTestDoc::s_destroyed, 1);
    EXPECT_EQ(controller->m_openState, 0);
    EXPECT_FALSE(controller->m_hasFilename);
    ASSERT_EQ(controller->documents().size(), 1u);
    CTestDoc* second = OnlyDoc();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CTestDoc::s_live.size(), 1u);
    EXPECT_EQ(second->m_text, "from disk");
    EXPECT_EQ(std::string(second->GetTitle()), "second.qsx");
    EXPECT_FALSE(Shell()->isDocumentEdited());
    EXPECT_EQ(AfxGetMainWnd(), mainFrame);  // the first frame stays the main window

    // The framework's Save writes back to the opened file.
    second->m_text = "changed";
    second->SetModifiedFlag(TRUE);
    second->OnFileSave();
    EXPECT_EQ(ReadFile(path), "changed");
    EXPECT_FALSE(Shell()->isDocumentEdited());

    // File > Close ends the document exactly once, through its shell.
    second->OnFileClose();
    EXPECT_EQ(CTestDoc::s_destroyed, 2);
    EXPECT_TRUE(controller->documents().empty());
    EXPECT_EQ(OnlyDoc(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), mainFrame);

    controller->newDocument(nullptr);
    EXPECT_EQ(controller->documents().size(), 1u);
    EXPECT_NE(OnlyDoc(), nullptr);
    // Saving may leave nothing else behind in the folder, such as a temporary or backup file.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"second.qsx"}));
}

TEST_F(SingleDocumentProgramTest, CancelAtTheQuestionKeepsTheOldDocument)
{
    controller->newDocument(nullptr);
    CTestDoc* doc = OnlyDoc();
    NSDocument* shell = Shell();
    doc->SetModifiedFlag(TRUE);
    {
        ScriptedAlerts alerts;
        alerts.press("Cancel");
        controller->newDocument(nullptr);
    }
    // Cancel has to bring the controller back to idle. A request left waiting would make it drop
    // the later ones, as the state machine test shows.
    EXPECT_EQ(controller->m_openState, 0);
    ASSERT_EQ(controller->documents().size(), 1u);
    EXPECT_EQ(Shell(), shell);
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_TRUE(doc->IsModified());

    // File > Close with Cancel at the framework's question keeps it too.
    {
        ScriptedAlerts alerts;
        alerts.press("Cancel");
        doc->OnFileClose();
    }
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_EQ(controller->documents().size(), 1u);
}

TEST_F(SingleDocumentProgramTest, SaveAtTheCloseQuestionWritesTheFileBeforeTheNewDocument)
{
    controller->newDocument(nullptr);
    CTestDoc* doc = OnlyDoc();
    doc->m_text = "keep this";
    doc->SetModifiedFlag(TRUE);
    const std::string path = PathOf("kept.qsx");
    {
        ScriptedAlerts alerts;
        ScriptedPanels panels;
        // The document has no file yet, so "Save" leads on to a panel for the name. The new
        // document may come only after that save, or the text would be lost with the old one.
        alerts.press("Save");
        panels.choose(path);
        controller->newDocument(nullptr);
        ASSERT_EQ(panels.count(), 1u);
        EXPECT_FALSE(panels[0].isOpenPanel);
    }
    EXPECT_EQ(ReadFile(path), "keep this");
    EXPECT_EQ(CTestDoc::s_destroyed, 1);
    ASSERT_NE(OnlyDoc(), nullptr);
    EXPECT_EQ(OnlyDoc()->m_text, "");
    EXPECT_EQ(controller->documents().size(), 1u);

    // Cocoa's Save As names the framework's document too.
    OnlyDoc()->m_text = "second";
    ScriptedPanels panels;
    panels.choose(PathOf("named.qsx"));
    EXPECT_TRUE(Shell()->saveDocumentAs(nullptr));
    EXPECT_EQ(std::string(OnlyDoc()->GetPathName()), PathOf("named.qsx"));
    EXPECT_EQ(std::string(OnlyDoc()->GetTitle()), "named.qsx");
    EXPECT_EQ(ReadFile(PathOf("named.qsx")), "second");
}

TEST_F(SingleDocumentProgramTest, TheFrameworksNewLeavesTheShellWithoutTheOldFile)
{
    // File > New through the application renews the open document in its shell: the shell must
    // forget the file, or Cocoa's Save would write the new, empty scenario over it.
    const std::string path = PathOf("opened.qsx");
    WriteFile(path, "the user's work");
    controller->openSingleFile(path);
    ASSERT_EQ(Shell()->fileName(), path);
    CTestDoc* doc = OnlyDoc();

    app->OnFileNew();
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_EQ(Shell()->fileName(), "");
    EXPECT_EQ(std::string(doc->GetTitle()), "Untitled");
    EXPECT_EQ(std::string(doc->GetPathName()), "");
    {
        ScriptedPanels panels;
        panels.cancel();
        // With no file name the shell must ask. The cancelled panel makes the save fail, and the
        // old file keeps its contents.
        EXPECT_FALSE(Shell()->saveDocument(nullptr));  // asks for a name
        EXPECT_EQ(panels.count(), 1u);
    }
    EXPECT_EQ(ReadFile(path), "the user's work");

    // A failed open through the application that had already emptied the document renews it the
    // same way.
    const std::string bad = PathOf("bad.qsx");
    WriteFile(bad, "unreadable");
    controller->openSingleFile(path);
    ASSERT_EQ(Shell()->fileName(), path);
    // Set after the good file has been opened, because the mode makes any load fail. It is put
    // back before the final checks.
    CTestDoc::s_mode = CTestDoc::kFailAfterWriting;  // its reading throws too
    {
        ScriptedAlerts alerts;
        alerts.pressAlways("OK");
        EXPECT_EQ(app->OpenDocumentFile(bad.c_str()), nullptr);
    }
    CTestDoc::s_mode = CTestDoc::kArchive;
    EXPECT_EQ(Shell()->fileName(), "");
    EXPECT_EQ(ReadFile(path), "the user's work");
}

TEST_F(SingleDocumentProgramTest, TheOpenStateMachine)
{
    controller->newDocument(nullptr);
    NSDocument* shell = Shell();

    // A request while another waits for the old document to go is dropped.
    controller->m_openState = NSDocumentController_Single::kNewDocument;
    controller->openSingleFile(PathOf("x.qsx"));
    EXPECT_EQ(Shell(), shell);
    EXPECT_FALSE(controller->m_hasFilename);
    EXPECT_EQ(controller->m_openState, NSDocumentController_Single::kNewDocument);

    // A document going with nothing to replay (or a stale replay mark) leaves the controller idle.
    for (int state : {0, 4}) {
        controller->m_openState = state;
        controller->doneDeallocating();
        EXPECT_EQ(controller->m_openState, 0);
        EXPECT_EQ(Shell(), shell);
    }

    // The old document is released only after the close callback: the replay waits until then.
    shell->retain();
    controller->newDocument(nullptr);
    EXPECT_TRUE(controller->documents().empty());
    EXPECT_EQ(controller->m_openState, NSDocumentController_Single::kNewDocument);
    shell->release();  // its end replays the New
    EXPECT_EQ(controller->m_openState, 0);
    EXPECT_EQ(controller->documents().size(), 1u);
    EXPECT_NE(OnlyDoc(), nullptr);

    // Open from the panel, replayed the same way.
    const std::string path = PathOf("panel.qsx");
    WriteFile(path, "chosen");
    ScriptedPanels panels;
    panels.choose(path);
    controller->openDocument(nullptr);
    EXPECT_EQ(controller->m_openState, 0);
    ASSERT_NE(OnlyDoc(), nullptr);
    EXPECT_EQ(OnlyDoc()->m_text, "chosen");
    // One panel in all: the replay uses the file already chosen and doesn't ask again.
    ASSERT_EQ(panels.count(), 1u);
    EXPECT_EQ(panels[0].directory, NSHomeDirectory());
}

TEST_F(AppTest, AShellMadeWhileAnotherHoldsTheDocumentTakesItOver)
{
    // Outside the single-document controller a second shell can be made while the first still
    // lives; the single template hands it the same document, which may then have one shell only.
    NSDocument* first = MFC_MakeDocumentShell<NSDocument_MFC>();
    ASSERT_NE(first, nullptr);
    CTestDoc* doc = OnlyDoc();
    ASSERT_NE(doc, nullptr);
    NSDocument* second = MFC_MakeDocumentShell<NSDocument_MFC>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(OnlyDoc(), doc);
    EXPECT_EQ(doc->GetCocoaDocument(), second);
    // The first shell has to forget the document. Otherwise its release below would destroy the
    // document while the second shell still uses it, and the second release would do so again.
    EXPECT_EQ(static_cast<NSDocument_MFC*>(first)->frameworkDocument(), nullptr);

    first->release();  // the document stays with the second shell
    EXPECT_EQ(CTestDoc::s_destroyed, 0);
    EXPECT_EQ(OnlyDoc(), doc);
    second->release();
    EXPECT_EQ(CTestDoc::s_destroyed, 1);
    EXPECT_EQ(OnlyDoc(), nullptr);
}

TEST_F(SingleDocumentProgramTest, ClientContextsAndRectanglesUseTheCurrentDocumentsView)
{
    controller->newDocument(nullptr);
    NSView* drawing = new NSView(NSMakeRect(0, 0, 640, 480));
    Shell()->setDrawingView(drawing);
    CWnd wnd;
    // Filled with other numbers first, so that 640 by 480 can only come from the call. The window
    // has no view of its own, and the size is that of the current document's drawing view.
    RECT rect = {1, 2, 3, 4};
    wnd.GetClientRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 640);
    EXPECT_EQ(rect.bottom - rect.top, 480);
    {
        // The inner block ends the device context before the drawing view is taken off the shell
        // and released.
        CClientDC dc(&wnd);
        EXPECT_EQ(dc.GetView(), drawing);
    }
    Shell()->setDrawingView(nullptr);
    drawing->release();
}

}  // namespace
