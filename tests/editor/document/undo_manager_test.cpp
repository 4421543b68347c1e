/*
 * Drives the undo manager with a document whose whole state is one short string, so that what each
 * snapshot holds can be read off directly. The manager calls the document's Save and Load, which
 * count or log the calls and can be told to fail in several ways. The fixture gives the document a
 * snapshot folder and lists the files in it. The tests then compare state, labels, files and hook
 * counts after steps are prepared, committed, discarded, undone and redone, and above all after
 * failures, where labels and files must still agree.
 */
#include "editor/document/undo_manager.h"
#include "editor/document/undo_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/shims.h"
#include "tests/support/alert_script.h"
#include "tests/support/working_folder.h"

namespace fs = std::filesystem;

namespace {

// A document whose whole state is one text, saved as "TDOC", a length byte and the text.
class CTestUndoDoc : public CUndoManager
{
public:
    // ShortWrite and Throws leave a four-byte file for the manager to clear away; NoFile and
    // ClaimsSuccess leave none. ClaimsSuccess is the one fault that the return value does not
    // show.
    enum class SaveFault
    {
        None,
        ShortWrite,     // half a file, then FALSE
        Throws,         // half a file, then a framework file exception
        NoFile,         // FALSE without writing
        ClaimsSuccess,  // TRUE without writing
    };

    std::string m_strState = "start";
    int m_nUndoHooks = 0;
    int m_nRedoHooks = 0;
    int m_nSaves = 0;
    std::vector<std::string> m_loaded;  // the file name of every load, in order

    // Which saves go wrong: those whose path holds this text ("" for none).
    std::string m_strFailSavesOf;
    SaveFault m_eFault = SaveFault::None;
    // Fails the load that would restore the present state as well, not just the load of the wanted
    // snapshot.
    bool m_bFailEveryLoad = false;

    BOOL Save(const CString& strPath) override
    {
        // Counts attempts, including those that fail, so 0 means that the manager did not even
        // try.
        ++m_nSaves;
        const std::string path(AfxSlashPath(strPath));
        // Matches anywhere in the path, folders included. With "undo1" the snapshot undo0.tmp is
        // still written normally while undo1.tmp fails.
        const bool bFail = !m_strFailSavesOf.empty() && path.find(m_strFailSavesOf) != std::string::npos;
        const SaveFault eFault = bFail ? m_eFault : SaveFault::None;
        if (eFault == SaveFault::NoFile)
            return FALSE;
        if (eFault == SaveFault::ClaimsSuccess)
            return TRUE;
        FILE* pFile = fopen(path.c_str(), "wb");
        if (pFile == nullptr)
            return FALSE;
        fwrite("TDOC", 1, 4, pFile);
        if (eFault != SaveFault::None)
        {
            // The file is closed before the throw, so nothing holds it open when the manager
            // removes it.
            fclose(pFile);
            if (eFault == SaveFault::Throws)
                throw new CFileException(CFileException::diskFull, -1, strPath);
            return FALSE;
        }
        // The length is one byte, so a state may have at most 255 characters. The state "s1" makes
        // a file of seven bytes: TDOC, 2, s1.
        const unsigned char nLen = static_cast<unsigned char>(m_strState.size());
        fputc(nLen, pFile);
        fwrite(m_strState.data(), 1, nLen, pFile);
        // Buffered bytes may reach the disk only at the close, so its result decides whether the
        // save worked.
        return fclose(pFile) == 0 ? TRUE : FALSE;
    }

    // A load that fails part-way has already thrown away some of the state, as a real one may.
    BOOL Load(const CString& strPath) override
    {
        const std::string path(AfxSlashPath(strPath));
        // Noted before anything can fail, so the log also shows failed loads and the attempt to go
        // back after them.
        m_loaded.push_back(fs::path(path).filename().string());
        if (m_bFailEveryLoad)
        {
            m_strState = "half loaded";
            return FALSE;
        }
        FILE* pFile = fopen(path.c_str(), "rb");
        // A missing file leaves the state untouched, unlike a file that opens but proves
        // unreadable.
        if (pFile == nullptr)
            return FALSE;
        char magic[4] = {};
        std::string text;
        bool bWhole = fread(magic, 1, 4, pFile) == 4 && memcmp(magic, "TDOC", 4) == 0;
        // EOF stands for a wrong magic as well as for a file that ends right after it. A length of
        // 0 is valid and loads an empty state.
        int nLen = bWhole ? fgetc(pFile) : EOF;
        if (nLen == EOF)
            bWhole = false;
        else
        {
            text.resize(static_cast<size_t>(nLen));
            bWhole = fread(text.data(), 1, text.size(), pFile) == text.size();
        }
        fclose(pFile);
        m_strState = bWhole ? text : "half loaded";
        return bWhole ? TRUE : FALSE;
    }

