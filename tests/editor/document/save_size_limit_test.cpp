// A limit on file sizes does not kill the editor in the middle of a save: the write fails as one
// on a full disk does, the user is told, the file on disk stays as it was, and a snapshot that
// cannot be written is told of once and leaves no step.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "framework/core/shims.h"
#include "tests/editor/document/orv3edit_doc_test_support.h"
#include "tests/support/alert_script.h"

namespace {

using Records = SectionRulesPart::Records;
using Record = SectionRulesPart::Record;

class DocSizeLimitTest : public DocTest
{
protected:
    // Runs fn in a child process under the limit, with the signal's disposition a program
    // starts with; the child's exit code is fn's answer (0 for what was expected).
    template <class Fn>
    void InChildUnderLimit(rlim_t limit, Fn fn)
    {
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            signal(SIGXFSZ, SIG_DFL);
            struct rlimit rl = {limit, limit};
            setrlimit(RLIMIT_FSIZE, &rl);
            int code = 0;
            {
                ScriptedAlerts alerts;
                alerts.pressAlways("OK");
                code = fn(alerts);
            }
            _exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
};

TEST_F(DocSizeLimitTest, ASaveOverTheLimitFailsAndKeepsTheFile)
{
    WriteDefaultRules({});
    COrv3EditDoc& doc = NewDoc();
    doc.ToggleDefaultRules();
    m_pRules->m_sections[makeFourCC("TERR")] = Records(50, Record(100, 0x5A));
    ASSERT_TRUE(ByteBuilder().magic().vers(3, 8, "old file").write(Path("keep.qsx")));
    const std::vector<uint8_t> old = ReadAll(Path("keep.qsx"));
    for (rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(3000)})
    {
        SCOPED_TRACE(limit);
        InChildUnderLimit(limit, [&](ScriptedAlerts& alerts) {
            if (doc.OnSaveDocument(Path("keep.qsx").c_str()))
                return 1;
            if (alerts.count() != 1 || alerts[0].message != "ERROR: Could not write the file. The file on disk was left as it was.")
                return 2;
            return doc.IsModified() ? 0 : 3;
        });
        EXPECT_EQ(ReadAll(Path("keep.qsx")), old);
    }
}

TEST_F(DocSizeLimitTest, ASnapshotOverTheLimitIsToldOfOnceAndLeavesNoStep)
{
    WriteDefaultRules({});
    COrv3EditDoc& doc = NewDoc();
    doc.ToggleDefaultRules();
    m_pRules->m_sections[makeFourCC("TERR")] = Records(50, Record(100, 0x5A));
    const std::filesystem::path folder(std::string(AfxSlashPath(doc.GetTempFolder())));
    InChildUnderLimit(2000, [&](ScriptedAlerts& alerts) {
        if (doc.PrepareUndo(CString("Map"), true) || doc.PrepareUndo(CString("Map"), false))
            return 1;
        if (alerts.count() != 1 || alerts[0].message.find("Undo is not available") == std::string::npos)
            return 2;
        if (doc.CanUndo())
            return 3;
        // No part of a snapshot is left behind.
        return std::filesystem::is_empty(folder) ? 0 : 4;
    });
}

}  // namespace
