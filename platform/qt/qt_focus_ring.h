#pragma once
// The ring that shows which control of a window has the keyboard focus. Styles show focus in
// their own ways, some hardly at all (a focused Cancel looks like the default button); the ring
// makes every Tab stop show it the same clear way. One ring per window follows the focus.
#include <QFocusFrame>

class QtFocusRing : public QFocusFrame
{
    Q_OBJECT
public:
    // Follows the focus among the widgets of window.
    explicit QtFocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);
    QWidget* m_window;
};
