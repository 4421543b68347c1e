#pragma once
// The program's 8-bit character set: its texts (scenario files, CString, the string table) are
// Mac OS Roman bytes, one byte a character, the lower half ASCII. The one table of it, for every
// edge where text meets characters (the toolkit's strings, the file system's UTF-8 names).
#include <cstdint>

// The character of a byte.
char16_t NSCharacterOfByte(uint8_t byte);
// The byte of a character, or -1 when the set lacks it.
int NSByteOfCharacter(char32_t character);
