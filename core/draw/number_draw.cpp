/*
 * Draws whole numbers as rows of digit images, starting with the units at (x, y) and stepping
 * left. The width of cell 0 sets the step for the whole row, and the cells go through
 * drawImageRotated, which applies the screen layout. Negative values draw nothing, while zero
 * still draws one digit because the loops test at their end.
 */
#include "core/draw/draw.hpp"

#include <cmath>

#include "assets/groups/groups.hpp"
#include "platform/draw.hpp"

namespace {

// The width of cell 0, asked at every call: sets are loaded and freed by
// screen, so no size is kept.
int setWidth(const int* set) {
    int w = 0;
    int h = 0;
    layoutDrawKit.getImageSize(set[0], &w, &h);
    return w;
}

void drawCell(int image, double x, double y, double scale) { drawImageRotated(image, 1, 0, x, y, scale, 0.0); }

// The digits of a non-negative value from the units; at least one.
int splitDigits(int value, int* digits) {
    int n = 0;
    do {
        digits[n++] = value % 10;
        value /= 10;
    } while (value > 0);
    return n;
}

// The largest 32-bit int, 2147483647, has ten digits, so the arrays of this size cannot overflow.
constexpr int MOST_DIGITS = 10;

}  // namespace

void drawNumber(int value, const int* set, double x, double y, double scale, double spacing) {
    if (drawingSkipped()) return;
    if (value < 0) return;
    // spacing is taken off after scaling: width 20 at scale 0.5 with spacing 2 steps 8.
    const double step = setWidth(set) * scale - spacing;
    do {
        drawCell(set[value % 10], x, y, scale);
        x -= step;
        value /= 10;
    } while (value > 0);
}

void drawNumberF(int value, const int* set, double x, double y, double scale, double spacing) {
    if (drawingSkipped()) return;
    if (value < 0) return;
    const double step = std::trunc(setWidth(set) * scale) - spacing;
    // Read before the loop, which divides value down to 0. A 7 is drawn as 07 and a 0 as 00.
    const bool leadingZero = value < 10;
    do {
        drawCell(set[value % 10], x, y, scale);
        x -= step;
        value /= 10;
    } while (value > 0);
    if (leadingZero) drawCell(set[0], x, y, scale);
}

void drawNumberAtAngle(int value, const int* set, int spacing, double x, double y, double scale, double angle) {
    if (drawingSkipped()) return;
    if (value < 0) return;
    const int d = static_cast<int>(setWidth(set) * scale) - spacing;
    do {
        drawImageRotated(set[value % 10], 1, 0, x, y, scale, angle);
        // Steps back along the tilted baseline, so the digits stay in line with their own
        // rotation.
        x -= d * std::cos(angle);
        y -= d * std::sin(angle);
        value /= 10;
    } while (value > 0);
}

void drawNumberAnimated(int value, int frameCount, const int* set, int stride, int period, int counter, int spacing,
                        double x, double y, double scale) {
    if (drawingSkipped()) return;
    if (value < 0 || frameCount <= 0 || period <= 0) return;
    const int cycle = frameCount * period;
    int t = counter % cycle;
    if (t < 0) t += cycle;  // counters never go negative; keeps the frame inside the sets regardless
    // With 4 frames, period 5 and stride 10, counter 33 gives t = 13, frame 2 and first = 20, so
    // digit 7 comes from set[27].
    const int first = t / period * stride;
    const int step = static_cast<int>(setWidth(set) * scale) - spacing;
    do {
        drawCell(set[first + value % 10], x, y, scale);
        x -= step;
        value /= 10;
    } while (value > 0);
}

void drawScoreDigits(int value, int pad, double x, double y, double scale) {
    if (drawingSkipped()) return;
    if (value < 0) return;
    const int* set = scoreDigitSlots;
    const int s = static_cast<int>(setWidth(set) * scale);
    // The fifth digit and those beyond stand 12 further left: with s = 20 and x = 300, place 3 is
    // at 240 and place 4 at 208.
    auto position = [&](int k) { return x - k * s - (k >= 4 ? 12 : 0); };
    if (pad) {
        int reach = 10;  // 10^k as k runs 1..7
        // value < 10^k means that place k has no digit, so 1234 gets zeros at places 4 to 7.
        for (int k = 1; k <= 7; ++k, reach *= 10)
            if (value < reach) drawCell(set[0], position(k), y, 1.0);
    }
    int digits[MOST_DIGITS];
    const int n = splitDigits(value, digits);
    for (int k = 0; k < n; ++k) drawCell(set[digits[k]], position(k), y, scale);
}

void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale) {
    if (drawingSkipped()) return;
    if (value < 0) return;
    const double step = static_cast<int>(setWidth(set) * scale) - spacing;
    const double gap = 4 * scale;
    int digits[MOST_DIGITS];
    const int n = splitDigits(value, digits);
    const int places = pad && !upper && n < 8 ? 8 : n;
    const bool nameEntry = upper && set == nameSc0123456789Slots;
    double px = x;
    for (int k = 0; k < places; ++k) {
        const int* cells = upper && set == scoreDigitGreenSlots && k >= 4 ? scoreDigitRedSlots : set;
        if (nameEntry) {
            if (k >= 4) setDrawBrightness(255, 180, 180);
            else setDrawBrightness(150, 255, 150);
        }
        drawCell(cells[k < n ? digits[k] : 0], px, y, scale);
        // 12345678 is split as 12|345|678 normally and as 1234|567|8 with upper; the set needs its
        // separator in cell 10.
        const bool groupEnds = upper ? k == 0 || k == 3 : k == 2 || k == 5;
        if (groupEnds && k + 1 < places) {
            drawCell(cells[10], px - 6 * scale, y, scale);
            px -= gap;
        }
        px -= step;
    }
    // Runs for all sets, so a brightness set by the caller does not outlast a drawn number.
    setDrawBrightness(255, 255, 255);
}
