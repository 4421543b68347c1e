// The document's side of undo: the snapshot folder of the run, the way back to the state of the
// last open or save, and snapshots that cannot be read.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "editor/document/undo_run_folder.h"
#include "framework/core/shims.h"
#include "tests/editor/document/orv3edit_doc_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/file_trace_setting.h"

namespace {

namespace fs = std::filesystem;

class DocUndoTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        WriteDefaultRules({{makeFourCC("TERR"), {{7}}}});
    }
    static fs::path Slashed(const CString& path) { return fs::path(std::string(AfxSlashPath(path))); }
};

TEST_F(DocUndoTest, EachDocumentHasItsOwnSnapshotFolderUnderTheTemporaryFolder)
{
    COrv3EditDoc& doc = NewDoc();
    const fs::path folder = Slashed(doc.GetTempFolder());
    EXPECT_EQ(folder.filename(), "TempUndo");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(folder.parent_path().parent_path(), fs::temp_directory_path());
    EXPECT_EQ(fs::status(folder.parent_path()).permissions() & fs::perms::others_all, fs::perms::none);

    auto other = std::make_unique<COrv3EditDoc>();
    ASSERT_TRUE(other->OnNewDocument());
    EXPECT_NE(Slashed(other->GetTempFolder()), folder);

    ASSERT_TRUE(doc.PrepareUndo(CString("Edit"), true));
    EXPECT_TRUE(fs::exists(Slashed(doc.BuildUndoFilename(0))));
    m_doc.reset();
    EXPECT_FALSE(fs::exists(folder.parent_path()));
}

TEST_F(DocUndoTest, ClosingLeavesFilesThatAreNotItsOwn)
{
    COrv3EditDoc& doc = NewDoc();
    const fs::path folder = Slashed(doc.GetTempFolder());
    ASSERT_TRUE(doc.PrepareUndo(CString("Edit"), true));
    std::ofstream(folder / "someone-elses.txt") << "keep";
    m_doc.reset();
    EXPECT_TRUE(fs::exists(folder / "someone-elses.txt"));
    EXPECT_FALSE(fs::exists(folder / "undo0.tmp"));
    fs::remove_all(folder.parent_path());
}

TEST_F(DocUndoTest, UndoingEveryStepIsCleanAndRedoIsModifiedAgain)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.PrepareUndo(CString("Players"), true));
    doc.ToggleCustomPlayerData();
    ASSERT_TRUE(doc.PrepareUndo(CString("Map"), true));
    doc.ToggleUseMap();
    EXPECT_TRUE(doc.IsModified());

    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CustomPlayerData());
    EXPECT_EQ(doc.GetSavedBits(), CScenarioChunk::CHUNKFLAG_PLAYERS | CScenarioChunk::CHUNKFLAG_WORLD);

    ASSERT_TRUE(doc.Redo());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.CustomPlayerData());
    EXPECT_TRUE(doc.IsModified(CScenarioChunk::CHUNKFLAG_PLAYERS | CScenarioChunk::CHUNKFLAG_WORLD));
}

TEST_F(DocUndoTest, StepsUndoRedoAndSavesAreQuietOnStandardErrorUnlessTracesAreAskedFor)
{
    COrv3EditDoc& doc = NewDoc();
    const auto run = [&] {
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(doc.PrepareUndo(CString("Players"), true));
        doc.ToggleCustomPlayerData();
        EXPECT_TRUE(doc.Undo());
        EXPECT_TRUE(doc.Redo());
        EXPECT_TRUE(doc.OnSaveDocument(Path("quiet.qsx").c_str()));
        return ::testing::internal::GetCapturedStderr();
    };
    {
        ScopedFileTraces quiet(false);
        EXPECT_EQ(run(), "");
    }
    ScopedFileTraces traces;
    const std::string err = run();
    EXPECT_NE(err.find("CFile::Open " + Path("quiet.qsx") + " (writing through a temporary file)\n"), std::string::npos)
        << err;
    EXPECT_EQ(err.find("unimplemented"), std::string::npos) << err;
}

