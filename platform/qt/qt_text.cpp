/*
 * Converts texts one character at a time through the character set's two lookups, where a negative
 * byte means the set lacks the character.
 */
#include "platform/qt/qt_text.h"

#include "platform/cocoa/text_charset.h"


QString qtText(const std::string& bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char ch : bytes)
    {
        // Plain char may be signed; without the cast, bytes from 0x80 up could reach the lookup as
        // negative numbers.
        const auto b = static_cast<unsigned char>(ch);
        text.append(QChar(NSCharacterOfByte(b)));
    }
    return text;
}

std::string qtBytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (const QChar c : text)
    {
        if (const int b = NSByteOfCharacter(c.unicode()); b >= 0)
            bytes.push_back(char(b));
    }
    return bytes;
}

bool qtHolds(QChar c)
{
    return NSByteOfCharacter(c.unicode()) >= 0;
}

QString qtHoldable(const QString& text, bool* dropped)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
    {
        if (qtHolds(c))
            kept.append(c);
    }
    // Written on every call when given, so the caller need not initialise it.
    if (dropped)
        *dropped = kept.size() != text.size();
    return kept;
}
