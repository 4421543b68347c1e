#pragma once
// The binders, one kind of model view each: every function makes the widget that shows the
// view and the binder that keeps the two in step (kept by the window), and returns the widget.
// The registry (binder_registry.h) picks the kind of a view.
class NSBox;
class NSButton;
class NSImageView;
class NSMatrix;
class NSPopUpButton;
class NSProgressIndicator;
class NSScrollView;
class NSSlider;
class NSStepper;
class NSTableView;
class NSTabView;
class NSTextField;
class NSTextView;
class NSView;
class QWidget;
class QtWindow;

QWidget* qtBindScrollView(QtWindow* window, NSScrollView* scroll);  // scroll_binder.cpp
QWidget* qtBindTable(QtWindow* window, NSTableView* table);           // table_binder.cpp
QWidget* qtBindTextView(QtWindow* window, NSTextView* text);          // text_view_binder.cpp
QWidget* qtBindBox(QtWindow* window, NSBox* box);                     // box_binder.cpp
QWidget* qtBindTabView(QtWindow* window, NSTabView* tab);             // tab_binder.cpp
QWidget* qtBindMatrix(QtWindow* window, NSMatrix* matrix);            // matrix_binder.cpp
QWidget* qtBindPopUp(QtWindow* window, NSPopUpButton* popup);         // popup_binder.cpp
QWidget* qtBindStepper(QtWindow* window, NSStepper* stepper);         // stepper_binder.cpp
QWidget* qtBindSlider(QtWindow* window, NSSlider* slider);            // slider_binder.cpp
QWidget* qtBindProgress(QtWindow* window, NSProgressIndicator* bar);  // progress_binder.cpp
QWidget* qtBindImage(QtWindow* window, NSImageView* image);           // image_binder.cpp
QWidget* qtBindButton(QtWindow* window, NSButton* button);            // button_binder.cpp
QWidget* qtBindTextField(QtWindow* window, NSTextField* field);       // text_field_binder.cpp
QWidget* qtBindLabel(QtWindow* window, NSTextField* field);           // label_binder.cpp
QWidget* qtBindCanvas(QtWindow* window, NSView* view);                // canvas_binder.cpp
QWidget* qtBindStatusBar(QtWindow* window, NSView* view);             // container_binder.cpp
QWidget* qtBindContainer(QtWindow* window, NSView* view);             // container_binder.cpp
