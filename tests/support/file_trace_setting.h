#pragma once
// The debug setting that asks for traces of the files the program touches, set for one scope
// (on or off, whatever the environment the tests were started in says) and put back after it.
#include <cstdlib>
#include <optional>
#include <string>

class ScopedFileTraces
{
public:
    explicit ScopedFileTraces(bool bOn = true)
    {
        if (const char* old = std::getenv(kName))
            m_old = old;
        if (bOn)
            setenv(kName, "1", 1);
        else
            unsetenv(kName);
    }
    ~ScopedFileTraces()
    {
        if (m_old)
            setenv(kName, m_old->c_str(), 1);
        else
            unsetenv(kName);
    }
    ScopedFileTraces(const ScopedFileTraces&) = delete;
    ScopedFileTraces& operator=(const ScopedFileTraces&) = delete;

private:
    static constexpr const char* kName = "ORV3_TRACE_FILES";
    std::optional<std::string> m_old;
};
