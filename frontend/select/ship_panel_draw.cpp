// One ship cell of the ship page: the plate, the rotating rings and tag of a
// cursor cell, the ship picture (a silhouette while TYPE-Z is locked), the
// type name, the rating box or the unlock progress ring, and the stamp.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/select/select.hpp"
#include "frontend/select/select_draw_parts.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"

namespace {

// Draws one cell from back to front. Blend mode, brightness and clip are shared drawing state that
// carries over from one step to the next until something changes it, so the order of the set and
// reset calls matters as much as the order of the pictures. drawShipPanel first settles whether a
// player's cursor is on the cell and whether TYPE-Z is still locked, and the later branches follow
// from those two answers. A cursor cell then gets either the rating box or the progress ring.
const int* const PLATES[4] = {csPla2BsSlots, csPla2OrSlots, csPla2UnSlots, csPla2TaSlots};
constexpr int BAR_CELL = 6;
constexpr int TYPE_Z = 3;

void image(const int* slots, int cell, double x, double y, double scale, double angle = 0.0) {
    drawImageRotated(slots[cell], 1, 0, x, y, scale, angle);
}

void clip(double x1, double y1, double x2, double y2) {
    setClipAtLayout(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}

int capped(int alphaCap) { return std::min(255, alphaCap); }

int shipPicture(int ship) {
    // TYPE-Z is tested first because its pictures ignore shipImageVariant: entry 4 of the plain
    // list serves the TYPE-Z' choice, entry 3 the ordinary one.
    if (ship == TYPE_Z) return csShipImageSlots[playSession.typeZPrimeSelected ? 4 : 3];
    if (playSession.shipImageVariant == 1) return csShipImageAlter01Slots[ship];
    if (playSession.shipImageVariant == 2) return csShipImageAlter02Slots[ship];
    return csShipImageSlots[ship];
}

void drawPlayerMark(int player, double x, double y, double s) {
    image(player == 0 ? csP1Slots : csP2Slots, 0, x + 110 * s, y - 106 * s, 0.75 * s);
}

void drawRatingBox(int ship, const CMover* select, double reachFrames, int alphaCap, double x, double y, double s) {
    const double s2 = 0.6 * s;
    const double bx = x + 12 * s;
    const double by = y + 18 * s;
    const double rows[2] = {by + 120 * s2, by + 150 * s2};
    const bool japanese = settings.language == LANGUAGE_JAPANESE;
    const double barX = japanese ? bx + 44 * s2 : bx + 68 * s2;
    const double labelX = japanese ? barX - 110 * s2 : barX - 160 * s2;
    setBlendMode(BLEND_NORMAL, std::min(128, alphaCap));
    if (japanese) fillBoxAtLayoutF(bx - 185 * s2, by + 100 * s2, bx + 174 * s2, by + 176 * s2, packColour(0, 0, 0));
    else fillBoxAtLayoutF(bx - 210 * s2, by + 100 * s2, bx + 194 * s2, by + 176 * s2, packColour(0, 0, 0));
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    // Both bars are drawn whole in dark grey as empty tracks; the bright pass below covers only
    // the clipped part of them.
    setDrawBrightness(42, 42, 42);
    for (double yr : rows) image(msKoumokuSyousaiSlots, BAR_CELL, barX, yr, s2);
    setDrawBrightness(255, 255, 255);
    const int age = select != nullptr ? select->age : 0;
    // Right ends of the upper and lower bar per ship, in units of s2 from barX. The left end lies
    // at -112, so ship 0's upper bar is 107 long. Ship 1's lower end moves with the select
    // object's age.
    const double reach[4][2] = {{-5, 50}, {25, 0.6 * waveValue(age, 6) - 60}, {118, -40}, {60, 120}};
    const double left = barX - 112 * s2;
    for (int r = 0; r < 2; ++r) {
        const double yr = rows[r];
        // The bar grows with reachFrames until it meets its own end. For ship 0's upper bar, a
        // repeatDelay of 8 gives 60 of the 107 units, and a repeatDelay of 6 gives 120, so the
        // full 107 show.
        clip(left, yr - 14 * s2, std::min(left + reachFrames * s2, barX + reach[ship][r] * s2), yr + 14 * s2);
        image(msKoumokuSyousaiSlots, BAR_CELL, barX, yr, s2);
    }
    if (ship == 1) {
        // The clip must go first, or this picture would be cut at the lower bar's current end.
        resetClip();
        image(msKoumokuSyousaiSlots, 5, barX + 5 * s2, rows[1] + s2, s2);
    }
    resetClip();
    image(msKoumokuSyousaiSlots, 7, labelX, rows[0], s2);
    image(msKoumokuSyousaiSlots, 8, labelX, rows[1], s2);
}

void drawProgressRing(double p, double x, double y, double s) {
    setDrawBrightness(0, 255, 0);
    // The exact comparison works because 0.75 and 0.625 have exact binary values; a scale computed
    // with rounding would miss it and get 150 * s, for example 112 instead of 240 near 0.75.
    const int a = (s == 0.75 || s == 0.625) ? 240 : static_cast<int>(150 * s);
    setBlendMode(BLEND_NORMAL, a);
    const int language = settings.language;
    const SelectTexts& texts = selectTextsOf(language);
    const int font = fontKindWords[1];
    if (texts.progress[1] == nullptr) {
        drawText(x, y + 2, 1.0, 1.0, 1, 1024, texts.progress[0], font);
    } else {
        drawText(x, y - 10, 1.0, 1.0, 1, 70, texts.progress[0], font);
        drawText(x + 1, y + 7, 1.0, 1.0, 1, 85, texts.progress[1], font);
    }
    const double shown = std::min(p, 100.0);
    char number[16];
    std::snprintf(number, sizeof number, "%d\x81\x93", static_cast<int>(shown));
    drawText(x - 17, language == LANGUAGE_FRENCH ? y + 26 : y + 30, 1.0, 1.0, 0, 1024, number, font);
    // One mark per 10 degrees, clockwise from the top. 0% still shows the mark at k = 0, and 50%
    // runs to k = 18, the bottom of the ring.
    for (int k = 0; k <= 0.36 * shown; ++k) {
        const double theta = degreeToRadian(10 * k - 90);
        // A brightness ramp runs round the ring: mark k lags mark k - 1 by one count of
        // frameCounter, and the ramp is cut off at a.
        setBlendMode(BLEND_NORMAL, std::min(a, 96 + (3 * (frameCounter - k)) % 255));
        setTextureFilter(1);
        drawImageRotatedXY(x + 60 * std::cos(theta), y + 22 + 60 * std::sin(theta), 8, 8, 0.4, 1.25,
                           theta + degreeToRadian(90), whiteBoxSlots[0], 0);
        setTextureFilter(0);
        setBlendMode(BLEND_NORMAL, 255);
    }
    setDrawBrightness(255, 255, 255);
}

}  // namespace

void drawShipPanel(int ship, int kind, int alphaCap, int player, double x, double y, double s) {
    // Ship and mode index tables of four entries, so both are forced into 0..3 before use.
    ship = std::clamp(ship, 0, 3);
    const int m = std::clamp(static_cast<int>(playSession.gameMode), 0, 3);
    const int f = world.stage.frame;
    const CMover* select = findSelectObject();
    resetClip();
    const bool cursorCell = kind == 0 && (player == 0 || player == 1);
    int t = 0;
    double reachFrames = 0;
    if (cursorCell) {
        if (select != nullptr) t = static_cast<int>(player == 0 ? select->frictionY : select->frictionX);
        // At a repeatDelay of 10 the rating bars are empty; every step below that opens 30 more
        // units.
        reachFrames = 30.0 * (10 - selectPlayerInput(player).repeatDelay);
    }
    const double p = unlockProgressPercent();
    const bool locked = p < TYPE_Z_UNLOCKED_PROGRESS && ship == TYPE_Z;

    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    image(PLATES[m], 0, x, y, s);
    if (cursorCell) {
        const double theta = degreeToRadian((2 * world.stage.inGameFrame) % 360);
        setBlendMode(BLEND_NORMAL, std::min(128, alphaCap));
        image(lockCircleRollASlots, 0, x, y, 2 * s, theta);
        image(lockCircleRollBSlots, 0, x, y, 1.05 * s, -theta);
        if (locked) {
            setDrawBrightness(0, 0, 0);
            // Each pass at alpha 128 leaves about half of what is below, so nine passes black out
            // the plate and the parts of the rings over it almost completely.
            for (int i = 0; i < 9; ++i) image(PLATES[m], 0, x, y, s);
            setDrawBrightness(255, 255, 255);
        }
        // The tag is steady while t is 0; otherwise it blinks, showing on 4 frames of every 10.
        if (t == 0 || f % 10 > 5) {
            setBlendMode(BLEND_ADD, std::min(alphaCap, 160 + waveValue(f, 10) / 3));
            setModeDrawColour(player);
            image(csTagSlots, 0, x, y, s);
            setDrawBrightness(255, 255, 255);
            drawPlayerMark(player, x, y, s);
        }
        setBlendMode(BLEND_NORMAL, capped(alphaCap));
    } else {
        // This clip and the inverting blend stay in force for the ship picture below, until the
        // reset ahead of the type name.
        clip(x - 136 * s, y - 135 * s, x + 136 * s, y + 135 * s);
        setBlendMode(BLEND_INVERT, std::min(alphaCap, 128 + waveValue(f, 4) / 4));
    }

    const int picture = shipPicture(ship);
    if (locked) {
        setDrawBrightness(0, 0, 0);
        drawImageRotated(picture, 1, 0, x - 6 * s, y, 0.68 * s, 0);
    } else {
        drawImageRotated(picture, 1, 0, x - 6 * s, y, 0.68 * s, 0);
        if (cursorCell) {
            // A second, additive copy makes the picture under a cursor pulse; the locked
            // silhouette gets none, which would light it up.
            setBlendMode(BLEND_ADD, std::min(alphaCap, waveValue(f, 10) / 3));
            drawImageRotated(picture, 1, 0, x - 6 * s, y, 0.68 * s, 0);
            setBlendMode(BLEND_NORMAL, capped(alphaCap));
        }
    }
    setDrawBrightness(255, 255, 255);
    if (cursorCell) {
        setBlendMode(BLEND_NORMAL, capped(alphaCap));
        drawPlayerMark(player, x, y, s);
    }

    resetClip();
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    if (locked) setDrawBrightness(48, 0, 0);
    image(csFsTSlots, ship, x + 14 * s, y - 97 * s, 1.1 * s);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_ADD, std::min(alphaCap, waveValue(f, 6) / 4));
    if (locked) setDrawBrightness(48, 0, 0);
    image(csFsTSlots, ship, x + 14 * s, y - 97 * s, 1.1 * s);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, capped(alphaCap));

    if (cursorCell) {
        if (!locked) drawRatingBox(ship, select, reachFrames, alphaCap, x, y, s);
        else drawProgressRing(p, x, y, s);
        if (playSession.joinStates[player] == JOIN_SHIP_CHOSEN && f % 3 > 0) {
            // Up to t = 34 the stamp has the cell's own scale and full alpha. Above that it is
            // larger and fainter: t = 40 gives scale 6 and alpha 135. The f % 3 test hides it on
            // one frame of three.
            setBlendMode(BLEND_NORMAL, std::min(alphaCap, 935 - 20 * t));
            image(csSelectedSlots, 0, x, y, std::max(static_cast<double>(t - 34), s), -0.34906585);
            setBlendMode(BLEND_NORMAL, 255);
        }
    }
    setDrawBrightness(0, 0, 0);
    // Here kind is a count of black plates laid over the finished cell, so a higher kind is
    // darker: with alphaCap at 128, two plates leave about a quarter of the picture. Kind 0 adds
    // none.
    for (int i = 0; i < kind; ++i) image(PLATES[m], 0, x, y, s);
    setDrawBrightness(255, 255, 255);
    resetClip();
}
