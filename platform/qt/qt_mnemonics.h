#pragma once
// Keyboard letters (mnemonics) for menus and labelled fields. The model's titles carry none, as
// Cocoa's do, so the front gives each title of one menu (or each field label of one window) a
// letter of its own.
#include <QString>
#include <vector>

// The letters of titles shown together (a menu's items, the field labels of one window): each
// gets its own, the first free letter that starts a word, else any free letter, in the order of
// the titles; where a title's letters are all taken, an earlier title moves to another of its
// own letters when that frees one, so that as many titles as can have a letter get one. Letters
// in taken are not given; a null QChar where a title gets none.
std::vector<QChar> qtChooseLetters(const std::vector<QString>& titles, const QString& taken = QString());

// The title with '&' before the letter (at the start of a word where it can be) and its own
// '&' doubled; a null letter, or one the title does not hold, marks nothing.
QString qtMarkLetter(const QString& title, QChar letter);

// The marked title with the '&' of its letter taken out and doubled ones made single again.
QString qtWithoutMnemonic(const QString& marked);
