// Rate pop-ups: a number that counts up to the break rate where a reward was
// paid, faster near the ship, then grows and fades; the lock value beside it.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

// Spawns, steps and draws the rate pop-ups. spawnRatePopup fills a pooled mover with a start
// number in killScore and a goal in maxHp, then hands it to updateRatePopupCounting, which raises
// the number and swaps in updateRatePopupFading once the goal is met. Fading counts its steps in
// pattern and releases the record when brightness and opacity are both gone. Drawing runs apart
// from this through drawRatePopup, which reads the same fields and adds the lock value chosen by
// workA.
constexpr double POPUP_ANGLE = 1.570796327;
constexpr double POPUP_ANGULAR_SPEED = 0.034906585;
constexpr int RATE_SET_STRIDE = 14;
constexpr int RATE_POINT = 10;
constexpr int RATE_SIGN = 12;
constexpr int LOCK_SET_STRIDE = 13;
constexpr double FIELD_CENTRE_X = 360;

// workA: which pop-up it is, for the lock value drawn beside it.
enum PopupKind : int { POPUP_NORMAL = 0, POPUP_LOCK = 1, POPUP_SMALL = 2 };

// A small pop-up tries three pools in turn, while a normal one has a single pool and is dropped
// when that gives nothing. The result can be null, so callers must test it.
CMover* freePopupRecord(bool small) {
    if (!small) return allocateFromPool(false, world, world.scoreStarPoolA);
    if (CMover* r = allocateFromPool(false, world, world.scoreStarPoolB)) return r;
    if (CMover* r = allocateFromPool(false, world, world.effectOverflowPool)) return r;
    return allocateFromPool(false, world, world.flashPool);
}

// Adds a base for the break state, a share for the enemy's kill score and a share for the level,
// then caps the sum. Without a break, kill score 5000 and level 2000 give 0.375 + 0.025 + 0.1 =
// 0.5, or 0.375 for a small pop-up.
double popupScale(const CMover* enemy, bool small) {
    const int s = targetShip()->breakState;
    double p = std::min(enemy->killScore / 200000.0, 0.2);
    const double level = scoreCounters.levelCounter;
    double scale;
    if (s == DOUBLE_BREAK_ON) {
        scale = std::min(0.5 + p + std::min(level / 80000 * 1.1, 0.2), 0.84);
    } else if (s == BREAK_ON || s == DOUBLE_BREAK_STARTING) {
        scale = std::min(0.45 + p + std::min(level / 40000 * 1.05, 0.2), 0.77);
    } else {
        // Above 10000 the share jumps straight to its cap of 0.2; by the division alone that would
        // take a kill score of 40000.
        if (enemy->killScore > 10000) p = 0.2;
        scale = std::min(0.375 + p + std::min(level / 20000, 0.2), 0.7);
    }
    // The floor matters at low levels: 0.375 * 0.75 is about 0.28 and is raised to 0.34.
    if (small) scale = std::max(scale * 0.75, 0.34);
    return scale;
}

// Steps a frame: more near the target ship.
int stepsNearShip(const CMover* popup, int normal, int near, int close) {
    const CMyShip* ship = targetShip();
    // The smaller radius has to be tested first, because a pop-up within 75 is also within 150.
    if (isWithinRadius(popup, ship, 75)) return close;
    if (isWithinRadius(popup, ship, 150)) return near;
    return normal;
}

// Distance from the number's position to the sign on its left, before scaling. It grows with the
// digit count so the sign clears the widest digit.
int numberOffset(int value) {
    if (value < 10) return 31;
    if (value < 100) return 58;
    if (value < 1000) return 85;
    if (value < 10000) return 115;
    if (value < 100000) return 145;
    return 168;
}

// The slots hold one set of 14 images per animation frame, so the point of set 2 is slot 2 * 14 +
// 10 = 38.
void drawRateImage(int set, int index, double x, double y, double scale) {
    drawImageRotated(breakRateFont01Slots[set * RATE_SET_STRIDE + index], 1, 0, x, y, scale, 0);
}

