// A text view: a plain text edit of the model's text, every edit written back at once.
//
// The widget knows only "\n" line ends; the model keeps the exact bytes. An edit is written
// back into the model's own bytes: what lies before and after the changed part keeps its bytes
// (line ends of every kind included), and new line ends take the kind the model's text uses.
#include <QPlainTextEdit>
#include <QTextDocument>
#include <string>
#include <vector>

#include "framework/core/shims.h"
#include "platform/cocoa/nstextview.h"
#include "platform/qt/binders/binder.h"
#include "platform/qt/binders/binder_kinds.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_text.h"

namespace
{
std::string shownText(const std::string& bytes, std::vector<size_t>* offsets = nullptr)
{
    std::string out;
    out.reserve(bytes.size());
    if (offsets)
        offsets->clear();
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (offsets)
            offsets->push_back(i);
        if (bytes[i] == '\r')
        {
            out += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        }
        else
            out += bytes[i];
    }
    if (offsets)
        offsets->push_back(bytes.size());
    return out;
}

std::string storedText(const std::string& shown, const std::string& model)
{
    std::string lineEnd = "\n";
    if (model.find("\r\n") != std::string::npos)
        lineEnd = "\r\n";
    else if (model.find('\r') != std::string::npos && model.find('\n') == std::string::npos)
        lineEnd = "\r";
    std::vector<size_t> offsets;  // the model's byte where each shown character begins
    const std::string before = shownText(model, &offsets);
    size_t prefix = 0;
    while (prefix < before.size() && prefix < shown.size() && before[prefix] == shown[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < shown.size() - prefix &&
           before[before.size() - 1 - suffix] == shown[shown.size() - 1 - suffix])
        ++suffix;
    std::string out = model.substr(0, offsets[prefix]);
    for (size_t i = prefix; i < shown.size() - suffix; ++i)
    {
        if (shown[i] == '\n')
            out += lineEnd;
        else
            out += shown[i];
    }
    out += model.substr(offsets[before.size() - suffix]);
    return out;
}

// The widget's characters as they are: toPlainText would turn a no-break space (a byte of the
// model's text) into a plain one.
QString widgetText(const QPlainTextEdit* edit)
{
    QString text = edit->document()->toRawText();
    for (QChar& c : text)
    {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

class TextViewBinder : public QtBinderOf<NSTextView, QPlainTextEdit>
{
public:
    TextViewBinder(QtWindow* w, NSTextView* text, QPlainTextEdit* edit) : QtBinderOf(w, text, edit)
    {
        QObject::connect(edit, &QPlainTextEdit::textChanged, receiver(), [this] {
            if (m_refusing)
                return;
            bool dropped = false;
            qtHoldable(widgetText(widget()), &dropped);
            if (dropped)
            {
                // The edit that brought a character the program's 8-bit text cannot hold is
                // taken back whole, with a beep; the model never saw it.
                MessageBeep(0);
                m_refusing = true;
                widget()->undo();
                m_refusing = false;
                syncNow();
                return;
            }
            auto* t = model();
            const std::string stored = storedText(qtBytes(widgetText(widget())), t->string());
            qtDeliver([&] { t->userSetString(stored); });
            syncNow();
        });
    }

protected:
    void sync() override
    {
        QtBinder::sync();
        auto* t = model();
        const QString shown = qtText(shownText(t->string()));
        if (widgetText(widget()) != shown)
            widget()->setPlainText(shown);
        widget()->setReadOnly(!t->isEditable());
    }

private:
    bool m_refusing = false;
};
}  // namespace

QWidget* qtBindTextView(QtWindow* window, NSTextView* text)
{
    return qtKeepBinder<TextViewBinder>(window, text, new QPlainTextEdit)->widget();
}
