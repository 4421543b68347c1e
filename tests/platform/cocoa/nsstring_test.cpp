/*
 * Checks how text becomes numbers and back. Parsing skips leading blanks, takes the number it
 * finds and ignores the rest, so bad input is never an error and gives zero.
 */
#include "platform/cocoa/nsstring.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NSStringTest, IntValueFollowsNSStringRules)
{
    // The sign must touch its digits, so "- 3" is 0. Values beyond the range stop at its ends:
    // 2147483648 gives INT_MAX and -2147483649 gives INT_MIN.
    struct Case
    {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  42abc", 42},
        {"\t\n\r 7", 7},
        {"-7", -7},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 3", 0},
        {"3 4", 3},
        {"0012", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
        {"300", 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NSStringIntValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(NSStringTest, DoubleValueUsesTheCLocale)
{
    EXPECT_DOUBLE_EQ(NSStringDoubleValue("3.5"), 3.5);
    EXPECT_DOUBLE_EQ(NSStringDoubleValue("  -2.25x"), -2.25);
    EXPECT_DOUBLE_EQ(NSStringDoubleValue("+1"), 1.0);
    // Only a point separates decimals, so the comma ends the number at 1.
    EXPECT_DOUBLE_EQ(NSStringDoubleValue("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(NSStringDoubleValue("x"), 0.0);
    EXPECT_DOUBLE_EQ(NSStringDoubleValue(""), 0.0);
    EXPECT_DOUBLE_EQ(NSStringDoubleValue(".5"), 0.5);
    EXPECT_DOUBLE_EQ(NSStringDoubleValue("-.5"), -0.5);
    // The C library's strtod accepts the nan and inf spellings, but here they count as no number.
    for (const char* text : {"nan", "-nan", "inf", "-inf", "+infinity", "NAN(1)", ".", "-."})
        EXPECT_EQ(NSStringDoubleValue(text), 0.0) << text;
}

TEST(NSStringTest, ConversionsKeepBytes)
{
    EXPECT_EQ(NSStringWithCString(nullptr), "");
    // These bytes are not valid UTF-8 and must pass unchanged.
    EXPECT_EQ(NSStringWithCString("\xe9t\xe9\xff"), "\xe9t\xe9\xff");
    EXPECT_EQ(NSStringFromInt(-12), "-12");
    EXPECT_EQ(NSStringFromDouble(40), "40");
    EXPECT_EQ(NSStringFromDouble(2.5), "2.5");
}