void drawRatePass(const CMover* p, int set) {
    const double s = p->scale;
    const int period = static_cast<int>(p->animSpeed);
    const int value = p->killScore;
    drawRateImage(set, RATE_SIGN, p->x - numberOffset(value) * s, p->y, s / 2);
    const int spacing = static_cast<int>(4 * s);
    // In BOOST the number counts tenths: 123 is drawn as 12, the point, then 3.
    if (playSession.gameMode == GAME_MODE_BOOST) {
        drawNumberAnimated(value % 10, 5, breakRateFont01Slots, RATE_SET_STRIDE, period, p->age, spacing,
                           p->x + 14 * s, p->y, s / 2);
        drawNumberAnimated(value / 10, 5, breakRateFont01Slots, RATE_SET_STRIDE, period, p->age, spacing,
                           p->x - 24 * s, p->y, s / 2);
        drawRateImage(set, RATE_POINT, p->x, p->y, s / 2);
    } else {
        drawNumberAnimated(value, 5, breakRateFont01Slots, RATE_SET_STRIDE, period, p->age, spacing, p->x, p->y,
                           s / 2);
    }
}

// Blend mode and brightness are shared drawing state, so each pass puts them back or the next
// thing drawn would be tinted.
void endPass() {
    setBlendMode(BLEND_NORMAL, 255);
    setDrawBrightness(255, 255, 255);
}

void drawLockValueBeside(const CMover* p) {
    int value;
    double d = 0.5;
    // A normal pop-up reads the live counter at every draw, so its value can change while shown;
    // the other kinds show the value stored at spawn.
    if (p->workA == POPUP_NORMAL) {
        if (scoreLinks.lockOnCounterObject == nullptr) return;
        value = scoreLinks.lockOnCounterObject->lockCount1P;
    } else if (p->workA == POPUP_LOCK) {
        value = p->lockCount1P;
    } else {
        // Small pop-ups with an odd serial show no lock value.
        if (p->serial % 2 != 0) return;
        value = p->lockCount1P;
        d = 0.35;
    }
    // The value is in tenths, so 10 reads as 1.0 and is not worth showing.
    if (value <= 10) return;
    setBlendMode(BLEND_ALPHA_X4, p->brightness);
    const int g = waveValue(p->age + 120, 32) / 6;
    setDrawBrightness(g + 48, g + 64, waveValue(p->age + 240, 32) / 6 + 64);
    const int set = p->age % 4;
    double x;
    // The value slides in at 4 pixels a frame for ten frames, then creeps. With d at 0.5 it starts
    // 67 left of a pop-up on the right side and is 25 left of it at age 10; on the other side it
    // goes from 23 right to 19 left.
    if (p->frictionX > 0) x = p->x + 3 - 40 * d - 50 + (4 * p->age < 40 ? 4 * p->age : 40 + p->age / 4);
    else x = p->x + 3 + 40 * d - (4 * p->age < 40 ? 4 * p->age : 40 + p->age / 5);
    if (value >= 100) x -= 22 * p->scale;
    drawImageRotated(lockRateBigDigitSlots[set * LOCK_SET_STRIDE + 12], 1, 0, x - 4, p->y + 70 * d, d, 0);
    drawNumberAnimated(value / 10, 4, lockRateBigDigitSlots, LOCK_SET_STRIDE, 1, p->age, 0, x + 36 * d, p->y + 60 * d, d);
    drawImageRotated(lockRateBigDigitSlots[set * LOCK_SET_STRIDE + 10], 1, 0, x + 71 * d, p->y + 60 * d, d, 0);
    drawNumberAnimated(value % 10, 4, lockRateBigDigitSlots, LOCK_SET_STRIDE, 1, p->age, 0, x + 96 * d, p->y + 60 * d, d);
    endPass();
}

}  // namespace

