/*
 * Creates, probes, enters and removes folders below a test folder of its own, with a failing case
 * beside each success. The current folder belongs to the whole process, so it is saved at the
 * start and restored before the removals.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/cocoa/nsfilemanager.h"
#include "tests/support/working_folder.h"

namespace fs = std::filesystem;

TEST(NSFileManager, FoldersAndTheCurrentFolder)
{
    TestFolder folder("orv3_fm");
    ASSERT_TRUE(folder.ok());
    const fs::path root = folder.path();
    fs::path previous = fs::current_path();
    NSFileManager* fm = NSFileManager::defaultManager();

    EXPECT_TRUE(fm->createDirectoryAtPath((root / "a").string()));
    EXPECT_FALSE(fm->createDirectoryAtPath((root / "a").string()));
    // Parents are not created on the way: "x" is missing, so "x/y" fails.
    EXPECT_FALSE(fm->createDirectoryAtPath((root / "x" / "y").string()));
    EXPECT_FALSE(fm->createDirectoryAtPath(""));
    bool isDir = false;
    EXPECT_TRUE(fm->fileExistsAtPath((root / "a").string(), &isDir));
    EXPECT_TRUE(isDir);
    std::ofstream((root / "a" / "f.txt").string()) << "x";
    // isDir is still true from the folder, so false afterwards shows that the call wrote it.
    EXPECT_TRUE(fm->fileExistsAtPath((root / "a" / "f.txt").string(), &isDir));
    EXPECT_FALSE(isDir);

    EXPECT_TRUE(fm->changeCurrentDirectoryPath((root / "a").string()));
    EXPECT_EQ(fm->currentDirectoryPath(), (root / "a").string());
    EXPECT_FALSE(fm->changeCurrentDirectoryPath((root / "missing").string()));
    EXPECT_FALSE(fm->changeCurrentDirectoryPath(""));
    // A failed change leaves the current folder where it was.
    EXPECT_EQ(fm->currentDirectoryPath(), (root / "a").string());
    fs::current_path(previous);

    // The folder still holds f.txt, so removal takes the contents too.
    EXPECT_TRUE(fm->removeFileAtPath((root / "a").string()));
    EXPECT_FALSE(fm->fileExistsAtPath((root / "a").string()));
    EXPECT_FALSE(fm->removeFileAtPath((root / "a").string()));
    EXPECT_FALSE(fm->removeFileAtPath(""));
    fs::remove_all(root);
}
