#pragma once
// Keeps a person's input from the other windows while a window that was already up runs modal.
// Qt makes a window modal only as it shows it, and hiding one to show it again races the window
// manager (which may then never map it), so a window up before its run is made modal here: for
// as long as the block lives, clicks, keys, wheel turns and close requests to any other window
// are dropped, except to the window's own pop-ups and to windows that are modal themselves (an
// alert over it).
#include <QObject>
#include <QPointer>

class QWidget;

class QtModalBlock : public QObject
{
public:
    explicit QtModalBlock(QWidget* modal);
    ~QtModalBlock() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPointer<QWidget> m_modal;
};
