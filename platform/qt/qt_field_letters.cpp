#include "platform/qt/qt_field_letters.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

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

// A field a letter can take the keyboard to; a button's own title is its label.
bool takesKeys(const QWidget* field)
{
    return field && (field->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QAbstractButton*>(field);
}

void giveLetters(QWidget* window, QWidget* scope, QtMnemonics letters, const QList<QLabel*>& labels,
                 const QList<QStackedWidget*>& stacks)
{
    for (QLabel* label : labels)
    {
        if (pageAround(label, window) != scope || !takesKeys(label->buddy()))
            continue;
        const QChar letter = letters.choose(label->text());
        label->setProperty(kLetter, letter.isNull() ? QString() : QString(letter));
    }
    for (QStackedWidget* stack : stacks)
    {
        if (pageAround(stack, window) != scope)
            continue;
        for (int i = 0; i < stack->count(); ++i)
            giveLetters(window, stack->widget(i), letters, labels, stacks);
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
    giveLetters(window, nullptr, QtMnemonics(), labels, window->findChildren<QStackedWidget*>());
}

QString qtFieldLabelText(const QLabel* label, const QString& text)
{
    if (!label || !label->buddy())
        return text;
    const QString letter = label->property(kLetter).toString();
    return qtMarkLetter(text, letter.isEmpty() ? QChar() : letter.front());
}
