#pragma once
// Texts cross between the program and Qt as Mac OS Roman: our strings are 8-bit bytes (scenario
// files, CString, the string table), written in the character set the program's own texts use
// (its bullets and no-break spaces are Mac OS Roman bytes). Every byte is one character and
// back without loss. A character outside the set has no byte: the fields refuse it as it is
// typed (qtHoldable), so the program never gets a text changed behind the user's back.
#include <QString>
#include <string>

QString qtText(const std::string& bytes);
// The bytes of a text; characters outside the set are left out (a field never passes them on).
std::string qtBytes(const QString& text);
// Whether the set holds the character.
bool qtHolds(QChar c);
// The text without the characters the set cannot hold; *dropped tells whether there were any.
QString qtHoldable(const QString& text, bool* dropped = nullptr);
