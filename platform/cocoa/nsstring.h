#pragma once
// Texts in our Cocoa are std::string bytes: an NSString is the 8-bit text itself, never
// re-encoded (the Qt front converts them with the one 8-bit set of text_charset.h at its edge). These are the conversions of
// NSString that the framework relies on.
#include <string>
#include <string_view>

// stringWithCString: a NULL pointer gives the empty text.
std::string NSStringWithCString(const char* text);

// NSString's intValue: skips leading white space, takes an optional sign and the digits up to
// the first non-digit; no digits give 0; a value out of range saturates at INT_MAX / INT_MIN.
int NSStringIntValue(std::string_view text);

// NSString's doubleValue: leading white space, then a decimal number in the C locale (never the
// user's locale); no number gives 0.
double NSStringDoubleValue(std::string_view text);

// The text a control shows for a number set with setIntValue: / setDoubleValue:.
std::string NSStringFromInt(int value);
std::string NSStringFromDouble(double value);