TEST_F(DocUndoTest, AnEditWithoutAStepAtTheCleanDepthKeepsTheDocumentModified)
{
    COrv3EditDoc& doc = NewDoc();
    // Reset Player Data takes no undo step.
    doc.ResetPlayerData();
    ASSERT_TRUE(doc.PrepareUndo(CString("Map"), true));
    doc.ToggleUseMap();
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified());

    // After a save the clean depth is valid again; an edit with no step made above it is undone
    // with the step below it.
    ASSERT_TRUE(doc.OnSaveDocument(Path("s.qsx").c_str()));
    ASSERT_TRUE(doc.PrepareUndo(CString("Map"), true));
    doc.ToggleUseMap();
    doc.ResetPlayerData();
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocUndoTest, ANewCommandAfterTwoUndosRemovesTheRedoSnapshots)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.PrepareUndo(CString("A"), true));
    doc.ToggleUseMap();
    ASSERT_TRUE(doc.PrepareUndo(CString("B"), true));
    doc.ToggleUseMap();
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(fs::exists(Slashed(doc.BuildRedoFilename(0))));
    EXPECT_TRUE(fs::exists(Slashed(doc.BuildRedoFilename(1))));
    ASSERT_TRUE(doc.PrepareUndo(CString("C"), true));
    EXPECT_FALSE(doc.CanRedo());
    EXPECT_FALSE(fs::exists(Slashed(doc.BuildRedoFilename(0))));
    EXPECT_FALSE(fs::exists(Slashed(doc.BuildRedoFilename(1))));
}

TEST_F(DocUndoTest, AnUnreadableSnapshotChangesNothing)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.PrepareUndo(CString("Players"), true));
    doc.ToggleCustomPlayerData();
    ASSERT_TRUE(ByteBuilder().raw("junk").write(Slashed(doc.BuildUndoFilename(0)).string()));
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(alerts.count(), 1u);
    EXPECT_TRUE(doc.CustomPlayerData());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(DocUndoTest, SnapshotsThatCannotBeWrittenWarnOnceUntilOneIsWrittenAgain)
{
    COrv3EditDoc& doc = NewDoc();
    // A file where the snapshot folder was: no snapshot can be written there.
    const fs::path folder = Slashed(doc.GetTempFolder());
    fs::remove_all(folder);
    std::ofstream(folder.string()) << "in the way";
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.PrepareUndo(CString("Map"), true));
        EXPECT_FALSE(doc.PrepareUndo(CString("Map"), false));
        doc.DiscardUndo();
        doc.ShowRulesProperties(0);
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_NE(alerts[0].message.find("Undo is not available"), std::string::npos);
        EXPECT_NE(alerts[0].message.find(std::string(doc.GetTempFolder())), std::string::npos);
        EXPECT_FALSE(doc.CanUndo());
    }
    // The folder back: steps again, silently; a later failure is told again, once.
    fs::remove(folder);
    EXPECT_TRUE(doc.PrepareUndo(CString("Map"), true));
    EXPECT_EQ(doc.GetUndoCount(), 1);
    fs::remove_all(folder);
    std::ofstream(folder.string()) << "in the way";
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc.PrepareUndo(CString("Map"), true));
    EXPECT_FALSE(doc.PrepareUndo(CString("Map"), true));
    EXPECT_EQ(alerts.count(), 1u);
    fs::remove(folder);
}

// The sheet's showing is its own undo step (the rules editor's tests follow it through every way
// out): the document opens none for it, so a part that changes nothing leaves the stack as it was.
TEST_F(DocUndoTest, TheRulesSheetRunsOnItsPageAndTheDocumentOpensNoStepForIt)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.PrepareUndo(CString("Players"), true));
    doc.ShowRulesProperties(3);
    EXPECT_EQ(m_pRules->m_nCurrentPage, 3);
    EXPECT_EQ(m_pRules->m_nModals, 1);
    ASSERT_EQ(doc.GetUndoCount(), 1);
    EXPECT_EQ(std::string(doc.GetUndoLabel(0)), "Players");
}

}  // namespace

