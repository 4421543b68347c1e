#include "platform/qt/qt_mnemonics.h"

QString QtMnemonics::mark(const QString& title)
{
    auto free = [&](qsizetype i) { return title[i].isLetterOrNumber() && !m_taken.contains(title[i].toLower()); };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
    {
        if (free(i) && (i == 0 || !title[i - 1].isLetterOrNumber()))
            chosen = i;
    }
    for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
    {
        if (free(i))
            chosen = i;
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
    if (chosen >= 0)
        m_taken += title[chosen].toLower();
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
