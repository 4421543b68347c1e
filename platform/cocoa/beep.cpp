/*
 * Holds one replaceable sound callback; NSBeep calls it, or does nothing while it is empty.
 */
#include "platform/cocoa/beep.h"

#include <utility>

namespace {
NSBeepService& service()
{
    static NSBeepService installed;
    return installed;
}
}  // namespace

NSBeepService NSSetBeepService(NSBeepService replacement)
{
    return std::exchange(service(), std::move(replacement));
}

void NSBeep()
{
    if (service())
        service()();
}
