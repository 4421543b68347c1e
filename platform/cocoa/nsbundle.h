#pragma once
// The application bundle. On Linux the program file stands for the bundle: its path is the
// program's own path, and the folder that holds it is the application's folder.
#include <string>

class NSBundle
{
public:
    static NSBundle* mainBundle();

    // The program's path (resolved from /proc/self/exe), or the path set for a test.
    std::string bundlePath() const;

    // Tests only: make bundlePath answer this path; an empty path restores the real one.
    static void setMainBundlePathForTesting(const std::string& path);

private:
    NSBundle() = default;
};
