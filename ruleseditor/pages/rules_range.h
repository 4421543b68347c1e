#pragma once
// The clamp every rules page applies when it stores a number from its controls.

// low when value < low or the bounds are crossed (high < low); else value when value <= high;
// else high.
int range(int value, int low, int high);
