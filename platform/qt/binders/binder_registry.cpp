#include "platform/qt/binders/binder_registry.h"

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
#include "platform/qt/binders/binder_kinds.h"

namespace
{
struct BinderKind
{
    bool (*matches)(const NSView* view);
    QWidget* (*bind)(QtWindow* window, NSView* view);
};

template <class M>
bool is(const NSView* view)
{
    return nsCast<M>(view) != nullptr;
}

template <class M, QWidget* (*Bind)(QtWindow*, M*)>
QWidget* as(QtWindow* window, NSView* view)
{
    return Bind(window, static_cast<M*>(view));
}

// The first kind that matches binds the view: a kind comes before the kinds it is a case of.
const BinderKind kKinds[] = {
    // A scroll view around a table or a text view is bound as that view, whose widget scrolls
    // by itself.
    {is<NSScrollView>, as<NSScrollView, qtBindScrollView>},
    // A table or text view outside a scroll view (the descriptions always give one; hand-made
    // windows may not).
    {is<NSTableView>, as<NSTableView, qtBindTable>},
    {is<NSTextView>, as<NSTextView, qtBindTextView>},
    {is<NSBox>, as<NSBox, qtBindBox>},
    {is<NSTabView>, as<NSTabView, qtBindTabView>},
    {is<NSMatrix>, as<NSMatrix, qtBindMatrix>},
    {is<NSPopUpButton>, as<NSPopUpButton, qtBindPopUp>},
    {is<NSStepper>, as<NSStepper, qtBindStepper>},
    {is<NSSlider>, as<NSSlider, qtBindSlider>},
    {is<NSProgressIndicator>, as<NSProgressIndicator, qtBindProgress>},
    {is<NSImageView>, as<NSImageView, qtBindImage>},
    {is<NSButton>, as<NSButton, qtBindButton>},
    {[](const NSView* v) { return is<NSTextField>(v) && nsCast<NSTextField>(v)->isEditable(); },
     as<NSTextField, qtBindTextField>},
    {is<NSTextField>, as<NSTextField, qtBindLabel>},
    // A plain view with nothing in it is somewhere to draw (a custom view).
    {[](const NSView* v) { return v->subviews().empty(); }, qtBindCanvas},
    // The document window's status bar: its text fields side by side.
    {[](const NSView* v) { return v->identifier() == "statusBarView"; }, qtBindStatusBar},
    {[](const NSView*) { return true; }, qtBindContainer},
};
}  // namespace

QWidget* qtBindView(QtWindow* window, NSView* view)
{
    for (const BinderKind& kind : kKinds)
    {
        if (kind.matches(view))
            return kind.bind(window, view);
    }
    return nullptr;  // the last kind takes every view
}
