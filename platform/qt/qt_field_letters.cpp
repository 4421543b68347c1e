#include "platform/qt/qt_field_letters.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>
#include <vector>

#include "platform/qt/qt_mnemonics.h"

namespace
{
constexpr const char* kLetter = "orv3FieldLetter";

// The page of a tab view that holds the widget (not the widget itself), or nil for the window.
QWidget* pageAround(const QWidget* widget, const QWidget* window)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w && w != window; w = w->parentWidget())
    {
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            return w;
    }
    return nullptr;
}

// A field a letter can take the keyboard to (a radio group through the cell that is its Tab
// stop); a button's own title is its label.
bool takesKeys(const QWidget* field)
{
    if (!field || field->focusPolicy() == Qt::NoFocus || qobject_cast<const QAbstractButton*>(field))
        return false;
    const QWidget* stop = field->focusProxy() ? field->focusProxy() : field;
    return (stop->focusPolicy() & Qt::TabFocus) != 0;
}

void giveLetters(QWidget* window, QWidget* scope, QString taken, const QList<QLabel*>& labels,
                 const QList<QStackedWidget*>& stacks)
{
    std::vector<QLabel*> mine;
    std::vector<QString> titles;
    for (QLabel* label : labels)
    {
        if (pageAround(label, window) != scope || !takesKeys(label->buddy()))
            continue;
        mine.push_back(label);
        titles.push_back(label->text());
    }
    const std::vector<QChar> letters = qtChooseLetters(titles, taken);
    for (size_t i = 0; i < mine.size(); ++i)
    {
        mine[i]->setProperty(kLetter, letters[i].isNull() ? QString() : QString(letters[i]));
        if (!letters[i].isNull())
            taken += letters[i];
    }
    for (QStackedWidget* stack : stacks)
    {
        if (pageAround(stack, window) != scope)
            continue;
        for (int i = 0; i < stack->count(); ++i)
            giveLetters(window, stack->widget(i), taken, labels, stacks);
    }
}
}  // namespace

void qtGiveFieldLabelsLetters(QWidget* window)
{
    if (!window)
        return;
    QList<QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (label->buddy())
            labels.push_back(label);
    }
    giveLetters(window, nullptr, QString(), labels, window->findChildren<QStackedWidget*>());
}

QString qtFieldLabelText(const QLabel* label, const QString& text)
{
    if (!label || !label->buddy())
        return text;
    const QString letter = label->property(kLetter).toString();
    return qtMarkLetter(text, letter.isEmpty() ? QChar() : letter.front());
}
