#pragma once
// Shorthands for the rows of the rules window's pane descriptions. Each expands to the
// descriptions of its controls, in order (a field's label is named "<field>Label"): a label and a number field with its stepper
// ("<field>Spin", which steps the field), a label and a text field, a label and a pop-up, a
// check box, a titled section, a plain column.
#include "platform/cocoa/window_description.h"

// clang-format off
#define RULES_NUMBER(LABEL, FIELD, LOW, HIGH, PARENT) \
    {.kind = NSControlKind::Label, .name = FIELD "Label", .title = LABEL, .parent = PARENT}, \
    {.kind = NSControlKind::TextField, .name = FIELD, .parent = PARENT, .value = LOW}, \
    {.kind = NSControlKind::Stepper, .name = FIELD "Spin", .parent = PARENT, .action = "takeIntValueFrom:", \
     .target = FIELD, .value = LOW, .minValue = LOW, .maxValue = HIGH, .increment = 1}

#define RULES_TEXT(LABEL, FIELD, PARENT) \
    {.kind = NSControlKind::Label, .name = FIELD "Label", .title = LABEL, .parent = PARENT}, \
    {.kind = NSControlKind::TextField, .name = FIELD, .parent = PARENT}

#define RULES_POPUP(LABEL, FIELD, ACTION, PARENT) \
    {.kind = NSControlKind::Label, .name = FIELD "Label", .title = LABEL, .parent = PARENT}, \
    {.kind = NSControlKind::PopUpButton, .name = FIELD, .parent = PARENT, .action = ACTION}

#define RULES_CHECK(TITLE, FIELD, ACTION, PARENT) \
    {.kind = NSControlKind::CheckBox, .name = FIELD, .title = TITLE, .parent = PARENT, .action = ACTION}

#define RULES_BOX(NAME, TITLE, PARENT) \
    {.kind = NSControlKind::Box, .name = NAME, .title = TITLE, .parent = PARENT}

#define RULES_COLUMNS(NAME, PARENT) \
    {.kind = NSControlKind::View, .name = NAME, .parent = PARENT, .layout = NSLayout::Columns}

#define RULES_COLUMN(NAME, PARENT) \
    {.kind = NSControlKind::View, .name = NAME, .parent = PARENT}
// clang-format on
