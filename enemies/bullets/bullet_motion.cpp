/*
 * Moves, animates and removes enemy bullets through per-update callbacks. A pop-in callback
 * doubles a new bullet's scale, then hands onUpdate to the steady routine. Extended bullets keep
 * that routine in onHit; it adjusts angle or velocity, then calls moveEnemyBullet, whose age count
 * drives the sequence.
 */
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "enemies/bullets/bullets.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int POP_IN_DOUBLINGS = 4;  // ages 0..3 before the step: 1/16 -> 1
constexpr int POP_IN_UPDATES = 5;    // the steady update from the end of the sixth
constexpr double TURN_STEP = 0.1;
constexpr int OTHER_MODES_MARGIN = 16;

// A positive animSpeed plays forwards, any other value backwards; at 3 the counter runs 1, 2, 3,
// then the frame moves. When frameCount exceeds framesPerCycle, frames are skipped: 32 over 8
// steps by 4, and 28 + 4 wraps to 0. framesPerCycle must not be 0 there, since it divides.
void stepAnimation(CMover* b) {
    const int n = b->framesPerCycle;
    const int t = b->frameCount;
    const double i = b->animSpeed;
    if (t > n) {
        const int step = t / n;
        if (i > 0) {
            b->animCounter += 1;
            if (b->animCounter >= i) {
                b->frame += step;
                b->animCounter = 0;
                if (b->frame > t - 1) b->frame -= t;
            }
        } else {
            b->animCounter -= 1;
            if (b->animCounter <= i) {
                b->frame -= step;
                b->animCounter = 0;
                if (b->frame < 0) b->frame += t;
            }
        }
    } else if (n != 1) {
        if (i > 0) {
            b->animCounter += 1;
            if (b->animCounter >= i) {
                b->frame += 1;
                b->animCounter = 0;
                if (b->frame == n) b->frame = 0;
            }
        } else {
            b->animCounter -= 1;
            if (b->animCounter <= i) {
                b->frame -= 1;
                b->animCounter = 0;
                if (b->frame < 0) b->frame = n - 1;
            }
        }
    }
}

}  // namespace

void clearBulletTrail(CMover* b) {
    for (int k = 0; k < MOVER_HISTORY; ++k) {
        b->historyX[k] = 0;
        b->historyY[k] = 0;
    }
}

void moveEnemyBullet(CMover* b) {
    const double pan = world.stage.panSpeedB;
    b->age += 1;
    // The trail is carried along with the pan that follows the ships.
    for (int k = MOVER_HISTORY - 1; k >= 1; --k) {
        b->historyX[k] = b->historyX[k - 1] + pan;
        b->historyY[k] = b->historyY[k - 1];
    }
    // Slot 0 takes the position before this step, once the loop has shifted the older entries from
    // the far end.
    b->historyX[0] = b->x;
    b->historyY[0] = b->y;
    // Bullets ignore the scripted pan.
    b->x = b->x + b->vx + pan;
    b->y = b->y + b->vy;
    stepAnimation(b);
    // In BOOST the margin follows speed, which the movement routines here leave unchanged: 2.5
    // gives 17.5, cut to 17.
    const int margin = playSession.gameMode == GAME_MODE_BOOST ? static_cast<int>(b->speed * 7) : OTHER_MODES_MARGIN;
    if (b->isOffscreenWithMargins(margin, margin, margin)) {
        b->release();
        if (playSession.gameMode == GAME_MODE_BOOST) clearBulletTrail(b);
    }
}

void updateBulletPopIn(CMover* b) {
    // Updates 1 to 4 double the scale, 5 and 6 keep it, and the sixth, ending at age 6, swaps the
    // callback.
    if (b->age < POP_IN_DOUBLINGS) b->scale = 2 * b->scale;
    moveEnemyBullet(b);
    if (b->age > POP_IN_UPDATES) b->onUpdate = moveEnemyBulletPlain;
}

void moveEnemyBulletPlain(CMover* b) { moveEnemyBullet(b); }

void updateExtendedBulletPopIn(CMover* b) {
    if (b->age < POP_IN_DOUBLINGS) b->scale = 2 * b->scale;
    // The routine in onHit must reach moveEnemyBullet: with age stuck at 0 the scale would double
    // on every update.
    b->onHit(b);
    if (b->age > POP_IN_UPDATES) b->onUpdate = b->onHit;
}

void spinEnemyBullet(CMover* b) {
    b->rotate();
    moveEnemyBullet(b);
}

void turnEnemyBullet(CMover* b) {
    normaliseAngle(b, TURN_STEP);
    moveEnemyBullet(b);
}

void accelerateEnemyBullet(CMover* b) {
    b->rotate();
    b->vx += b->frictionX;
    b->vy += b->frictionY;
    moveEnemyBullet(b);
}

void decelerateEnemyBullet(CMover* b) {
    b->vx = b->vx * b->frictionX;
    b->vy = b->vy * b->frictionY;
    moveEnemyBullet(b);
}

void drawEnemyBullet(CMover* b) { drawMoverFrameRotated(b); }
