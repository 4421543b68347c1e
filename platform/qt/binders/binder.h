#pragma once
// One model view and the widget that shows it. The binder retains the view, and the view's
// change handler (which the model calls after every change of its state) writes the widget
// under a signal blocker, so values the program sets never come back as user signals. Each
// kind of binder turns its widget's user signals into the model's user actions.
#include <QObject>
#include <memory>
#include <utility>

class NSView;
class QWidget;
class QtWindow;

class QtBinder
{
public:
    QtBinder(QtWindow* window, NSView* view, QWidget* widget);
    virtual ~QtBinder();
    QtBinder(const QtBinder&) = delete;
    QtBinder& operator=(const QtBinder&) = delete;

    void syncNow();

    NSView* view() const { return m_view; }
    QWidget* widget() const { return m_widget; }
    // The context of the binder's connections: they end with the binder, also when a widget
    // still signals while it is being taken down (a field losing the focus).
    QObject* receiver() { return &m_receiver; }
    // Set when the widget sits where the model's frame says (of frameView: the view itself, or
    // the scroll view around a table or text view); the widget then follows the frame.
    NSView* frameView = nullptr;

protected:
    // Writes the widget from the model; each kind adds its own state to the common part.
    virtual void sync();

    QtWindow* m_window;
    NSView* m_view;
    QWidget* m_widget;

private:
    bool m_syncing = false;
    QObject m_receiver;
};

// A binder of one model class and one widget class, which it reads and writes as their own.
template <class Model, class Widget>
class QtBinderOf : public QtBinder
{
public:
    QtBinderOf(QtWindow* window, Model* model, Widget* widget) : QtBinder(window, model, widget) {}
    Widget* widget() const { return static_cast<Widget*>(m_widget); }

protected:
    Model* model() const { return static_cast<Model*>(m_view); }
};

void qtAdoptBinder(QtWindow* window, std::unique_ptr<QtBinder> binder);

// Makes a binder, hands it to its window (which keeps it as long as the widgets) and shows the
// model's state in the widget at once.
template <class B, class... A>
B* qtKeepBinder(QtWindow* window, A&&... args)
{
    auto binder = std::make_unique<B>(window, std::forward<A>(args)...);
    B* raw = binder.get();
    qtAdoptBinder(window, std::move(binder));
    return raw;
}