// The snapshot folders that runs which crashed or were killed left in the temporary folder: a
// later start removes those of this user's runs that are gone, and nothing else.
class UndoRunFolderTest : public DocUndoTest
{
protected:
    void SetUp() override
    {
        DocUndoTest::SetUp();
        m_tmp = m_dir / "tmp";
        fs::create_directory(m_tmp);
        const char* old = std::getenv("TMPDIR");
        m_hadTmpdir = old != nullptr;
        m_oldTmpdir = old ? old : "";
        setenv("TMPDIR", m_tmp.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_hadTmpdir)
            setenv("TMPDIR", m_oldTmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
        DocUndoTest::TearDown();
    }
    // The run folders in the temporary folder.
    std::vector<std::string> RunFolders() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_tmp))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A run that took a snapshot and was then killed, as a crash ends it: its folder's name.
    std::string KilledRun()
    {
        const std::vector<std::string> before = RunFolders();
        const pid_t child = fork();
        if (child == 0)
        {
            auto* doc = new COrv3EditDoc;
            if (doc->OnNewDocument() && doc->PrepareUndo(CString("Edit"), true))
                kill(getpid(), SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        for (const std::string& name : RunFolders())
        {
            if (std::find(before.begin(), before.end(), name) == before.end())
                return name;
        }
        ADD_FAILURE() << "the killed run left no folder";
        return std::string();
    }

    fs::path m_tmp;
    bool m_hadTmpdir = false;
    std::string m_oldTmpdir;
};

TEST_F(UndoRunFolderTest, AStartRemovesTheFoldersOfGoneRunsAndNothingElse)
{
    const std::string gone = KilledRun();
    ASSERT_FALSE(gone.empty());
    ASSERT_TRUE(fs::exists(m_tmp / gone / "TempUndo" / "undo0.tmp"));
    const std::string goneWithMore = KilledRun();
    std::ofstream(m_tmp / goneWithMore / "TempUndo" / "notes.txt") << "not ours";

    // A run still going (this one), a folder named as ours without the mark, and a link.
    COrv3EditDoc& live = NewDoc();
    ASSERT_TRUE(live.PrepareUndo(CString("Edit"), true));
    const fs::path liveFolder = Slashed(live.GetTempFolder()).parent_path();
    fs::create_directories(m_tmp / "orv3edit-nomark" / "TempUndo");
    std::ofstream(m_tmp / "orv3edit-nomark" / "TempUndo" / "undo0.tmp") << "x";
    fs::create_directory_symlink(m_tmp / gone, m_tmp / "orv3edit-link00");
    std::vector<std::string> kept = {liveFolder.filename().string(), "orv3edit-nomark", "orv3edit-link00",
                                     goneWithMore};
    // Another user's folder, marked as a gone run's would be.
    if (geteuid() == 0)
    {
        const fs::path other = m_tmp / "orv3edit-others";
        fs::create_directories(other / "TempUndo");
        std::ofstream(other / ".run") << "1\n";
        std::ofstream(other / "TempUndo" / "undo0.tmp") << "x";
        for (const fs::path& p : {other, other / ".run", other / "TempUndo", other / "TempUndo" / "undo0.tmp"})
            ASSERT_EQ(lchown(p.c_str(), 4321, 4321), 0);
        kept.push_back("orv3edit-others");
    }

    EXPECT_EQ(UndoRunFolder::RemoveFoldersOfEndedRuns(m_tmp.string()), 1);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(RunFolders(), kept);
    EXPECT_TRUE(fs::exists(Slashed(live.BuildUndoFilename(0))));
    // What was not the run's own stays with its folder; the snapshots go.
    EXPECT_TRUE(fs::exists(m_tmp / goneWithMore / "TempUndo" / "notes.txt"));
    EXPECT_FALSE(fs::exists(m_tmp / goneWithMore / "TempUndo" / "undo0.tmp"));
    EXPECT_TRUE(fs::exists(m_tmp / "orv3edit-nomark" / "TempUndo" / "undo0.tmp"));

    // The live run's own end removes its folder.
    m_doc.reset();
    EXPECT_FALSE(fs::exists(liveFolder));
}