    void OnUndo() override { ++m_nUndoHooks; }
    void OnRedo() override { ++m_nRedoHooks; }

    void failSaves(const std::string& strOf, SaveFault eFault)
    {
        m_strFailSavesOf = strOf;
        m_eFault = eFault;
    }

    // Oldest step first; the last label belongs to the step that Undo takes next.
    std::vector<std::string> undoLabels() const
    {
        std::vector<std::string> labels;
        for (int i = 0; i < GetUndoCount(); ++i)
            labels.emplace_back(GetUndoLabel(i));
        return labels;
    }
    // The last label is the step that Redo takes next. Undoing Clear Tile and then Generate Map
    // gives the list Clear Tile, Generate Map, and Redo brings Generate Map back first.
    std::vector<std::string> redoLabels() const
    {
        std::vector<std::string> labels;
        for (int i = 0; i < GetRedoCount(); ++i)
            labels.emplace_back(GetRedoLabel(i));
        return labels;
    }
};

using Labels = std::vector<std::string>;
using Strings = std::vector<std::string>;

// Each test gets a new document with its snapshot folder, TempUndo, inside a working folder of its
// own. The tests look at the folder itself because a step and its file must come and go together.
class UndoManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.emplace("orv3-undo");
        ASSERT_TRUE(m_folder->ok());
        m_base = m_folder->path();
        // The program's own form of the name, as the document builds it.
        m_strFolder = (m_base.string() + "/TempUndo").c_str();
        m_doc = std::make_unique<CTestUndoDoc>();
        m_doc->SetTempFolder(m_strFolder);
    }
    void TearDown() override
    {
        // The document goes first: its destructor removes TempUndo, which lies inside the working
        // folder released next.
        m_doc.reset();
        m_folder.reset();
    }

    fs::path folder() const { return m_base / "TempUndo"; }
    // The snapshot files in the folder, by name.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code a missing folder gives an empty list instead of an exception.
        for (const auto& entry : fs::directory_iterator(folder(), ec))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order; sorting lets the tests compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void corrupt(const std::string& name) const
    {
        // Opening for writing empties the snapshot first. "junk" is as long as the magic but
        // differs from it, so Load opens the file, rejects it and leaves the state spoiled.
        FILE* pFile = fopen((folder() / name).c_str(), "wb");
        ASSERT_NE(pFile, nullptr);
        fputs("junk", pFile);
        fclose(pFile);
    }

    // A committed command step, then the edit it guards.
    void edit(const char* label, const char* newState)
    {
        // The snapshot is taken before the state changes, so it holds what Undo has to bring back.
        // The true commits the step at once, which also ends any redo steps.
        ASSERT_TRUE(m_doc->PrepareUndo(CString(label), true));
        m_doc->m_strState = newState;
    }

    CTestUndoDoc& doc() { return *m_doc; }

    std::optional<TestFolder> m_folder;
    fs::path m_base;
    CString m_strFolder;
    std::unique_ptr<CTestUndoDoc> m_doc;
};

}  // namespace

TEST_F(UndoManagerTest, FolderIsMadeWhenSetAndGoesWithTheDocumentAndEverythingInIt)
{
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_EQ(doc().GetTempFolder(), m_strFolder);
    edit("Clear Map", "cleared");
    FILE* pStray = fopen((folder() / "leftover.tmp").c_str(), "wb");
    ASSERT_NE(pStray, nullptr);
    fclose(pStray);

    m_doc.reset();
    EXPECT_FALSE(fs::exists(folder()));
    // Only the manager's own folder goes; the one around it belongs to the fixture.
    EXPECT_TRUE(fs::is_directory(m_base));
}

TEST_F(UndoManagerTest, FolderRemovedMeanwhileIsMadeAgainForTheNextSnapshot)
{
    fs::remove_all(folder());
    // The document's Save only opens a file and makes no folder, so PrepareUndo has to see to the
    // folder before it saves.
    edit("Generate Map", "generated");
    EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
}

