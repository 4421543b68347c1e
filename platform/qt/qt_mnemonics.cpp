/*
 * Gives letters to titles by matching with displacement: a title takes a free letter, or makes an
 * earlier title move to another of its own. Candidates are compared in lower case, while marking
 * leaves the title's own case alone. qtMarkLetter then writes the choice in Qt's '&' notation, and
 * qtWithoutMnemonic reads that notation back to the plain title.
 */
#include "platform/qt/qt_mnemonics.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace
{
bool startsWord(const QString& title, qsizetype i)
{
    return i == 0 || !title[i - 1].isLetterOrNumber();
}
}  // namespace

std::vector<QChar> qtChooseLetters(const std::vector<QString>& titles, const QString& taken)
{
    // Each title's letters in the order it prefers them: the starts of its words, then the rest.
    std::vector<std::vector<QChar>> candidates(titles.size());
    for (size_t t = 0; t < titles.size(); ++t)
    {
        const QString& title = titles[t];
        for (const bool starts : {true, false})
        {
            for (qsizetype i = 0; i < title.size(); ++i)
            {
                // Letters in taken must be lower case, since only the lowered letter is looked up
                // there. "Save As" yields s, a, v, e: the word starts first, then the rest without
                // repeats.
                const QChar letter = title[i].toLower();
                if (!title[i].isLetterOrNumber() || startsWord(title, i) != starts || taken.contains(letter))
                    continue;
                if (std::find(candidates[t].begin(), candidates[t].end(), letter) == candidates[t].end())
                    candidates[t].push_back(letter);
            }
        }
    }
    std::vector<QChar> chosen(titles.size());
    std::map<QChar, size_t> holder;
    // A free letter of the title's own; else one whose holder can move to another free one.
    std::function<bool(size_t, std::set<QChar>&)> place = [&](size_t t, std::set<QChar>& tried) {
        for (const QChar letter : candidates[t])
        {
            if (!holder.count(letter))
            {
                holder[letter] = t;
                chosen[t] = letter;
                return true;
            }
        }
        for (const QChar letter : candidates[t])
        {
            // Trying each letter once per search keeps the recursion from circling. With "Ab" then
            // "A", the second title finds a held, the first moves to b, and a is handed over.
            if (!tried.insert(letter).second)
                continue;
            if (place(holder[letter], tried))
            {
                holder[letter] = t;
                chosen[t] = letter;
                return true;
            }
        }
        return false;
    };
    for (size_t t = 0; t < titles.size(); ++t)
    {
        std::set<QChar> tried;
        // A failed search changes neither holder nor chosen, so the title keeps its null letter.
        place(t, tried);
    }
    return chosen;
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
        // Marking q in "Save & Quit" gives "Save && &Quit".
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
        // Skips one '&' and keeps what follows, so a doubled one survives once; a lone '&' at the
        // end stays.
        if (marked[i] == QLatin1Char('&') && i + 1 < marked.size())
            ++i;
        plain += marked[i];
    }
    return plain;
}
