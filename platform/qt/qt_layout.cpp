/*
 * Lays a list of model views out with nested Qt layouts and looks up the hints for that in the
 * window's description. QtDescriptionHints only reads the description; qtLayOutChildren gets the
 * layout kind and the sameRow flags as arguments and never consults it. The build callback makes
 * each widget, and it must return one whose own children are already laid out, because its wish
 * for height is read straight away. That wish travels upwards as a dynamic property on each host,
 * so a section holding a table grows inside its parent too.
 */
#include "platform/qt/qt_layout.h"

#include <QAbstractSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nsscrollview.h"
#include "platform/cocoa/nsslider.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstableview.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"
#include "platform/qt/qt_button_row.h"

namespace
{
// Set on a host that the layout knows to want the remaining height (a layout's own
// expandingDirections cannot say it: a top-aligned column does not expand, yet its host grows).
constexpr const char* kTakesHeight = "orv3TakesRemainingHeight";

// A null name reads as empty, so it matches a view without identifier, and a null parent matches
// the content view, whose parent name is empty.
std::string str(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Labels and text fields are one class here; only the editable flag tells them apart, so this and
// isTextField are never both true for a view.
bool isLabel(const NSView* view)
{
    const auto* field = nsCast<NSTextField>(view);
    return field && !field->isEditable();
}

bool isTextField(const NSView* view)
{
    const auto* field = nsCast<NSTextField>(view);
    return field && field->isEditable();
}

bool isPushButton(const NSView* view)
{
    const auto* button = nsCast<NSButton>(view);
    return button && button->buttonType() != NSSwitchButton && button->buttonType() != NSRadioButton;
}

bool isCheckBox(const NSView* view)
{
    const auto* button = nsCast<NSButton>(view);
    return button && button->buttonType() == NSSwitchButton;
}

// The controls that make a row of their own across the whole width: sections, tab views,
// containers, drawing areas, and tables and text views (which are scroll views here).
bool spansWidth(const NSView* view)
{
    // These are tested before the general rule below, so they span the width whatever their base
    // class is.
    if (nsCast<NSBox>(view) || nsCast<NSTabView>(view) || nsCast<NSScrollView>(view) || nsCast<NSTableView>(view) ||
        nsCast<NSTextView>(view))
        return true;
    // A view class that is not a control, such as a custom drawing view, spans by default and
    // needs no entry in the list.
    return !nsCast<NSControl>(view) && !nsCast<NSProgressIndicator>(view) && !nsCast<NSImageView>(view);
}

// Keeps a description from being attached to a view of another kind when the names agree, or when
// a nameless view is matched by position alone.
bool kindFits(NSControlKind kind, const NSView* view)
{
    const auto* scroll = nsCast<NSScrollView>(view);
    switch (kind)
    {
    case NSControlKind::View: return !nsCast<NSControl>(view) && !nsCast<NSBox>(view) && !scroll;
    case NSControlKind::Label: return isLabel(view);
    case NSControlKind::TextField: return isTextField(view);
    case NSControlKind::PushButton: return isPushButton(view);
    case NSControlKind::CheckBox: return isCheckBox(view);
    case NSControlKind::RadioGroup: return nsCast<NSMatrix>(view) != nullptr;
    case NSControlKind::PopUpButton: return nsCast<NSPopUpButton>(view) != nullptr;
    case NSControlKind::Stepper: return nsCast<NSStepper>(view) != nullptr;
    case NSControlKind::Slider: return nsCast<NSSlider>(view) != nullptr;
    case NSControlKind::ProgressIndicator: return nsCast<NSProgressIndicator>(view) != nullptr;
    case NSControlKind::ImageView: return nsCast<NSImageView>(view) != nullptr;
    case NSControlKind::Box: return nsCast<NSBox>(view) != nullptr;
    // The container's child is the scroll view, so the table or text view has to be looked for in
    // its document.
    case NSControlKind::TableView: return scroll && nsCast<NSTableView>(scroll->documentView());
    case NSControlKind::TextView: return scroll && nsCast<NSTextView>(scroll->documentView());
    case NSControlKind::TabView: return nsCast<NSTabView>(view) != nullptr;
    // A tab item is not a child view of a container; childDescriptions drops this kind from its
    // candidates as well.
    case NSControlKind::TabViewItem: return false;
    case NSControlKind::ScrollView: return scroll != nullptr;
    }
    return false;
}

// The name a view goes by in the description: a table's or text view's outlet is its document.
std::string outletName(const NSView* view)
{
    if (const auto* scroll = nsCast<NSScrollView>(view))
    {
        // A scroll view around any other document goes by its own identifier.
        if (const NSView* document = scroll->documentView();
            document && (nsCast<NSTableView>(document) || nsCast<NSTextView>(document)))
            return document->identifier();
    }
    return view->identifier();
}

// Event filter that turns the field's arrow keys into steps. It is a child of the field and dies
// with it; the stepper may go earlier, which the QPointer notices, and the keys then go to the
// field again.
class StepperKeys : public QObject
{
public:
    StepperKeys(QLineEdit* field, QAbstractSpinBox* stepper) : QObject(field), m_stepper(stepper) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_stepper)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys on the keypad carry KeypadModifier, so that one is let through. With Shift,
        // Ctrl or another modifier the key stays with the field.
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Steps the control directly, without giving it the focus; returning true keeps the line
        // edit from handling the same key.
        m_stepper->stepBy(key->key() == Qt::Key_Up ? 1 : -1);
        return true;
    }

private:
    QPointer<QAbstractSpinBox> m_stepper;
};

