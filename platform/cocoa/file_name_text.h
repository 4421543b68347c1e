#pragma once
// File names against texts. A file name is the file system's bytes (UTF-8 here); the program's
// texts are 8-bit, one byte a character (text_charset.h), as the scenario files hold them and as the
// front shows them. A name shown in a window title or a message becomes text here, and a text
// used as a file name (an untitled document's title proposed for saving) becomes bytes here:
// nowhere else.
#include <string>

// UTF-8 sequences become the bytes of their characters, a character the set lacks becomes '?'; a byte
// that begins no valid sequence (a name written in an 8-bit encoding) is kept as it is.
std::string NSTextFromFileName(const std::string& fileName);

// Each character of the text as UTF-8.
std::string NSFileNameFromText(const std::string& text);
