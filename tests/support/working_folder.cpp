/*
 * Makes a uniquely named folder, can enter it, and removes it on destruction. WorkingFolder's
 * destructor runs before TestFolder's, so the process steps back out before the folder is deleted.
 * When creation fails the path stays empty, and entering and removing are skipped.
 */
#include "tests/support/working_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

TestFolder::TestFolder(const char* pszPrefix)
{
    std::string strTemplate = (std::filesystem::temp_directory_path() / (std::string(pszPrefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so strTemplate then holds the real name.
    if (mkdtemp(strTemplate.data()) == nullptr)
    {
        ADD_FAILURE() << "no temporary folder for " << pszPrefix;
        return;
    }
    m_path = strTemplate;
}

TestFolder::~TestFolder()
{
    if (m_path.empty())
        return;
    // A test may have taken the folder's rights away to make a save fail.
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
    // A folder gets its rights back before the increment that descends into it. Links are left
    // out, since permissions would change their targets.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

WorkingFolder::WorkingFolder(const char* pszPrefix) : TestFolder(pszPrefix)
{
    std::error_code ec;
    m_previous = std::filesystem::current_path(ec);
    if (ok())
        std::filesystem::current_path(path(), ec);
    if (ec)
        ADD_FAILURE() << "cannot work in " << path() << ": " << ec.message();
}

WorkingFolder::~WorkingFolder()
{
    std::error_code ec;
    if (!m_previous.empty())
        std::filesystem::current_path(m_previous, ec);
}
