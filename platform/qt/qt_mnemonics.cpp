#include "platform/qt/qt_mnemonics.h"

namespace
{
bool startsWord(const QString& title, qsizetype i)
{
    return i == 0 || !title[i - 1].isLetterOrNumber();
}
}  // namespace

QChar QtMnemonics::choose(const QString& title)
{
    auto free = [&](qsizetype i) { return title[i].isLetterOrNumber() && !m_taken.contains(title[i].toLower()); };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
    {
        if (free(i) && startsWord(title, i))
            chosen = i;
    }
    for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
    {
        if (free(i))
            chosen = i;
    }
    if (chosen < 0)
        return QChar();
    const QChar letter = title[chosen].toLower();
    m_taken += letter;
    return letter;
}

QString QtMnemonics::mark(const QString& title)
{
    return qtMarkLetter(title, choose(title));
}

QString qtMarkLetter(const QString& title, QChar letter)
{
    qsizetype chosen = -1;
    if (!letter.isNull())
    {
        const QChar lower = letter.toLower();
        for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
        {
            if (title[i].toLower() == lower && startsWord(title, i))
                chosen = i;
        }
        for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
        {
            if (title[i].toLower() == lower)
                chosen = i;
        }
    }
    QString marked;
    for (qsizetype i = 0; i < title.size(); ++i)
    {
        if (i == chosen)
            marked += QLatin1Char('&');
        marked += title[i];
        if (title[i] == QLatin1Char('&'))
            marked += QLatin1Char('&');
    }
    return marked;
}

QString qtWithoutMnemonic(const QString& marked)
{
    QString plain;
    for (qsizetype i = 0; i < marked.size(); ++i)
    {
        if (marked[i] == QLatin1Char('&') && i + 1 < marked.size())
            ++i;
        plain += marked[i];
    }
    return plain;
}