// A system folder joins its files with '/' ('\\' would be part of a Linux name); one of the
// program's own relative folders with '\\', as all of its own paths are written.
TEST_F(UndoManagerTest, SnapshotNamesAreTheFolderASeparatorAndTheNumberedFile)
{
    const struct
    {
        DWORD n;
        const char* undo;
        const char* redo;
    } cases[] = {
        {0, "/undo0.tmp", "/redo0.tmp"},
        {7, "/undo7.tmp", "/redo7.tmp"},
        {123, "/undo123.tmp", "/redo123.tmp"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(doc().BuildUndoFilename(c.n), m_strFolder + c.undo);
        EXPECT_EQ(doc().BuildRedoFilename(c.n), m_strFolder + c.redo);
    }
    doc().SetTempFolder("Temp\\Undo");
    EXPECT_EQ(doc().BuildUndoFilename(3), CString("Temp\\Undo\\undo3.tmp"));
    EXPECT_EQ(doc().BuildRedoFilename(3), CString("Temp\\Undo\\redo3.tmp"));
}

TEST(UndoManagerNoFolder, WithoutAFolderNoSnapshotIsWrittenAnywhere)
{
    CTestUndoDoc doc;
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // Without a folder the name is empty rather than a bare file name, which would put snapshots
    // into the current directory.
    EXPECT_TRUE(doc.BuildUndoFilename(0).IsEmpty());
    EXPECT_FALSE(doc.PrepareUndo(CString("Clear Map"), true));
    EXPECT_FALSE(doc.CanUndo());
    // The refusal comes before Save is called, not from a save that failed.
    EXPECT_EQ(doc.m_nSaves, 0);
    EXPECT_GE(alerts.checkCount(), 1u);
}

TEST_F(UndoManagerTest, UndoAndRedoWalkTheStatesAndHandTheLabelsOver)
{
    edit("Clear Map", "s1");
    edit("Generate Map", "s2");
    edit("Clear Tile", "s3");
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map", "Generate Map", "Clear Tile"}));
    EXPECT_EQ(files(), (Strings{"undo0.tmp", "undo1.tmp", "undo2.tmp"}));

    // Undo writes the present state, s3, to redo0.tmp, loads s2 from undo2.tmp and then removes
    // that file. The label moves from one list to the other with the step.
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "s2");
    EXPECT_EQ(doc().m_loaded.back(), "undo2.tmp");
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map", "Generate Map"}));
    EXPECT_EQ(doc().redoLabels(), (Labels{"Clear Tile"}));
    EXPECT_EQ(files(), (Strings{"redo0.tmp", "undo0.tmp", "undo1.tmp"}));

    ASSERT_TRUE(doc().Undo());
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "start");
    EXPECT_FALSE(doc().CanUndo());
    // Redo files are numbered in the order of the undos: redo0.tmp holds s3, redo1.tmp s2 and
    // redo2.tmp s1.
    EXPECT_EQ(doc().redoLabels(), (Labels{"Clear Tile", "Generate Map", "Clear Map"}));
    EXPECT_EQ(files(), (Strings{"redo0.tmp", "redo1.tmp", "redo2.tmp"}));
    EXPECT_EQ(doc().m_nUndoHooks, 3);

    // Takes the highest number, redo2.tmp, since the last undo is the first to be redone. The
    // state left behind, "start", goes to undo0.tmp.
    ASSERT_TRUE(doc().Redo());
    EXPECT_EQ(doc().m_strState, "s1");
    EXPECT_EQ(doc().m_loaded.back(), "redo2.tmp");
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
    EXPECT_EQ(doc().redoLabels(), (Labels{"Clear Tile", "Generate Map"}));
    ASSERT_TRUE(doc().Redo());
    ASSERT_TRUE(doc().Redo());
    EXPECT_EQ(doc().m_strState, "s3");
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map", "Generate Map", "Clear Tile"}));
    EXPECT_EQ(files(), (Strings{"undo0.tmp", "undo1.tmp", "undo2.tmp"}));
    EXPECT_EQ(doc().m_nRedoHooks, 3);

    // And back once more: the snapshots taken by Redo hold the states it left.
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "s2");
}

