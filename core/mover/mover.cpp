/*
 * Moves, animates and retires the game's objects, one step per update call. CMover::update derives
 * off-screen margins from the hit box and hands them to stepMotion, which moves the record,
 * advances its animation and releases it once it has left the field. Friction, rotation and
 * scrolling are separate operations that update does not apply. Motion reads the shared
 * fieldBounds and the world's pan and scroll speeds.
 */
#include "core/mover/mover.hpp"

#include "core/world/world.hpp"

FieldBounds fieldBounds;

int serialCounter = 0;

// 2 pi as the single-precision value the angle arithmetic has always used.
static constexpr double TWO_PI_SINGLE = 6.2831854820251465;

// Comparisons are strict: with fieldLeft 170 and h 20, x = 150 is still inside and 149.9 is off.
bool CMover::isOffscreenWithMargins(int h, int top, int bottom) {
    return x < fieldBounds.fieldLeft - h || x > fieldBounds.fieldRight + h || y < fieldBounds.fieldTop - top || y > fieldBounds.fieldBottom + bottom;
}

bool CMover::isOffscreenBySize() {
    return x < fieldBounds.fieldLeft - 2 * boxLeft * scale || x > fieldBounds.fieldRight + 2 * boxRight * scale ||
           y < fieldBounds.fieldTop - 2 * boxUp * scale || y > fieldBounds.fieldBottom + 2 * boxDown * scale;
}

void CMover::stepMotion(int h, int top, int bottom, bool withScroll, bool syncShadowFrame) {
    // Only the upper bound is clamped: fast objects leaving upwards keep their speed.
    if (vx > 256) vx = 256;
    if (vy > 256) vy = 256;
    age += 1;
    // Stored before the move, so entry 0 holds the previous position.
    historyX[0] = x;
    historyY[0] = y;
    x = x + (world.stage.panSpeedB + world.stage.panSpeedA + vx);
    y = y + vy;
    if (withScroll) applyScroll();
    // Hits noted since the last step become hitLastFrame, and collection starts afresh for the
    // next one.
    hitLastFrame = hitThisFrame;
    hitThisFrame = 0;

    const int n = frameCount;
    const int c = framesPerCycle;
    const double s = animSpeed;
    // framesPerCycle must not be 0 here, because the block size n / c divides by it.
    if (n > c) {
        // The table holds c blocks of n / c frames (e.g. 32 directions per step).
        if (s > 0) {
            animCounter += 1;
            if (animCounter >= s) {
                animCounter = 0;
                // With n = 64 and c = 2 the step is 32: frame 5 goes to 37, then 69 wraps to 5, so
                // the place within the block is kept.
                frame += n / c;
                if (frame > n - 1) frame -= n;
            }
        } else {
            animCounter -= 1;
            if (animCounter <= s) {
                animCounter = 0;
                frame -= n / c;
                if (frame < 0) frame += n;
            }
        }
    } else if (c != 1) {
        if (s > 0) {
            animCounter += 1;
            if (animCounter >= s) {
                frame += 1;
                animCounter = 0;
                if (frame == c) frame = 0;
            }
        } else {
            // A speed of 0 steps backwards every frame: the test is "<= s".
            animCounter -= 1;
            if (animCounter <= s) {
                frame -= 1;
                animCounter = 0;
                if (frame < 0) frame = c - 1;
            }
        }
    }
    if (syncShadowFrame) {
        shadowFrame = frame;
        // Reduces the frame to its place within a block: 37 of 64 frames in 2 blocks gives 5.
        if (n > c) shadowFrame = frame % (n / c);
    }
    if (isOffscreenWithMargins(h, top, bottom)) release();
}

void CMover::update() {
    stepMotion(static_cast<int>(2 * boxLeft * scale), static_cast<int>(2 * boxUp * scale),
               static_cast<int>(2 * boxDown * scale), false, true);
}

void CMover::updateForward() { update(); }

// Idempotent: a record released twice in a frame leaves its list once.
void CMover::release() {
    // Only marks and unlinks the record; its other fields stay readable for code that still points
    // to it.
    state = MOVER_RELEASED;
    unlinkFromOrderList(this);
}

void unlinkFromOrderList(CMover* record) {
    if (record->orderList == nullptr) return;
    record->orderList->remove(record);
    record->orderList = nullptr;
}

void CMover::applyFriction() {
    vx = frictionX * vx;
    vy = frictionY * vy;
}

void CMover::rotate() { normaliseAngle(this, angularSpeed); }

void CMover::applyScroll() { y = y + world.stage.scrollSpeed; }

void CEnemy::update() { enemyDefaultUpdate(this); }

// The qualified call bypasses virtual dispatch; a plain update() would come back here without end.
void enemyDefaultUpdate(CEnemy* enemy) { enemy->CMover::update(); }

// Example: 6.2 plus 0.2 is 6.4, which folds to about 0.117. The loops take off one turn at a time,
// so deltas should stay small.
void normaliseAngle(CMover* mover, double delta) {
    mover->angle += delta;
    while (mover->angle > TWO_PI_SINGLE) mover->angle -= TWO_PI_SINGLE;
    while (mover->angle < 0) mover->angle += TWO_PI_SINGLE;
}
