#pragma once
// The Qt window of a model window: a dialog with one widget per model control, built from the
// window's view tree (which the model made from the window description) and laid out from it.
//
// Each widget shows its model control through a binder (binders/, one file a kind of control;
// binders/binder_registry.cpp picks the kind): the control's change handler writes the widget
// under a signal blocker, so values the program sets never come back as user signals. A user's
// signal becomes the model's user action (userType, userClick, userSelectItemAtIndex, ...), after
// which the widget shows what the model made of it (a refused click leaves the check box as it
// was). The widgets are built in qt_window_content.cpp, the toolbar in qt_window_toolbar.cpp.
//
// Layout: by the structure of the window's description (qt_layout.h): form rows, titled
// sections, columns, panes that scroll; a container whose controls all have frames is placed by
// them (flipped to a top-left origin). The window's content scrolls inside it when it needs
// more room than the window has; the push buttons that end the content stay below it, in one
// row in the platform's order (qt_button_row.h).
//
// Size and place: the window opens with its model frame's size grown to what its layout needs,
// but never larger than the screen's available area, and always wholly on it (the model's
// moves and centring are kept on the screen too). The person may shrink it: the content then
// scrolls.
//
// Focus: one ring (qt_focus_ring.h) shows the control with the keyboard focus. A radio group
// is one Tab stop, and its arrow keys select the next cell as a click does. A label that names
// its field has a keyboard letter of its own (qt_field_letters.h).
//
// Keys and closing go to the model window: Return presses its default button, Escape its cancel
// button, and the window manager's close is the model's userClose (the model decides whether
// the window goes).
#include <QDialog>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cocoa/nsgeometry.h"

class NSWindow;
class NSView;
class NSObject;
class NSMenu;
class QMenuBar;
class QToolBar;
class QBoxLayout;
class QVBoxLayout;

class QtBinder;
class QtContentArea;
class QtDescriptionHints;
class QtFocusRing;

class QtWindow : public QDialog
{
    Q_OBJECT
public:
    // The model window is not retained: it lives as long as its owner keeps it, as a window
    // does on screen. When it is freed, its Qt windows let go of it and leave the screen.
    explicit QtWindow(NSWindow* window);
    ~QtWindow() override;

    // The model window, nil once it has been freed.
    NSWindow* modelWindow() const { return m_window; }
    // Told (by the front's window observer) that a model window is being freed.
    static void modelWindowWillDealloc(NSWindow* window);
    // Deletes every Qt window, also those on their way out (the front's uninstall).
    static void destroyAll();
    // The widget that shows a model object (view, tab item, toolbar item), or nil.
    QWidget* widgetFor(const NSObject* object) const;
    // The widget of an outlet by its name (widgets are named for their outlets), or nil.
    QWidget* widgetNamed(const std::string& outlet) const;
    // Runs now the layout work Qt leaves for later when widgets first show (the window, a tab's
    // page), so that they are never seen, painted or read unsettled.
    void settleLayout();

    // Writes every widget from the model again, and the window's title, visibility and place.
    void syncAll();
    void syncWindow();
    // The application's main menu as this window's menu bar (nil removes it).
    void setMainMenu(NSMenu* menu);
    QMenuBar* menuBarWidget() const { return m_menuBar; }
    QToolBar* toolBarWidget() const { return m_toolBar; }
    // The keyboard to the widget of the model's first responder, when the program moved it.
    void syncFocus();
    void syncToolbar();

    // The nested loop of a modal session, and its end.
    int runModal();
    void stopModal(int code);
    int modalDepth() const { return m_modalDepth; }

    // Used by the binders.
    void registerWidget(const NSObject* object, QWidget* widget);
    void unregisterWidget(const NSObject* object);
    QWidget* buildView(NSView* view, QWidget* parent);
    void buildChildren(NSView* container, QWidget* host);
    // Keeps a binder as long as the window's widgets (binders/binder.h: qtKeepBinder).
    void keepBinder(std::unique_ptr<QtBinder> binder);

    // The largest size the window may have on its screen (its frame included), and the place
    // nearest to topLeft (of the frame) where it lies wholly on the screen's available area.
    QSize fittedSize(QSize wanted) const;
    QPoint placeOnScreen(QPoint topLeft) const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void buildToolbar();
    // The window frame's edges: as the window system says once the window is shown, before
    // that as the last window shown had them (or a guess that is rather too large).
    QMargins frameEdges() const;
    // Once the window system has framed a new window: shrinks and moves it onto the screen.
    void keepOnScreen();
    NSWindow* m_window;
    std::unique_ptr<QtDescriptionHints> m_hints;  // only while the widgets are built
    QVBoxLayout* m_layout = nullptr;
    QtContentArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_buttonRow = nullptr;
    QtFocusRing* m_ring = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::vector<std::unique_ptr<QtBinder>> m_binders;
    std::map<const NSObject*, QWidget*> m_widgets;
    int m_modalDepth = 0;
    bool m_modalStopped = false;  // the model ended the run before its loop began
    bool m_placed = false;
    NSRect m_appliedFrame{};
    int m_appliedCenterCount = 0;
    bool m_shown = false;
    bool m_syncing = false;
    int m_appliedResponderRequests = 0;
};
