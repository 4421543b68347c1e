#pragma once
// A window's standard buttons in the order the platform's style gives them (as its dialog
// button boxes and message boxes lay them out), whatever order the window lists them in: the
// default button takes the accepting place, the cancel button the rejecting one.
#include <QDialogButtonBox>
#include <string>
#include <vector>

class NSButton;
class QPushButton;
class QWidget;

// The role of a window's button by its key equivalent: Return accepts, Escape rejects, any
// other button is an action of the window.
QDialogButtonBox::ButtonRole qtRoleOfButton(const NSButton* button);

// The role of an alert's button by its title and place: Cancel rejects, No refuses, Yes agrees,
// Don't Save throws away; the first of the others (the default) accepts.
QDialogButtonBox::ButtonRole qtRoleOfAlertButton(const std::vector<std::string>& titles, size_t index);

// Puts the buttons (each with its role) in a button box that fills row; the Tab order follows
// the order they are shown in.
QDialogButtonBox* qtLayOutButtonRow(QWidget* row, const std::vector<std::pair<QPushButton*, QDialogButtonBox::ButtonRole>>& buttons);
