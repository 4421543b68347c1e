/*
 * Checks that the main bundle is one shared object whose path is that of the running program, that
 * a test can replace the path, and that the real one can be restored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/cocoa/nsbundle.h"

namespace fs = std::filesystem;

TEST(NSBundle, PathIsTheProgramUnlessATestSetsOne)
{
    NSBundle* bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle, NSBundle::mainBundle());
    std::string real = bundle->bundlePath();
    EXPECT_EQ(real, fs::read_symlink("/proc/self/exe").string());
    NSBundle::setMainBundlePathForTesting("/Applications/Editor.app");
    EXPECT_EQ(bundle->bundlePath(), "/Applications/Editor.app");
    NSBundle::setMainBundlePathForTesting("");
    EXPECT_EQ(bundle->bundlePath(), real);
}
