// Drawing a two-word score: the high word in the green set, then the low
// word zero-filled to eight digits so the two read as one number.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "player/scoring/scoring.hpp"

void drawTwoWordScore(std::int32_t high, std::int32_t low, double x, double y) {
    if (high > 0) {
        drawNumberGrouped(high, scoreDigitGreenSlots, 5, 0, 1, x + 20, y, 0.45);
        drawNumberGrouped(low, scoreDigitSlots, 5, 1, 0, x + 96, y, 0.45);
    } else {
        drawNumberGrouped(low, scoreDigitSlots, 5, 0, 0, x + 96, y, 0.45);
    }
}

void drawTwoWordScoreScaled(std::int32_t high, std::int32_t low, double x, double y, double scale) {
    const int spacing = static_cast<int>(13 * scale);
    if (high > 0) {
        drawNumberGrouped(high, scoreDigitGreenSlots, spacing, 0, 1, x, y, scale);
        drawNumberGrouped(low, scoreDigitSlots, spacing, 1, 0, x + 162 * scale, y, scale);
    } else {
        drawNumberGrouped(low, scoreDigitSlots, spacing, 0, 0, x + 162 * scale, y, scale);
    }
}
