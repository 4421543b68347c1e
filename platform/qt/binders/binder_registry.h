#pragma once
// From a model view's kind to the binder that shows it (binder_kinds.h).
class NSView;
class QWidget;
class QtWindow;

// Makes the widget of `view` (and the widgets of what it holds, for a box, a tab view or a
// container) with its binder; the widget has no parent yet unless its kind gave it one.
QWidget* qtBindView(QtWindow* window, NSView* view);
