/*
 * Gives the framework tests a document, view, frame and application whose behaviour can be steered
 * and observed, and a scratch folder for their files. CTestApp registers a template that names the
 * three classes, and the framework creates the objects from it, so the tests reach them through
 * static lists instead of return values. CTestDoc::s_mode selects how Serialize treats the file,
 * from a plain archive copy to a failure halfway. Because this state is static, DocFileTest resets
 * the mode and counters before a test and releases the frames after it.
 */
#include "tests/framework/ui/doc_test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/ui/document_shell.h"
#include "framework/ui/dc.h"
#include "platform/cocoa/nsdocumentcontroller.h"
#include "tests/support/byte_builder.h"

// Creation by runtime class uses the default constructor, so these classes must keep one.
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
IMPLEMENT_DYNCREATE(CTestView, CView)
IMPLEMENT_DYNCREATE(CTestScrollView, CScrollView)
IMPLEMENT_DYNCREATE(CRefusedView, CView)
IMPLEMENT_DYNCREATE(CRecordingFrame, CFrameWnd)

std::vector<CRecordingFrame*> CRecordingFrame::s_frames;

void CRecordingFrame::DeleteAll()
{
    // The view goes first, while the frame that points to it still exists. The frame's destructor
    // does not touch s_frames, so the loop is not disturbed, and the list must be cleared
    // afterwards to drop the dead pointers.
    for (CRecordingFrame* pFrame : s_frames) {
        delete pFrame->m_pCreatedView;
        delete pFrame;
    }
    s_frames.clear();
}

CTestDoc::Mode CTestDoc::s_mode = CTestDoc::kArchive;
int CTestDoc::s_destroyed = 0;
std::vector<CTestDoc*> CTestDoc::s_live;
int CRefusedView::s_alive = 0;

CTestDoc::CTestDoc()
{
    s_live.push_back(this);
}

// Leaves s_live holding just the documents still in existence, while s_destroyed keeps counting
// until SetUp resets it.
CTestDoc::~CTestDoc()
{
    s_destroyed++;
    s_live.erase(std::remove(s_live.begin(), s_live.end(), this), s_live.end());
}

// Both archive modes share one branch, so a failing run first moves the same bytes as a good one.
void CTestDoc::Serialize(CArchive& ar)
{
    m_serializeCalls++;
    switch (s_mode) {
    case kArchive:
    case kFailAfterWriting:
        if (ar.IsStoring()) {
            ar.Write(m_text.data(), static_cast<UINT>(m_text.size()));
            if (s_mode == kFailAfterWriting) {
                // Pushes the buffered bytes out to the file before the throw, so that the failure
                // happens with data already written.
                ar.Flush();
                AfxThrowFileException(CFileException::diskFull, 28, nullptr);
            }
        } else {
            char buffer[256];
            UINT n;
            // Read returns 0 at the end: a 600 byte file arrives as 256, 256 and 88 bytes. The
            // text is appended, so it relies on DeleteContents having emptied m_text before a
            // load.
            while ((n = ar.Read(buffer, sizeof buffer)) > 0)
                m_text.append(buffer, n);
            if (s_mode == kFailAfterWriting)
                AfxThrowArchiveException(CArchiveException::endOfFile, nullptr);
        }
        break;
    case kEditorStyle: {
        CFile* pFile = ar.GetFile();
        // The path is copied before Close, as it is needed for the document's own reading or
        // writing and for the reopening.
        const CString strPath = pFile->GetFilePath();
        pFile->Close();
        if (ar.IsStoring()) {
            // The text goes to a neighbouring file that is then renamed over the path, so the path
            // ends up naming a different file from the one the archive had opened.
            const std::string temp = std::string(strPath) + ".own";
            FILE* f = fopen(temp.c_str(), "wb");
            fwrite(m_text.data(), 1, m_text.size(), f);
            fclose(f);
            rename(temp.c_str(), strPath);
        } else {
            FILE* f = fopen(strPath, "rb");
            char buffer[256];
            size_t n;
            while (f != nullptr && (n = fread(buffer, 1, sizeof buffer, f)) > 0)
                m_text.append(buffer, n);
            if (f != nullptr)
                fclose(f);
        }
        // The caller still holds this CFile through the archive, so it is handed back open.
        pFile->Open(strPath, CFile::modeRead, nullptr);
        break;
    }
    case kWriteNothing:
        break;
    }
}

void CTestDoc::DeleteContents()
{
    m_deleteContentsCalls++;
    m_text.clear();
}

// The call is counted even if the base class refuses. m_failNewDocument takes effect after the
// base has succeeded, which gives a failure late in the creation.
BOOL CTestDoc::OnNewDocument()
{
    m_newDocumentCalls++;
    if (!CDocument::OnNewDocument())
        return FALSE;
    return !m_failNewDocument;
}

void CTestView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    m_senders.push_back(pSender);
    CView::OnUpdate(pSender, lHint, pHint);
}

BOOL CTestApp::InitInstance()
{
    AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CRecordingFrame),
                                          RUNTIME_CLASS(CTestView)));
    return TRUE;
}

void DocFileTest::SetUp()
{
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char folderTemplate[] = "/tmp/orv3-doc-test-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    m_folder = folderTemplate;
    CTestDoc::s_mode = CTestDoc::kArchive;
    CTestDoc::s_destroyed = 0;
    CRefusedView::s_alive = 0;
}

void DocFileTest::TearDown()
{
    // The names are collected before the first removal, so the folder is not being read while it
    // changes. rmdir needs it empty.
    for (const std::string& name : FolderEntries()) {
        const std::string path = PathOf(name);
        chmod(path.c_str(), 0700);
        remove(path.c_str());
    }
    chmod(m_folder.c_str(), 0700);
    rmdir(m_folder.c_str());
    CTestDoc::s_mode = CTestDoc::kArchive;
    NSDocumentController::setSharedDocumentController(nullptr);
    CRecordingFrame::DeleteAll();
    AfxSetClientDCViewProvider(nullptr);
    CWnd::SetClientViewSource(nullptr);
}

void DocFileTest::WriteFile(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(ByteBuilder().raw(bytes).write(path)) << path;
}

std::string DocFileTest::ReadFile(const std::string& path)
{
    std::string bytes;
    FILE* f = fopen(path.c_str(), "rb");
    // A marker instead of an empty string, so that a missing file and an empty one compare
    // differently.
    if (f == nullptr)
        return "<missing>";
    char buffer[256];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    fclose(f);
    return bytes;
}

bool DocFileTest::Exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> DocFileTest::FolderEntries() const
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(m_folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    // readdir gives no fixed order; sorting lets tests compare the whole list. A folder that
    // cannot be opened yields an empty list.
    std::sort(names.begin(), names.end());
    return names;
}
