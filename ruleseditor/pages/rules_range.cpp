/*
 * Clamps a number into low..high, giving low when the bounds are crossed.
 */
#include "ruleseditor/pages/rules_range.h"

int range(int value, int low, int high)
{
    if (value < low || high < low)
        return low;
    if (value <= high)
        return value;
    return high;
}
