#pragma once
// How the Qt front lays a container's controls out: by the structure its window description
// gives (form rows, titled sections, columns, panes that scroll), with Qt's own layouts, so that
// no font or label length cuts anything off. The window description's header says how a
// description expresses it; this file maps it onto QFormLayout, QGroupBox, QHBoxLayout and
// QScrollArea.
//
// The model's views carry no layout: the hints come from the description the window was made
// from (found by the window's identifier), matched to the container's views by outlet name,
// or, for nameless controls, by their order. A window made by hand, or a view the program added,
// gets the defaults.
#include <QScrollArea>
#include <functional>
#include <vector>

#include "platform/cocoa/window_description.h"

class NSView;
class NSWindow;
class QWidget;
class QLineEdit;
class QAbstractSpinBox;

struct QtLayoutHints
{
    NSLayout layout = NSLayout::Automatic;
    bool scrolls = false;
};

class QtDescriptionHints
{
public:
    explicit QtDescriptionHints(const NSWindow* window);

    // The container's own hints (the content view's come from the window description).
    QtLayoutHints containerHints(const NSView* container) const;
    // The description of each child, in order; nil where none matches.
    std::vector<const NSControlDescription*> childDescriptions(const NSView* container,
                                                               const std::vector<NSView*>& children) const;

private:
    const NSControlDescription* containerDescription(const NSView* container) const;
    const NSWindow* m_window;
    const NSWindowDescription* m_description;
};

// One control of a container as the layout sees it.
struct QtLayoutChild
{
    NSView* view = nullptr;
    bool sameRow = false;  // joins the row before it
};

// Lays the children out in host (which must have no layout yet) as a form or as columns,
// building each one's widget with build; margin is the host's own (-1: the style's). A field
// and the stepper that shares its row are paired (qtPairStepperWithField). The push buttons
// that end the list go to buttonRow when one is given (the window's button row), in the
// platform's order (qt_button_row.h).
void qtLayOutChildren(QWidget* host, NSLayout layout, int margin, const std::vector<QtLayoutChild>& children,
                      const std::function<QWidget*(NSView*, QWidget*)>& build, QWidget* buttonRow);

// Whether a widget wants the height that is left (tables, text views, tabs, canvases, and
// sections holding one).
bool qtTakesRemainingHeight(const QWidget* widget);

// The field's Up and Down keys step the stepper beside it, and the stepper is then no Tab stop
// of its own (a person reaches it through its field).
void qtPairStepperWithField(QLineEdit* field, QAbstractSpinBox* stepper);

// A scroll area whose preferred size is all of its content (a window asks for that much, and
// then scrolls when the screen gives it less), and which takes no focus itself.
class QtContentArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit QtContentArea(QWidget* parent = nullptr);
    QSize sizeHint() const override;
};
