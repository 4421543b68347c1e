#pragma once
// Keyboard letters for the labels that name their fields: Alt and the label's letter puts the
// keyboard in its field (the label's buddy). Each label gets a letter of its own among the
// labels a person can see at once: the window's own, and those of one page of a tab view (the
// pages never show together, so each page's labels choose among the letters the labels around
// the tab view leave). Only fields that take the keyboard get one.
#include <QString>

class QLabel;
class QWidget;

// Chooses the letters of every field label in the window, in the order the labels were built.
void qtGiveFieldLabelsLetters(QWidget* window);

// The text a label shows for the model's text: with a buddy, marked with the label's letter
// (and its own '&' doubled, so that it shows as written); without one, the text as it is.
QString qtFieldLabelText(const QLabel* label, const QString& text);
