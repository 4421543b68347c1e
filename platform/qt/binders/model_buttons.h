#pragma once
// Qt's buttons change their own check state before they tell of a click; the model owns the
// state, so these leave it alone and the binder writes the model's answer.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

class QtCheckBox : public QCheckBox
{
protected:
    void nextCheckState() override {}
};

class QtRadioButton : public QRadioButton
{
public:
    // A radio group's arrow keys: -1 towards the first cell, +1 towards the last.
    std::function<void(int)> onArrow;

protected:
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (!arrow || !onArrow || (event->modifiers() & ~Qt::KeypadModifier))
        {
            QRadioButton::keyPressEvent(event);
            return;
        }
        event->accept();
        onArrow(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
    }
};

class QtPushButton : public QPushButton
{
protected:
    void nextCheckState() override {}
};
