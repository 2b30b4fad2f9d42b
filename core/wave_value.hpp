#pragma once
// The 0..255 wave that drives pulsing alphas and blinking: a sine of whole
// degrees lifted to 0..255. Callers step a with a frame counter and pick b as
// the speed in degrees per frame.

// min(255, floor((sin((a x b) mod 360 degrees) + 1) x 128 + 0.5)); 128 at 0.
int waveValue(int a, int b);
