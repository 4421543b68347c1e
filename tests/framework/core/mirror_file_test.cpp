// The safe save's temporary: unnamed while it is written, so that a save killed halfway leaves
// nothing beside the user's file; the replaced file's owner, group and permissions kept.
#include "framework/core/mirror_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/working_folder.h"

namespace
{
namespace fs = std::filesystem;

class MirrorFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.ok());
        m_dir = m_folder.path();
        m_target = m_folder.file("map.qsx");
        std::ofstream(m_target) << "old contents";
    }
    // The switch is static, so the whole process shares it. Turning it back on here, rather than
    // at the end of the test that clears it, also covers an ASSERT that leaves that test early.
    void TearDown() override { CMirrorFile::SetUnnamedTemporariesForTesting(true); }
    // Sorted because directory_iterator gives no fixed order, and the result is compared with
    // whole lists of names.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Contents() const
    {
        std::ifstream in(m_target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TestFolder m_folder{"orv3mirror-test"};
    fs::path m_dir;
    std::string m_target;
};

TEST_F(MirrorFileTest, ASaveKilledHalfwayLeavesNothingBesideTheFile)
{
    // The save runs in a child process because SIGKILL ends it on the spot: no destructor and no
    // Close gets a chance to tidy up, and that is the state the parent then looks at.
    const pid_t child = fork();
    if (child == 0)
    {
        CMirrorFile file;
        if (file.Open(m_target.c_str(), CFile::modeCreate | CFile::modeWrite))
        {
            const std::string half(4096, 'n');
            file.Write(half.data(), UINT(half.size()));
            file.Flush();
            kill(getpid(), SIGKILL);
        }
        // Reached only when Open fails. _exit ends the child without returning into the test
        // runner, and this normal exit makes WIFSIGNALED false in the parent, which reports it.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not open the file";
    EXPECT_EQ(Entries(), std::vector<std::string>{"map.qsx"});
    EXPECT_EQ(Contents(), "old contents");
}

TEST_F(MirrorFileTest, TheNewFileKeepsTheOldOnesOwnerGroupAndPermissions)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    // Unnamed temporaries, and named ones as a file system without unnamed files makes them.
    for (const bool unnamed : {true, false})
    {
        SCOPED_TRACE(unnamed ? "unnamed temporary" : "named temporary");
        CMirrorFile::SetUnnamedTemporariesForTesting(unnamed);
        std::ofstream(m_target) << "old contents";
        ASSERT_EQ(chown(m_target.c_str(), 4321, 4322), 0);
        ASSERT_EQ(chmod(m_target.c_str(), 0640), 0);

        CMirrorFile file;
        ASSERT_TRUE(file.Open(m_target.c_str(), CFile::modeCreate | CFile::modeWrite));
        EXPECT_EQ(file.GetMirrorName().IsEmpty(), unnamed);
        // While the save is open, the folder shows map.qsx alone if the temporary is unnamed, and
        // map.qsx plus the temporary if it is named. After Close both ways must end with map.qsx
        // alone.
        EXPECT_EQ(Entries().size(), unnamed ? 1u : 2u);
        file.Write("new contents", 12);
        file.Close();

        struct stat st;
        ASSERT_EQ(stat(m_target.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
        // The mask drops the file type bits of st_mode, leaving the permission bits to compare
        // with 0640.
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(Contents(), "new contents");
        EXPECT_EQ(Entries(), std::vector<std::string>{"map.qsx"});
    }
}
}  // namespace
