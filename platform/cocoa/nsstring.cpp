/*
 * Converts between text and numbers for the controls, independent of the user's locale. Reading is
 * lenient: it stops at the first character that does not fit, and text without a number gives 0.
 */
#include "platform/cocoa/nsstring.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace
{
bool isSpace(char c)
{
    // Compared by hand because isspace depends on the locale and is undefined for negative char
    // values, which 8-bit text can hold.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

std::string NSStringWithCString(const char* text)
{
    return text ? std::string(text) : std::string();
}

int NSStringIntValue(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        // The remaining digits are skipped without arithmetic, so a long run cannot overflow
        // value.
        if (saturated)
            continue;
        value = value * 10 + (text[i] - '0');
        // The limit is 2147483648, the magnitude of INT_MIN, so "-2147483648" is read exactly
        // while the same digits without a sign saturate below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            saturated = true;
    }
    if (negative)
    {
        if (saturated || -value < INT_MIN)
            return INT_MIN;
        return static_cast<int>(-value);
    }
    if (saturated || value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

double NSStringDoubleValue(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    // from_chars accepts a leading minus but no plus.
    if (i < text.size() && text[i] == '+')
        ++i;
    // from_chars also reads "inf" and "nan", which are no decimal numbers and would carry a
    // value no control can hold into whatever takes the number.
    size_t first = i < text.size() && text[i] == '-' ? i + 1 : i;
    if (first < text.size() && text[first] == '.')
        ++first;
    // A digit must follow the optional minus and point, so "-.5" passes and "-inf" gives 0.
    if (first >= text.size() || text[first] < '0' || text[first] > '9')
        return 0;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return value;  // from_chars leaves value unchanged; treat as no number
    if (ec != std::errc())
        return 0;
    return value;
}

std::string NSStringFromInt(int value)
{
    return std::to_string(value);
}

std::string NSStringFromDouble(double value)
{
    // to_chars may write a sign before nan; this keeps one spelling.
    if (std::isnan(value))
        return "nan";
    char buffer[64];
    // Writes the shortest text that reads back as the same number: 5.0 gives "5", 0.1 gives "0.1".
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}
