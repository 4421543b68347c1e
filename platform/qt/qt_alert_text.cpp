/*
 * Splits a text at its break characters, measures each stretch between them and copies it, adding
 * breaks inside only where the stretch is too wide.
 */
#include "platform/qt/qt_alert_text.h"

namespace
{
constexpr QChar kBreak(0x200B);

bool breaksAfter(QChar c)
{
    return c.isSpace() || c == u'/' || c == u'\\' || c == u'-';
}

void appendStretch(QString& out, const QString& stretch, const QFontMetrics& metrics, int maxWidth)
{
    if (metrics.horizontalAdvance(stretch) <= maxWidth)
    {
        out += stretch;
        return;
    }
    for (qsizetype i = 0; i < stretch.size(); ++i)
    {
        // No break goes before the first character or inside a surrogate pair, which is one
        // character.
        if (i > 0 && !stretch[i].isLowSurrogate())
            out += kBreak;
        out += stretch[i];
    }
}
}  // namespace

QString qtAlertText(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    // The extra pass at the end writes the last stretch: "a/b" gives "a" at 1 and "b" at 3.
    for (qsizetype i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && !breaksAfter(text[i]))
            continue;
        appendStretch(out, text.mid(start, i - start), metrics, maxWidth);
        if (i < text.size())
            out += text[i];
        start = i + 1;
    }
    return out;
}
