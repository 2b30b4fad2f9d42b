/*
 * Pure arithmetic that turns stick axes, button numbers and hat bits into the game's values.
 * Directions use bits 1 to 8 and buttons start at 16, so those two results can be joined with OR.
 */
#include "platform/input/pad_mapping.hpp"

namespace pad_mapping {

unsigned int directionBits(int axisX, int axisY) {
    unsigned int bits = 0;
    if (axisY >= STICK_THRESHOLD) bits |= 1;
    if (axisX <= -STICK_THRESHOLD) bits |= 2;
    if (axisX >= STICK_THRESHOLD) bits |= 4;
    if (axisY <= -STICK_THRESHOLD) bits |= 8;
    return bits;
}

unsigned int buttonBit(int button) {
    if (button < 0 || button >= BUTTON_COUNT) return 0;
    // Button 23 gives 16 << 23, which is bit 27, so the top button still fits in 32 bits.
    return 16u << button;
}

int hatHundredths(unsigned int sdlHatBits) {
    // Same bit values as SDL_HAT_UP, _RIGHT, _DOWN, _LEFT.
    constexpr unsigned int up = 1, right = 2, down = 4, left = 8;
    switch (sdlHatBits) {
        case up: return 0;
        case up | right: return 4500;
        case right: return 9000;
        case down | right: return 13500;
        case down: return 18000;
        case down | left: return 22500;
        case left: return 27000;
        case up | left: return 31500;
        default: return -1;
    }
}

}  // namespace pad_mapping