// Writes false as well as true: a mark that is present overrides the size policy in
// qtTakesRemainingHeight.
void setTakesHeight(QWidget* host, bool takes)
{
    host->setProperty(kTakesHeight, takes);
}

// A negative margin leaves the style's margins in place.
void setMargins(QLayout* layout, int margin)
{
    if (margin >= 0)
        layout->setContentsMargins(margin, margin, margin, margin);
}

// Puts the first end children side by side with equal stretch. With a table between two check
// boxes, the table fills the height, the check boxes sit at the top of their columns, and the host
// is marked as wanting height.
void layOutColumns(QWidget* host, int margin, const std::vector<QtLayoutChild>& children, size_t end,
                   const std::function<QWidget*(NSView*, QWidget*)>& build)
{
    auto* row = new QHBoxLayout(host);
    setMargins(row, margin);
    bool takes = false;
    for (size_t i = 0; i < end; ++i)
    {
        QWidget* widget = build(children[i].view, host);
        const bool tall = qtTakesRemainingHeight(widget);
        takes = takes || tall;
        // An empty alignment lets the widget fill its cell; AlignTop would hold a table at its
        // preferred height.
        row->addWidget(widget, 1, tall ? Qt::Alignment() : Qt::AlignTop);
    }
    setTakesHeight(host, takes);
}

