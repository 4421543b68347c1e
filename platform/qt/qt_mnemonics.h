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
    // Takes the letter that an already marked text uses.
    void take(QChar letter) { m_taken += letter.toLower(); }

private:
    QString m_taken;
};

// The marked title with the '&' of its letter taken out and doubled ones made single again.
QString qtWithoutMnemonic(const QString& marked);