TEST_F(UndoManagerTest, LabelsComeFromTheStringTable)
{
    const struct
    {
        UINT id;
        const char* text;
    } cases[] = {
        {1792, "Edit Rules"},   {1793, "Clear Map"},   {1799, "Place %s"},
        {1809, "Toggle Map"},   {11798, "Toggle Default Rules"},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(doc().PrepareUndo(c.id, false));
    EXPECT_EQ(doc().undoLabels(), (Labels{"Edit Rules", "Clear Map", "Place %s", "Toggle Map", "Toggle Default Rules"}));
}

TEST_F(UndoManagerTest, APendingStepKeepsTheRedoStepsUntilItIsCommitted)
{
    edit("Clear Map", "s1");
    edit("Generate Map", "s2");
    ASSERT_TRUE(doc().Undo());
    ASSERT_TRUE(doc().Undo());
    ASSERT_EQ(doc().GetRedoCount(), 2);

    // A stroke that changes nothing: no step, and the redo steps stay.
    ASSERT_TRUE(doc().PrepareUndo(CString("Place Road"), false));
    // The pending step is already on the undo side here, yet committing, not preparing, is what
    // ends the redo steps.
    EXPECT_EQ(doc().GetRedoCount(), 2);
    doc().DiscardUndo();
    EXPECT_FALSE(doc().CanUndo());
    EXPECT_EQ(doc().redoLabels(), (Labels{"Generate Map", "Clear Map"}));
    EXPECT_EQ(files(), (Strings{"redo0.tmp", "redo1.tmp"}));

    // A stroke that changes the map: kept, and the redo steps end with their files.
    ASSERT_TRUE(doc().PrepareUndo(CString("Place Road"), false));
    doc().m_strState = "road";
    // Committing removes redo0.tmp and redo1.tmp, because the states they hold no longer follow
    // from the changed map.
    doc().CommitUndo();
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(doc().undoLabels(), (Labels{"Place Road"}));
    EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
}

TEST_F(UndoManagerTest, AScopedStepIsKeptWhenItChangedSomethingAndDroppedOtherwiseOnEveryWayOut)
{
    // The ways a step can finish: an explicit End, the destructor at the end of the scope, or the
    // destructor while an exception unwinds the stack.
    enum class Out
    {
        End,
        Scope,
        Exception,
    };
    struct Case
    {
        Out eOut;
        bool bChanged;
    };
    for (const Case& c : {Case{Out::End, false}, Case{Out::End, true}, Case{Out::Scope, false},
                          Case{Out::Scope, true}, Case{Out::Exception, false}, Case{Out::Exception, true}})
    {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.eOut) << " changed " << c.bChanged);
        // All six cases share one document, so each begins by dropping the steps and files of the
        // one before.
        doc().Init();
        doc().m_strState = "start";
        edit("Clear Map", "s1");
        // Leaves one redo step behind, which tells the outcomes apart: a committed step ends it, a
        // discarded one does not.
        ASSERT_TRUE(doc().Undo());
        ASSERT_EQ(doc().GetRedoCount(), 1);
        try
        {
            CUndoStep step(doc(), CString("Place Road"));
            EXPECT_TRUE(step.IsOpen());
            // While it is open the redo step stays.
            EXPECT_EQ(doc().GetRedoCount(), 1);
            if (c.bChanged)
            {
                doc().m_strState = "road";
                // The mark alone decides between keeping and dropping. The step is not told what
                // the edit did, so code that changes something has to call this before the step
                // ends.
                step.MarkChanged();
            }
            if (c.eOut == Out::End)
            {
                step.End();
                EXPECT_FALSE(step.IsOpen());
                step.End();  // once only: a second end drops no earlier step
            }
            if (c.eOut == Out::Exception)
                throw std::runtime_error("edit failed");
        }
        catch (const std::runtime_error&)
        {
        }
        // The way out plays no part in the result: a changed step is kept even when an exception
        // ended it.
        if (c.bChanged)
        {
            EXPECT_EQ(doc().undoLabels(), (Labels{"Place Road"}));
            EXPECT_FALSE(doc().CanRedo());
            EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
        }
        else
        {
            EXPECT_FALSE(doc().CanUndo());
            EXPECT_EQ(doc().redoLabels(), (Labels{"Clear Map"}));
            EXPECT_EQ(files(), (Strings{"redo0.tmp"}));
        }
    }
}

