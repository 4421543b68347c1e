/*
 * Decides which role each button plays in a dialog and lays the buttons out by role. A window's
 * button gets its role from its key, an alert's from its title and its place among the titles. The
 * layout takes finished pairs of button and role, lets QDialogButtonBox order them and then sets
 * the Tab order from the result.
 */
#include "platform/qt/qt_button_row.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

#include "platform/cocoa/nsbutton.h"

QDialogButtonBox::ButtonRole qtRoleOfButton(const NSButton* button)
{
    if (!button)
        return QDialogButtonBox::ActionRole;
    if (button->keyEquivalent() == "\r")
        return QDialogButtonBox::AcceptRole;
    if (button->keyEquivalent() == "\x1b")
        return QDialogButtonBox::RejectRole;
    return QDialogButtonBox::ActionRole;
}

QDialogButtonBox::ButtonRole qtRoleOfAlertButton(const std::vector<std::string>& titles, size_t index)
{
    if (index >= titles.size())
        return QDialogButtonBox::ActionRole;
    const std::string& title = titles[index];
    if (title == "Cancel")
        return QDialogButtonBox::RejectRole;
    if (title == "No")
        return QDialogButtonBox::NoRole;
    if (title == "Yes")
        return QDialogButtonBox::YesRole;
    if (title == "Don't Save")
        return QDialogButtonBox::DestructiveRole;
    // Only the first title with no fixed role accepts: of "OK" and "Help", the second finds
    // AcceptRole at 0 and becomes an action. The recursion looks at lower indexes only, so it
    // ends.
    for (size_t i = 0; i < index; ++i)
    {
        if (qtRoleOfAlertButton(titles, i) == QDialogButtonBox::AcceptRole)
            return QDialogButtonBox::ActionRole;
    }
    return QDialogButtonBox::AcceptRole;
}

QDialogButtonBox* qtLayOutButtonRow(QWidget* row,
                                    const std::vector<std::pair<QPushButton*, QDialogButtonBox::ButtonRole>>& buttons)
{
    // The row must have no layout yet, since Qt refuses a second one.
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QDialogButtonBox(Qt::Horizontal, row);
    box->setObjectName("buttonBox");
    layout->addWidget(box);
    for (const auto& [button, role] : buttons)
    {
        // The box shows what it is given; a button the window hides stays hidden.
        const bool hidden = button->isHidden();
        box->addButton(button, role);
        button->setHidden(hidden);
    }
    // Tab goes along the row as it is shown, not in the order the window listed the buttons.
    QWidget* previous = nullptr;
    if (QLayout* shown = box->layout())
    {
        for (int i = 0; i < shown->count(); ++i)
        {
            QWidget* widget = shown->itemAt(i)->widget();
            // The box's layout also holds spacers, whose widget() is null; the cast gives null for
            // those too, and they are skipped.
            if (!qobject_cast<QPushButton*>(widget))
                continue;
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
    return box;
}