void spawnRatePopup(CMover* enemy, bool lockKill, bool small, int hits) {
    if (small && playSession.gameMode == GAME_MODE_UNLIMITED) return;
    CMover* p = freePopupRecord(small);
    if (p == nullptr) return;
    const double x = enemy->x;
    // The drift would bring the pop-up to the field centre in 190 frames, plus a quarter of the
    // enemy's own speed: at x 170 that is 1 pixel a frame to the right.
    initMover(p, breakRateFont01Slots, x, enemy->y, (FIELD_CENTRE_X - x) / 190 + 0.25 * enemy->vx, 0.25 * enemy->vy,
              POPUP_ANGLE, POPUP_ANGULAR_SPEED, 1.0);
    p->framesPerCycle = 5;
    p->frameCount = 5;
    p->animSpeed = 2.0;
    // The sign of frictionX tells drawLockValueBeside from which side to slide. It is taken from
    // the enemy's centre, before x moves to the right edge of its box.
    p->frictionX = x > FIELD_CENTRE_X ? 1.0 : -1.0;
    p->x += enemy->boxRight * enemy->scale;
    p->brightness = 20;
    p->workA = small ? POPUP_SMALL : lockKill ? POPUP_LOCK : POPUP_NORMAL;

    const int target = playSession.gameMode == GAME_MODE_TIME_ATTACK ? 500 : scoreCounters.levelCounter;
    // The count starts 24 short of the goal, or 12 if small. From 276 to 300 takes 24 updates far
    // from the ship and 5 close to it.
    int shown = target - (small ? 12 : 24);
    if (!!shotsAllowedInPhase() && overlapsBoss(p) != 0) {
        shown += 8;
        p->alpha += 60;
    }
    // The floor can lie above a very low goal; the first counting update then goes straight on to
    // fading.
    shown = std::max(shown, playSession.gameMode == GAME_MODE_BOOST ? 10 : 1);
    p->killScore = shown;
    p->maxHp = target;

    // The stored value is the better of this kill's hits times the multiplier and the live
    // counter.
    int lockValue = hits * scoreCounters.scoreMultiplierWord;
    if (scoreLinks.lockOnCounterObject != nullptr && scoreLinks.lockOnCounterObject->lockCount1P > lockValue)
        lockValue = scoreLinks.lockOnCounterObject->lockCount1P;
    p->lockCount1P = lockValue;
    p->scale = popupScale(enemy, small);
    p->onUpdate = updateRatePopupCounting;
    p->onDraw = drawRatePopup;
}

// Each step adds 1 to the number and 1% to the size, so 24 steps grow it about 1.27 times, and the
// final 1.1 makes that about 1.4.
void updateRatePopupCounting(CMover* p) {
    const int steps = stepsNearShip(p, 1, 3, 5);
    for (int i = 0; i < steps && p->killScore < p->maxHp; ++i) {
        p->killScore += 1;
        p->brightness = std::min(p->brightness + 20, 255);
        p->scale *= 1.01;
    }
    if (p->killScore >= p->maxHp) {
        p->scale *= 1.1;
        p->onUpdate = updateRatePopupFading;
    }
    p->update();
}

// Brightness falls from step 9 and opacity from step 13. Starting with pattern and alpha at 0, the
// pop-up is gone at step 25, or at step 38 in BOOST where alpha rises by 10.
void updateRatePopupFading(CMover* p) {
    const int steps = stepsNearShip(p, 1, 2, 3);
    for (int i = 0; i < steps; ++i) {
        p->pattern += 1;
        if (p->pattern > 8) p->brightness = std::max(p->brightness - 30, 0);
        if (p->pattern > 12) p->alpha = std::min(p->alpha + (playSession.gameMode == GAME_MODE_BOOST ? 10 : 20), 255);
    }
    if (p->alpha == 255 && p->brightness == 0) {
        p->release();
        // Returning here keeps update() from running on a record that was just given back.
        return;
    }
    p->update();
}

void drawRatePopup(CMover* p) {
    // In TIME ATTACK the pop-up still counts, fades and holds its pool record, but nothing is
    // drawn.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return;
    // With animSpeed 2 and five frames the set changes every second frame: age 7 gives 7 / 2 = 3.
    // The sign and the point use this set.
    const int set = (p->age % (static_cast<int>(p->animSpeed) * p->framesPerCycle)) / static_cast<int>(p->animSpeed);
    const int breakState = targetShip()->breakState;
    const int opacity = 255 - p->alpha;
    setBlendMode(BLEND_NORMAL, opacity);
    drawRatePass(p, set);
    endPass();
    // In a break, every third frame lays additive passes over the normal one, which makes the
    // number flicker; a double break adds a second, green one.
    if (breakState >= BREAK_ON && p->age % 3 == 0) {
        setBlendMode(BLEND_ADD, opacity);
        setDrawBrightness(128, 128, 128);
        drawRatePass(p, set);
        endPass();
        if (breakState == DOUBLE_BREAK_ON) {
            setBlendMode(BLEND_ADD, opacity);
            setDrawBrightness(128, 255, 128);
            drawRatePass(p, set);
            endPass();
        }
    }
    drawLockValueBeside(p);
}
