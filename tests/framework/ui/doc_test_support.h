#pragma once
// A small document, view and application for the document framework's tests, and a scratch
// folder for their files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/ui/doc_manager.h"
#include "framework/ui/doc_template.h"
#include "framework/ui/document.h"
#include "framework/ui/frame_wnd.h"
#include "framework/ui/view.h"
#include "framework/ui/win_app.h"

// The document's contents are its file's bytes.
class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    enum Mode {
        kArchive,          // reads and writes through the archive
        kFailAfterWriting, // writes part, then the disk is full
        kEditorStyle,      // closes the archive's file, does its own I/O on the path, reopens it for reading
        kWriteNothing,     // stores nothing at all
    };
    static Mode s_mode;
    static int s_destroyed;
    static std::vector<CTestDoc*> s_live;

    CTestDoc();
    ~CTestDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;

    std::string m_text;
    int m_serializeCalls = 0;
    int m_deleteContentsCalls = 0;
    int m_newDocumentCalls = 0;
    BOOL m_failNewDocument = FALSE;
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    std::vector<CView*> m_senders;  // one entry per OnUpdate
};

class CTestScrollView : public CScrollView {
    DECLARE_DYNCREATE(CTestScrollView)
public:
    void OnDraw(CDC*) override {}
};

// A view whose creation is refused.
class CRefusedView : public CView {
    DECLARE_DYNCREATE(CRefusedView)
public:
    CRefusedView() { s_alive++; }
    ~CRefusedView() override { s_alive--; }
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
    static int s_alive;
};

// A frame that remembers the show commands it is activated with; the tests end every frame
// (and the view it made) with DeleteAll, as the program never does.
class CRecordingFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CRecordingFrame)
public:
    CRecordingFrame() { s_frames.push_back(this); }
    void ActivateFrame(int nCmdShow) override { m_shows.push_back(nCmdShow); }
    std::vector<int> m_shows;

    static std::vector<CRecordingFrame*> s_frames;
    static void DeleteAll();
};

class CTestApp : public CWinApp {
public:
    BOOL InitInstance() override;
};

// Files of a test, in a fresh folder removed afterwards; the static counters start at 0.
class DocFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }
    static void WriteFile(const std::string& path, const std::string& bytes);
    static std::string ReadFile(const std::string& path);
    static bool Exists(const std::string& path);
    // Names in the folder, sorted (temporary files included).
    std::vector<std::string> FolderEntries() const;

    std::string m_folder;
};
