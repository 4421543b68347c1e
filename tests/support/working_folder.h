#pragma once
// A fresh folder of the test's own under the system's temporary folder, removed with all it holds
// (read-only parts too) when the object goes. A working folder is also the current folder while
// it lives; the previous current folder comes back when it goes.
#include <filesystem>
#include <string>

class TestFolder
{
public:
    // The folder's name starts with pszPrefix.
    explicit TestFolder(const char* pszPrefix = "orv3-test");
    virtual ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // False when no folder could be made (the test has been failed then).
    bool ok() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }
    // The full path of a name in the folder.
    std::string file(const std::string& strName) const { return (m_path / strName).string(); }

private:
    std::filesystem::path m_path;
};

class WorkingFolder : public TestFolder
{
public:
    explicit WorkingFolder(const char* pszPrefix = "orv3-test");
    ~WorkingFolder() override;

private:
    std::filesystem::path m_previous;
};
