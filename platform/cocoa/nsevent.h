#pragma once
// An input event as a view receives it: where (in its window's coordinates, lower-left origin),
// which modifier keys were held, the characters of a key, the click count. The Qt front makes
// them from its own events; tests make them directly.
#include <string>

#include "platform/cocoa/nsgeometry.h"

enum NSEventModifierFlags : unsigned
{
    NSShiftKeyMask = 1u << 17,
    NSControlKeyMask = 1u << 18,
    NSAlternateKeyMask = 1u << 19,
    NSCommandKeyMask = 1u << 20,
};

// The characters Cocoa gives the function keys.
enum : unsigned
{
    NSUpArrowFunctionKey = 0xF700,
    NSDownArrowFunctionKey = 0xF701,
    NSLeftArrowFunctionKey = 0xF702,
    NSRightArrowFunctionKey = 0xF703,
    NSHomeFunctionKey = 0xF729,
    NSEndFunctionKey = 0xF72B,
    NSPageUpFunctionKey = 0xF72C,
    NSPageDownFunctionKey = 0xF72D,
};

enum class NSEventType
{
    LeftMouseDown,
    LeftMouseUp,
    RightMouseDown,
    MouseMoved,
    LeftMouseDragged,
    KeyDown,
};

struct NSEvent
{
    NSEventType type = NSEventType::LeftMouseDown;
    NSPoint locationInWindow;
    unsigned modifierFlags = 0;
    unsigned character = 0;  // the first character of a key event (a function key's code above)
    int clickCount = 1;
};
