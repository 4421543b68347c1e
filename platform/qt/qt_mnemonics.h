#pragma once
// Keyboard letters (mnemonics) for menus and labelled fields. The model's titles carry none, as
// Cocoa's do, so the front gives each title of one menu (or each field label of one window) a
// letter of its own: the first letter of a word not yet taken, else any letter not yet taken.
#include <QString>

class QtMnemonics
{
public:
    // The title with '&' before its letter (and any '&' of its own doubled); a title whose
    // letters are all taken gets none.
    QString mark(const QString& title);
    // Chooses the title's letter and takes it (lower case); a null QChar when all are taken.
    QChar choose(const QString& title);
    // Takes the letter that an already marked text uses.
    void take(QChar letter) { m_taken += letter.toLower(); }

private:
    QString m_taken;
};

// The title with '&' before the letter (at the start of a word where it can be) and its own
// '&' doubled; a null letter, or one the title does not hold, marks nothing.
QString qtMarkLetter(const QString& title, QChar letter);

// The marked title with the '&' of its letter taken out and doubled ones made single again.
QString qtWithoutMnemonic(const QString& marked);
