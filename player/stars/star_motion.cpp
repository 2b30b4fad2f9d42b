// Star motion by kind and phase: the drift or fall, the spin steps, the side
// bounce, attraction on even frames and the flight to the ship. Stars follow
// only the second pan speed.
#include <cmath>

#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

// Moves the stars from spawn to ship as a chain of onUpdate callbacks: a star drifts or falls
// until its ship is near enough or a button condition holds, then the callback is replaced by one
// that homes in. Each update changes the velocity first and then calls step, which moves the star
// and takes off the stage pan. The checks that start homing run on even ages for most kinds, and
// onAuxiliary holds the one-time side bounce. The homing checks read the star's aimShip, which
// must be set.
constexpr int BURST_MARGIN = 48;
constexpr double STAR_ITEM_GRAVITY = 0.15;
constexpr double HOMING_STAR_GRAVITY = 0.24;
constexpr double SPIN_DAMPING = 0.98;

struct Margins {
    int h, top, bottom;
};
constexpr Margins BURST_MARGINS = {BURST_MARGIN, BURST_MARGIN, BURST_MARGIN};
constexpr Margins ITEM_DRIFT_MARGINS = {20, 512, 20};
constexpr Margins ITEM_FALL_MARGINS = {20, 200, 20};
constexpr Margins HOMING_MARGINS = {64, 512, 32};
constexpr Margins SMALL_MARGINS = {256, 512, 20};

void step(CMover* s, Margins m) {
    s->stepMotion(m.h, m.top, m.bottom, false, true);
    s->x -= world.stage.panSpeedA;
}

// The first update moves a fifth of the way.
void firstStep(CMover* s, Margins m) {
    // The velocity is cut for this one step and then restored: with vy 10 the star moves at 2, and
    // vy is 10 again afterwards.
    s->vx *= 0.2;
    s->vy *= 0.2;
    step(s, m);
    s->vx *= 5;
    s->vy *= 5;
}

void leaveTrail(CMover* s) {
    // The two draws place the trail up to 16 pixels off either way on each axis. dy is drawn
    // first, and that order is part of the random sequence.
    const int dy = randomUpTo(32);
    const int dx = randomUpTo(32);
    spawnStarTrail(7, static_cast<int>(s->x) - 16 + dx, static_cast<int>(s->y) - 16 + dy);
}

void leaveTrailOnSpinStart(CMover* s) {
    if (s->frame == 0 && s->animCounter == 1) leaveTrail(s);
}

double spinSign(const CMover* s) { return s->animSpeed > 0 ? 1 : -1; }

// A fresh star spins one extra frame a frame for a while.
void spinFaster(CMover* s) {
    // The extra spin ends at an age from 20 to 29 by serial, so stars spawned together settle at
    // different times: serial 37 stops at 27.
    if (s->age >= s->serial % 10 + 20) return;
    // Wraps within frames 0 to 19, which must match STAR_FRAMES where the stars are spawned.
    if (s->animSpeed > 0) s->frame = s->frame == 19 ? 0 : s->frame + 1;
    else s->frame = s->frame == 0 ? 19 : s->frame - 1;
}

// Moves animSpeed one away from zero, so 1 becomes 2 and -1 becomes -2, which keeps the direction.
// animCounter shifts by the same amount.
void slowSpin(CMover* s) {
    const int d = static_cast<int>(spinSign(s));
    s->animSpeed += d;
    s->animCounter += d;
}

bool evenFrame(const CMover* s) { return s->age % 2 == 0; }

bool within(const CMover* s, const CMyShip* ship, int radius) { return isWithinRadius(s, ship, radius); }

// While the ship is dying the star just falls. If the ship's player is not playing, the velocity
// is left alone and the star coasts.
void homeAt(CMover* s, double speed) {
    CMyShip* ship = s->aimShip;
    if (isShipInDeathSequence(ship)) s->vy += HOMING_STAR_GRAVITY;
    else if (playSession.joinStates[playerOfShip(ship)] == JOIN_PLAYING) aimAtMover(s, ship, speed);
}

// updateStarHoming is shared by several kinds, so the margins are picked by itemKind; burst items
// and hit stars get the burst margins.
Margins homingMargins(const CMover* s) {
    if (s->itemKind == STAR_ITEM) return ITEM_FALL_MARGINS;
    if (s->itemKind == STAR_SMALL) return SMALL_MARGINS;
    return BURST_MARGINS;
}

}  // namespace

void bounceStarOffSide(CMover* s) {
    if (s->x > 180 && s->x < 540) return;
    s->vx = -0.8 * s->vx;
    s->animSpeed *= -0.8;
    // Without this swap a star still outside 180 to 540 would be turned round again on the next
    // call.
    s->onAuxiliary = noOperationCallback;
}

void updateBurstStarDrift(CMover* s) {
    step(s, BURST_MARGINS);
    if (s->frame == 0) leaveTrail(s);
    if (!evenFrame(s)) return;
    const CMyShip* ship = s->aimShip;
    const int b = ship->breakState;
    // Distance 100 is enough in any state; a break widens it to 230 and a double break, even while
    // starting, to 310. The ship's lock radius counts as well when it is larger.
    if (within(s, ship, 100) || (b == BREAK_ON && within(s, ship, 230)) ||
        ((b == DOUBLE_BREAK_STARTING || b == DOUBLE_BREAK_ON) && within(s, ship, 310)) ||
        within(s, ship, ship->lockRadius))
        s->onUpdate = updateStarHoming;
}