// Walks the list once, taking one row per round. For label, field, stepper, table, check box it
// makes a form row with the label leading field and stepper, then puts the table straight into the
// column with all the stretch, then opens a second form for the check box.
void layOutForm(QWidget* host, int margin, const std::vector<QtLayoutChild>& children, size_t end,
                const std::function<QWidget*(NSView*, QWidget*)>& build)
{
    auto* column = new QVBoxLayout(host);
    setMargins(column, margin);
    QFormLayout* form = nullptr;
    // Opens a form only when a row needs one, and reuses it until a tall widget ends it, so
    // neighbouring rows share one label column and no empty form is left behind.
    auto openForm = [&] {
        if (form)
            return form;
        form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setRowWrapPolicy(QFormLayout::DontWrapRows);
        form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        column->addLayout(form);
        return form;
    };
    bool takes = false;
    size_t i = 0;
    while (i < end)
    {
        NSView* view = children[i].view;
        const bool hasNext = i + 1 < end;
        // A label leads what follows unless that is another label or something that spans the
        // width; scroll views are the exception, so a table can have a label beside it. A label at
        // the end of the list gets a row of its own.
        const bool labelled = isLabel(view) && hasNext && !isLabel(children[i + 1].view) &&
                              (!spansWidth(children[i + 1].view) || nsCast<NSScrollView>(children[i + 1].view));
        // A check box with a control joined to its row takes the label's place, so that control
        // lines up with the other fields.
        const bool checkLeads = isCheckBox(view) && hasNext && children[i + 1].sameRow;
        if (!labelled && !checkLeads && (isLabel(view) || spansWidth(view)))
        {
            // A row of its own across the width; one that wants the height left ends the form.
            QWidget* widget = build(view, host);
            ++i;
            if (qtTakesRemainingHeight(widget))
            {
                // Clearing form makes the next row open a new one below this widget; reusing the
                // old form would put that row above it.
                takes = true;
                form = nullptr;
                column->addWidget(widget, 1);
            }
            else
                openForm()->addRow(widget);
            continue;
        }
        QWidget* lead = nullptr;
        if (labelled || checkLeads)
        {
            lead = build(view, host);
            ++i;
        }
        std::vector<NSView*> rowViews{children[i].view};
        ++i;
        // A stepper right after a text field joins even without sameRow. The test looks at the
        // last view added, so a second stepper in succession needs the flag.
        while (i < end && (children[i].sameRow || (nsCast<NSStepper>(children[i].view) && isTextField(rowViews.back()))))
            rowViews.push_back(children[i++].view);

        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        bool stretches = false;
        QLineEdit* lastField = nullptr;
        QWidget* first = nullptr;
        for (NSView* part : rowViews)
        {
            QWidget* widget = build(part, host);
            if (!first)
                first = widget;
            // Growing parts share the spare width equally; labels, buttons and steppers keep their
            // own.
            const bool grows = isTextField(part) || nsCast<NSPopUpButton>(part) || nsCast<NSSlider>(part) ||
                               nsCast<NSProgressIndicator>(part) || spansWidth(part);
            stretches = stretches || grows;
            row->addWidget(widget, grows ? 1 : 0);
            // Only direct neighbours are paired: lastField is replaced after each part and becomes
            // null for anything but a line edit, so field, label, stepper stays unpaired.
            if (auto* stepper = qobject_cast<QAbstractSpinBox*>(widget); stepper && lastField)
                qtPairStepperWithField(lastField, stepper);
            lastField = qobject_cast<QLineEdit*>(widget);
        }
        // Without a growing part, the spacer takes the spare width and keeps the controls together
        // at the left.
        if (!stretches)
            row->addStretch(1);
        // The label's mnemonic then moves the focus to the first control of the row. A leading
        // check box is no QLabel and is skipped.
        if (auto* label = qobject_cast<QLabel*>(lead))
            label->setBuddy(first);
        // A row without a lead goes into the field column, in line with the labelled rows'
        // controls; rowCount() is the index of a new last row.
        QFormLayout* rows = openForm();
        if (lead)
            rows->addRow(lead, row);
        else
            rows->setLayout(rows->rowCount(), QFormLayout::FieldRole, row);
    }
    // With nothing to take the height, the rows keep their own heights at the top.
    if (!takes)
        column->setAlignment(Qt::AlignTop);
    setTakesHeight(host, takes);
}
}  // namespace

// Looks the description up once. Without a window or a description the queries give default hints
// and nil entries. Both pointers are borrowed, so the window must outlive this object.
QtDescriptionHints::QtDescriptionHints(const NSWindow* window)
    : m_window(window), m_description(window ? NSFindWindowDescription(window->identifier()) : nullptr)
{
}

const NSControlDescription* QtDescriptionHints::containerDescription(const NSView* container) const
{
    if (!m_description || !container)
        return nullptr;
    std::string name = container->identifier();
    // A box's controls sit in its content view; a tab item's in its view, named after the item.
    if (name.empty() && container->superview() && nsCast<NSBox>(container->superview()))
        name = container->superview()->identifier();
    // "general.view" becomes "general". The size test is strict, so a name that is just ".view" is
    // not cut down to an empty one.
    const std::string suffix = ".view";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return NSFindControlDescription(*m_description, name);
}

QtLayoutHints QtDescriptionHints::containerHints(const NSView* container) const
{
    QtLayoutHints hints;
    // The content view is recognised by pointer, since its layout stands on the window's
    // description and not on a control's; scrolls stays false for it.
    if (m_description && m_window && container == m_window->contentView())
    {
        hints.layout = m_description->layout;
        return hints;
    }
    if (const NSControlDescription* control = containerDescription(container))
    {
        hints.layout = control->layout;
        hints.scrolls = control->scrolls;
    }
    return hints;
}