TEST_F(UndoManagerTest, AScopedStepWhoseSnapshotFailsReportsAtOnceOrWhenItEnds)
{
    using F = CTestUndoDoc::SaveFault;
    using R = CUndoStep::EFailureReport;
    for (R eReport : {R::AtOnce, R::WhenEnded})
    {
        SCOPED_TRACE(static_cast<int>(eReport));
        doc().Init();
        doc().m_strState = "start";
        edit("Clear Map", "s1");
        // The first edit holds undo0.tmp, so only the snapshot of the scoped step fails.
        doc().failSaves("undo1", F::Throws);
        ScriptedAlerts alerts;
        alerts.press("OK");
        {
            // With AtOnce the alert comes from the constructor, with WhenEnded from the
            // destructor. The edit goes ahead either way, and the marked change must not commit a
            // step that has no snapshot.
            CUndoStep step(doc(), CString("Place Road"), eReport);
            EXPECT_EQ(alerts.count(), eReport == R::AtOnce ? 1u : 0u);
            doc().m_strState = "road";
            step.MarkChanged();
        }
        EXPECT_EQ(alerts.count(), 1u);
        // Nothing was recorded: the earlier step is the only one, and it still undoes.
        EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
        doc().failSaves("", F::None);
        ASSERT_TRUE(doc().Undo());
        EXPECT_EQ(doc().m_strState, "start");
    }
}

TEST_F(UndoManagerTest, ACommandAfterTwoUndosDropsBothRedoSnapshots)
{
    edit("Clear Map", "s1");
    edit("Generate Map", "s2");
    ASSERT_TRUE(doc().Undo());
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(files(), (Strings{"redo0.tmp", "redo1.tmp"}));

    // The undo side is empty after two undos, so the new snapshot is numbered 0 again.
    ASSERT_TRUE(doc().PrepareUndo(1801u, true));
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Tile"}));
    EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
}

TEST_F(UndoManagerTest, InitEndsEveryStepWithItsFile)
{
    edit("Clear Map", "s1");
    edit("Generate Map", "s2");
    // One step on each side, so that Init has both an undo file and a redo file to remove.
    ASSERT_TRUE(doc().Undo());
    doc().Init();
    EXPECT_FALSE(doc().CanUndo());
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_TRUE(doc().undoLabels().empty());
    EXPECT_TRUE(doc().redoLabels().empty());
    EXPECT_TRUE(files().empty());
    // The folder itself stays, ready for the next snapshot.
    EXPECT_TRUE(fs::is_directory(folder()));
}

TEST_F(UndoManagerTest, ASnapshotThatCannotBeWrittenLeavesNoStepAndNoFile)
{
    using F = CTestUndoDoc::SaveFault;
    for (F eFault : {F::ShortWrite, F::Throws, F::NoFile, F::ClaimsSuccess})
    {
        SCOPED_TRACE(static_cast<int>(eFault));
        doc().Init();
        doc().m_strState = "start";
        edit("Clear Map", "s1");
        doc().failSaves("undo1", eFault);
        ScriptedAlerts alerts;
        // A thrown exception is the one fault here that must be shown to the user, so only that
        // case has an answer scripted.
        if (eFault == F::Throws)
            alerts.press("OK");

        // ClaimsSuccess shows that Save's answer is not enough: it returns TRUE, but there is no
        // undo1.tmp, so no step may be recorded.
        EXPECT_FALSE(doc().PrepareUndo(CString("Place Road"), false));
        EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
        EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
        // The stroke's owner drops its step: the earlier step must not go in its place.
        doc().DiscardUndo();
        EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
        if (eFault == F::Throws)
        {
            ASSERT_EQ(alerts.count(), 1u);
            EXPECT_EQ(alerts[0].icon, NSAlertIconStop);
            EXPECT_FALSE(alerts[0].isCheck());
        }
        doc().failSaves("", F::None);
        ASSERT_TRUE(doc().Undo());
        EXPECT_EQ(doc().m_strState, "start");
    }
}

TEST_F(UndoManagerTest, UndoThatCannotSaveThePresentStateChangesNothing)
{
    edit("Clear Map", "s1");
    // Undo saves the present state before it loads anything. When redo0.tmp fails, s1 is still
    // intact, and undo0.tmp must stay because it is the only way back to "start".
    doc().failSaves("redo", CTestUndoDoc::SaveFault::ShortWrite);
    EXPECT_FALSE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "s1");
    EXPECT_TRUE(doc().m_loaded.empty());
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(doc().m_nUndoHooks, 0);
    // The four bytes written to redo0.tmp before the failure are gone too.
    EXPECT_EQ(files(), (Strings{"undo0.tmp"}));

    // Once saving works again the step is there to be undone.
    doc().failSaves("", CTestUndoDoc::SaveFault::None);
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "start");
}