void updateStarHoming(CMover* s) {
    homeAt(s, 16);
    step(s, homingMargins(s));
    leaveTrailOnSpinStart(s);
}

void updateStarItemDrift(CMover* s) {
    spinFaster(s);
    // The first update adds no gravity and moves a fifth of the way; from age 1 on the star falls
    // and its rotation dies down by 2% a frame.
    if (s->age == 0) {
        firstStep(s, ITEM_DRIFT_MARGINS);
    } else {
        s->vy += STAR_ITEM_GRAVITY;
        s->angularSpeed *= SPIN_DAMPING;
        step(s, ITEM_DRIFT_MARGINS);
    }
    leaveTrailOnSpinStart(s);
    if (s->age == 60) slowSpin(s);
    // Star items wait on the target ship's lock-on button, not their own
    // ship's (small stars wait on their own ship's).
    if (!targetShip()->lockHeld) s->onUpdate = updateStarItemFall;
}

void updateStarItemFall(CMover* s) {
    spinFaster(s);
    s->vy += STAR_ITEM_GRAVITY;
    step(s, ITEM_FALL_MARGINS);
    leaveTrailOnSpinStart(s);
    // Until it is 75 frames old and at y 150 or lower, the star can bounce off a side but is not
    // attracted. After that the bounce is no longer called.
    if (s->age < 75 || s->y < 150) {
        s->onAuxiliary(s);
        return;
    }
    if (!evenFrame(s)) return;
    const CMyShip* ship = s->aimShip;
    const int b = ship->breakState;
    if ((b == BREAK_ON && within(s, ship, 330)) ||
        ((b == DOUBLE_BREAK_STARTING || b == DOUBLE_BREAK_ON) && within(s, ship, 380))) {
        s->onUpdate = updateStarHoming;
    } else if (within(s, ship, ship->lockRadius) || within(s, ship, 260)) {
        // On this path animSpeed is halved before the flight. A star caught by the wider break
        // distances above keeps its spin.
        s->animSpeed /= 2;
        s->onUpdate = updateStarHoming;
    }
}

void updateHomingStarDrift(CMover* s) {
    spinFaster(s);
    s->vy += HOMING_STAR_GRAVITY;
    s->angularSpeed *= SPIN_DAMPING;
    step(s, HOMING_MARGINS);
    leaveTrailOnSpinStart(s);
    if (s->age == 60) slowSpin(s);
    s->onAuxiliary(s);
    if (!evenFrame(s)) return;
    const CMyShip* ship = s->aimShip;
    const int b = ship->breakState;
    // workValues[1]: the fall speed the star reaches before it flies.
    double fallBeforeFlight = -1;
    if (b >= BREAK_ON) {
        // Variant 1 in a break, and every variant in a double break, flies from anywhere without
        // waiting to fall.
        if (b == DOUBLE_BREAK_ON || s->lastHitKind == 1) fallBeforeFlight = 0;
    } else if (s->lastHitKind == 1) {
        fallBeforeFlight = 1;
    }
    if (fallBeforeFlight < 0) {
        int reach = b == BREAK_ON ? 180 : 100;
        // The lock radius can only widen the reach. With no break and a radius of 140, a star 60
        // to the side at any height passes the test 60 < 70 below and flies once it falls faster
        // than 2.
        if (ship->lockRadius > reach) reach = ship->lockRadius;
        if (within(s, ship, reach)) fallBeforeFlight = 0;
        else if (std::fabs(ship->x - s->x) < reach / 2.0) fallBeforeFlight = b >= BREAK_ON ? 0 : 2;
    }
    if (fallBeforeFlight < 0) return;
    s->workValues[1] = fallBeforeFlight;
    s->onUpdate = updateHomingStarFlight;
}

void updateHomingStarFlight(CMover* s) {
    spinFaster(s);
    const CMyShip* ship = s->aimShip;
    // This is tested on every frame, so a star whose vy is at or below the limit, as when moving
    // upward, gets gravity instead of aim. The aimed speed is 18 in a break and 14.4 otherwise.
    if (isShipInDeathSequence(ship) || s->vy <= s->workValues[1]) s->vy += HOMING_STAR_GRAVITY;
    else aimAtTargetShipIfPlaying(s, (ship->breakState >= BREAK_ON ? 15 : 12) * 1.2);
    step(s, HOMING_MARGINS);
    leaveTrailOnSpinStart(s);
    s->onAuxiliary(s);
}

void updateSmallStarDrift(CMover* s) {
    spinFaster(s);
    s->vx += s->workValues[1];
    s->vy += s->workValues[2];
    if (s->age == 0) firstStep(s, SMALL_MARGINS);
    else step(s, SMALL_MARGINS);
    // The spin slows at ages 69, 79, 89 and so on, rather than once at 60 as for the other kinds.
    if (s->age > 60 && s->age % 10 == 9) slowSpin(s);
    s->onAuxiliary(s);
    // Besides the released button, the star must be falling faster than 4, so one thrown upward
    // finishes its arc first.
    if (evenFrame(s) && !s->aimShip->lockHeld && s->vy > 4) s->onUpdate = updateSmallStarHoming;
}

// The side bounce is not called here, so a star that has not bounced yet flies straight past the
// side limits.
void updateSmallStarHoming(CMover* s) {
    spinFaster(s);
    homeAt(s, 14);
    step(s, SMALL_MARGINS);
    if (s->age > 60 && s->age % 10 == 9) slowSpin(s);
    leaveTrailOnSpinStart(s);
}