std::vector<const NSControlDescription*> QtDescriptionHints::childDescriptions(
    const NSView* container, const std::vector<NSView*>& children) const
{
    // The result runs parallel to children, and an early return still has one nil entry per child.
    std::vector<const NSControlDescription*> found(children.size(), nullptr);
    if (!m_description || !container)
        return found;
    std::string parent;
    if (!(m_window && container == m_window->contentView()))
    {
        // An undescribed container must stop here: an empty parent name would match the window's
        // top-level controls.
        const NSControlDescription* self = containerDescription(container);
        if (!self)
            return found;
        parent = str(self->name);
    }
    std::vector<const NSControlDescription*> candidates;
    for (const NSControlDescription& control : m_description->controls)
    {
        if (str(control.parent) == parent && control.kind != NSControlKind::TabViewItem)
            candidates.push_back(&control);
    }
    // Named controls are found by name; nameless ones by their order among the candidates.
    size_t next = 0;
    // next is the position after the last match. With candidates "", "width", "" and views named
    // the same, the first takes 0, "width" is searched from the start and found at 1, and the last
    // tries only 2. A nameless view that doesn't fit gets nil and leaves next alone, so later
    // views still line up.
    for (size_t i = 0; i < children.size(); ++i)
    {
        const std::string name = outletName(children[i]);
        for (size_t j = name.empty() ? next : 0; j < candidates.size(); ++j)
        {
            if (str(candidates[j]->name) == name && kindFits(candidates[j]->kind, children[i]))
            {
                found[i] = candidates[j];
                next = j + 1;
                break;
            }
            if (name.empty())
                break;
        }
    }
    return found;
}

// Fills the host first, then the button row. The host gets its layout even when all the children
// are push buttons and none is left for it.
void qtLayOutChildren(QWidget* host, NSLayout layout, int margin, const std::vector<QtLayoutChild>& children,
                      const std::function<QWidget*(NSView*, QWidget*)>& build, QWidget* buttonRow)
{
    size_t end = children.size();
    if (buttonRow)
    {
        // Counts back over the closing push buttons and stops at one that joins a row. For field,
        // Browse (sameRow), OK, Cancel, end goes from 4 to 2 and Browse stays beside its field.
        while (end > 0 && isPushButton(children[end - 1].view) && !children[end - 1].sameRow)
            --end;
    }
    if (layout == NSLayout::Columns)
        layOutColumns(host, margin, children, end, build);
    else
        layOutForm(host, margin, children, end, build);
    if (buttonRow && end < children.size())
    {
        std::vector<std::pair<QPushButton*, QDialogButtonBox::ButtonRole>> buttons;
        for (size_t i = end; i < children.size(); ++i)
        {
            // These are built with the button row as parent, not the host; a widget that is no
            // QPushButton gets no place in the row.
            auto* button = qobject_cast<QPushButton*>(build(children[i].view, buttonRow));
            if (button)
                buttons.emplace_back(button, qtRoleOfButton(nsCast<NSButton>(children[i].view)));
        }
        qtLayOutButtonRow(buttonRow, buttons);
    }
}

bool qtTakesRemainingHeight(const QWidget* widget)
{
    if (!widget)
        return false;
    // A mark set by the layout decides, even when false. Other widgets go by their vertical
    // policy: Expanding and MinimumExpanding count, Preferred does not.
    const QVariant marked = widget->property(kTakesHeight);
    if (marked.isValid())
        return marked.toBool();
    return (widget->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) != 0;
}

void qtPairStepperWithField(QLineEdit* field, QAbstractSpinBox* stepper)
{
    if (!field || !stepper)
        return;
    field->installEventFilter(new StepperKeys(field, stepper));
    stepper->setFocusPolicy(Qt::NoFocus);
}

// The content is resized with the viewport, so a table inside can take the extra height; it
// scrolls once the viewport is smaller than the content's minimum.
QtContentArea::QtContentArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
}

// QScrollArea's own hint is capped at a size reckoned from the font, which would make a large pane
// scroll from the start.
QSize QtContentArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}