TEST_F(UndoManagerTest, RedoThatCannotSaveThePresentStateChangesNothing)
{
    edit("Clear Map", "s1");
    ASSERT_TRUE(doc().Undo());
    // The same order the other way round: Redo first writes undo0.tmp, and when that fails it must
    // not touch the state or the redo step.
    doc().failSaves("undo", CTestUndoDoc::SaveFault::Throws);
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc().Redo());
    EXPECT_EQ(alerts.count(), 1u);
    EXPECT_EQ(doc().m_strState, "start");
    EXPECT_FALSE(doc().CanUndo());
    EXPECT_EQ(doc().redoLabels(), (Labels{"Clear Map"}));
    EXPECT_EQ(doc().m_nRedoHooks, 0);
    EXPECT_EQ(files(), (Strings{"redo0.tmp"}));
}

TEST_F(UndoManagerTest, AnUnreadableUndoSnapshotIsDroppedAndThePresentStateKept)
{
    edit("Clear Map", "s1");
    edit("Generate Map", "s2");
    corrupt("undo1.tmp");

    EXPECT_FALSE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "s2");
    // The failed load has already spoiled the state, so the manager loads redo0.tmp, written a
    // moment before, to get s2 back.
    EXPECT_EQ(doc().m_loaded, (Strings{"undo1.tmp", "redo0.tmp"}));
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
    // The redo step goes with its file: it led to s2, which is the present state again.
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
    // The document did not come back to an earlier state: the hook that marks it clean stays out.
    EXPECT_EQ(doc().m_nUndoHooks, 0);

    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(doc().m_strState, "start");
}

TEST_F(UndoManagerTest, AnUnreadableRedoSnapshotIsDroppedAndThePresentStateKept)
{
    edit("Clear Map", "s1");
    edit("Generate Map", "s2");
    ASSERT_TRUE(doc().Undo());
    ASSERT_TRUE(doc().Undo());
    corrupt("redo0.tmp");  // the step back to s2; redo1.tmp leads to s1

    ASSERT_TRUE(doc().Redo());
    EXPECT_EQ(doc().m_strState, "s1");
    // Clears the log so that it shows the second Redo alone.
    doc().m_loaded.clear();
    EXPECT_FALSE(doc().Redo());
    EXPECT_EQ(doc().m_strState, "s1");
    // Redo saved s1 to undo1.tmp before trying redo0.tmp, and reads it back after the failure.
    // That step is then dropped, which leaves only undo0.tmp.
    EXPECT_EQ(doc().m_loaded, (Strings{"redo0.tmp", "undo1.tmp"}));
    EXPECT_EQ(doc().undoLabels(), (Labels{"Clear Map"}));
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(files(), (Strings{"undo0.tmp"}));
    // Only the first Redo counts; the failed one must not call the hook.
    EXPECT_EQ(doc().m_nRedoHooks, 1);
}

TEST_F(UndoManagerTest, WhenNothingCanBeReadTheRedoStepKeepsTheWayBack)
{
    edit("Clear Map", "s1");
    doc().m_bFailEveryLoad = true;
    // Both undo0.tmp and the way back, redo0.tmp, fail to load, so the state is spoiled. The file
    // redo0.tmp now holds the only copy of s1, and its step is kept although Undo returned FALSE.
    EXPECT_FALSE(doc().Undo());
    EXPECT_FALSE(doc().CanUndo());
    EXPECT_EQ(doc().redoLabels(), (Labels{"Clear Map"}));
    EXPECT_EQ(files(), (Strings{"redo0.tmp"}));

    doc().m_bFailEveryLoad = false;
    ASSERT_TRUE(doc().Redo());
    EXPECT_EQ(doc().m_strState, "s1");
}

TEST_F(UndoManagerTest, UndoOrRedoWithoutAStepIsACheckThatChangesNothing)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    EXPECT_FALSE(doc().Undo());
    EXPECT_FALSE(doc().Redo());
    // One failed check for each call, and both must leave without saving or loading.
    EXPECT_EQ(alerts.checkCount(), 2u);
    EXPECT_EQ(doc().m_strState, "start");
    EXPECT_TRUE(doc().m_loaded.empty());
    EXPECT_TRUE(files().empty());
}
