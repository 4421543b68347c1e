/*
 * Captures standard output to check that AfxTrace formats like printf and cuts a call's output at
 * 511 characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/trace.h"

TEST(Trace, WritesToStandardOutputAndCutsAt511)
{
    testing::internal::CaptureStdout();
    AfxTrace("value %d\n", 7);
    AfxTrace("%s", std::string(600, 'x').c_str());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, 8), "value 7\n");
    EXPECT_EQ(out.size(), 8u + 511u);
}
