/*
 * Converts between the UTF-8 bytes of file names and texts that hold one byte a character. Towards
 * text, a byte from 0x80 up is tried as the start of a UTF-8 sequence: a decoded character goes
 * through NSByteOfCharacter, any other byte is copied. Back again, each byte goes through
 * NSCharacterOfByte and is written as one to three UTF-8 bytes. A round trip need not give the
 * same name, since a '?' does not turn back into the character it replaced.
 */
#include "platform/cocoa/file_name_text.h"

#include <cstdint>

#include "platform/cocoa/text_charset.h"

namespace {

// The length of the valid UTF-8 sequence at text[at] and its code point; 0 when none starts there.
size_t sequenceAt(const std::string& text, size_t at, uint32_t* pCode)
{
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    size_t length = 0;
    uint32_t code = 0;
    uint32_t least = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms. C3 A9 gives 0x03 <<
    // 6 | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    // least catches overlong forms: E0 80 80 decodes to 0, below 0x800, and is refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    *pCode = code;
    return length;
}

}  // namespace

std::string NSTextFromFileName(const std::string& fileName)
{
    std::string text;
    text.reserve(fileName.size());
    for (size_t at = 0; at < fileName.size();) {
        uint32_t code = 0;
        const size_t length = static_cast<uint8_t>(fileName[at]) < 0x80 ? 0 : sequenceAt(fileName, at, &code);
        if (length == 0) {
            text += fileName[at];
            ++at;
            continue;
        }
        const int nByte = NSByteOfCharacter(code);
        text += nByte >= 0 ? static_cast<char>(nByte) : '?';
        at += length;
    }
    return text;
}

std::string NSFileNameFromText(const std::string& text)
{
    std::string name;
    name.reserve(text.size());
    for (const char ch : text) {
        const char16_t c = NSCharacterOfByte(static_cast<uint8_t>(ch));
        if (c < 0x80) {
            name += static_cast<char>(c);
        } else if (c < 0x800) {
            name += static_cast<char>(0xC0 | c >> 6);
            name += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes cover the rest of char16_t, so no four-byte case is needed: 0x20AC
            // becomes E2 82 AC.
            name += static_cast<char>(0xE0 | c >> 12);
            name += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            name += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return name;
}
