#pragma once
// Texts cross between the program and Qt as Latin-1: our strings are 8-bit bytes (scenario
// files, CString), and Latin-1 maps each byte to one character and back without loss.
// Characters a user types beyond Latin-1 have no byte; they become '?'.
#include <QString>
#include <string>

inline QString qtText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string qtBytes(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
